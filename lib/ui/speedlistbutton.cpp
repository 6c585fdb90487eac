/*
 * A tool button whose right-hand strip of dropDownWidth_ pixels works as a separate drop-down. A
 * left press in that strip runs the assigned menu modally below the button instead of clicking it,
 * and paintEvent draws a divider and a triangle over the strip. sizeHint widens the base hint by
 * the strip's width. menuOpen_ keeps showDropDown from starting again while the menu's own event
 * loop runs, and the menuShown and menuHidden signals bracket that loop.
 */
#include "ui/speedlistbutton.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace ui {

TSpeedListButton::TSpeedListButton(QWidget* parent) : QToolButton(parent) {
  setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void TSpeedListButton::setDropDownWidth(int pixels) {
  // Negative widths are stored as 0, and paintEvent then draws no divider or arrow. updateGeometry
  // lets layouts pick up the changed sizeHint.
  dropDownWidth_ = std::max(0, pixels);
  updateGeometry();
  update();
}

void TSpeedListButton::setDropDownArrowColor(const QColor& color) {
  arrowColor_ = color;
  update();
}

void TSpeedListButton::setHistoryListMenu(QMenu* menu) { menu_ = menu; }

QSize TSpeedListButton::sizeHint() const {
  QSize s = QToolButton::sizeHint();
  s.rwidth() += dropDownWidth_;
  return s;
}

void TSpeedListButton::showDropDown() {
  if (!menu_ || menuOpen_ || !isEnabled()) return;
  menuOpen_ = true;
  emit menuShown();
  // exec blocks in a nested event loop until the menu closes; the menu opens at the button's
  // bottom-left corner in screen coordinates.
  menu_->exec(mapToGlobal(QPoint(0, height())));
  // Whatever the mouse did while the menu was open belongs to the menu.
  QCoreApplication::removePostedEvents(this, QEvent::MouseButtonPress);
  QCoreApplication::removePostedEvents(this, QEvent::MouseButtonRelease);
  QCoreApplication::removePostedEvents(this, QEvent::MouseMove);
  QCoreApplication::removePostedEvents(this, QEvent::Wheel);
  menuOpen_ = false;
  emit menuHidden();
}

void TSpeedListButton::mousePressEvent(QMouseEvent* event) {
  // Only a left press in the rightmost dropDownWidth_ pixels opens the menu. For example, on a
  // 60-pixel button with the default width of 15, that means x from 45 on.
  if (event->button() == Qt::LeftButton && isEnabled() && event->position().x() >= width() - dropDownWidth_) {
    event->accept();
    showDropDown();
    return;
  }
  QToolButton::mousePressEvent(event);
}

void TSpeedListButton::paintEvent(QPaintEvent* event) {
  QToolButton::paintEvent(event);
  if (dropDownWidth_ <= 0) return;
  QPainter p(this);
  const int left = width() - dropDownWidth_;
  p.setPen(palette().color(QPalette::Mid));
  p.drawLine(left, 3, left, height() - 4);
  const int cx = left + dropDownWidth_ / 2;
  const int cy = height() / 2;
  p.setPen(Qt::NoPen);
  p.setBrush(isEnabled() ? arrowColor_ : palette().color(QPalette::Disabled, QPalette::ButtonText));
  p.drawPolygon(QPolygon({QPoint(cx - 3, cy - 1), QPoint(cx + 4, cy - 1), QPoint(cx, cy + 3)}));
}

}  // namespace ui
