/*
 * Builds the "Conversion" dialog from one table of radio choices and reads the checked choice back
 * as a conversion output. The table's position of each entry ties the button array, the object
 * names and the returned output together, and the prefixes check box is read separately.
 */
#include "quadnet/ui/conversiondlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/dialogbuttons.h"

namespace quadnet {

namespace {

struct Choice {
  const char* name;
  const char* caption;
  ConversionOutput output;
};

// The order is fixed. Index 0 (S) is enabled only with feedback, index 1 (Y) is checked at start
// and index 7 (A) gets a tooltip, and output() maps a button back to its entry by the same index.
constexpr std::array<Choice, 10> kChoices = {{
    {"SBtn", "S-Parameters (*.S)", ConversionOutput::S},
    {"YBtn", "Y-Parameters (*.Y)", ConversionOutput::Y},
    {"ZBtn", "Z-Parameters (*.Z)", ConversionOutput::Z},
    {"HBtn", "H-Parameters (*.H)", ConversionOutput::H},
    {"PiBtn", "Pi-Parameters (*.PI)", ConversionOutput::Pi},
    {"TeBtn", "Teqiv-Parameter (*.TE)", ConversionOutput::Tee},
    {"TBtn", "T-Parameters (*.T)", ConversionOutput::T},
    {"ABtn", "A-Parameters (*.A)", ConversionOutput::A},
    {"GBtn", "MAG, MUG, k, etc. (*.G)", ConversionOutput::Gains},
    {"CKTBtn", "SPICE-Circuit (*.CKT)", ConversionOutput::Spice},
}};

}  // namespace

TKonvertDlg::TKonvertDlg(QWidget* parent, bool feedbackOn) : QDialog(parent) {
  setObjectName(QStringLiteral("KonvertDlg"));
  setWindowTitle(QStringLiteral("Conversion"));
  auto* column = new QVBoxLayout(this);
  auto* box = new QGroupBox(QStringLiteral("Convert into"), this);
  auto* boxColumn = new QVBoxLayout(box);
  auto* group = new QButtonGroup(this);
  for (std::size_t i = 0; i < kChoices.size(); ++i) {
    auto* b = new QRadioButton(QString::fromLatin1(kChoices[i].caption), box);
    b->setObjectName(QString::fromLatin1(kChoices[i].name));
    group->addButton(b);
    boxColumn->addWidget(b);
    buttons_[i] = b;
  }
  // A disabled S button cannot be checked, so output() can return S only while feedback is on.
  buttons_[0]->setEnabled(feedbackOn);
  buttons_[7]->setToolTip(QStringLiteral("Chain-parameters"));
  // Y is preselected, so one button is always checked when the dialog opens.
  buttons_[1]->setChecked(true);
  column->addWidget(box);
  prefixes_ = new QCheckBox(QStringLiteral("Use prefixes M,k,µ,.."), this);
  prefixes_->setObjectName(QStringLiteral("PraefixCheck"));
  column->addWidget(prefixes_);
  column->addLayout(ui::OkAbortRow(this));
  // The dialog is fixed at its laid-out size, so it cannot be resized.
  setFixedSize(sizeHint());
}

ConversionOutput TKonvertDlg::output() const {
  for (std::size_t i = 0; i < kChoices.size(); ++i) {
    // The first checked button wins. The button group is exclusive, so at most one button is
    // checked.
    if (buttons_[i]->isChecked()) return kChoices[i].output;
  }
  // If no button is checked, the answer falls back to Y, the same as the preset.
  return ConversionOutput::Y;
}

bool TKonvertDlg::prefixes() const { return prefixes_->isChecked(); }

}  // namespace quadnet
