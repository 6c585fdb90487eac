#include "circuit/smithtraces.h"

#include <gtest/gtest.h>

#include <cmath>

#include "circuit/ladder_support.h"
#include "engine/twoportterminations.h"

namespace circuit {
namespace {

using engine::CIm;
using engine::CMake;
using engine::CRe;
using test::Element;
using test::MakeLadder;
using test::Settings;

double Angle(Complex p, Complex c) { return std::atan2(CIm(p) - CIm(c), CRe(p) - CRe(c)) * 180 / 3.14159265358979; }

// Whether the angle lies on the swept part of the arc.
bool OnArc(const Locus& locus, double deg) {
  double d = std::fmod(deg - locus.startDeg, 360.0);
  if (locus.spanDeg >= 0) return (d < 0 ? d + 360 : d) <= locus.spanDeg + 1e-9;
  d = d > 0 ? d - 360 : d;
  return d >= locus.spanDeg - 1e-9;
}

TEST(LocusThrough, SeriesInductorFollowsTheUnitResistanceCircle) {
  // 50 Ω to 50 + j50 Ω in 50 Ω: the r = 1 circle, centre 0.5, radius 0.5.
  const Complex from = engine::GammaFromZ(50, CMake(50, 50));
  const Complex via = engine::GammaFromZ(50, CMake(50, 25));
  const Complex to = engine::GammaFromZ(50, CMake(50, 0));
  const Locus locus = LocusThrough(from, via, to);
  ASSERT_EQ(locus.kind, LocusKind::Arc);
  EXPECT_NEAR(CRe(locus.centre), 0.5, 1e-12);
  EXPECT_NEAR(CIm(locus.centre), 0, 1e-12);
  EXPECT_NEAR(locus.radius, 0.5, 1e-12);
  EXPECT_TRUE(OnArc(locus, Angle(via, locus.centre)));
  EXPECT_LT(std::fabs(locus.spanDeg), 180);
}

TEST(LocusThrough, TakesTheLongWayWhenTheMidpointIsThere) {
  // Three quarters of the unit circle from +1 to −j through −1.
  const Locus locus = LocusThrough(CMake(1, 0), CMake(-1, 0), CMake(0, -1));
  ASSERT_EQ(locus.kind, LocusKind::Arc);
  EXPECT_NEAR(locus.spanDeg, 270, 1e-9);
  const Locus back = LocusThrough(CMake(0, -1), CMake(-1, 0), CMake(1, 0));
  EXPECT_NEAR(back.spanDeg, -270, 1e-9);
}

TEST(LocusThrough, CollinearPointsDrawNothing) {
  EXPECT_EQ(LocusThrough(CMake(-0.5, 0), CMake(0, 0), CMake(0.5, 0)).kind, LocusKind::None);
}

TEST(PlanLadderTraces, SeriesResistorBetweenRealImpedancesHasNoLocus) {
  const Ladder ladder = MakeLadder({Element(ElementKind::Resistor, true, 30)});
  const LadderSettings s = Settings(10e6, 50, 20);
  const LadderResult r = EvaluateLadder(ladder, s, CMake(20, 0));
  const std::vector<TraceStep> steps = PlanLadderTraces(ladder, r, ChartOptions{}, 2, 50);
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[1].locus.kind, LocusKind::None);
}

TEST(PlanLadderTraces, ColoursOrderAndMarkers) {
  const Ladder ladder = MakeLadder({Element(ElementKind::Capacitor, false, 15.9155e-12),
                                    Element(ElementKind::Inductor, true, 79.5775e-9),
                                    Element(ElementKind::IdealXformer, false, 2)});
  const LadderResult r = EvaluateLadder(ladder, Settings(100e6, 50, 100), CMake(100, 0));
  const std::vector<TraceStep> steps = PlanLadderTraces(ladder, r, ChartOptions{}, 1, 50);
  ASSERT_EQ(steps.size(), 4u);
  // Node 3 first in black, then 2 red, 1 yellow, the generator white.
  const std::pair<int, TraceColour> order[] = {
      {3, TraceColour::Black}, {2, TraceColour::Red}, {1, TraceColour::Yellow}, {0, TraceColour::White}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(steps[i].node, order[i].first);
    EXPECT_EQ(steps[i].colour, order[i].second);
    EXPECT_EQ(steps[i].markerHalfSize, steps[i].node == 1 ? 2 : 1);
  }
  EXPECT_EQ(steps[0].locus.kind, LocusKind::None);
  EXPECT_EQ(steps[1].locus.kind, LocusKind::Line);  // the transformer
  EXPECT_EQ(steps[2].locus.kind, LocusKind::Arc);   // series L: constant resistance
  EXPECT_EQ(steps[3].locus.kind, LocusKind::Arc);   // shunt C: constant conductance
  // The shunt C moves along g = 0.5 (1/100 S in 50 Ω): centre −g/(1 + g) = −1/3, radius 1/(1 + g).
  EXPECT_NEAR(CRe(steps[3].locus.centre), -1.0 / 3, 1e-9);
  EXPECT_NEAR(steps[3].locus.radius, 2.0 / 3, 1e-9);
  // The generator point is Γ = 1/3 (100 Ω against 50 Ω).
  EXPECT_NEAR(CRe(steps[3].marker), 1.0 / 3, 1e-12);
}

TEST(PlanLadderTraces, Options) {
  std::initializer_list<LadderElement> ten = {
      Element(ElementKind::Resistor, true, 10),      Element(ElementKind::Inductor, true, 10e-9),
      Element(ElementKind::Capacitor, false, 10e-12), Element(ElementKind::Line, true, 0.1, 60, 1000, 1e8),
      Element(ElementKind::Line, false, 0.1, 60, 1000, 1e8), Element(ElementKind::IdealXformer, false, 1.5),
      Element(ElementKind::RealXformer, false, 1e-6, 2e-6, 0.9, 1), Element(ElementKind::Resistor, false, 500),
      Element(ElementKind::Inductor, false, 1e-6),   Element(ElementKind::Transistor, false, 0.05, 1e9, 1e-12)};
  const Ladder ladder = MakeLadder(ten);
  const LadderResult r = EvaluateLadder(ladder, Settings(100e6, 50, 50), CMake(50, 0));

  ChartOptions options;
  options.labelsImpedances = true;
  std::vector<TraceStep> steps = PlanLadderTraces(ladder, r, options, 11, 50);
  ASSERT_EQ(steps.size(), 11u);  // labels 10 down to 0
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].node, 10 - static_cast<int>(i));
    EXPECT_TRUE(steps[i].label);
  }
  EXPECT_EQ(steps[1].locus.kind, LocusKind::Line);  // the transistor with block lines

  options.blockLines = false;
  steps = PlanLadderTraces(ladder, r, options, 11, 50);
  EXPECT_EQ(steps[1].locus.kind, LocusKind::None);

  options.connectionLines = false;
  steps = PlanLadderTraces(ladder, r, options, 11, 50);
  for (const TraceStep& step : steps) EXPECT_EQ(step.locus.kind, LocusKind::None);

  options.lastOnly = true;
  steps = PlanLadderTraces(ladder, r, options, 10, 50);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].markerHalfSize, 2);
}

