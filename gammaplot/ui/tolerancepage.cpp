/*
 * Builds the tolerance options panel from the kFields table: one entry row per table line,
 * followed by two check boxes. Show clamps the settings, keeps them in shown_ and fills the
 * entries. Take starts from shown_, overwrites each setting whose entry parses as a number, reads
 * the check boxes and clamps the result again. Entries in fields_ follow the table order, so both
 * loops use the same index for an entry and its setting.
 */
#include "gammaplot/ui/tolerancepage.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

#include "engine/inifile.h"
#include "gammaplot/core/toleranceini.h"

namespace gammaplot {

namespace {

// One entry row; value points at the double member the entry edits, and null marks the integer run
// count, which gets separate handling.
struct FieldRow {
  const char* name;     // object name stem
  const char* caption;
  const char* unit;
  const char* hint;
  double ToleranceSettings::*value;  // null: the number of runs
};

// Rows appear on the panel in this order, which is also their index in fields_.
constexpr FieldRow kFields[TolerancePanel::kNumberFields] = {
    {"MCLaeufe", "Number of Runs", "", "Runs of the Monte-Carlo button, 1 to 100", nullptr},
    {"CToleranz", "Capacitor Tolerances", "%", "0.1 to 35 %", &ToleranceSettings::capacitorPercent},
    {"LToleranz", "Inductor Tolerances", "%", "0.1 to 35 %", &ToleranceSettings::inductorPercent},
    {"RToleranz", "Resistor Tolerances", "%", "0.1 to 35 %", &ToleranceSettings::resistorPercent},
    {"VToleranz", "Transformer Tolerances", "%", "concerning number of turns and coupling factor",
     &ToleranceSettings::transformerPercent},
    {"NLToleranz", "Length Tolerance", "%", "0.1 to 35 %", &ToleranceSettings::lengthPercent},
    {"ZLToleranz", "Charact. Impedance Tol.", "%", "0.1 to 35 %", &ToleranceSettings::lineImpedancePercent},
    {"ZGToleranz", "Generator Tolerance", "%", "0.1 to 35 %", &ToleranceSettings::generatorPercent},
    {"SBetragToleranz", "S-Parameters : Magnitude", "%", "0.001 to 35 %", &ToleranceSettings::sMagnitudePercent},
    {"SPhaseToleranz", "S-Parameters : Phase", "\xC2\xB0", "0.001 to 10 \xC2\xB0", &ToleranceSettings::sPhaseDegrees},
    {"GmToleranz", "Gm Tolerance", "%", "0.1 to 35 %", &ToleranceSettings::gmPercent},
};

QString NumberText(double v) { return QString::fromStdString(engine::RoundTripText(v)); }

}  // namespace

TolerancePanel::TolerancePanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TolerancePanel"));
  auto* form = new QFormLayout(this);
  for (int k = 0; k < kNumberFields; ++k) {
    const FieldRow& field = kFields[k];
    auto* row = new QHBoxLayout;
    auto* edit = new QLineEdit(this);
    // Object names join the stem and "Eingabe", for example "MCLaeufeEingabe".
    edit->setObjectName(QString::fromLatin1(field.name) + QStringLiteral("Eingabe"));
    // Read as UTF-8 because some units and hints contain non-ASCII bytes.
    edit->setToolTip(QString::fromUtf8(field.hint));
    edit->setFixedWidth(80);
    row->addWidget(edit);
    row->addWidget(new QLabel(QString::fromUtf8(field.unit), this));
    row->addStretch();
    form->addRow(QString::fromUtf8(field.caption), row);
    fields_[static_cast<std::size_t>(k)] = edit;
  }
  parasitics_ = new QCheckBox(QStringLiteral("Also sweep parasitics elements"), this);
  parasitics_->setObjectName(QStringLiteral("ParasiticsCheckBox"));
  gaussian_ = new QCheckBox(QStringLiteral("Gaussian Distribution"), this);
  gaussian_->setObjectName(QStringLiteral("GaussCheckBox"));
  gaussian_->setToolTip(QStringLiteral("Deviates truncated at 3 sigma; otherwise uniform within the tolerance"));
  form->addRow(parasitics_);
  form->addRow(gaussian_);
}

void TolerancePanel::Show(const ToleranceSettings& tolerances) {
  // The clamped copy is kept so Take can fall back on it for entries that do not parse.
  shown_ = ClampedTolerances(tolerances);
  for (int k = 0; k < kNumberFields; ++k) {
    const FieldRow& field = kFields[k];
    // A null member pointer selects the run count, shown through the same text conversion as the
    // doubles.
    fields_[static_cast<std::size_t>(k)]->setText(NumberText(field.value ? shown_.*field.value : shown_.runs));
  }
  parasitics_->setChecked(shown_.varyParasitics);
  gaussian_->setChecked(shown_.gaussian);
}

ToleranceSettings TolerancePanel::Take() const {
  // Starting from shown_ means an entry left empty or holding non-numeric text keeps its previous
  // value.
  ToleranceSettings t = shown_;
  for (int k = 0; k < kNumberFields; ++k) {
    const FieldRow& field = kFields[k];
    const auto typed = engine::IniNumber(fields_[static_cast<std::size_t>(k)]->text().toStdString());
    // Text that IniNumber cannot read is skipped rather than reported.
    if (!typed) continue;
    if (field.value) {
      t.*field.value = *typed;
    } else {
      // The run count is rounded and held within 1 to 100: "150" gives 100, and "0.4" rounds to 0
      // and becomes 1.
      t.runs = static_cast<int>(std::clamp(std::round(*typed), 1.0, 100.0));
    }
  }
  t.varyParasitics = parasitics_->isChecked();
  t.gaussian = gaussian_->isChecked();
  // Clamping again pulls typed percentages back into their allowed ranges.
  return ClampedTolerances(t);
}

}  // namespace gammaplot
