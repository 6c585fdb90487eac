#include "tunenet/core/frequencyresponse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>

#include "tunenet/chain_reference.h"
#include "tunenet/core/designtopology.h"
#include "tunenet/core/inputs.h"
#include "tunenet/core/response.h"

namespace tunenet {
namespace {

namespace ref = reference;

MatchDesign SeriesTank(double elementQ = 10000) {
  MatchDesign d = StartValues();
  d.R1 = 50;
  d.R2 = 200;
  d.Q = 5;
  d.QL = d.QC = elementQ;
  EXPECT_TRUE(DesignTopology(d).ok());
  return d;
}

TEST(SampleFrequencies, BothAxesRunFromTheLowerToExactlyTheUpperLimit) {
  for (const bool logarithmic : {false, true}) {
    const std::vector<double> f = SampleFrequencies(5e6, 5e9, kTransferIntervals, logarithmic);
    ASSERT_EQ(f.size(), 512u);
    EXPECT_EQ(f.front(), 5e6);
    EXPECT_EQ(f.back(), 5e9);  // not one step beyond
    EXPECT_TRUE(std::is_sorted(f.begin(), f.end()));
  }
  const std::vector<double> lin = SampleFrequencies(0, 100, 4, false);
  EXPECT_EQ(lin, (std::vector<double>{0, 25, 50, 75, 100}));
  const std::vector<double> log = SampleFrequencies(1e3, 1e7, 4, true);
  for (int i = 0; i <= 4; ++i) EXPECT_NEAR(log[static_cast<std::size_t>(i)], std::pow(10.0, 3 + i), 1e-9 * std::pow(10.0, 3 + i));
}

// The lossless series tank for 50 → 200 Ω: V reads 6.021 dB at fo, GT 0 dB.
TEST(TransferCurve, TheMatchedTankReadsSixDecibelsOfVoltageAndNoPowerLoss) {
  const MatchDesign d = SeriesTank();
  // Element Q 10000 at a loaded Q of 5 costs under 0.01 dB.
  EXPECT_NEAR(TransferDb(d, d.fo, TransferQuantity::V), 20 * std::log10(2.0), 0.01);
  EXPECT_NEAR(TransferDb(d, d.fo, TransferQuantity::GT), TransferDb(d, d.fo, TransferQuantity::V) - 20 * std::log10(2.0), 1e-12);
  EXPECT_NEAR(TransferDb(d, d.fo, TransferQuantity::GT), 0, 0.01);
  // Away from fo the curve follows the circuit: series L, series C1, shunt C2.
  for (const double f : {0.3 * d.fo, 1.7 * d.fo, 9 * d.fo}) {
    const ref::C v = ref::Transfer(ref::Cascade({ref::Series(ref::InductorZ(f, d.L1, 1e4)),
                                                 ref::Series(1.0 / ref::CapacitorY(f, d.C1, 1e4)),
                                                 ref::Shunt(ref::CapacitorY(f, d.C2, 1e4))}),
                                   50, 200);
    EXPECT_NEAR(TransferCurveDb(d, {f}, TransferQuantity::V)[0], 20 * std::log10(std::abs(v)), 1e-9);
    double phase = std::arg(v) * 180 / ref::kPi;
    if (phase < -90) phase += 360;
    EXPECT_NEAR(PhaseCurveDeg(d, {f})[0], phase, 1e-9);
  }
}

TEST(ResponseTable, HasAHeaderAnd513LinesFromTheLowerLimit) {
  const MatchDesign d = SeriesTank();
  const std::vector<std::string> lines = ResponseTableLines(d, 5e6, 5e9, true);
  ASSERT_EQ(lines.size(), 514u);
  EXPECT_EQ(lines[0], "Calculated by tunenet : f/Hz GT/dB V/dB Phi(Vu)/\xC2\xB0");
  EXPECT_EQ(engine::EngParse(lines[1].substr(0, 8)), 5e6);
  EXPECT_NEAR(engine::EngParse(lines[513].substr(0, 8)), 5e9, 1);
  // f, GT, V, phi: GT and V differ by 20·log10 √(R2/R1) on every line.
  for (const std::size_t i : {std::size_t{1}, std::size_t{200}, std::size_t{513}}) {
    double f = 0, gt = 0, v = 0, phi = 0;
    char prefix[4] = {};
    ASSERT_GE(std::sscanf(lines[i].c_str(), "%lf%3[a-zA-Z] %lf %lf %lf", &f, prefix, &gt, &v, &phi), 4) << lines[i];
    EXPECT_NEAR(v - gt, 20 * std::log10(2.0), 0.0011) << lines[i];
  }
  // A linear axis ends on its upper limit too.
  const std::vector<std::string> linear = ResponseTableLines(d, 1e6, 200e6, false);
  EXPECT_NEAR(engine::EngParse(linear.back().substr(0, 8)), 200e6, 1);
}

TEST(MonteCarlo, ZeroToleranceGivesTheNominalCurve) {
  const MatchDesign d = SeriesTank(1000);
  const std::vector<double> f = SampleFrequencies(1e6, 1e9, 100, true);
  engine::RandomSource random(7);
  const std::vector<double> nominal = TransferCurveDb(d, f, TransferQuantity::V);
  for (int run = 0; run < 3; ++run) {
    EXPECT_EQ(TransferCurveDb(ScatteredDesign(d, {0, 0, 0}, random), f, TransferQuantity::V), nominal);
  }
}

TEST(MonteCarlo, AFixedSeedRepeatsTheRunsAndAnotherSeedDoesNot) {
  const MatchDesign d = SeriesTank(1000);
  const std::vector<double> f = SampleFrequencies(1e6, 1e9, 100, true);
  const MatchTolerances tol{5, 5, 5};
  auto runs = [&](std::uint64_t seed) {
    engine::RandomSource random(seed);
    std::vector<std::vector<double>> curves;
    for (int i = 0; i < 3; ++i) curves.push_back(TransferCurveDb(ScatteredDesign(d, tol, random), f, TransferQuantity::V));
    return curves;
  };
  const auto a = runs(11), b = runs(11), c = runs(12);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  // One source drawn on gives a new curve each run: the runs of one window differ.
  EXPECT_NE(a[0], a[1]);
  EXPECT_NE(a[1], a[2]);
}

// Every varied element stays within its tolerance and above half its value;
// the element Q and the coupling are not varied.
TEST(MonteCarlo, ElementsScatterWithinTheirTolerances) {
  MatchDesign d = StartValues();
  d.L1 = d.L2 = d.L3 = d.L4 = 1e-6;
  d.C1 = d.C2 = d.C3 = d.C4 = 1e-9;
  d.ZL = 100;
  engine::RandomSource random(3);
  double lowest = 2, highest = 0;
  for (int i = 0; i < 2000; ++i) {
    const MatchDesign s = ScatteredDesign(d, {10, 2, 35}, random);
    for (const double L : {s.L1, s.L2, s.L3, s.L4}) {
      EXPECT_LE(std::fabs(L / 1e-6 - 1), 0.02 + 1e-12);
    }
    for (const double C : {s.C1, s.C2, s.C3, s.C4}) {
      EXPECT_LE(std::fabs(C / 1e-9 - 1), 0.10 + 1e-12);
      lowest = std::min(lowest, C / 1e-9);
      highest = std::max(highest, C / 1e-9);
    }
    EXPECT_LE(std::fabs(s.ZL / 100 - 1), 0.35 + 1e-12);
    EXPECT_EQ(s.QL, d.QL);
    EXPECT_EQ(s.k, d.k);
  }
  // Uniform over the whole band, not a narrow part of it.
  EXPECT_LT(lowest, 0.91);
  EXPECT_GT(highest, 1.09);
}

// 5 % on every element of a Q = 5 tank moves |V(fo)| by some tenths of a
// dB: a real spread, far from none and far from the whole scale.
TEST(MonteCarlo, FivePercentSpreadsTheLevelAtFoSensibly) {
  const MatchDesign d = SeriesTank(1000);
  engine::RandomSource random(2024);
  double lo = 1e9, hi = -1e9;
  for (int i = 0; i < 200; ++i) {
    const double v = TransferDb(ScatteredDesign(d, {5, 5, 5}, random), d.fo, TransferQuantity::V);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_GT(hi - lo, 0.05);
  EXPECT_LT(hi - lo, 6);
  EXPECT_LT(hi, 20 * std::log10(2.0) + 0.01);  // no scatter beats the match
}

}  // namespace
}  // namespace tunenet
