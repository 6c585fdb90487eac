/*
 * The phase-shift graph window: a GraphWindow given its menu texts, one curve of phase in degrees
 * over frequency, a logarithmic frequency axis scaled from the design frequency, and readout text
 * from engine::PhaseReadout.
 */
#include "ui/formphi.h"

#include "engine/graphreadout.h"
#include "engine/numeric.h"

namespace ui {
namespace {

GraphWindowTexts PhaseTexts() {
  GraphWindowTexts t;
  t.graphicMenu = "&Graphic";
  t.increase = "&Increase";
  t.decrease = "&Decrease";
  t.standard = "&Standard Size";
  t.xLog = "&x-log";
  t.defineOrigin = "Define &Origine";
  t.help = "&Help on Graphics";
  t.closeHint = "Close graphic window";
  t.standardHint = "Restore standard size";
  t.dotsHint = "Dots on/off";
  t.highResolution = false;
  return t;
}

}  // namespace

TFormPhi::TFormPhi(QWidget* parent) : GraphWindow(PhaseTexts(), parent) {
  setObjectName("FormPhi");
  setWindowTitle("Phase Shift");
  // Phase runs from -270 to 270 degrees; the limit dialogs must reach that.
  setYLimitRange(-360, 360);
}

void TFormPhi::setPhaseCurve(std::vector<double> f, std::vector<double> phiDeg) {
  // Replaces whatever curves were shown with this single one.
  setCurves({GraphCurveData{std::move(f), std::move(phiDeg), QColor(0, 128, 0), QColor(0, 0, 255),
                            QColor(255, 0, 0)}});
}

void TFormPhi::startPhaseAxes(double fo) {
  setDesignFrequency(fo);
  setCurvePoints(254);
  // The frequency axis spans four decades, from xmax·0.0001 up to xmax, where xmax is 30·fo
  // rounded by Round125; the phase axis runs linearly from −270 to 270.
  const double xmax = engine::Round125(30 * fo);
  setAxes(engine::AxisMode::Logarithmic, xmax * 0.0001, xmax, xmax * 0.0001, engine::Round125(xmax * 0.02),
          engine::AxisMode::Linear, -270, 270, 0, 10, 5);
}

QString TFormPhi::readout(double x, double y) const {
  return QString::fromStdString(engine::PhaseReadout(x, y));
}

QFont TFormPhi::graphFont() const {
  // Graph text is drawn in a bold 8-point font.
  QFont font("MS Sans Serif", 8);
  font.setBold(true);
  return font;
}

}  // namespace ui
