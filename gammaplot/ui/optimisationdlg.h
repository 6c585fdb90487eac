// "Optimization": the goals and the sweep of the optimisation deck. Not
// modal; every activation fills the fields from the settings, every edit
// goes into them at once (there is no undo, "Cancel" only closes).
// Object names: "GainGoalEingabe", "ReturnLossGoalEingabe",
// "StabilityGoalEingabe", "FminEingabe", "FmaxEingabe", "PointsEingabe",
// "IterationsEingabe", "OptimizationBtn", "CancelBtn".
#pragma once

#include <QDialog>

#include <array>

#include "gammaplot/core/optimisationsettings.h"

class QLineEdit;

namespace gammaplot {

class TOptimizationDlg : public QDialog {
  Q_OBJECT

 public:
  // The dialog edits *settings, which outlives it.
  TOptimizationDlg(QWidget* parent, OptimisationSettings* settings);

  // The fields from the settings.
  void Fill();
  QLineEdit* field(OptimisationField f) const { return edits_[static_cast<std::size_t>(f)]; }

 signals:
  // "Optimization" was pressed: write the deck.
  void optimiseRequested();

 protected:
  bool event(QEvent* event) override;

 private:
  OptimisationSettings* settings_;
  std::array<QLineEdit*, kOptimisationFields.size()> edits_{};
};

}  // namespace gammaplot
