// "Frequency Limits": the two ends of the sweep drawn into the Smith chart.
// Object names: "UntereFrequenzEingabe", "ObereFrequenzEingabe", "OKBtn",
// "AbbruchBtn".
#pragma once

#include <QDialog>

#include "gammaplot/core/sweep.h"

class QLineEdit;

namespace gammaplot {

class TSweepLimitsDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TSweepLimitsDlg(QWidget* parent);

  // Shows the limits; on "OK" they become the two entries (each inside
  // 1 Hz to 1 THz, in increasing order). Returns whether "OK" was pressed.
  bool Edit(SweepLimits& limits);

  // The limits the entries give now.
  SweepLimits Entered() const;

 private:
  QLineEdit* lower_;
  QLineEdit* upper_;
};

}  // namespace gammaplot
