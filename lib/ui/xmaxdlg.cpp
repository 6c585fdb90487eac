/*
 * A frameless modal dialog holding one labelled value, with up and down spin buttons, OK and
 * Abort. setup must run before the dialog is shown: it sets the caption, the starting value (also
 * saved as original_) and the range from lower_ to upper_. Every typed edit and every spin step
 * goes through setClamped, which beeps, emits beeped and clamps when the value leaves the range.
 * value() gives the result, and Abort restores original_ before rejecting.
 */
#include "ui/xmaxdlg.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

#include "engine/numeric.h"
#include "engine/valuetext.h"

namespace ui {

TXmaxDlg1::TXmaxDlg1(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("XmaxDlg1");
  setWindowTitle("Axis Scale");
  setModal(true);
  auto* grid = new QGridLayout(this);
  caption_ = new QLabel("xmax=", this);
  caption_->setObjectName("Label1");
  edit_ = new QLineEdit(this);
  edit_->setObjectName("XmaxEingabe");
  edit_->setMinimumWidth(fontMetrics().horizontalAdvance(" -000.000M") + 12);
  auto* up = new QToolButton(this);
  up->setObjectName("SpinButtonUp");
  up->setArrowType(Qt::UpArrow);
  up->setAutoRepeat(true);
  auto* down = new QToolButton(this);
  down->setObjectName("SpinButtonDown");
  down->setArrowType(Qt::DownArrow);
  down->setAutoRepeat(true);
  auto* spin = new QVBoxLayout;
  spin->setSpacing(0);
  spin->addWidget(up);
  spin->addWidget(down);
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("OKBtn");
  ok->setDefault(true);
  auto* cancel = new QPushButton("Abort", this);
  cancel->setObjectName("AbortBtn");
  grid->addWidget(caption_, 0, 0);
  grid->addWidget(edit_, 0, 1);
  grid->addLayout(spin, 0, 2);
  grid->addWidget(ok, 1, 0, 1, 2);
  grid->addWidget(cancel, 1, 2);
  // A frameless window needs an edge of its own to stand out from the graph.
  setStyleSheet("ui--TXmaxDlg1 { border: 1px solid gray; }");
  // textEdited fires only when the user types, so the setText calls in setup and showSpun do not
  // feed back into setClamped.
  connect(edit_, &QLineEdit::textEdited, this, &TXmaxDlg1::textEdited);
  connect(up, &QToolButton::clicked, this, &TXmaxDlg1::spinUp);
  connect(down, &QToolButton::clicked, this, &TXmaxDlg1::spinDown);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &TXmaxDlg1::abort);
}

void TXmaxDlg1::setup(const QString& caption, double value, double lower, double upper) {
  caption_->setText(caption);
  value_ = original_ = value;
  lower_ = lower;
  upper_ = upper;
  edit_->setText(QString::fromStdString(" " + engine::EngFormatAligned(7, 2, value)));
}

void TXmaxDlg1::setClamped(double v) {
  // The test is written as a negated in-range check so that NaN also counts as out of range and
  // beeps.
  if (!(v >= lower_ && v <= upper_)) {
    QApplication::beep();
    emit beeped();
    v = engine::ClampD(v, lower_, upper_);
  }
  value_ = v;
}

void TXmaxDlg1::textEdited(const QString& text) {
  // The edit keeps the text as typed and only value_ is clamped, so an out-of-range entry still
  // shows its typed text while value() holds the range end.
  setClamped(engine::EngParse(text.toStdString()));
}

void TXmaxDlg1::showSpun() {
  edit_->setText(QString::fromStdString(" " + engine::EngFormatAligned(6, 1, value_)));
}

// Up and down walk by about one percent on two significant digits. Negative
// values walk mirrored, so "up" always means larger.
void TXmaxDlg1::spinUp() {
  const double v = value_;
  double next;
  // At zero there is nothing to scale, so a step up starts from a thousandth of upper_.
  if (v > 0) next = engine::CeilTwoDigits(v * 1.01);
  else if (v < 0) next = -engine::FloorTwoDigits(-v * 0.990099009900990099);
  else next = engine::CeilOneDigit(upper_ * 0.001);
  setClamped(next);
  showSpun();
}

void TXmaxDlg1::spinDown() {
  const double v = value_;
  double next;
  // 0.990099... is 1/1.01, so a step down divides by the factor a step up multiplies by. From
  // zero, a step down goes to a thousandth of upper_ when lower_ is not negative; otherwise it
  // goes to minus a thousandth of |lower_|.
  if (v > 0) next = engine::FloorTwoDigits(v * 0.990099009900990099);
  else if (v < 0) next = -engine::CeilTwoDigits(-v * 1.01);
  else if (lower_ >= 0) next = engine::FloorOneDigit(upper_ * 0.001);
  else next = -engine::FloorOneDigit(std::fabs(lower_) * 0.001);
  setClamped(next);
  showSpun();
}

void TXmaxDlg1::abort() {
  // Restoring original_ is needed because typing and spinning have already changed value_ while
  // the dialog was open.
  value_ = original_;
  reject();
}

}  // namespace ui
