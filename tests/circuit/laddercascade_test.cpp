#include "circuit/laddercascade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "circuit/ladder_regression_cases.h"

namespace circuit {
namespace {

using test::C;
using test::ToStd;

struct FixtureLine {
  std::size_t index = 0;
  double factor = 0;
  C s11, s12, s21, s22;
  double gt = 0;
  C zout;
};

std::vector<FixtureLine> ReadFixture() {
  std::ifstream in(std::string(CIRCUIT_TEST_DATA) + "/ladder_regression.txt");
  std::vector<FixtureLine> lines;
  std::string text;
  while (std::getline(in, text)) {
    std::istringstream row(text);
    FixtureLine l;
    double v[11];
    row >> l.index >> l.factor;
    for (double& x : v) row >> x;
    if (!row) continue;
    l.s11 = {v[0], v[1]}, l.s12 = {v[2], v[3]}, l.s21 = {v[4], v[5]}, l.s22 = {v[6], v[7]};
    l.gt = v[8];
    l.zout = {v[9], v[10]};
    lines.push_back(l);
  }
  return lines;
}

double RelativeError(C actual, C expected) { return std::abs(actual - expected) / std::abs(expected); }

bool IsReciprocal(const Ladder& ladder) {
  for (int k = 1; k <= ladder.count; ++k) {
    const ElementKind kind = ladder.At(k).kind;
    if (kind == ElementKind::SBlock || kind == ElementKind::Transistor) return false;
  }
  return true;
}

// The same ladder seen from its output: the elements in reverse order, each
// with its ports exchanged. Its S21 is the original's S12.
Ladder Reversed(Ladder ladder) {
  std::reverse(ladder.elements.begin(), ladder.elements.begin() + ladder.count);
  ladder.interchanged = !ladder.interchanged;
  return ladder;
}

// The fixture holds what the evaluation through transfer matrices gave; the
// chain-matrix cascade must give the same S11, S21, S22, GT and Zout. S12 is
// not held to it: there the old T11 − T12·T21/T22 cancelled (by up to 1e-2
// relative in these cases at their lowest frequency). S12 is held to the
// reversed ladder's S21 instead, and is exactly S21 for a reciprocal ladder.
TEST(LadderCascade, AgreesWithTheTransferMatrixEvaluation) {
  const std::vector<test::RegressionCase> cases = test::RegressionCases();
  const std::vector<FixtureLine> fixture = ReadFixture();
  ASSERT_EQ(fixture.size(), cases.size() * std::size(test::kRegressionFrequencyFactors));
  for (const FixtureLine& line : fixture) {
    const test::RegressionCase& c = cases[line.index];
    LadderSettings settings = c.settings;
    settings.f *= line.factor;
    const LadderResult r = EvaluateLadder(c.ladder, settings, engine::CMake(settings.RG, 0));
    const std::string where = "case " + std::to_string(line.index) + " at " + std::to_string(line.factor) + "·f";
    EXPECT_LT(RelativeError(ToStd(r.S.S11), line.s11), 1e-12) << where;
    EXPECT_LT(RelativeError(ToStd(r.S.S21), line.s21), 1e-12) << where;
    EXPECT_LT(RelativeError(ToStd(r.S.S22), line.s22), 1e-12) << where;
    EXPECT_LT(std::fabs(r.GT - line.gt) / line.gt, 1e-12) << where;
    EXPECT_LT(RelativeError(ToStd(r.Z[static_cast<std::size_t>(r.count)]), line.zout), 1e-12) << where;
    if (IsReciprocal(c.ladder)) {
      EXPECT_EQ(ToStd(r.S.S12), ToStd(r.S.S21)) << where;
    }
    const LadderResult reversed = EvaluateLadder(Reversed(c.ladder), settings, engine::CMake(settings.RG, 0));
    EXPECT_LT(RelativeError(ToStd(r.S.S12), ToStd(reversed.S.S21)), 1e-12) << where;
  }
}

TEST(LadderCascade, PreparedOnceAgreesWithEveryFreshEvaluation) {
  const test::RegressionCase c = test::RegressionCases().back();
  const PreparedLadder prepared = PrepareLadder(c.ladder, c.settings);
  for (const double factor : test::kRegressionFrequencyFactors) {
    const double f = c.settings.f * factor;
    LadderSettings settings = c.settings;
    settings.f = f;
    const LadderResult fresh = EvaluateLadder(c.ladder, settings, engine::CMake(50, 0));
    const LadderResult swept = EvaluatePrepared(prepared, f, engine::CMake(50, 0), LadderDetail::CascadeOnly);
    EXPECT_EQ(ToStd(swept.S.S21), ToStd(fresh.S.S21)) << factor;
    EXPECT_EQ(swept.GT, fresh.GT) << factor;
  }
}

TEST(LadderCascade, IdealTransformerIsExactAtAnyImpedanceLevel) {
  // The impedance behind an ideal transformer of ratio v is RG/v² (RG·v²
  // interchanged); at RG = v²·Zo it is matched, GT = 1. The regularising
  // 1e-4 Ω and 1e-12 S the transfer-matrix form needed shifted Zout by 1 % and
  // GT by 0.04 dB at Zo = 0.01 Ω.
  struct Case {
    double v, zo, rg;
    bool interchanged;
    double zout;  // ohm, by hand
  } cases[] = {{2, 0.01, 0.04, false, 0.01}, {2, 0.01, 0.0025, true, 0.01}, {10, 1e-3, 0.1, false, 1e-3},
               {0.5, 50, 12.5, false, 50}, {3, 1e4, 1e3, false, 1e3 / 9}};
  for (const Case& c : cases) {
    Ladder ladder = test::MakeLadder({test::Element(ElementKind::IdealXformer, false, c.v)});
    ladder.interchanged = c.interchanged;
    const LadderResult r = EvaluateLadder(ladder, test::Settings(10e6, c.zo, c.rg), engine::CMake(c.rg, 0));
    const C zout = ToStd(r.Z[1]);
    EXPECT_NEAR(std::abs(zout - c.zout) / c.zout, 0, 1e-14) << c.v << " " << c.zo;
    const double gt = 4 * c.zout * c.zo / ((c.zout + c.zo) * (c.zout + c.zo));
    EXPECT_NEAR(r.GT, gt, 1e-14) << c.v << " " << c.zo;
  }
}

// The 9-pole L-C low-pass of 100 pF shunt capacitors and 250 nH series
// inductors in 50 Ω: cut-off 1/(π·√(LC)) = 63.7 MHz.
Ladder NinePoleLowPass() {
  Ladder ladder;
  for (int k = 0; k < 9; ++k) {
    ladder.elements[static_cast<std::size_t>(k)] = k % 2 == 0 ? test::Element(ElementKind::Capacitor, false, 100e-12)
                                                              : test::Element(ElementKind::Inductor, true, 250e-9);
  }
  ladder.count = 9;
  return ladder;
}

TEST(LadderCascade, StopBandTransmissionIsTheSameBothWays) {
  // Deep in the stop band S21 is 1e-10 and less; S12 of this reciprocal
  // ladder must equal it, and the maximum available gain of a reciprocal
  // two-port is 1/(K + √(K² − 1)) (Gonzalez, eq. 3.6.10 with |S21/S12| = 1).
  for (const double f : {300e6, 637e6, 1e9}) {
    const LadderResult r = EvaluateLadder(NinePoleLowPass(), test::Settings(f, 50, 50), engine::CMake(50, 0));
    // S21 from the chain matrices of the same elements, parasitics at their bounds.
    const double w = test::kTwoPi * f;
    test::Chain m;
    for (int k = 0; k < 9; ++k) {
      m = m * (k % 2 == 0 ? test::ShuntY(1.0 / C(1e-6, w * 1e-12 - 1 / (w * 100e-12)))
                          : test::SeriesZ(1.0 / (1.0 / C(1e-6, w * 250e-9) + C(0, w * 1e-15))));
    }
    const C s21 = 2.0 / (m.a + m.b / 50.0 + m.c * 50.0 + m.d);
    EXPECT_LT(RelativeError(ToStd(r.S.S21), s21), 1e-9) << f;
    EXPECT_EQ(ToStd(r.S.S12), ToStd(r.S.S21)) << f;
    const double k = r.figures.K;
    ASSERT_GE(k, 1) << f;
    const double mag = 1 / (k + std::sqrt(k * k - 1));
    EXPECT_NEAR(r.figures.MAG / mag, 1, 1e-12) << f << " MAG " << r.figures.MAG;
  }
}

// |Z| of a lone shunt element seen from a generator of (nearly) infinite impedance.
double ShuntImpedanceMagnitude(const Ladder& ladder, double f) {
  const LadderResult r = EvaluateLadder(ladder, test::Settings(f, 50, 50), engine::CMake(1e15, 0));
  return std::abs(ToStd(r.Z[1]));
}

// The frequency between lo and hi where |Z| crosses level, by bisection.
double Crossing(const Ladder& ladder, double lo, double hi, double level) {
  const bool rising = ShuntImpedanceMagnitude(ladder, lo) < level;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    ((ShuntImpedanceMagnitude(ladder, mid) < level) == rising ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

TEST(LadderCascade, ShortedQuarterWaveStubResonatesWithTheEnteredQ) {
  // A shorted λ/4 stub is a parallel resonance; its half-power bandwidth
  // gives Q = f0/Δf, which for a TEM line is β/(2α), the entered Q
  // (Pozar, Microwave Engineering, 4th ed., eq. 6.44), to O(1/Q).
  for (const double q : {20.0, 100.0, 1000.0}) {
    Ladder ladder = test::MakeLadder({test::Element(ElementKind::Line, false, 0.2, 50, q, 100e6)});
    ladder.At(1).line.open = false;
    const double f0 = 125e6;  // 0.2 wavelengths at 100 MHz is a quarter wave here
    const double peak = ShuntImpedanceMagnitude(ladder, f0);
    const double f1 = Crossing(ladder, 0.5 * f0, f0, peak / std::sqrt(2.0));
    const double f2 = Crossing(ladder, f0, 1.5 * f0, peak / std::sqrt(2.0));
    EXPECT_NEAR(f0 / (f2 - f1) / q, 1, 0.2 / q) << q << ": Q " << f0 / (f2 - f1);
  }
}

}  // namespace
}  // namespace circuit
