// The chart page's plan: circles against the textbook stability circles and
// the bilinear map of passive terminations, their pixels against the chart's
// mapping written out here, circles too large or undefined for integer
// pixels, and the mouse read-out against hand calculations.
#include "quadnet/core/smithpage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <complex>
#include <random>
#include <string>

#include "quadnet_support.h"

namespace quadnet {
namespace {

using test::C;
using test::Polar;
namespace ref = engine::reference;

constexpr double kPi = 3.14159265358979323846;

// A device that is only potentially stable at 1 GHz (K < 1): both stability
// circles cut the chart.
engine::ScatterParams Unstable() {
  return {engine::CMakePolar(0.95, -30), engine::CMakePolar(0.02, 70), engine::CMakePolar(4.5, 150),
          engine::CMakePolar(0.85, -15)};
}

// The chart's mapping: 60 pixels per unit, Γ = 0 at (61, 61), up is +j.
struct Px {
  double x, y;
};
Px PixelOf(C r) { return {std::round(61 + 60 * r.real()), std::round(61 - 60 * r.imag())}; }

// Stability circles (Gonzalez, Microwave Transistor Amplifiers, 2nd ed.,
// eqs. 3.3.7 and 3.3.10): the load (output) and the source (input) plane.
struct Circle {
  C centre;
  double radius;
};
Circle OutputStabilityCircle(const ref::M& s) {
  const C delta = s[0] * s[3] - s[1] * s[2];
  const double den = std::norm(s[3]) - std::norm(delta);
  return {std::conj(s[3] - delta * std::conj(s[0])) / den, std::abs(s[1] * s[2] / den)};
}
Circle InputStabilityCircle(const ref::M& s) {
  const C delta = s[0] * s[3] - s[1] * s[2];
  const double den = std::norm(s[0]) - std::norm(delta);
  return {std::conj(s[0] - delta * std::conj(s[3])) / den, std::abs(s[1] * s[2] / den)};
}

C GammaIn(const ref::M& s, C load) { return s[0] + s[1] * s[2] * load / (1.0 - s[3] * load); }

// The distance in pixels of a pixel from the drawn ellipse's outline.
double OffEllipse(const CircleShape& e, Px p) {
  const double cx = (e.left + e.right) / 2.0, cy = (e.top + e.bottom) / 2.0;
  const double a = (e.right - e.left) / 2.0, b = (e.bottom - e.top) / 2.0;
  const double dx = p.x - cx, dy = p.y - cy;
  const double rho = std::hypot(dx / a, dy / b);  // 1 on the outline
  return std::fabs(rho - 1) * std::min(a, b);
}

TEST(QuadnetChart, APointOnAStabilityCircleLiesOnItsDrawnCircle) {
  const State st = test::StateWithS(Unstable());
  ChartSettings settings;
  settings.stabilityCircles = true;
  const ChartPlan plan = PlanChart(st, settings);
  ASSERT_EQ(plan.circles.size(), 2u);
  const ref::M s = ref::FromS(Unstable());
  const Circle expected[] = {InputStabilityCircle(s), OutputStabilityCircle(s)};
  const ChartColour colours[] = {ChartColour::Black, ChartColour::Red};
  for (int i = 0; i < 2; ++i) {
    const ChartCircle& drawn = plan.circles[static_cast<std::size_t>(i)];
    EXPECT_NEAR(std::abs(drawn.centre - expected[i].centre), 0, 1e-9) << i;
    EXPECT_NEAR(drawn.radius, expected[i].radius, 1e-9) << i;
    EXPECT_EQ(drawn.colour, colours[i]);
    ASSERT_EQ(drawn.shape.kind, ShapeKind::Ellipse) << i;
    // Points of the textbook circle, every 15°, land on the outline within
    // the rounding of the box and the point (a pixel each way).
    for (int a = 0; a < 360; a += 15) {
      const C r = expected[i].centre + std::polar(expected[i].radius, a * kPi / 180);
      EXPECT_LE(OffEllipse(drawn.shape, PixelOf(r)), 1.5) << "circle " << i << " at " << a << "°";
    }
    // And a point ten pixels inside the circle does not.
    const C inside = expected[i].centre + std::polar(expected[i].radius - 10.0 / 60, 0.0);
    EXPECT_GT(OffEllipse(drawn.shape, PixelOf(inside)), 8) << i;
  }
}

// Whether a pixel lies inside a convex polygon (all edge cross products of one sign).
bool InsidePolygon(const std::vector<circuit::Pixel>& poly, Px p) {
  int sign = 0;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const circuit::Pixel a = poly[i], b = poly[(i + 1) % poly.size()];
    const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (cross == 0) continue;
    const int s = cross > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return true;
}

double OffPolygonEdge(const std::vector<circuit::Pixel>& poly, Px p) {
  double best = 1e300;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const circuit::Pixel a = poly[i], b = poly[(i + 1) % poly.size()];
    const double ex = b.x - a.x, ey = b.y - a.y;
    const double t = std::clamp(((p.x - a.x) * ex + (p.y - a.y) * ey) / (ex * ex + ey * ey), 0.0, 1.0);
    best = std::min(best, std::hypot(p.x - a.x - t * ex, p.y - a.y - t * ey));
  }
  return best;
}

TEST(QuadnetChart, HugeCirclesBecomeLinesAndUndefinedOnesAreSkipped) {
  const double nan = std::nan("");
  const double inf = HUGE_VAL;
  for (const auto& [centre, radius] : {std::pair{C(nan, 0), 1.0}, std::pair{C(0.2, 0), nan}, std::pair{C(inf, 0), 1e300},
                                       std::pair{C(0, 0), inf}, std::pair{C(0.1, 0), -1.0}}) {
    EXPECT_EQ(ShapeOfCircle(engine::Cplx(centre), radius).kind, ShapeKind::None) << centre << " " << radius;
  }
  // Far away and small: nothing to draw.
  EXPECT_EQ(ShapeOfCircle({1e9, 1e9}, 3).kind, ShapeKind::None);

  // Radii from just above the straight limit up, each circle passing
  // through Γ = 0.5∠40° with the chart centre outside it. (Beyond 1e9 the
  // doubles of the test's own circle no longer hold a pixel.)
  const C touch = Polar(0.5, 40);
  for (const double radius : {1e300, 1e15}) {
    const CircleShape shape = ShapeOfCircle(touch * (1 + radius / 0.5), radius);
    ASSERT_EQ(shape.kind, ShapeKind::Polygon) << radius;
    for (const circuit::Pixel& p : shape.polygon) EXPECT_LT(std::max(std::abs(p.x), std::abs(p.y)), 1000) << radius;
  }
  for (const double radius : {300.0, 1e6, 1e9}) {
    const C centre = touch * (1 + radius / 0.5);
    const CircleShape shape = ShapeOfCircle(centre, radius);
    ASSERT_EQ(shape.kind, ShapeKind::Polygon) << radius;
    for (const circuit::Pixel& p : shape.polygon) {
      EXPECT_LT(std::abs(p.x), 1000) << radius;
      EXPECT_LT(std::abs(p.y), 1000) << radius;
    }
    // The circle's points near the chart lie on the drawn edge; the chart
    // centre is outside, the rim beyond the touching point inside.
    for (const double along : {-0.4, 0.0, 0.4}) {
      const C onCircle = centre + std::polar(radius, std::arg(-centre) + along / radius);
      EXPECT_LE(OffPolygonEdge(shape.polygon, PixelOf(onCircle)), 1.5) << radius << " " << along;
    }
    EXPECT_FALSE(InsidePolygon(shape.polygon, PixelOf(0)));
    EXPECT_TRUE(InsidePolygon(shape.polygon, PixelOf(Polar(0.95, 40))));
  }
}

TEST(QuadnetChart, PossibleReflectionsOfPassiveTerminationsFillTheDrawnRegion) {
  const State st = test::StateWithS(test::GaAsFet());
  ChartSettings settings;
  settings.option = ChartOption::PossibleImpedances;
  EXPECT_EQ(PlanChart(st, settings).circles.at(0).hatch, Hatch::None);
  settings.hatched = true;
  const ChartPlan plan = PlanChart(st, settings);
  ASSERT_EQ(plan.circles.size(), 2u);
  const ChartCircle& input = plan.circles[0];
  EXPECT_EQ(input.colour, ChartColour::Black);
  EXPECT_EQ(input.hatch, Hatch::Backslash);
  const ref::M s = ref::FromS(test::GaAsFet());
  // Loads on the rim (lossless) give reflections on the circle, passive
  // loads inside it.
  for (int a = 0; a < 360; a += 30) {
    EXPECT_NEAR(std::abs(GammaIn(s, Polar(1, a)) - input.centre), input.radius, 1e-9) << a;
  }
  std::mt19937 random(7);
  std::uniform_real_distribution<double> unit(-1, 1);
  for (int i = 0; i < 200; ++i) {
    const C load(unit(random), unit(random));
    if (std::abs(load) >= 1) continue;
    EXPECT_LT(std::abs(GammaIn(s, load) - input.centre), input.radius) << load;
  }
  // The output side: Γout for a generator on the rim.
  const ref::M turned = {s[3], s[2], s[1], s[0]};
  EXPECT_NEAR(std::abs(GammaIn(turned, Polar(1, 77)) - plan.circles[1].centre), plan.circles[1].radius, 1e-9);
}

TEST(QuadnetChart, MarkersOfTheOptions) {
  State st = test::StateWithS({engine::CMakePolar(0.5, 60), engine::CMakePolar(0.05, 20), engine::CMakePolar(3, 90),
                               engine::CMakePolar(1.05, -30)});
  ChartSettings settings;
  // |S22| > 1.01: no S22 marker.
  ChartPlan plan = PlanChart(st, settings);
  ASSERT_EQ(plan.markers.size(), 1u);
  EXPECT_EQ(plan.markers[0].label, "S11");
  EXPECT_EQ(plan.markers[0].at.x, 61 + 15);   // 60·0.5·cos 60° = 15
  EXPECT_EQ(plan.markers[0].at.y, 61 - 26);   // 60·0.5·sin 60° = 25.98
  // The terminations: rG = r(ZG), rL = r(ZL), rin = Γin(rL), rout = Γout(rG).
  st = test::StateWithS(test::GaAsFet());
  st.two.ZS = engine::CMake(25, 0);   // rG = −1/3
  st.two.ZL = engine::CMake(50, 50);  // rL = j/(2 + j) = 0.2 + 0.4j
  Recalculate(st, ChangeKind::TerminationEdited);
  settings.option = ChartOption::Transducer;
  plan = PlanChart(st, settings);
  ASSERT_EQ(plan.markers.size(), 4u);
  const ref::M s = ref::FromS(test::GaAsFet());
  const C rG(-1.0 / 3, 0), rL(0.2, 0.4);
  const ref::M turned = {s[3], s[2], s[1], s[0]};
  const C expected[] = {rG, rL, GammaIn(s, rL), GammaIn(turned, rG)};
  const char* labels[] = {"rG", "rL", "rin", "rout"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(plan.markers[static_cast<std::size_t>(i)].label, labels[i]);
    EXPECT_NEAR(std::abs(plan.markers[static_cast<std::size_t>(i)].r - expected[i]), 0, 1e-12) << labels[i];
  }
  // The transducer gain of those terminations (Gonzalez eq. 2.6.9).
  const C den = (1.0 - s[0] * rG) * (1.0 - s[3] * rL) - s[1] * s[2] * rG * rL;
  const double gt = std::norm(s[2]) * (1 - std::norm(rG)) * (1 - std::norm(rL)) / std::norm(den);
  char db[32];
  std::snprintf(db, sizeof db, "%.2f", 10 * std::log10(gt));
  EXPECT_EQ(FormatTransducer(st).caption, std::string("GT(rG,rL)=") + db + "dB");
}

TEST(QuadnetChart, GainCircleDotsAndTheirPartners) {
  const struct {
    double radius;
    int step;
  } steps[] = {{2.5, 1}, {1.8, 1}, {0.8, 2}, {0.3, 4}, {0.0, 10}, {1e-6, 10}};
  for (const auto& c : steps) EXPECT_EQ(GainCircleStep(c.radius), c.step) << c.radius;

  const State st = test::StateWithS(test::GaAsFet());
  ChartSettings settings;
  settings.option = ChartOption::GainCircles2;
  const ChartPlan plan = PlanChart(st, settings);
  // Every dot pair: the load on the circle (red), the generator conjugate to
  // Γin of it (black); two marked points.
  const C centre = ref::ToStd(st.two.PowerGainCircleCentre);
  const double radius = st.two.PowerGainCircleRadius;
  ASSERT_GT(radius, 0);
  const int step = GainCircleStep(radius);
  EXPECT_EQ(plan.dots.size(), static_cast<std::size_t>(2 * ((359 / step) + 1)));
  const ref::M s = ref::FromS(test::GaAsFet());
  const C load = centre + std::polar(radius, 0.0);
  EXPECT_EQ(plan.dots[0].colour, ChartColour::Red);
  EXPECT_EQ(plan.dots[0].at.x, PixelOf(load).x);
  EXPECT_EQ(plan.dots[0].at.y, PixelOf(load).y);
  EXPECT_EQ(plan.dots[1].colour, ChartColour::Black);
  EXPECT_EQ(plan.dots[1].at.x, PixelOf(std::conj(GammaIn(s, load))).x);
  EXPECT_EQ(plan.dots[1].at.y, PixelOf(std::conj(GammaIn(s, load))).y);
  ASSERT_EQ(plan.markers.size(), 2u);
  EXPECT_EQ(plan.markers[0].colour, ChartColour::White);
  EXPECT_EQ(plan.markers[1].colour, ChartColour::Yellow);
}

TEST(QuadnetChart, ReadoutAtKnownPixels) {
  const State st = test::StateWithS(test::GaAsFet());
  // (90, 30): Γ = (30 + 30j)/60 = 0.5 + 0.5j; Z = 50·(1.5 + 0.5j)/(0.5 − 0.5j)
  // = 50 + 100j Ω; Y = 1/Z = 4 − 8j mS; VSWR = (1 + 0.7071)/(1 − 0.7071) = 5.83;
  // Q = 100/50 = 2.
  const std::string z = TwoPortChartReadout(st, 90, 30, false);
  EXPECT_EQ(z.substr(0, z.find(", Z=")), "|r|=0.707, Phi=45.0°") << z;
  EXPECT_NE(z.find("Z=50.00Ohms+j100.00Ohms=111.80Ohms·exp(j63.4°)"), std::string::npos) << z;
  EXPECT_NE(z.find(", VSWR=5.83, Q=2.00, Gav="), std::string::npos) << z;
  // Available gain with Γ as generator (Gonzalez eq. 2.6.11).
  const ref::M s = ref::FromS(test::GaAsFet());
  const C gs(0.5, 0.5);
  const C out = s[3] + s[1] * s[2] * gs / (1.0 - s[0] * gs);
  const double gav = std::norm(s[2]) * (1 - std::norm(gs)) / (std::norm(1.0 - s[0] * gs) * (1 - std::norm(out)));
  char db[32];
  std::snprintf(db, sizeof db, "%.2f", 10 * std::log10(gav));
  EXPECT_EQ(z.substr(z.find(", Gav=")), std::string(", Gav=") + db + "dB") << z;
  const std::string y = TwoPortChartReadout(st, 90, 30, true);
  EXPECT_NE(y.find("Y=4.00mS-j8.00mS=8.94mS·exp(-j63.4°)"), std::string::npos) << y;

  // The centre reads Z0; the rim has no VSWR and the point Γ = 1 no impedance.
  const std::string centre = TwoPortChartReadout(st, 60, 60, false);
  EXPECT_TRUE(centre.starts_with("|r|=0.000, Phi=0.0°, Z=50.00Ohms+j")) << centre;
  EXPECT_NE(centre.find("VSWR=1.00"), std::string::npos) << centre;
  for (const auto& [x, yPixel] : {std::pair{120, 60}, std::pair{0, 60}, std::pair{60, 0}, std::pair{0, 0}, std::pair{120, 120}}) {
    for (const bool admittance : {false, true}) {
      const std::string rim = TwoPortChartReadout(st, x, yPixel, admittance);
      EXPECT_NE(rim.find("VSWR=undef."), std::string::npos) << rim;
      EXPECT_NE(rim.find("Gav=undefined"), std::string::npos) << rim;
      for (const char* bad : {"nan", "inf", "NaN", "Inf"}) EXPECT_EQ(rim.find(bad), std::string::npos) << rim;
    }
  }
}

}  // namespace
}  // namespace quadnet
