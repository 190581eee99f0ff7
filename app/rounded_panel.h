#pragma once
// A plain widget that paints itself as a rounded panel in one of the theme's colours.

#include <QColor>
#include <QWidget>

namespace installer {

class RoundedPanel final : public QWidget {
 public:
  RoundedPanel(const QColor& fill, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor fill_;
};

}  // namespace installer
