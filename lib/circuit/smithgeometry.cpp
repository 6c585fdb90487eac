#include "circuit/smithgeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/numeric.h"
#include "engine/twoportterminations.h"
#include "engine/valuetext.h"

namespace circuit {

using namespace engine;

namespace {

constexpr double kUndefinedMargin = 1e-4;

int RoundedPixel(double v) {
  if (std::isnan(v)) return kPixelLimit;
  return static_cast<int>(std::lround(std::clamp(v, -double(kPixelLimit), double(kPixelLimit))));
}

// VSWR of a reflection magnitude, or "undef." on and beyond the rim, where
// it is infinite or would come out negative.
std::string VswrText(double r) {
  if (std::fabs(1 - r) <= kUndefinedMargin || r > 1) return "undef.";
  return FixedFormat(2, (1 + r) / (1 - r));
}

std::string RatioText(double numerator, double denominator) {
  if (std::fabs(denominator) <= kUndefinedMargin) return "undef.";
  return FixedFormat(2, std::fabs(numerator / denominator));
}

// Impedances and admittances are shown from their Cartesian form: the polar
// reciprocal of a real value carries an angle of −0, which would read "-0°".
std::string PhaseText(Complex gamma) { return FixedFormat(1, CPhase(gamma)) + "°"; }

}  // namespace

Pixel PixelOfGamma(const ChartGeometry& chart, Complex gamma) {
  const PointF p = ChartPoint(chart, gamma);
  return {RoundedPixel(p.x), RoundedPixel(p.y)};
}

PointF ChartPoint(const ChartGeometry& chart, Complex gamma) {
  return {chart.scale * CRe(gamma) + chart.forwardX, chart.forwardY - chart.scale * CIm(gamma)};
}

Complex GammaOfPixel(const ChartGeometry& chart, int x, int y) {
  return CMake((x - chart.readoutX) / chart.scale, (chart.readoutY - y) / chart.scale);
}

std::string ChartReadout(int x, int y, double Zo) {
  const Complex gamma = GammaOfPixel(kMainChart, x, y);
  const double r = CMag(gamma);
  const Complex z = CToCartesian(ZFromGamma(Zo, gamma));
  const Complex yAdm = CToCartesian(CInv(z));
  return "|r|=" + FixedFormat(3, r) + " (RL=" + FixedFormat(2, 20 * Log10(std::max(0.001, r))) +
         "dB) , Phi=" + PhaseText(gamma) + ", Z=" + CText(z, 2, "Ohms", ComplexTextForm::Rectangular) + "=" +
         CText(z, 1, "Ohms", ComplexTextForm::Polar) + ", Y=" + CText(yAdm, 2, "S", ComplexTextForm::Rectangular) +
         "=" + CText(yAdm, 1, "S", ComplexTextForm::Polar) + ", VSWR=" + VswrText(r) +
         ", Q=" + RatioText(CIm(z), CRe(z));
}

std::string SmallChartReadout(int x, int y, double Zo) {
  const Complex gamma = GammaOfPixel(kSmallChart, x, y);
  const double r = CMag(gamma);
  const Complex z = CToCartesian(ZFromGamma(Zo, gamma));
  const Complex yAdm = CToCartesian(CInv(z));
  return "|r|=" + FixedFormat(3, r) + ", Phi=" + PhaseText(gamma) +
         ", Z=" + CText(z, 2, "Ohms", ComplexTextForm::Rectangular) + "=" +
         CText(z, 2, "Ohms", ComplexTextForm::Polar) + ", VSWR=" + VswrText(r) +
         ", Q=" + RatioText(CIm(yAdm), CRe(yAdm));
}

bool SmallChartMarks(Complex gamma) { return CMag(gamma) < kSmallChartMarkLimit; }

std::vector<AxisLabel> AxisLabels(bool zChart, bool yChart, double Zo) {
  if (!zChart && !yChart) return {};
  const bool susceptances = yChart && !zChart;
  std::vector<AxisLabel> labels;
  for (const double x : {1.0, 2.0, 5.0, 0.5, 0.25, -2.0, -5.0, -0.5, -0.25}) {
    AxisLabel label;
    label.x = x;
    label.rimGamma = GammaFromZ(1, CMake(0, x));
    // Z = jx·Zo on the rim, so Y = 1/(jx·Zo) = −j/(x·Zo).
    label.value = susceptances ? -1 / (x * Zo) : x * Zo;
    label.text = EngFormat(1, label.value);
    labels.push_back(label);
  }
  return labels;
}

// A Q circle is where |X/R| = Q; on the imaginary axis of Γ, jb maps to
// Q = 2b/(1 − b²), whose positive root gives b.
QCircle QCircleGeometry(double q) {
  QCircle c;
  c.b = (std::sqrt(4 * q * q + 4) - 2) / (2 * q);
  c.R = (1 + c.b * c.b) / (2 * c.b);
  return c;
}

double VswrCircleRadius(double vswr) { return std::fabs((vswr - 1) / (vswr + 1)); }

double ReturnLossCircleRadius(double returnLossDb) { return std::pow(10.0, -returnLossDb / 20); }

std::string QCircleLabel(double q) { return ("Q=" + FixedFormat(2, q)).substr(0, 10); }

std::string VswrCircleLabel(double vswr) { return "VSWR=" + FixedFormat(1, vswr) + ":1"; }

std::string ReturnLossCircleLabel(double returnLossDb) { return "RL=" + FixedFormat(1, returnLossDb) + "dB"; }

int FilePointLabelStep(int pointCount) {
  if (pointCount <= 10) return 1;
  if (pointCount <= 20) return 2;
  if (pointCount <= 50) return 4;
  if (pointCount <= 100) return 10;
  if (pointCount <= 200) return 20;
  return 50;
}

}  // namespace circuit
