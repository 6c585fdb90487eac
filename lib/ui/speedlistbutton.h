// A speed button with a drop-down part at its right edge: a press there
// opens the button's pop-up menu below it instead of clicking the button.
#pragma once

#include <QColor>
#include <QToolButton>

class QMenu;

namespace ui {

class TSpeedListButton : public QToolButton {
  Q_OBJECT

 public:
  explicit TSpeedListButton(QWidget* parent = nullptr);

  int dropDownWidth() const { return dropDownWidth_; }
  void setDropDownWidth(int pixels);
  QColor dropDownArrowColor() const { return arrowColor_; }
  void setDropDownArrowColor(const QColor& color);
  QMenu* historyListMenu() const { return menu_; }
  void setHistoryListMenu(QMenu* menu);

  // Opens the pop-up as a press on the drop-down part does.
  void showDropDown();

  QSize sizeHint() const override;

 Q_SIGNALS:
  void menuShown();
  void menuHidden();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  int dropDownWidth_ = 15;
  QColor arrowColor_ = Qt::black;
  QMenu* menu_ = nullptr;
  bool menuOpen_ = false;
};

}  // namespace ui
