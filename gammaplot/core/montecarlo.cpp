/*
 * Varies copies of a ladder at random within the tolerance settings and evaluates them. There are
 * three uses: once at the circuit's frequency for the Smith chart, once over a frequency sweep for
 * the gain window, or many times to collect series of GT and return loss. Every entry point copies
 * the nominal ladder out of the SweepCircuit, varies the copy with VaryLadder, and passes it on
 * through VariedCircuit, which also multiplies in the generator factors. Summarise reduces a
 * series to mean, sigma, extremes and a ten-bin histogram, and the two axis functions size the
 * histogram graphs from those extremes.
 */
#include "gammaplot/core/montecarlo.h"

#include <algorithm>
#include <cmath>

#include "circuit/laddercascade.h"
#include "engine/complex.h"
#include "engine/numeric.h"

namespace gammaplot {

using namespace circuit;
using engine::Complex;
using engine::RandomSource;

namespace {

// A gain or reflection of exactly zero would give an infinite level.
constexpr double kLevelFloor = 1e-30;  // power ratio
// Ratios are floored at 1e-30, so a zero gain reads −300 dB instead of minus infinity.
double PowerDb(double ratio) { return 10 * std::log10(std::max(ratio, kLevelFloor)); }

// Lines stay where the evaluation is regular: an exact quarter wave would
// make an open stub's admittance infinite.
constexpr double kLeastLength = 0.001, kLongestLength = 0.4999;
constexpr double kQuarterWave = 0.25, kNearQuarterWave = 0.24999;

// The angle moves by about tolDeg whatever its size: the percentage
// tolDeg·100/max(|φ|, 0.1) of φ. Angles may change sign, so no floor applies.
double ScatterPhase(double tolDeg, double phi, bool gaussian, RandomSource& random) {
  // The uniform deviate spans −1..1. The Gaussian one is truncated at ±kDeviateBound with no
  // narrowing, since an angle may cross zero.
  const double deviate = gaussian ? engine::TruncatedNormal(random, kDeviateBound) : (random.Uniform() - 0.5) * 2;
  // Worked example: tolDeg = 5 and φ = 50° give 10 %, so φ moves by up to ±5°. Below 0.1° the
  // divisor stays 0.1, so an angle of 0 stays 0.
  const double percent = tolDeg * 100 / std::max(std::fabs(phi), 0.1);
  return phi * (1 + percent * deviate * 0.01);
}

void VaryTable(SBlockTable& table, const ToleranceSettings& t, RandomSource& random) {
  // Each run starts again from the file values.
  if (!table.pristine.empty()) table.working = table.pristine;
  for (engine::SparPoint& point : table.working) {
    // Each of the four parameters of every point takes two draws, magnitude then angle, in the
    // order S11, S21, S12, S22.
    for (Complex* s : {&point.s.S11, &point.s.S21, &point.s.S12, &point.s.S22}) {
      const double magnitude = Scatter(t.sMagnitudePercent, engine::CMag(*s), t.gaussian, random);
      const double angle = ScatterPhase(t.sPhaseDegrees, engine::CPhase(*s), t.gaussian, random);
      *s = engine::CMakePolar(magnitude, angle);
    }
  }
}

}  // namespace

double Scatter(double tolPercent, double v, bool gaussian, RandomSource& random) {
  // The uniform case is left entirely to the engine's UniformTol.
  if (!gaussian) return engine::UniformTol(tolPercent, v, random);
  // reach is the tolerance as a fraction; for example, 40 % gives 0.4.
  const double reach = tolPercent * 0.01;
  double bound = kDeviateBound;
  // Worked example: at 40 %, 0.4·3 = 1.2 exceeds 0.95, so the bound becomes 0.95/0.4 = 2.375. The
  // smallest factor is then 1 − 0.4·2.375 = 0.05.
  if (reach * bound > 1 - kLeastFactor) bound = (1 - kLeastFactor) / reach;
  return v * (1 + reach * engine::TruncatedNormal(random, bound));
}

GeneratorVariation VaryLadder(Ladder& ladder, const ToleranceSettings& t, RandomSource& random) {
  // vary writes back in place, and each call takes its draws from the shared random source in call
  // order.
  auto vary = [&](double tolPercent, double& value) { value = Scatter(tolPercent, value, t.gaussian, random); };
  GeneratorVariation generator;
  // The real and imaginary factors start at 1 and are drawn independently with the same tolerance.
  vary(t.generatorPercent, generator.re);
  vary(t.generatorPercent, generator.im);
  const bool parasitics = t.varyParasitics;
  const int count = std::clamp(ladder.count, 0, kMaxElements);
  for (int k = 1; k <= count; ++k) {
    LadderElement& e = ladder.At(k);
    switch (e.kind) {
      case ElementKind::Resistor:
        vary(t.resistorPercent, e.Rx);
        // The element's main value always varies. Its two parasitics vary only with
        // varyParasitics, each by the tolerance of its own kind.
        if (parasitics) vary(t.inductorPercent, e.Lx), vary(t.capacitorPercent, e.Cx);
        break;
      case ElementKind::Inductor:
        vary(t.inductorPercent, e.Lx);
        if (parasitics) vary(t.resistorPercent, e.Rx), vary(t.capacitorPercent, e.Cx);
        break;
      case ElementKind::Capacitor:
        vary(t.capacitorPercent, e.Cx);
        if (parasitics) vary(t.resistorPercent, e.Rx), vary(t.inductorPercent, e.Lx);
        break;
      case ElementKind::Line:
        vary(t.lengthPercent, e.line.NL);
        // The clamp applies after scattering; for example, NL = 0.49 with 5 % may reach 0.5145 and
        // becomes 0.4999.
        e.line.NL = std::clamp(e.line.NL, kLeastLength, kLongestLength);
        if (e.line.NL == kQuarterWave) e.line.NL = kNearQuarterWave;
        vary(t.lineImpedancePercent, e.line.Zo);
        break;
      case ElementKind::IdealXformer: vary(t.transformerPercent, e.v); break;
      case ElementKind::RealXformer:
        vary(t.inductorPercent, e.xformer.L1);
        vary(t.inductorPercent, e.xformer.L2);
        // A negative coupling (reversed winding) keeps its sign.
        vary(t.transformerPercent, e.xformer.K);
        // The clamp keeps the varied coupling within −1..1 whatever its sign.
        e.xformer.K = std::clamp(e.xformer.K, -1.0, 1.0);
        if (parasitics) vary(t.resistorPercent, e.xformer.R1);
        break;
      case ElementKind::SBlock:
        // A block whose table is not loaded takes no draws.
        if (e.block.loaded) VaryTable(e.block.table, t, random);
        break;
      case ElementKind::Transistor:
        vary(t.gmPercent, e.transistor.Gm);
        if (parasitics) vary(t.resistorPercent, e.transistor.fT), vary(t.capacitorPercent, e.transistor.Cr);
        break;
    }
  }
  return generator;
}

namespace {

const Ladder& NominalLadder(const SweepCircuit& circuit) {
  // A circuit without a ladder evaluates an empty ladder. The static outlives every call, so the
  // returned reference stays valid.
  static const Ladder kEmpty;
  return circuit.ladder ? *circuit.ladder : kEmpty;
}

SweepCircuit VariedCircuit(const SweepCircuit& circuit, const Ladder& varied, const GeneratorVariation& g) {
  SweepCircuit c = circuit;
  // The copy points at the caller's varied ladder, which must outlive every use of the returned
  // circuit.
  c.ladder = &varied;
  // Multiplying keeps any factor the circuit already carries and applies the variation on top of
  // it.
  c.generatorReFactor *= g.re;
  c.generatorImFactor *= g.im;
  return c;
}

}  // namespace

VariedLadder VariedEvaluation(const SweepCircuit& circuit, const ToleranceSettings& tolerances,
                              RandomSource& random) {
  // The result holds its own copy of the nominal ladder, so the returned run owns the varied
  // values.
  VariedLadder run{NominalLadder(circuit), {}};
  const GeneratorVariation g = VaryLadder(run.ladder, tolerances, random);
  const SweepCircuit varied = VariedCircuit(circuit, run.ladder, g);
  // Only the generator comes from the varied circuit; the settings stay the nominal ones.
  run.result = EvaluateLadder(run.ladder, circuit.settings, SweepGenerator(varied, circuit.settings));
  return run;
}

GainCurves MonteCarloGainCurves(const SweepCircuit& circuit, const std::vector<double>& frequencies, bool showGT,
                                bool showRL, const ToleranceSettings& tolerances, RandomSource& random) {
  Ladder ladder = NominalLadder(circuit);
  const GeneratorVariation g = VaryLadder(ladder, tolerances, random);
  // One variation is drawn, and every frequency of the sweep uses the same varied values.
  return SweepGainReturnLoss(VariedCircuit(circuit, ladder, g), frequencies, showGT, showRL);
}

MonteCarloSeries MonteCarloRuns(const SweepCircuit& circuit, const ToleranceSettings& tolerances,
                                RandomSource& random, long long runs) {
  MonteCarloSeries series;
  // Zero or negative runs give empty series.
  if (runs <= 0) return series;
  series.gtDb.reserve(static_cast<std::size_t>(runs));
  series.rlDb.reserve(static_cast<std::size_t>(runs));
  const Ladder& nominal = NominalLadder(circuit);
  const LadderSettings& settings = circuit.settings;
  Ladder work = nominal;
  for (long long i = 0; i < runs; ++i) {
    // The working copy is reset before each run, so variations never accumulate.
    work = nominal;
    const GeneratorVariation g = VaryLadder(work, tolerances, random);
    const Complex zg = SweepGenerator(VariedCircuit(circuit, work, g), settings);
    const PreparedLadder prepared = PrepareLadder(work, settings);
    // Only the cascade is evaluated, at the prepared settings' frequency, which is enough for GT
    // and Γout.
    const LadderResult r = EvaluatePrepared(prepared, prepared.settings.f, zg, LadderDetail::CascadeOnly);
    series.gtDb.push_back(PowerDb(r.GT));
    // The return loss is −10·log10|Γout|² with the same floor, so a perfect match reads 300 dB.
    series.rlDb.push_back(-PowerDb(engine::CMag2(r.gammaOut)));
  }
  return series;
}

SeriesStatistics Summarise(const std::vector<double>& values) {
  SeriesStatistics s;
  s.runs = static_cast<long long>(values.size());
  // An empty series returns all zeros with runs = 0.
  if (values.empty()) return s;
  const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
  s.minimum = *lowest;
  s.maximum = *highest;
  s.span = s.maximum - s.minimum;
  const double n = static_cast<double>(values.size());
  if (s.span == 0) {
    // Equal runs: the sum's rounding would otherwise show as a tiny sigma.
    s.mean = s.minimum;
  } else {
    double sum = 0;
    for (const double x : values) sum += x;
    s.mean = sum / n;
    double squares = 0;
    for (const double x : values) squares += (s.mean - x) * (s.mean - x);
    s.sigma = values.size() > 1 ? std::sqrt(squares / (n - 1)) : 0;
  }
  // d is the bin width. With span 0 it is 0, and every centre sits at the minimum.
  const double d = s.span / kHistogramBins;
  // Centres lie mid-bin: min 0 and max 10 give d = 1 and centres 0.5 to 9.5.
  for (int k = 0; k < kHistogramBins; ++k) s.binCentre[static_cast<std::size_t>(k)] = s.minimum + d / 2 + k * d;
  const double share = 100 / n;
  for (const double x : values) {
    // A NaN quotient (d = 0) compares false and lands in the first bin.
    const double q = std::ceil((x - s.minimum) / d) - 1;
    const int bin = q >= kHistogramBins - 1 ? kHistogramBins - 1 : (q > 0 ? static_cast<int>(q) : 0);
    // Each value adds 100/n percent, so the bins together hold all the runs.
    s.binPercent[static_cast<std::size_t>(bin)] += share;
  }
  return s;
}

StatisticsResult MonteCarloStatistics(const SweepCircuit& circuit, const ToleranceSettings& tolerances,
                                      RandomSource& random, long long runs) {
  const MonteCarloSeries series = MonteCarloRuns(circuit, tolerances, random, runs);
  return {Summarise(series.gtDb), Summarise(series.rlDb)};
}

namespace {

bool FiniteExtremes(const SeriesStatistics& s) {
  // An empty series or a non-finite extreme makes the axis functions keep their defaults.
  return s.runs > 0 && std::isfinite(s.minimum) && std::isfinite(s.maximum);
}

}  // namespace

HistogramAxis GainHistogramAxis(const SeriesStatistics& gt) {
  double lo = -1, hi = 1;
  if (FiniteExtremes(gt)) {
    lo = std::floor(gt.minimum);
    hi = std::ceil(gt.maximum);
    // Limits closer than 2 dB are widened by 1 dB on each side; for example, extremes 3.2 and 3.8
    // give 3..4, then 2..5.
    if (hi - lo < 2) lo -= 1, hi += 1;
  }
  return {lo, hi, engine::Round125(0.05 * (hi - lo))};
}

HistogramAxis ReturnLossHistogramAxis(const SeriesStatistics& rl) {
  double lo = 0, hi = 5;
  if (FiniteExtremes(rl)) {
    // At least 1 dB beyond each extreme, so the span is at least 2.5 dB.
    lo = 2.5 * std::floor(0.4 * (rl.minimum - 1));
    hi = 2.5 * std::ceil(0.4 * (rl.maximum + 1));
  }
  // The tick comes from a thirtieth of the span, rounded by Round125.
  return {lo, hi, engine::Round125((hi - lo) / 30)};
}

}  // namespace gammaplot
