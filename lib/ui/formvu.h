// The frequency-response graph window. The gain variant plots power gain GT
// and return loss RL of the ladder designer; the transfer-function variant
// plots V(f) or GT(f) of a matching network. Both mark the harmonics of the
// design frequency and draw level lines at the curve's maximum and 1 dB and
// 3 dB below it.
#pragma once

#include <QRect>
#include <QSize>

#include <array>
#include <vector>

#include "ui/graphwindow.h"

class QCheckBox;
class QRadioButton;

namespace ui {

// Where the "-1dB" and "-3dB" labels go: 21 pixels left of the x maximum
// `right`, 3 pixels above their lines at the rows py1 and py3, except that a
// "-3dB" label that would overlap the "-1dB" one goes under its line.
std::array<QRect, 2> LevelLabelBoxes(int right, int py1, int py3, QSize text1, QSize text3);

class TFormVu : public GraphWindow {
  Q_OBJECT

 public:
  enum class Variant { GainReturnLoss, TransferFunction };

  explicit TFormVu(Variant variant, QWidget* parent = nullptr);

  Variant variant() const { return variant_; }

  // Gain variant: which curves are shown ("GT(f)", "RL(f)"; one at least).
  bool showGT() const;
  bool showRL() const;
  void setShown(bool gt, bool rl);
  void setGainCurves(std::vector<double> f, std::vector<double> gtDb, std::vector<double> rlDb);
  // Axes when the window opens for design frequency f0, and the top of the
  // y axis after the first computation.
  void startGainAxes(double f0);
  void fitGainMaximum();

  // Transfer-function variant: "GT(f)" chosen instead of "V(f)".
  bool gtMode() const;
  void setGtMode(bool gt);
  void setTransferCurve(std::vector<double> f, std::vector<double> yDb);
  // v = |V(fo)| and vt the lossless target, the references of the read-out.
  void setTransferReference(double v, double vt);
  void startTransferAxes(double fo);

 Q_SIGNALS:
  void monteCarloRequested(int runs);
  void interchangeRequested();

 protected:
  QString readout(double x, double y) const override;
  QString graphTitle() const override;
  QString legendText() const override;
  QString yTitle() const override;
  QFont graphFont() const override;
  void paintUnderlay(GraphCanvas& canvas) override;
  void paintLevelLines(GraphCanvas& canvas) override;
  void paintLevelLabels(GraphCanvas& canvas) override;

 private:
  void createVariantControls();
  void showChanged();
  void rebuildCurves();
  void updateCaption();
  const std::vector<double>* levelCurve() const;

  Variant variant_;
  QCheckBox* gtBox_ = nullptr;
  QCheckBox* rlBox_ = nullptr;
  QRadioButton* vRadio_ = nullptr;
  QRadioButton* gtRadio_ = nullptr;
  std::vector<double> f_;
  std::vector<double> gt_;   // GT, or the transfer-function curve
  std::vector<double> rl_;
  double v_ = 1;
  double vt_ = 1;
};

}  // namespace ui
