/*
 * Builds a modal dialog with OK and Cancel buttons and either one factor edit, or two edits in a
 * group box when twoFactors is set; both constructors share build. edit fills the edits from the
 * caller's values and runs exec. Only on acceptance does it parse each edit's engineering-notation
 * text, pass it through Limited and write it back. The fixed-size constraint keeps the dialog at
 * the size of its contents.
 */
#include "ui/sweepdlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

#include "engine/numeric.h"
#include "engine/valuetext.h"

namespace ui {

namespace {

QString FactorText(double f) {
  return QString::fromStdString(" " + engine::EngFormatAligned(7, 3, f));
}

QLineEdit* MakeEdit(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(255, 255, 232); }"));
  return edit;
}

}  // namespace

TSweepDlg::TSweepDlg(QWidget* parent, const QString& caption) : QDialog(parent) {
  build(caption, false);
}

TSweepDlg::TSweepDlg(QWidget* parent, const QString& caption, bool twoFactors) : QDialog(parent) {
  build(caption, twoFactors);
}

void TSweepDlg::build(const QString& caption, bool twoFactors) {
  setObjectName(QStringLiteral("SweepDlg"));
  setWindowTitle(caption);
  setModal(true);
  auto* column = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  first_ = MakeEdit(this, "SweepEingabe");
  if (twoFactors) {
    // second_ stays null in the one-factor form, which is why edit checks it before it touches the
    // frequency value.
    second_ = MakeEdit(this, "SweepFEingabe");
    auto* box = new QGroupBox(QStringLiteral("Input"), this);
    box->setLayout(form);
    form->addRow(QStringLiteral("Sweep factor for elements"), first_);
    form->addRow(QStringLiteral("Sweep factor for frequency"), second_);
    column->addWidget(box);
  } else {
    form->addRow(QStringLiteral("Sweep factor for tuning"), first_);
    column->addLayout(form);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKBtn"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelBtn"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  column->addWidget(buttons);
  column->setSizeConstraint(QLayout::SetFixedSize);
}

double TSweepDlg::Limited(double typed) {
  // Infinity and NaN are mapped to kMinFactor before any clamping. Finite values are clamped into
  // range, so a typed 20 becomes 10 and a typed 1 becomes 1.0001.
  if (!std::isfinite(typed)) return kMinFactor;
  return engine::ClampD(typed, kMinFactor, kMaxFactor);
}

bool TSweepDlg::edit(double& factor) {
  first_->setText(FactorText(factor));
  first_->selectAll();
  first_->setFocus();
  if (exec() != QDialog::Accepted) return false;
  // Text that EngParse reads as 0 ends up as 1.0001 after Limited.
  factor = Limited(engine::EngParse(first_->text().toStdString()));
  return true;
}

bool TSweepDlg::edit(double& elements, double& frequency) {
  first_->setText(FactorText(elements));
  if (second_) second_->setText(FactorText(frequency));
  first_->selectAll();
  first_->setFocus();
  if (exec() != QDialog::Accepted) return false;
  elements = Limited(engine::EngParse(first_->text().toStdString()));
  if (second_) frequency = Limited(engine::EngParse(second_->text().toStdString()));
  return true;
}

}  // namespace ui
