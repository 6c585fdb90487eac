#include "gammaplot/core/montecarlo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "circuit/ladder_support.h"
#include "engine/complex.h"

namespace gammaplot {

using namespace circuit;
namespace {

using test::Element;
using test::MakeLadder;

SweepCircuit CircuitOf(const Ladder& ladder, double f, double zo = 50, double rg = 50) {
  SweepCircuit c;
  c.ladder = &ladder;
  c.settings = test::Settings(f, zo, rg);
  return c;
}

ToleranceSettings AllAt(double percent, bool gaussian) {
  ToleranceSettings t;
  for (double* p : {&t.capacitorPercent, &t.inductorPercent, &t.resistorPercent, &t.transformerPercent,
                    &t.lengthPercent, &t.lineImpedancePercent, &t.generatorPercent, &t.sMagnitudePercent,
                    &t.gmPercent}) {
    *p = percent;
  }
  t.gaussian = gaussian;
  t.varyParasitics = true;
  return t;
}

LadderElement RealXformer(double k) {
  LadderElement e = Element(ElementKind::RealXformer, false, 1e-6, 2e-6, 0, 0.5);
  e.xformer.K = k;
  return e;
}

// Every value VaryLadder may touch, by name, to compare a varied element
// with its nominal one.
struct Field {
  const char* name;
  std::function<double(const LadderElement&)> get;
};
const std::vector<Field> kFields = {
    {"Rx", [](const LadderElement& e) { return e.Rx; }},
    {"Lx", [](const LadderElement& e) { return e.Lx; }},
    {"Cx", [](const LadderElement& e) { return e.Cx; }},
    {"NL", [](const LadderElement& e) { return e.line.NL; }},
    {"line Zo", [](const LadderElement& e) { return e.line.Zo; }},
    {"v", [](const LadderElement& e) { return e.v; }},
    {"L1", [](const LadderElement& e) { return e.xformer.L1; }},
    {"L2", [](const LadderElement& e) { return e.xformer.L2; }},
    {"K", [](const LadderElement& e) { return e.xformer.K; }},
    {"R1", [](const LadderElement& e) { return e.xformer.R1; }},
    {"Gm", [](const LadderElement& e) { return e.transistor.Gm; }},
    {"fT", [](const LadderElement& e) { return e.transistor.fT; }},
    {"Cr", [](const LadderElement& e) { return e.transistor.Cr; }},
};

// The edge cases of the variation, each over many runs: the widest relative
// change any value makes, and the bounds a line length and a coupling keep.
TEST(VaryLadder, EdgeCasesOverManyRuns) {
  struct Case {
    const char* what;
    Ladder ladder;
    ToleranceSettings tolerances;
    double widest;  // largest allowed |varied/nominal − 1|
    std::function<void(const Ladder&)> check;
  };
  const Ladder every = MakeLadder({Element(ElementKind::Resistor, true, 100, 1e-13, 1e-9),
                                   Element(ElementKind::Inductor, false, 1e-7, 1e-13, 0.5),
                                   Element(ElementKind::Capacitor, true, 1e-11, 1e-9, 0.2),
                                   Element(ElementKind::Line, true, 0.1, 60, 500, 1e9),
                                   Element(ElementKind::IdealXformer, false, 2), RealXformer(0.9),
                                   Element(ElementKind::Transistor, false, 0.05, 1e9, 1e-13)});
  ToleranceSettings stub = AllAt(10, true);
  ToleranceSettings coupling = AllAt(5, true);
  const std::vector<Case> cases = {
      {"0.1 % uniform keeps every value within 0.1 %", every, AllAt(0.1, false), 0.001, nullptr},
      {"NL 0.2499 at 10 % stays inside 0.001..0.4999 and off 0.25",
       MakeLadder({Element(ElementKind::Line, false, 0.2499, 50, 1000, 1e9)}), stub, 1,
       [](const Ladder& l) {
         EXPECT_GE(l.At(1).line.NL, 0.001);
         EXPECT_LE(l.At(1).line.NL, 0.4999);
         EXPECT_NE(l.At(1).line.NL, 0.25);
       }},
      {"K 0.99 at 5 % never exceeds 1", MakeLadder({RealXformer(0.99)}), coupling, 1,
       [](const Ladder& l) { EXPECT_LE(l.At(1).xformer.K, 1.0); }},
      {"K -0.99 at 5 % keeps its sign and |K| <= 1", MakeLadder({RealXformer(-0.99)}), coupling, 1,
       [](const Ladder& l) {
         EXPECT_LT(l.At(1).xformer.K, 0.0);
         EXPECT_GE(l.At(1).xformer.K, -1.0);
       }},
      {"35 % Gaussian keeps every value positive", every, AllAt(35, true), 0.95, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::RandomSource random(2024);
    double widest = 0, kLowest = 1, kHighest = -1;
    for (int run = 0; run < 20000; ++run) {
      Ladder varied = c.ladder;
      const GeneratorVariation g = VaryLadder(varied, c.tolerances, random);
      widest = std::max({widest, std::fabs(g.re - 1), std::fabs(g.im - 1)});
      for (int k = 1; k <= c.ladder.count; ++k) {
        for (const Field& field : kFields) {
          const double nominal = field.get(c.ladder.At(k)), value = field.get(varied.At(k));
          widest = std::max(widest, std::fabs(value / nominal - 1));
          ASSERT_GT(value / nominal, 0.0) << field.name << " of element " << k;
        }
        if (c.ladder.At(k).kind == ElementKind::RealXformer) {
          kLowest = std::min(kLowest, varied.At(k).xformer.K);
          kHighest = std::max(kHighest, varied.At(k).xformer.K);
        }
      }
      if (c.check) c.check(varied);
      if (::testing::Test::HasFailure()) return;
    }
    // The clamps of NL and K may cut a change short, never widen it.
    EXPECT_LE(widest, c.widest * (1 + 1e-12));
    if (c.tolerances.transformerPercent == 5 && c.ladder.At(1).xformer.K > 0) {
      EXPECT_EQ(kHighest, 1.0);  // the clamp is reached at 5 %, so it is what kept K at 1
    }
  }
}

// The truncated Gaussian factor: 3σ bounds at ordinary tolerances, a band
// that stops at 5 % of the nominal value at 35 %.
TEST(VaryLadder, GaussianFactorIsTruncated) {
  struct Case {
    double percent, lowest, highest;
  };
  for (const Case c : {Case{10, 0.7, 1.3}, Case{35, 0.05, 1.95}}) {
    engine::RandomSource random(7);
    double lo = 2, hi = 0, sum = 0;
    constexpr int kDraws = 200000;
    for (int i = 0; i < kDraws; ++i) {
      const double f = Scatter(c.percent, 1, true, random);
      lo = std::min(lo, f), hi = std::max(hi, f), sum += f;
    }
    EXPECT_GE(lo, c.lowest - 1e-12) << c.percent;
    EXPECT_LE(hi, c.highest + 1e-12) << c.percent;
    EXPECT_NEAR(sum / kDraws, 1.0, 0.003) << c.percent;  // symmetric: the mean stays nominal
  }
}

// A block's table is varied from its file values in every run, so repeated
// runs on one copy never wander off, and the pristine table stays.
TEST(VaryLadder, BlockTablesStartFromTheFileValues) {
  LadderElement block;
  block.kind = ElementKind::SBlock;
  block.series = false;
  block.block.loaded = true;
  engine::SparPoint point;
  point.f = 1e9;
  point.s = {engine::CMakePolar(0.5, 30), engine::CMakePolar(0.1, -60), engine::CMakePolar(2, 150),
             engine::CMakePolar(0.3, -170)};
  block.block.table.pristine = {point, point};
  block.block.table.working = block.block.table.pristine;
  Ladder ladder = MakeLadder({block});
  ToleranceSettings t = AllAt(1, false);
  t.sMagnitudePercent = 1;
  t.sPhaseDegrees = 2;
  engine::RandomSource random(3);
  for (int run = 0; run < 500; ++run) VaryLadder(ladder, t, random);
  const auto& working = ladder.At(1).block.table.working;
  ASSERT_EQ(working.size(), 2u);
  const engine::Complex nominal[] = {point.s.S11, point.s.S12, point.s.S21, point.s.S22};
  const engine::Complex varied[] = {working[1].s.S11, working[1].s.S12, working[1].s.S21, working[1].s.S22};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(engine::CMag(varied[i]) / engine::CMag(nominal[i]), 1, 0.01 + 1e-12) << i;
    double dphi = engine::CPhase(varied[i]) - engine::CPhase(nominal[i]);
    dphi -= 360 * std::round(dphi / 360);
    EXPECT_LE(std::fabs(dphi), 2 + 1e-9) << i;  // about the phase tolerance in degrees
  }
  EXPECT_EQ(engine::CMag(ladder.At(1).block.table.pristine[1].s.S21), 2.0);
}

// GT of a series resistor R between the generator Rg and the load Zo is
// 4·Rg·Zo/(Rg + R + Zo)² (all real). To first order, with σ of each part its
// tolerance times the truncation factor of a normal cut at ±3σ,
//   σ(GT dB)² = (∂GT/∂Rg·σRg)² + (∂GT/∂R·σR)²,
//   ∂GT/∂Rg = 10/ln10·(1/Rg − 2/S), ∂GT/∂R = −20/ln10/S, S = Rg + R + Zo.
// With Rg = Zo = 50 Ω, R = 100 Ω: both derivatives are ±0.0434 dB/Ω, and
// σ = 0.0434·√(2.5² + 5²) = 0.2428 dB before truncation, mean −6.0206 dB.
// The return loss −20·log10((Rg + R − Zo)/(Rg + R + Zo)) has the same
// derivatives (20/ln10·(1/200 − 1/100)), so the same σ around 6.0206 dB.
TEST(MonteCarloStatistics, MeanAndSigmaFollowFirstOrderPropagation) {
  const double kFirstOrderSigma = 10 / std::log(10.0) * 0.01 * std::sqrt(2.5 * 2.5 + 5.0 * 5.0);
  // Variance of a standard normal truncated at ±3: 1 − 2·3·φ(3)/(2Φ(3) − 1).
  const double phi3 = std::exp(-4.5) / std::sqrt(2 * 3.14159265358979323846);
  const double truncation = std::sqrt(1 - 6 * phi3 / std::erf(3 / std::sqrt(2.0)));
  const double expectedSigma = kFirstOrderSigma * truncation;
  const double expectedLevel = 10 * std::log10(0.25);

  Ladder ladder = MakeLadder({Element(ElementKind::Resistor, true, 100)});
  ToleranceSettings t = AllAt(5, true);
  t.varyParasitics = false;
  engine::RandomSource random(99);
  const StatisticsResult s = MonteCarloStatistics(CircuitOf(ladder, 1e6), t, random, 10000);
  EXPECT_EQ(s.gt.runs, 10000);
  EXPECT_NEAR(s.gt.mean, expectedLevel, 0.01);        // second-order shift is about −0.002 dB
  EXPECT_NEAR(s.gt.sigma / expectedSigma, 1, 0.03);   // sampling error of σ about 0.7 %
  EXPECT_NEAR(s.rl.mean, -expectedLevel, 0.01);
  EXPECT_NEAR(s.rl.sigma / expectedSigma, 1, 0.03);
  // Each part stays within ±3σ, so GT within 3·0.0434·(2.5 + 5) dB (plus the
  // curvature) of its nominal level.
  const double reach = 3 * 10 / std::log(10.0) * 0.01 * 7.5 * 1.05;
  EXPECT_LT(s.gt.maximum, expectedLevel + reach);
  EXPECT_GT(s.gt.minimum, expectedLevel - reach);
}

TEST(MonteCarloStatistics, SameSeedSameNumbersAndRunsDiffer) {
  const Ladder ladder = MakeLadder({Element(ElementKind::Capacitor, true, 15.9155e-12),
                                    Element(ElementKind::Inductor, false, 1e-7)});
  const SweepCircuit circuit = CircuitOf(ladder, 100e6);
  const ToleranceSettings t = AllAt(5, true);
  engine::RandomSource a(11), b(11);
  const StatisticsResult first = MonteCarloStatistics(circuit, t, a);
  const StatisticsResult again = MonteCarloStatistics(circuit, t, b);
  EXPECT_EQ(first.gt.mean, again.gt.mean);
  EXPECT_EQ(first.rl.sigma, again.rl.sigma);
  EXPECT_EQ(first.gt.binPercent, again.gt.binPercent);
  // The next analysis from the same source is another sample.
  const StatisticsResult next = MonteCarloStatistics(circuit, t, a);
  EXPECT_NE(first.gt.mean, next.gt.mean);

  // Five gain analyses from one source: five different curves, and each
  // different from the nominal one.
  const std::vector<double> f = GainSweepFrequencies(1e7, 1e9, 20, true);
  const GainCurves nominal = SweepGainReturnLoss(circuit, f, true, true);
  std::vector<std::vector<double>> curves;
  for (int i = 0; i < 5; ++i) {
    const GainCurves c = MonteCarloGainCurves(circuit, f, true, true, t, a);
    ASSERT_EQ(c.gtDb.size(), f.size());
    ASSERT_EQ(c.rlDb.size(), f.size());
    EXPECT_NE(c.gtDb, nominal.gtDb);
    for (const auto& earlier : curves) EXPECT_NE(c.gtDb, earlier);
    curves.push_back(c.gtDb);
  }
}

// A varied evaluation is the evaluation of its own varied ladder, with the
// generator varied too; the nominal ladder is only read.
TEST(MonteCarloStatistics, VariedEvaluationEvaluatesTheVariedLadder) {
  const Ladder ladder = MakeLadder({Element(ElementKind::Resistor, true, 100)});
  ToleranceSettings t = AllAt(5, true);
  t.varyParasitics = false;
  engine::RandomSource random(5);
  const VariedLadder run = VariedEvaluation(CircuitOf(ladder, 1e6), t, random);
  const double r = run.ladder.At(1).Rx;
  const double rg = engine::CRe(run.result.Z[0]);
  EXPECT_NE(r, 100.0);
  EXPECT_NE(rg, 50.0);
  EXPECT_NEAR(run.result.GT, 4 * rg * 50 / ((rg + r + 50) * (rg + r + 50)), 1e-9);
  EXPECT_EQ(ladder.At(1).Rx, 100.0);
}

// The statistics' runs (the cascade alone, the generator varied per run)
// are the chart's varied evaluations: from the same seed the very same
// numbers, for every kind of element, a block table and both distributions.
TEST(MonteCarloStatistics, ManyRunsEqualOneVariedEvaluationAtATime) {
  LadderElement block;
  block.kind = ElementKind::SBlock;
  block.series = false;
  block.block.loaded = true;
  for (int i = 0; i < 5; ++i) {
    engine::SparPoint point;
    point.f = 50e6 + i * 25e6;
    point.s = {engine::CMakePolar(0.3 + 0.05 * i, 20 - 30 * i), engine::CMakePolar(0.05, 0.05 * i),
               engine::CMakePolar(2.5 - 0.2 * i, 170 - 15 * i), engine::CMakePolar(0.4, -100 + 5 * i)};
    block.block.table.pristine.push_back(point);
  }
  block.block.table.working = block.block.table.pristine;
  LadderElement stub = Element(ElementKind::Line, false, 0.2, 60, 500, 100e6);
  stub.line.open = true;
  const Ladder ladder = MakeLadder({Element(ElementKind::Inductor, true, 22e-9, 0, 0.3),
                                    Element(ElementKind::Capacitor, false, 4.7e-12, 0.5e-9, 0.1), stub,
                                    Element(ElementKind::Line, true, 0.12, 35, 800, 100e6),
                                    Element(ElementKind::IdealXformer, false, 1.4), block, RealXformer(-0.95),
                                    Element(ElementKind::Resistor, true, 4.7, 0.2e-12, 1e-9),
                                    Element(ElementKind::Transistor, false, 0.08, 6e9, 0.15e-12)});
  for (const bool gaussian : {true, false}) {
    SCOPED_TRACE(gaussian ? "Gaussian" : "uniform");
    const SweepCircuit circuit = CircuitOf(ladder, 100e6, 50, 75);
    const ToleranceSettings t = AllAt(10, gaussian);
    engine::RandomSource many(17), single(17);
    const MonteCarloSeries series = MonteCarloRuns(circuit, t, many, 200);
    ASSERT_EQ(series.gtDb.size(), 200u);
    for (std::size_t i = 0; i < series.gtDb.size(); ++i) {
      const VariedLadder run = VariedEvaluation(circuit, t, single);
      ASSERT_EQ(series.gtDb[i], 10 * std::log10(run.result.GT)) << "run " << i;
      ASSERT_EQ(series.rlDb[i], -10 * std::log10(engine::CMag2(run.result.gammaOut))) << "run " << i;
    }
  }
}

TEST(Summarise, HandWorkedSeries) {
  struct Case {
    const char* what;
    std::vector<double> values;
    double mean, sigma, minimum, maximum;
    std::vector<int> binsHoldingTenths;  // expected percent / 10 per bin
  };
  std::vector<double> oneToTen;
  for (int i = 1; i <= 10; ++i) oneToTen.push_back(i);
  const std::vector<Case> cases = {
      // Σ(x − 5.5)² = 82.5, sigma √(82.5/9); d = 0.9, 1 → bin 0 (clamped), 2 → ⌈1.11⌉ − 1 = 1, ..., 10 → 9.
      {"1 to 10", oneToTen, 5.5, std::sqrt(82.5 / 9), 1, 10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      // 150 equal runs (an empty ladder): no spread, all in the first bin.
      {"equal runs", std::vector<double>(150, 0.1), 0.1, 0, 0.1, 0.1, {10, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"one run", {-3.5}, -3.5, 0, -3.5, -3.5, {10, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      // d = 0.2; 0 → 0; 1 → ⌈5⌉ − 1 = 4; 2 → 9: the top edge of bin 4 belongs to it.
      {"edges", {0, 1, 2, 2, 2}, 1.4, std::sqrt(3.2 / 4), 0, 2, {2, 0, 0, 0, 2, 0, 0, 0, 0, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SeriesStatistics s = Summarise(c.values);
    EXPECT_NEAR(s.mean, c.mean, 1e-12);
    EXPECT_NEAR(s.sigma, c.sigma, 1e-12);
    EXPECT_EQ(s.minimum, c.minimum);
    EXPECT_EQ(s.maximum, c.maximum);
    EXPECT_EQ(s.span, c.maximum - c.minimum);
    double total = 0;
    for (int k = 0; k < kHistogramBins; ++k) {
      EXPECT_NEAR(s.binPercent[static_cast<std::size_t>(k)], 10.0 * c.binsHoldingTenths[static_cast<std::size_t>(k)],
                  1e-9)
          << "bin " << k;
      total += s.binPercent[static_cast<std::size_t>(k)];
    }
    EXPECT_NEAR(total, 100, 1e-9);
  }
  EXPECT_EQ(Summarise(std::vector<double>(150, 0.1)).sigma, 0.0);  // exactly, not a rounding remainder
  const SeriesStatistics tens = Summarise(oneToTen);
  EXPECT_DOUBLE_EQ(tens.binCentre[0], 1.45);
  EXPECT_DOUBLE_EQ(tens.binCentre[9], 9.55);
}

TEST(MonteCarloStatistics, EmptyLadderHasNoSpread) {
  const Ladder empty;
  engine::RandomSource random(1);
  const StatisticsResult s = MonteCarloStatistics(CircuitOf(empty, 1e9), AllAt(35, true), random);
  EXPECT_EQ(s.gt.runs, kStatisticsRuns);
  EXPECT_EQ(s.gt.sigma, 0.0);
  EXPECT_EQ(s.gt.span, 0.0);
  EXPECT_EQ(s.gt.mean, 0.0);  // GT = 1 exactly
  EXPECT_EQ(s.rl.sigma, 0.0);
  EXPECT_EQ(s.rl.span, 0.0);
  EXPECT_NEAR(s.gt.binPercent[0], 100, 1e-9);
}

// The histogram axes never collapse: equal or nearly equal runs still get a
// span and a positive tick, and the extremes stay inside.
TEST(HistogramAxes, NeverCollapse) {
  struct Case {
    const char* what;
    bool gain;
    double minimum, maximum;
    double lo, hi, tick;
  };
  const Case cases[] = {
      {"GT all 0 dB (empty ladder)", true, 0, 0, -1, 1, 0.1},
      {"GT -6.3 to -5.7", true, -6.3, -5.7, -7, -5, 0.1},
      {"GT -12.4 to 3.2", true, -12.4, 3.2, -13, 4, 1},
      {"RL 9.95 to 10.05", false, 9.95, 10.05, 7.5, 12.5, 0.2},
      {"RL all 106.02 dB (empty ladder)", false, 106.02, 106.02, 105, 107.5, 0.1},
      {"RL 3 to 30", false, 3, 30, 0, 32.5, 2},  // Round125 rounds 1.08 up to 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SeriesStatistics s;
    s.runs = 150;
    s.minimum = c.minimum;
    s.maximum = c.maximum;
    const HistogramAxis a = c.gain ? GainHistogramAxis(s) : ReturnLossHistogramAxis(s);
    EXPECT_DOUBLE_EQ(a.min, c.lo);
    EXPECT_DOUBLE_EQ(a.max, c.hi);
    EXPECT_DOUBLE_EQ(a.tick, c.tick);
    EXPECT_LT(a.min, c.minimum);
    EXPECT_GT(a.max, c.maximum);
  }
  // No runs at all: still a usable axis.
  for (const HistogramAxis a : {GainHistogramAxis({}), ReturnLossHistogramAxis({})}) {
    EXPECT_LT(a.min, a.max);
    EXPECT_GT(a.tick, 0);
  }
}

}  // namespace
}  // namespace gammaplot
