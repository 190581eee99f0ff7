// The start-up and memory baseline: a bare Qt window of the main window's size, nothing in it.
// With --with-text it shows one line of text as well: a reference that tells the cost of the
// text stack (fontconfig, FreeType, HarfBuzz, the fonts) from the cost of the program itself.

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char* argv[]) {
  const bool with_text = argc > 1 && std::strcmp(argv[1], "--with-text") == 0;
  QApplication application(argc, argv);
  QWidget window;
  window.resize(600, 850);
  if (with_text) {
    auto* label = new QLabel(QStringLiteral("Select Brokers"), &window);
    label->move(20, 20);
  }
  window.show();
  return application.exec();
}
