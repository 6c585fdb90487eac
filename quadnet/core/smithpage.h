// What the two-port's Smith chart page draws, worked out without a painter:
// the reflections, terminations, gain and stability circles and the regions
// of possible input and output reflections of the current two-port, each
// circle already reduced to something integer pixels can hold; and the
// read-out of the point under the mouse.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "circuit/smithgeometry.h"
#include "engine/matrix2.h"
#include "quadnet/core/state.h"

namespace quadnet {

// The chart's radio group, in the order of the page.
enum class ChartOption : std::uint8_t {
  SParameters,
  YParameters,
  ZParameters,
  Transducer,    // "GT(rG,rL)"
  GainCircles2,  // the load gain circle
  GainCircles1,  // the input gain circle
  Optimum,       // "rGopt and rLopt"
  EquivalentCircuit,
  PossibleImpedances,
};
inline constexpr int kChartOptions = 9;

enum class ChartColour : std::uint8_t { Black, Red, Yellow, Green, White };

// Hatching of a circle's inside: none, backslash lines (input) or slash lines (output).
enum class Hatch : std::uint8_t { None, Backslash, Slash };

struct ChartSettings {
  ChartOption option = ChartOption::SParameters;
  bool stabilityCircles = false;
  bool hatched = false;  // toggles each time "Stability Circles" is ticked: the first tick hatches
  bool admittance = false;  // "Y-Diagram": the read-out shows Y
};

// The chart's fixed mapping: 121 × 121 pixels, the unit circle 60 pixels wide.
inline constexpr const circuit::ChartGeometry& kTwoPortChart = circuit::kSmallChart;

// A circle of the Γ plane as it is drawn. Far beyond the chart a circle is
// as good as straight: one whose radius exceeds kStraightRadius is drawn as
// its tangent line with the inside as a polygon, so that no coordinate grows
// past what integer pixels hold. A circle with a non-finite centre or radius,
// or one that lies wholly outside the view, is not drawn at all.
inline constexpr double kStraightRadius = 200;
enum class ShapeKind : std::uint8_t { None, Ellipse, Polygon };
struct CircleShape {
  ShapeKind kind = ShapeKind::None;
  int left = 0, top = 0, right = 0, bottom = 0;  // Ellipse: the pixel box
  std::vector<circuit::Pixel> polygon;           // Polygon: the inside, clipped to the view
};
CircleShape ShapeOfCircle(engine::Cplx centre, double radius);

struct ChartCircle {
  engine::Cplx centre;
  double radius = 0;
  ChartColour colour = ChartColour::Black;
  Hatch hatch = Hatch::None;
  CircleShape shape;
};

// A labelled square of about four pixels; the label's top-left corner is
// labelDx pixels left of and 9 above the point.
struct ChartMarker {
  engine::Cplx r;
  circuit::Pixel at;
  ChartColour colour = ChartColour::Black;
  std::string label;  // empty for the gain circles' marked points
  int labelDx = 19;
};

// A 3-pixel dot of a gain circle.
struct ChartDot {
  circuit::Pixel at;
  ChartColour colour = ChartColour::Black;
};

struct ChartPlan {
  std::vector<ChartCircle> circles;  // drawn first, in order
  std::vector<ChartDot> dots;
  std::vector<ChartMarker> markers;
};

// The stability circles when ticked, then what the option shows.
ChartPlan PlanChart(const State& st, const ChartSettings& settings);

// The caption and hint of the "GT(rG,rL)" option for the current terminations.
struct TransducerTexts {
  std::string caption;  // "GT(rG,rL)=…dB"
  std::string hint;     // "Power gain GT=…dB with rG=… u. rL=…"
};
TransducerTexts FormatTransducer(const State& st);

// The step in degrees between the dots of a gain circle of radius R.
int GainCircleStep(double radius);

// The scale texts beside the chart: 2·Z0, Z0 and 0.4·Z0.
struct ScaleTexts {
  std::string high, middle, low;
};
ScaleTexts FormatScale(double z0);

// The status-line text for the mouse at pixel (x, y): Γ, Z (or Y with the
// admittance chart), VSWR, Q and the available gain with Γ as generator.
std::string TwoPortChartReadout(const State& st, int x, int y, bool admittance);

// The circle through three points, or none when they are (nearly) collinear.
bool CircleThrough(engine::Cplx p1, engine::Cplx p2, engine::Cplx p3, engine::Cplx& centre, double& radius);

}  // namespace quadnet
