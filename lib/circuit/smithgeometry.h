// The Smith charts' geometry without any drawing: the pixel of a reflection
// coefficient and back for the main and the small chart, the mouse
// read-outs, the axis labels, the overlay circles and their texts.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/complex.h"

namespace circuit {

using engine::Complex;

struct ChartGeometry {
  int width = 0, height = 0;  // pixels
  double scale = 0;           // pixels per unit of Γ
  double forwardX = 0, forwardY = 0;  // pixel of Γ = 0 before rounding
  double readoutX = 0, readoutY = 0;  // pixel the read-out takes for Γ = 0
};

// The read-out formulas are not the exact inverse of the forward ones; they
// differ by up to a pixel and both are used as they stand.
inline constexpr ChartGeometry kMainChart{253, 254, 126, 126.5, 127.5, 127, 128};
inline constexpr ChartGeometry kSmallChart{121, 121, 60, 61, 61, 60, 60};
inline constexpr int kBackgroundSize = 254;  // the main chart's background picture is square

// Pixels stay within this distance of the picture, so that a reflection of
// 1e20 (a reciprocal of zero) lands far outside the picture instead of
// overflowing the integer coordinates.
inline constexpr int kPixelLimit = 30000;

struct Pixel {
  int x = 0, y = 0;
};
struct PointF {
  double x = 0, y = 0;
};

Pixel PixelOfGamma(const ChartGeometry& chart, Complex gamma);
Complex GammaOfPixel(const ChartGeometry& chart, int x, int y);
// The unrounded position, for drawing grids and arcs.
PointF ChartPoint(const ChartGeometry& chart, Complex gamma);

// Status-line texts for the mouse over the main and the small chart.
std::string ChartReadout(int x, int y, double Zo);
std::string SmallChartReadout(int x, int y, double Zo);

// The small chart marks a point only inside this radius.
inline constexpr double kSmallChartMarkLimit = 1.01;
bool SmallChartMarks(Complex gamma);

// Axis labels where the reactance circles ±0.25, ±0.5, ±1, ±2, ±5 meet the
// rim: reactances of the Z chart (also with both grids), susceptances of the
// Y chart; none with the polar grid. Top of the chart is Γ = +j, that is
// Z = +jZo and Y = −j/Zo, as the read-out shows there.
struct AxisLabel {
  double x = 0;        // normalised reactance of the circle
  Complex rimGamma;    // where it meets the rim
  double value = 0;    // ohm (Z chart) or siemens (Y chart)
  std::string text;    // one decimal with an SI prefix
};
std::vector<AxisLabel> AxisLabels(bool zChart, bool yChart, double Zo);

// Overlay circles: the values, the list texts and the mismatch-loss hints.
inline constexpr std::array<double, 9> kQCircleValues{0.5, 1.0, 2.0, 3.0, 4.0, 5.0, 10, 20, 50};
inline constexpr std::array<const char*, 9> kQCircleItems{"Q=0.5", "Q=1.0", "Q=2.0", "Q=3.0", "Q=4.0",
                                                          "Q=5.0", "Q=10",  "Q=20",  "Q=50"};
inline constexpr std::array<double, 9> kVswrCircleValues{1.1, 1.2, 1.5, 2.0, 3.0, 4.0, 5.0, 10, 20};
inline constexpr std::array<const char*, 9> kVswrCircleItems{"VSWR=1.1", "VSWR=1.2", "VSWR=1.5",
                                                             "VSWR=2.0", "VSWR=3.0", "VSWR=4.0",
                                                             "VSWR=5.0", "VSWR=10",  "VSWR=20"};
inline constexpr std::array<const char*, 9> kVswrCircleHints{"t=-0,01dB",  "t=-0,036dB", "t=-0,177dB",
                                                             "t=-0,51dB",  "t=-1,25dB",  "t=-1,94dB",
                                                             "t=-2,55dB",  "t=-4,81dB",  "t=-7,41dB"};
inline constexpr std::array<double, 6> kRlCircleValues{30, 20, 10, 6, 3, 1};
inline constexpr std::array<const char*, 6> kRlCircleItems{"RL=30dB", "RL=20dB", "RL=10dB",
                                                           "RL=6dB",  "RL=3dB",  "RL=1dB"};
inline constexpr std::array<const char*, 6> kRlCircleHints{"t=-0,005dB", "t=-0,04dB", "t=-0,5dB",
                                                           "t=-1,25dB",  "t=-3dB",    "t=-6,87dB"};
inline constexpr const char* kMismatchHint = "Loss due to mismatch";

struct ChartOptions {
  std::array<bool, 9> qCircles{};
  std::array<bool, 9> vswrCircles{};
  std::array<bool, 6> rlCircles{};
  bool connectionLines = true;    // "with connection lines"
  bool blockLines = true;         // "Lines for S-blocks + transistors"
  bool labelsFilePoints = true;   // "Labels for S-Parameters"
  bool labelsImpedances = false;  // "Labels for Impedances"
  bool lastOnly = false;          // "Output only for last impedance"
  bool zChart = true;             // "Z-Chart"
  bool yChart = false;            // "Y-Chart"
  bool actualize = true;          // "Actualize"

  bool operator==(const ChartOptions&) const = default;
};

// A constant-Q circle crosses the imaginary axis at ±jb; its upper arc has
// its centre at (0, b − R) and runs from Γ = 1 to Γ = −1 through jb.
struct QCircle {
  double b = 0;
  double R = 0;
};
QCircle QCircleGeometry(double q);
double VswrCircleRadius(double vswr);
double ReturnLossCircleRadius(double returnLossDb);

std::string QCircleLabel(double q);        // "Q=2.00"
std::string VswrCircleLabel(double vswr);  // "VSWR=2.0:1"
std::string ReturnLossCircleLabel(double returnLossDb);  // "RL=10.0dB"

// Of a generator file's points, every step-th carries its number.
int FilePointLabelStep(int pointCount);

}  // namespace circuit
