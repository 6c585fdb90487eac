/*
 * Turns the state into a ChartPlan of circles, dots and markers for the two-port's Smith chart,
 * plus the texts shown beside the chart. PlanChart adds the stability circles first and then the
 * content of the one chosen option. Each circle passes through ShapeOfCircle, which reduces it to
 * an ellipse box, a clipped half-plane polygon or nothing. Points are filtered by InSquare or
 * InDisc before they are converted to pixels, so far-off reflections never reach integer
 * coordinates. TwoPortChartReadout goes the other way: from a pixel to Γ, and from Γ to the
 * impedance, VSWR, Q and gain texts.
 */
#include "quadnet/core/smithpage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <optional>

#include "engine/constants.h"
#include "engine/numeric.h"
#include "engine/twoportterminations.h"
#include "engine/valuetext.h"
#include "quadnet/core/matrixform.h"
#include "quadnet/core/readouts.h"

namespace quadnet {

namespace {

using engine::Cplx;
using circuit::Pixel;

// Bound on the Γ coordinates or radius of a drawn point. It lies slightly past 1 so that points on
// the rim still show.
constexpr double kMarkLimit = 1.01;
// Within this distance of the rim the VSWR is "undef."; a resistance within this distance of zero
// makes Q "undef.".
constexpr double kUndefinedMargin = 1e-4;
// Half the side of the square of Γ the shapes are clipped to: wider than the
// picture, so that clipped edges never show.
constexpr double kView = 3;

bool Finite(Cplx z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

// Most points are drawn inside a square around the chart, the device's own
// reflections and the optimum terminations inside a circle.
bool InSquare(Cplx r) { return std::fabs(r.real()) < kMarkLimit && std::fabs(r.imag()) < kMarkLimit; }
bool InDisc(Cplx r) { return std::abs(r) < kMarkLimit; }

Pixel PixelOf(Cplx r) { return circuit::PixelOfGamma(kTwoPortChart, FromCplx(r)); }

// Γ of an impedance, or nothing where Z = −Z0.
std::optional<Cplx> GammaOfZ(double z0, Cplx z) { return Quotient(z - z0, z + z0); }
// Γ of the impedance 1/Y, finite also for Y = 0 (Γ = 1).
std::optional<Cplx> GammaOfY(double z0, Cplx y) { return Quotient(1.0 - z0 * y, 1.0 + z0 * y); }

// These wrappers only convert between std::complex and the engine's complex type around the engine
// calls.
Cplx GammaIn(const engine::ScatterParams& s, Cplx load) { return ToCplx(engine::GammaIn(s, FromCplx(load))); }
Cplx GammaOut(const engine::ScatterParams& s, Cplx source) { return ToCplx(engine::GammaOut(s, FromCplx(source))); }

// Example: r = 1.005+1.005j passes the square test, but with |r| ≈ 1.42 it fails the disc test and
// is dropped.
void Mark(ChartPlan& plan, std::optional<Cplx> r, bool disc, ChartColour colour, const char* label, int dx = 19) {
  if (!r || !(disc ? InDisc(*r) : InSquare(*r))) return;
  plan.markers.push_back({*r, PixelOf(*r), colour, label, dx});
}

void Dot(ChartPlan& plan, Cplx r, ChartColour colour) {
  if (InSquare(r)) plan.dots.push_back({PixelOf(r), colour});
}

// Circles that cannot be drawn (non-finite, or wholly outside the view) never enter the plan, so
// every entry in plan.circles has a shape.
void AddCircle(ChartPlan& plan, Cplx centre, double radius, ChartColour colour, Hatch hatch) {
  CircleShape shape = ShapeOfCircle(centre, radius);
  if (shape.kind == ShapeKind::None) return;
  plan.circles.push_back({centre, radius, colour, hatch, std::move(shape)});
}

// The dots of a gain circle, each with its conjugate partner at the other
// port, then the marked point and its partner.
void GainCircle(ChartPlan& plan, Cplx centre, double radius, double angleDeg, bool load,
                const engine::ScatterParams& s) {
  if (!Finite(centre) || !std::isfinite(radius) || radius < 0) return;
  // A load-side point is paired with conj(Γin), the source that matches it; a source-side point is
  // paired with conj(Γout).
  const auto partner = [&](Cplx r) { return std::conj(load ? GammaIn(s, r) : GammaOut(s, r)); };
  const ChartColour onCircle = load ? ChartColour::Red : ChartColour::Black;
  const ChartColour other = load ? ChartColour::Black : ChartColour::Red;
  const int step = GainCircleStep(radius);
  // Example: radius 0.5 gives a step of 3, so 120 points on the circle and 120 partners, before
  // points outside the square are dropped.
  for (int a = 0; a < 360; a += step) {
    const Cplx r = centre + std::polar(radius, a / engine::kDegPerRad);
    Dot(plan, r, onCircle);
    Dot(plan, partner(r), other);
  }
  const Cplx marked = centre + std::polar(radius, angleDeg / engine::kDegPerRad);
  const Cplx matched = partner(marked);
  // The load-side point is always white and the source-side point always yellow, whichever circle
  // is being drawn.
  Mark(plan, load ? marked : matched, false, ChartColour::White, "");
  Mark(plan, load ? matched : marked, false, ChartColour::Yellow, "");
}

// The reflections a port can show for every passive termination of the
// other: the circle through those of a reactive, an open and a shorted one.
void PossibleRegion(ChartPlan& plan, Cplx reactive, std::optional<Cplx> open, std::optional<Cplx> shorted,
                    ChartColour colour, Hatch hatch) {
  // The reactive point always exists; without the open or the short image there is no circle.
  if (!open || !shorted) return;
  Cplx centre;
  double radius = 0;
  // Collinear points give no circle, and then nothing is drawn.
  if (CircleThrough(reactive, *open, *shorted, centre, radius)) AddCircle(plan, centre, radius, colour, hatch);
}

// A power ratio in dB with two decimals; callers pass only a positive, finite ratio.
std::string Db10(double ratio) { return engine::FixedFormat(2, 10 * std::log10(ratio)); }

// The half-plane on the centre's side of the line through p with normal u,
// clipped to the view square (one pass of Sutherland and Hodgman's polygon
// clipping, 1974).
std::vector<Cplx> ClippedHalfPlane(Cplx p, Cplx u) {
  const std::array<Cplx, 4> square = {Cplx(-kView, -kView), Cplx(kView, -kView), Cplx(kView, kView),
                                      Cplx(-kView, kView)};
  // The sign of the dot product of (z − p) with u; a point with a non-negative value is kept.
  const auto side = [&](Cplx z) { return (z - p).real() * u.real() + (z - p).imag() * u.imag(); };
  std::vector<Cplx> out;
  for (std::size_t i = 0; i < square.size(); ++i) {
    const Cplx a = square[i], b = square[(i + 1) % square.size()];
    const double sa = side(a), sb = side(b);
    if (sa >= 0) out.push_back(a);
    // The crossing on edge a–b, found by linear interpolation. Example: sa = 2, sb = −1 gives a +
    // (b − a)·2/3.
    if ((sa >= 0) != (sb >= 0)) out.push_back(a + (b - a) * (sa / (sa - sb)));
  }
  return out;
}

}  // namespace

CircleShape ShapeOfCircle(Cplx centre, double radius) {
  CircleShape shape;
  if (!Finite(centre) || !std::isfinite(radius) || radius < 0) return shape;
  const double d = std::abs(centre);
  // The nearest point of the circle is more than 6 from the origin, while the view's corners are
  // only 3√2 ≈ 4.24 away.
  if (d - radius > 2 * kView) return shape;  // wholly outside the view
  const auto toPixels = [&shape](const std::vector<Cplx>& points) {
    shape.kind = ShapeKind::Polygon;
    for (const Cplx& z : points) shape.polygon.push_back(PixelOf(z));
  };
  // With p = (−6, 0) and u = (1, 0), every corner has a side value of x + 6 ≥ 3, so the polygon is
  // the full view square.
  if (radius - d > 2 * kView) {  // the view lies wholly inside
    toPixels(ClippedHalfPlane(Cplx(-2 * kView, 0), Cplx(1, 0)));
    return shape;
  }
  // Here d ≥ radius − 6 > 194, because the previous branch did not return, so the division by d
  // below cannot be by zero.
  if (radius > kStraightRadius) {
    // Within the view the circle departs from its tangent at the point
    // nearest the chart centre by less than kView²/(2·radius), a pixel or so.
    const Cplx u = centre / d;
    // centre − u·radius equals u·(d − radius), the circle's point on the line through the origin;
    // the kept side is the side where the centre lies.
    toPixels(ClippedHalfPlane(u * (d - radius), u));
    return shape;
  }
  // A larger imaginary part maps to the top row, so (−r, +r) gives the top-left corner of the box.
  const Pixel topLeft = PixelOf(centre + Cplx(-radius, radius));
  const Pixel bottomRight = PixelOf(centre + Cplx(radius, -radius));
  shape.kind = ShapeKind::Ellipse;
  shape.left = topLeft.x;
  shape.top = topLeft.y;
  shape.right = bottomRight.x;
  shape.bottom = bottomRight.y;
  return shape;
}

// The inputs and the result must all be finite; on false, centre and radius are left untouched.
bool CircleThrough(Cplx p1, Cplx p2, Cplx p3, Cplx& centre, double& radius) {
  if (!Finite(p1) || !Finite(p2) || !Finite(p3)) return false;
  const engine::CircleThroughPoints c = engine::CCircle(FromCplx(p1), FromCplx(p2), FromCplx(p3));
  if (!c.ok) return false;
  centre = ToCplx(c.centre);
  radius = c.radius;
  return Finite(centre) && std::isfinite(radius);
}

// Example: radius 0 gives 2/0.2 = 10; radius 0.5 gives round(2.857) = 3; radius 2 or more gives
// round(0.909) = 1. The result is kept within 1 to 10.
int GainCircleStep(double radius) {
  const double step = std::lround(2 / (std::min(radius, 2.0) + 0.2));
  return static_cast<int>(std::clamp(step, 1.0, 10.0));
}

ChartPlan PlanChart(const State& st, const ChartSettings& settings) {
  const engine::TwoPortState& two = st.two;
  const engine::ScatterParams& s = two.S;
  const double z0 = two.Z0;
  ChartPlan plan;
  if (settings.stabilityCircles) {
    AddCircle(plan, ToCplx(two.SourceCircleCentre), two.SourceCircleRadius, ChartColour::Black,
              settings.hatched ? Hatch::Backslash : Hatch::None);
    AddCircle(plan, ToCplx(two.LoadCircleCentre), two.LoadCircleRadius, ChartColour::Red,
              settings.hatched ? Hatch::Slash : Hatch::None);
  }
  switch (settings.option) {
    case ChartOption::SParameters:
      Mark(plan, ToCplx(s.S11), true, ChartColour::Black, "S11");
      Mark(plan, ToCplx(s.S22), true, ChartColour::Red, "S22");
      break;
    case ChartOption::ZParameters:
      Mark(plan, GammaOfZ(z0, ToCplx(two.Z.m11)), false, ChartColour::Black, "Z11");
      Mark(plan, GammaOfZ(z0, ToCplx(two.Z.m22)), false, ChartColour::Red, "Z22");
      break;
    case ChartOption::YParameters:
      Mark(plan, GammaOfY(z0, ToCplx(two.Y.m11)), true, ChartColour::Black, "Y11");
      Mark(plan, GammaOfY(z0, ToCplx(two.Y.m22)), false, ChartColour::Red, "Y22");
      break;
    case ChartOption::Transducer: {
      const std::optional<Cplx> rG = GammaOfZ(z0, ToCplx(two.ZS));
      const std::optional<Cplx> rL = GammaOfZ(z0, ToCplx(two.ZL));
      Mark(plan, rG, false, ChartColour::Black, "rG");
      Mark(plan, rL, false, ChartColour::Red, "rL");
      // The input and output reflections under the actual terminations; each is skipped when the
      // termination that defines it has no Γ.
      if (rL) Mark(plan, GammaIn(s, *rL), false, ChartColour::Yellow, "rin");
      if (rG) Mark(plan, GammaOut(s, *rG), false, ChartColour::Green, "rout");
      break;
    }
    case ChartOption::GainCircles2:
      GainCircle(plan, ToCplx(two.PowerGainCircleCentre), two.PowerGainCircleRadius, st.angle1, true, s);
      break;
    case ChartOption::GainCircles1:
      GainCircle(plan, ToCplx(two.AvailableGainCircleCentre), two.AvailableGainCircleRadius, st.angle2, false, s);
      break;
    case ChartOption::Optimum:
      // The optimum markers appear only when K ≥ 1 and both optimum terminations are defined.
      if (two.K >= 1 && two.GammaSOptDefined && two.GammaLOptDefined) {
        Mark(plan, ToCplx(two.GammaSOpt), true, ChartColour::Black, "rGopt", 25);
        Mark(plan, ToCplx(two.GammaLOpt), true, ChartColour::Red, "rLopt", 24);
      }
      break;
    case ChartOption::EquivalentCircuit: {
      // The sum Z11 + Z22 − Z12 − Z21, marked through its Γ.
      const Cplx zd = ToCplx(two.Z.m11) + ToCplx(two.Z.m22) - ToCplx(two.Z.m12) - ToCplx(two.Z.m21);
      Mark(plan, GammaOfZ(z0, zd), false, ChartColour::Black, "Yges", 25);
      Mark(plan, GammaOfY(z0, ToCplx(st.Pi.Yr)), false, ChartColour::Red, "Yr", 17);
      break;
    }
    case ChartOption::PossibleImpedances: {
      const Hatch inputHatch = settings.hatched ? Hatch::Backslash : Hatch::None;
      const Hatch outputHatch = settings.hatched ? Hatch::Slash : Hatch::None;
      // A load of j·Z0 has Γ = j.
      PossibleRegion(plan, GammaIn(s, Cplx(0, 1)), GammaOfZ(z0, ToCplx(two.Z.m11)), GammaOfY(z0, ToCplx(two.Y.m11)),
                     ChartColour::Black, inputHatch);
      PossibleRegion(plan, GammaOut(s, Cplx(0, 1)), GammaOfZ(z0, ToCplx(two.Z.m22)),
                     GammaOfY(z0, ToCplx(two.Y.m22)), ChartColour::Red, outputHatch);
      break;
    }
  }
  return plan;
}

TransducerTexts FormatTransducer(const State& st) {
  const engine::TwoPortState& two = st.two;
  const std::optional<Cplx> rG = GammaOfZ(two.Z0, ToCplx(two.ZS));
  const std::optional<Cplx> rL = GammaOfZ(two.Z0, ToCplx(two.ZL));
  // Either termination at −Z0 has no Γ, and then both texts report the gain as undefined.
  if (!rG || !rL) return {"GT(rG,rL)= -", "Power gain GT undefined"};
  const double gt = engine::TransducerGain(two.S, FromCplx(*rG), FromCplx(*rL));
  // The gain is shown in dB only when it is positive and finite; otherwise " -" is shown.
  const std::string db = gt > 0 && std::isfinite(gt) ? Db10(gt) : std::string(" -");
  const auto polar = [](Cplx r) { return engine::CText(FromCplx(r), 2, "", engine::ComplexTextForm::Polar); };
  return {"GT(rG,rL)=" + db + "dB", "Power gain GT=" + db + "dB with rG=" + polar(*rG) + " u. rL=" + polar(*rL)};
}

ScaleTexts FormatScale(double z0) {
  // Example: z0 = 50 gives the labels for 100, 50 and 20 ohm, formatted by EngFormat.
  return {engine::EngFormat(2, 2 * z0), engine::EngFormat(2, z0), engine::EngFormat(2, 0.4 * z0)};
}

std::string TwoPortChartReadout(const State& st, int x, int y, bool admittance) {
  const Cplx r = ToCplx(circuit::GammaOfPixel(kTwoPortChart, x, y));
  const double magnitude = std::abs(r);
  const double z0 = st.two.Z0;
  const std::optional<Cplx> z = ImpedanceOf(z0, r);
  // kInfinity stays when Γ has no impedance, or, with the admittance chart, no admittance.
  std::string value = kInfinity;
  if (admittance) {
    // Y = (1 − Γ)/(Z0·(1 + Γ)), which has no value at Γ = −1.
    const std::optional<Cplx> yAdm = Quotient(1.0 - r, z0 * (1.0 + r));
    if (yAdm) {
      value = engine::CText(FromCplx(*yAdm), 2, "S", engine::ComplexTextForm::Rectangular) + "=" +
              engine::CText(FromCplx(*yAdm), 2, "S", engine::ComplexTextForm::Polar);
    }
  } else if (z) {
    value = engine::CText(FromCplx(*z), 2, "Ohms", engine::ComplexTextForm::Rectangular) + "=" +
            engine::CText(FromCplx(*z), 2, "Ohms", engine::ComplexTextForm::Polar);
  }
  // Beyond the rim the formula would give a negative ratio.
  const std::string vswr = std::fabs(1 - magnitude) <= kUndefinedMargin || magnitude > 1
                               ? "undef."
                               : engine::FixedFormat(2, (1 + magnitude) / (1 - magnitude));
  // Q = |X/R| of the impedance under the mouse.
  const std::string q = !z || std::fabs(z->real()) <= kUndefinedMargin
                            ? "undef."
                            : engine::FixedFormat(2, std::fabs(z->imag() / z->real()));
  // A generator beyond the rim is not passive: no available gain.
  const double gav = magnitude < 1 ? engine::AvailableGain(st.two.S, FromCplx(r)).gain : 0;
  const std::string gain = gav > 0 && std::isfinite(gav) ? ", Gav=" + Db10(gav) + "dB" : ", Gav=undefined";
  // The phase comes from atan2 in degrees, so it lies within (−180, 180].
  return "|r|=" + engine::FixedFormat(3, magnitude) + ", Phi=" +
         engine::FixedFormat(1, std::atan2(r.imag(), r.real()) * engine::kDegPerRad) + "°, " +
         (admittance ? "Y=" : "Z=") + value + ", VSWR=" + vswr + ", Q=" + q + gain;
}

}  // namespace quadnet
