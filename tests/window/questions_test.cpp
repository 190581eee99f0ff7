// The questions before what cannot be taken back ("Confirm" before an uninstall, "Confirm
// Reset", "Cancel?" before closing mid-run) answer No to a stray Enter in every look: No is
// the default and has the focus, Yes stays first.

#include <QDialog>
#include <QPushButton>
#include <QStyleFactory>
#include <QTimer>
#include <optional>

#include "app/dialogs.h"
#include "app/theme.h"
#include "window/window_fixture.h"

namespace installer::test {
namespace {

namespace fs = std::filesystem;

// What the open question showed when Enter was pressed in it.
struct Answered {
  QString title;
  bool no_has_focus = false;
  bool yes_first = false;
};

// Presses Enter in every box that opens, once it is active; remembers the first.
class EnterPresser {
 public:
  EnterPresser() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isActiveWindow()) return;
      auto* yes = box->findChild<QPushButton*>("btn_yes");
      auto* no = box->findChild<QPushButton*>("btn_no");
      if (!answered) answered = Answered{box->windowTitle(), no != nullptr && QApplication::focusWidget() == no,
                          yes != nullptr && no != nullptr && yes->geometry().right() < no->geometry().left()};
      QTest::keyClick(box->windowHandle(), Qt::Key_Return);
    });
    timer_.start(10);
  }

  std::optional<Answered> answered;

 private:
  QTimer timer_;
};

class QuestionsTest : public WindowTest {
 protected:
  void TearDown() override {
    apply_blue_theme(*qobject_cast<QApplication*>(QCoreApplication::instance()), Appearance::Light);
    WindowTest::TearDown();
  }
};

TEST_F(QuestionsTest, EnterAnswersNoInEveryLook) {
  QStringList looks = QStyleFactory::keys();
  looks.prepend(QString());  // the program's own
  for (const QString& look : looks) {
    SCOPED_TRACE(look.isEmpty() ? "the program's look" : look.toStdString());
    if (look.isEmpty()) apply_blue_theme(*qobject_cast<QApplication*>(QCoreApplication::instance()), Appearance::Dark);
    else QApplication::setStyle(look);
    for (const char* title : {"Confirm", "Confirm Reset", "Cancel?"}) {
      SCOPED_TRACE(title);
      EnterPresser enter;
      QtDialogs boxes;
      EXPECT_FALSE(boxes.ask_yes_no(nullptr, title, "Delete files from selected terminals?"));
      ASSERT_TRUE(enter.answered.has_value());
      EXPECT_EQ(enter.answered->title, title);
      EXPECT_TRUE(enter.answered->no_has_focus);
      EXPECT_TRUE(enter.answered->yes_first);
    }
  }
}

// The window's own questions, in the real boxes: Enter deletes nothing and resets nothing.
TEST_F(QuestionsTest, EnterOnConfirmLeavesTheKitAndTheSavedLists) {
  const FileLists lists{.experts = {"EA.ex5"}, .indicators = {}, .scripts = {}, .templates = {}};
  write_config(lists);
  add_kit_files({"EA.ex5"});
  const fs::path terminal = add_terminal("T1", "C:\\Brokers\\One");
  write_bytes(terminal / "MQL5" / "Experts" / "EA.ex5", "kit:EA.ex5");
  QtDialogs real_boxes;
  open_window(real_boxes);
  show_window();
  click_row(row_of(terminal));
  const std::string saved = read_bytes(config_file());

  for (const char* button : {"btn_uninstall", "btn_reset"}) {
    SCOPED_TRACE(button);
    EnterPresser enter;
    if (std::string(button) == "btn_reset") show_page("tab_settings");
    click(button);
    ASSERT_TRUE(enter.answered.has_value());
    EXPECT_EQ(enter.answered->title, std::string(button) == "btn_reset" ? "Confirm Reset" : "Confirm");
  }
  EXPECT_EQ(read_bytes(terminal / "MQL5" / "Experts" / "EA.ex5"), "kit:EA.ex5");
  EXPECT_EQ(read_bytes(config_file()), saved);
}

}  // namespace
}  // namespace installer::test
