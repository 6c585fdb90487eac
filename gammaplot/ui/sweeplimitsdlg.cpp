/*
 * Builds the modal "Frequency Limits" dialog: two labelled entries in hertz with OK and Cancel.
 * Edit writes the current limits into the entries and runs the dialog. Only on OK does it replace
 * the caller's limits with what Entered parses, so Cancel leaves them as they were.
 */
#include "gammaplot/ui/sweeplimitsdlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/valuetext.h"

namespace gammaplot {

namespace {

// Engineering notation with a leading space, padded so both entries align.
QString FrequencyText(double f) { return QString::fromStdString(" " + engine::EngFormatAligned(7, 3, f)); }

}  // namespace

TSweepLimitsDlg::TSweepLimitsDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrequenzGrenzenDlg"));
  setWindowTitle(QStringLiteral("Frequency Limits"));
  setModal(true);
  auto* column = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  // Each row puts caption, entry and "Hz" in columns 0 to 2, and the caption is made the entry's
  // buddy.
  auto row = [&](int r, const char* name, const QString& caption) {
    auto* label = new QLabel(caption, this);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMinimumWidth(110);
    label->setBuddy(edit);
    grid->addWidget(label, r, 0);
    grid->addWidget(edit, r, 1);
    grid->addWidget(new QLabel(QStringLiteral("Hz"), this), r, 2);
    return edit;
  };
  lower_ = row(0, "UntereFrequenzEingabe", QStringLiteral("Lower Frequency Limit"));
  upper_ = row(1, "ObereFrequenzEingabe", QStringLiteral("Upper Frequency Limit"));
  column->addLayout(grid);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKBtn"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("AbbruchBtn"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  column->addWidget(buttons);
}

SweepLimits TSweepLimitsDlg::Entered() const {
  // Both texts are parsed and passed lower first; any range limits or reordering are left to
  // OrderedSweepLimits.
  return OrderedSweepLimits(engine::EngParse(lower_->text().toStdString()),
                            engine::EngParse(upper_->text().toStdString()));
}

bool TSweepLimitsDlg::Edit(SweepLimits& limits) {
  lower_->setText(FrequencyText(limits.fmin));
  upper_->setText(FrequencyText(limits.fmax));
  // Focus and selection on the lower entry let typing replace its text at once.
  lower_->setFocus();
  lower_->selectAll();
  // Cancel or closing the dialog returns false and leaves limits untouched.
  if (exec() != QDialog::Accepted) return false;
  limits = Entered();
  return true;
}

}  // namespace gammaplot
