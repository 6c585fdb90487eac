// The sweep factor dialog: one factor for the spin buttons, or two (elements
// and frequency) for the ladder designer.
#pragma once

#include <QDialog>

class QLineEdit;

namespace ui {

class TSweepDlg : public QDialog {
  Q_OBJECT

 public:
  static constexpr double kMinFactor = 1.0001;
  static constexpr double kMaxFactor = 10;

  // One edit labelled "Sweep factor for tuning"; caption "Sweep factor" or "Sweep Factor".
  explicit TSweepDlg(QWidget* parent, const QString& caption = QStringLiteral("Sweep factor"));
  // Two edits under the heading "Input": "Sweep factor for elements" and "Sweep factor for frequency".
  TSweepDlg(QWidget* parent, const QString& caption, bool twoFactors);

  // Modal. Shows the current factor(s); "OK" stores the typed values limited
  // to 1.0001 … 10 (a factor of 0 or 1 would stall or divide by zero on every
  // step) and returns true; cancel leaves them unchanged.
  bool edit(double& factor);
  bool edit(double& elements, double& frequency);

  QLineEdit* factorEdit() const { return first_; }      // "SweepEingabe"
  QLineEdit* frequencyEdit() const { return second_; }  // "SweepFEingabe", two-factor form only

  static double Limited(double typed);

 private:
  void build(const QString& caption, bool twoFactors);
  QLineEdit* first_ = nullptr;
  QLineEdit* second_ = nullptr;
};

}  // namespace ui
