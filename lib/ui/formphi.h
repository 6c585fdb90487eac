// The phase graph window of the matching-network calculator: one curve
// phi(f) in degrees over frequency.
#pragma once

#include <vector>

#include "ui/graphwindow.h"

namespace ui {

class TFormPhi : public GraphWindow {
  Q_OBJECT

 public:
  explicit TFormPhi(QWidget* parent = nullptr);

  void setPhaseCurve(std::vector<double> f, std::vector<double> phiDeg);
  void startPhaseAxes(double fo);

 protected:
  QString readout(double x, double y) const override;
  QString graphTitle() const override { return "Phasengang"; }
  QString legendText() const override { return "phi(f) :"; }
  QString yTitle() const override { return QString::fromUtf8("phi in \xC2\xB0"); }
  QFont graphFont() const override;
};

}  // namespace ui