TEST(PlanLadderTraces, EmptyLadderIsOneMarkerNearTheCentre) {
  const LadderResult r = EvaluateLadder(Ladder{}, Settings(1e6, 50, 50), CMake(50, 0));
  const std::vector<TraceStep> steps = PlanLadderTraces(Ladder{}, r, ChartOptions{}, 1, 50);
  ASSERT_EQ(steps.size(), 1u);
  // 0.99999·Zo: Γ = −0.00001/1.99999.
  EXPECT_NEAR(CRe(steps[0].marker), -0.00001 / 1.99999, 1e-12);
}

using test::C;
using test::ToStd;

C ZOfGamma(Complex g, double zo) { return zo * (1.0 + ToStd(g)) / (1.0 - ToStd(g)); }

TEST(LineLocus, QuarterWaveLineFollowsItsOwnConstantReflectionCircle) {
  // 100 Ω through a λ/4 line of √(100·50) Ω to 50 Ω: all three nodes of the
  // old three-point construction are real, but the line's impedance moves
  // on the circle |(Z − Zl)/(Z + Zl)| = (100 − Zl)/(100 + Zl) (Pozar, eq. 2.44)
  // and passes Zl·(100 + jZl)/(Zl + j100) half way (βℓ = π/4).
  const double zl = 70.7107;
  const Ladder ladder = MakeLadder({Element(ElementKind::Line, true, 0.125, zl, 1e9, 50e6)});
  const LadderResult r = EvaluateLadder(ladder, Settings(100e6, 50, 100), CMake(100, 0));
  const std::vector<TraceStep> steps = PlanLadderTraces(ladder, r, ChartOptions{}, 2, 50);
  ASSERT_EQ(steps.size(), 2u);
  const Locus& locus = steps[1].locus;
  ASSERT_EQ(locus.kind, LocusKind::Polyline);
  ASSERT_GE(locus.points.size(), 30u);
  ASSERT_EQ(locus.points.size() % 2, 1u);
  const double rho = (100 - zl) / (100 + zl);
  for (const Complex& g : locus.points) {
    const C z = ZOfGamma(g, 50);
    EXPECT_NEAR(std::abs((z - zl) / (z + zl)), rho, 1e-7);
  }
  EXPECT_NEAR(std::abs(ZOfGamma(locus.points.front(), 50) - ToStd(r.Z[1])), 0, 1e-9);
  EXPECT_NEAR(std::abs(ZOfGamma(locus.points.back(), 50) - 100.0), 0, 1e-9);
  const C half = zl * (100.0 + C(0, zl)) / (zl + C(0, 100));
  EXPECT_NEAR(std::abs(ZOfGamma(locus.points[locus.points.size() / 2], 50) - half), 0, 1e-6);
}

TEST(LineLocus, OpenStubFollowsTheConstantConductanceCircle) {
  // A lossless open stub adds j·tan(βℓ)/Zl to the admittance of the node
  // before it: every point keeps G = 1/20 S and the susceptance grows with
  // the length.
  Ladder ladder = MakeLadder({Element(ElementKind::Line, false, 0.2, 60, 1e9, 100e6)});
  ladder.At(1).line.open = true;
  const LadderResult r = EvaluateLadder(ladder, Settings(100e6, 50, 20), CMake(20, 0));
  const Locus locus = PlanLadderTraces(ladder, r, ChartOptions{}, 2, 50)[1].locus;
  ASSERT_EQ(locus.kind, LocusKind::Polyline);
  const std::size_t n = locus.points.size() - 1;
  for (std::size_t i = 0; i <= n; ++i) {
    const C y = 1.0 / ZOfGamma(locus.points[i], 50);
    const double fraction = static_cast<double>(n - i) / static_cast<double>(n);
    EXPECT_NEAR(y.real(), 1.0 / 20, 1e-9) << i;
    EXPECT_NEAR(y.imag(), std::tan(2 * 3.14159265358979323846 * 0.2 * fraction) / 60, 1e-9) << i;
  }
}

}  // namespace
}  // namespace circuit
