#include "gammaplot/core/sweep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "circuit/ladder_support.h"
#include "engine/numeric.h"
#include "engine/valuetext.h"

namespace gammaplot {

using namespace circuit;
namespace {

using test::Element;
using test::MakeLadder;

// 15.9155 pF has a reactance of 100 Ω at 100 MHz: 1/(2π·1e8·15.9155e-12).
Ladder SeriesCapacitor() { return MakeLadder({Element(ElementKind::Capacitor, true, 15.9155e-12)}); }

// Between 50 Ω ports a series reactance X gives GT = 1/(1 + (X/100)²) and
// |Γout|² = X²/(100² + X²) (hand calculation with Zout = 50 − jX).
double SeriesGtDb(double x) { return -10 * std::log10(1 + (x / 100) * (x / 100)); }
double SeriesRlDb(double x) { return 10 * std::log10(x * x / (1e4 + x * x)); }
// The capacitor's series inductance stays at its lower bound, 1 pH.
double CapReactance(double f) { return 1 / (test::kTwoPi * f * 15.9155e-12) - test::kTwoPi * f * 1e-12; }

SweepCircuit SweepOf(const Ladder& ladder, double f, double zo = 50, double rg = 50) {
  SweepCircuit c;
  c.ladder = &ladder;
  c.settings = test::Settings(f, zo, rg);
  return c;
}

TEST(GainSweep, CurvesFollowTheSeriesReactance) {
  const Ladder ladder = SeriesCapacitor();
  const std::vector<double> f = {50e6, 100e6, 200e6};
  const GainCurves curves = SweepGainReturnLoss(SweepOf(ladder, 1e9), f, true, true);
  ASSERT_EQ(curves.gtDb.size(), 3u);
  ASSERT_EQ(curves.rlDb.size(), 3u);
  const double gtExpected[] = {-6.990, -3.010, -0.969};  // 1/5, 1/2, 4/5
  for (std::size_t i = 0; i < f.size(); ++i) {
    EXPECT_NEAR(curves.gtDb[i], gtExpected[i], 5e-4) << f[i];
    EXPECT_NEAR(curves.gtDb[i], SeriesGtDb(CapReactance(f[i])), 1e-6) << f[i];
    EXPECT_NEAR(curves.rlDb[i], SeriesRlDb(CapReactance(f[i])), 1e-6) << f[i];
  }
  // A curve that is not shown is not computed.
  EXPECT_TRUE(SweepGainReturnLoss(SweepOf(ladder, 1e9), f, false, true).gtDb.empty());
  EXPECT_TRUE(SweepGainReturnLoss(SweepOf(ladder, 1e9), f, true, false).rlDb.empty());
}

TEST(GainSweep, AnEmptyLadderIsFlatAtZeroDecibels) {
  const Ladder empty;
  SweepCircuit c = SweepOf(empty, 1e9);
  c.settings.n = 3;  // the sweep shows the frequency itself, whatever the harmonic setting
  const GainCurves curves = SweepGainReturnLoss(c, GainSweepFrequencies(1e7, 1e10, 254, true), true, false);
  ASSERT_EQ(curves.gtDb.size(), 255u);
  for (const double gt : curves.gtDb) EXPECT_EQ(gt, 0);
}

TEST(GainSweep, HarmonicNumberDoesNotMoveTheSweptFrequency) {
  const Ladder ladder = SeriesCapacitor();
  SweepCircuit c = SweepOf(ladder, 1e9);
  c.settings.n = 2;
  EXPECT_NEAR(test::Db(EvaluateAtFrequency(c, 100e6).GT), SeriesGtDb(CapReactance(100e6)), 1e-6);
}

TEST(GainSweep, FrequencyPoints) {
  // Logarithmic: from xmin to xmax in equal ratios.
  const std::vector<double> log = GainSweepFrequencies(1e7, 1e10, 254, true);
  ASSERT_EQ(log.size(), 255u);
  EXPECT_EQ(log.front(), 1e7);
  EXPECT_EQ(log.back(), 1e10);
  const double ratio = std::pow(1e3, 1.0 / 254);
  for (std::size_t i = 1; i < log.size(); ++i) EXPECT_NEAR(log[i] / log[i - 1], ratio, 1e-12);

  // Linear from 0 Hz: the first point one step above 0, never 0 itself.
  const std::vector<double> lin = GainSweepFrequencies(0, 254e6, 254, false);
  ASSERT_EQ(lin.size(), 255u);
  EXPECT_EQ(lin.front(), 1e6);
  EXPECT_NEAR(lin.back(), 255e6, 1e-3);

  // A logarithmic axis whose lower end is 0 still gives finite, rising points.
  const std::vector<double> guarded = GainSweepFrequencies(0, 1e9, 10, true);
  EXPECT_EQ(guarded.front(), 1e6);
  EXPECT_EQ(guarded.back(), 1e9);
}

// The blank-separated fields of a table line, read as engineering values.
std::vector<double> Numbers(const std::string& line) {
  std::istringstream in(line);
  std::vector<double> values;
  std::string token;
  while (in >> token) values.push_back(engine::EngParse(token));
  return values;
}

TEST(GainTable, RunsFromAHundredthOfFToTwiceFInRoundSteps) {
  const Ladder ladder = SeriesCapacitor();
  const std::vector<std::string> lines = GainTableLines(SweepOf(ladder, 1e9));
  // 10 MHz in steps of 5 MHz up to 2 GHz: 399 lines after the header.
  ASSERT_EQ(lines.size(), 400u);
  EXPECT_EQ(lines[0], "Calculated by gammaplot : f/Hz GT/dB RL/dB |r| VSWR |Z|/Ohms Phi(Z)/\u00B0 Zo=50.00Ohms");
  EXPECT_NEAR(Numbers(lines[1])[0], 10e6, 1);
  EXPECT_NEAR(Numbers(lines[399])[0], 2e9, 1);

  // 100 MHz is the 19th step: X = 100 Ω, Zout = 50 − j100 Ω, |r| = 1/√2.
  const std::vector<double> row = Numbers(lines[19]);
  ASSERT_EQ(row.size(), 7u) << lines[19];
  EXPECT_NEAR(row[0], 100e6, 1);
  EXPECT_NEAR(row[1], -3.010, 1e-3);
  EXPECT_NEAR(row[2], -3.010, 1e-3);
  EXPECT_NEAR(row[3], 0.7071, 1e-4);
  EXPECT_NEAR(row[4], 5.828, 1e-3);   // (1 + 0.7071)/(1 − 0.7071)
  EXPECT_NEAR(row[5], 111.8, 0.05);   // |50 − j100|
  EXPECT_NEAR(row[6], -63.43, 0.01);  // atan(−100/50)
}

TEST(SmithSweep, LimitsStayAboveZero) {
  // 0.9·1.1112 GHz = 1.00008 GHz, whose mantissa FloorOneDigit rounds to 0.
  const SweepLimits limits = SmithSweepLimits(1.1112e9);
  EXPECT_EQ(limits.fmin, 1e9);
  EXPECT_EQ(limits.fmax, 2e9);  // 1.22 GHz up to one digit
  for (const double f : {1.0, 1.1112, 1.12e3, 1.1112e6, 5e8, 1e9, 2.5e9, 9.99e11}) {
    const SweepLimits l = SmithSweepLimits(f);
    EXPECT_GT(l.fmin, 0) << f;
    EXPECT_LT(l.fmin, f) << f;
    EXPECT_GT(l.fmax, f) << f;
  }
  EXPECT_EQ(SmithSweepHint({1e9, 2e9}), "Frequency sweep from 1.00GHz to 2.00GHz");
}

TEST(SmithSweep, FortyPointsEndingAtTheUpperLimit) {
  const std::vector<double> f = SmithSweepFrequencies({1e8, 1e9});
  ASSERT_EQ(f.size(), 40u);
  const double r = std::pow(10.0, 0.025);  // (fmax/fmin)^(1/40)
  EXPECT_NEAR(f.front(), 1e8 * r, 1);
  EXPECT_EQ(f.back(), 1e9);
  for (std::size_t i = 1; i < f.size(); ++i) EXPECT_NEAR(f[i] / f[i - 1], r, 1e-12);
  // Equal limits: still forty points, and the sweep ends.
  const std::vector<double> same = SmithSweepFrequencies({1e9, 1e9});
  ASSERT_EQ(same.size(), 40u);
  for (const double x : same) EXPECT_EQ(x, 1e9);
}

TEST(SmithSweep, DialogLimitsInEitherOrderWithinTheirRange) {
  const SweepLimits swapped = OrderedSweepLimits(2e9, 1e8);
  EXPECT_EQ(swapped.fmin, 1e8);
  EXPECT_EQ(swapped.fmax, 2e9);
  const SweepLimits clamped = OrderedSweepLimits(0, 1e13);
  EXPECT_EQ(clamped.fmin, 1);
  EXPECT_EQ(clamped.fmax, 1e12);
}

}  // namespace
}  // namespace gammaplot
