/*
 * Builds a pair of small auto-repeating arrow buttons, stacked with no margin or spacing. Each
 * button's clicked signal is forwarded as upClicked or downClicked, so a held arrow emits its
 * signal again and again.
 */
#include "ui/spinbutton.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace ui {

namespace {

QToolButton* MakeArrow(QWidget* parent, Qt::ArrowType arrow, const char* name) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setArrowType(arrow);
  button->setAutoRepeat(true);
  button->setFocusPolicy(Qt::NoFocus);  // the edit keeps the keyboard
  // Two buttons 11 pixels high make a column 22 pixels tall with no gaps.
  button->setFixedSize(18, 11);
  return button;
}

}  // namespace

TSpinButton::TSpinButton(QWidget* parent) : QWidget(parent) {
  up_ = MakeArrow(this, Qt::UpArrow, "UpButton");
  down_ = MakeArrow(this, Qt::DownArrow, "DownButton");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(up_);
  column->addWidget(down_);
  connect(up_, &QToolButton::clicked, this, &TSpinButton::upClicked);
  connect(down_, &QToolButton::clicked, this, &TSpinButton::downClicked);
}

}  // namespace ui
