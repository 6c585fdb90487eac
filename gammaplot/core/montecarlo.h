// Monte-Carlo tolerance analysis: the ladder varied at random within the
// component tolerances, evaluated, and the nominal ladder left untouched
// (every analysis varies a copy). The random source is the caller's, seeded
// once per window or command, so runs started in quick succession differ and
// a fixed seed repeats a whole analysis.
#pragma once

#include <array>
#include <vector>

#include "circuit/ladder.h"
#include "engine/tolerance.h"
#include "gammaplot/core/sweep.h"
#include "gammaplot/core/tolerancesettings.h"

namespace gammaplot {

// A Gaussian factor 1 + tol·g/100 uses a deviate g truncated at ±3σ. Above
// about 31.7 % tolerance, where −3σ would reach zero, the band narrows to the
// deviate that leaves this fraction of the nominal value, so no resistance,
// inductance or capacitance turns negative (the band stays symmetric, so the
// mean stays the nominal value).
inline constexpr double kDeviateBound = 3;
inline constexpr double kLeastFactor = 0.05;

// v scattered by tolPercent: Gaussian (tol is one standard deviation,
// truncated as above) or uniform within ±tol.
double Scatter(double tolPercent, double v, bool gaussian, engine::RandomSource& random);

// The generator's variation: factors on the real and imaginary part of its
// impedance, applied at whatever frequency the generator is taken
// (SweepCircuit's generator factors).
struct GeneratorVariation {
  double re = 1, im = 1;
};

// One random variation of the ladder in place: the generator first, then
// element by element in order. Lines keep NL inside 0.001 to 0.4999 and off
// 0.25; a transformer's coupling keeps its sign with |K| ≤ 1; S-parameter
// blocks vary their working table from the file values.
GeneratorVariation VaryLadder(circuit::Ladder& ladder, const ToleranceSettings& tolerances,
                              engine::RandomSource& random);

// One run for the Smith chart: the varied ladder (its line loci are drawn
// from it) and its evaluation at the circuit's frequency and harmonic number.
struct VariedLadder {
  circuit::Ladder ladder;
  circuit::LadderResult result;
};
VariedLadder VariedEvaluation(const SweepCircuit& circuit, const ToleranceSettings& tolerances,
                              engine::RandomSource& random);

// "One Monte-Carlo Analysis" of the gain window: one variation, swept over
// the gain window's frequencies with the harmonic number 1.
GainCurves MonteCarloGainCurves(const SweepCircuit& circuit, const std::vector<double>& frequencies, bool showGT,
                                bool showRL, const ToleranceSettings& tolerances, engine::RandomSource& random);

// The statistics window's runs and "velmor mc".
inline constexpr int kStatisticsRuns = 150;
inline constexpr int kHistogramBins = 10;

// GT in dB (10·log10 GT) and the return loss in dB (−10·log10 |Γout|²) of
// each run at the circuit's frequency and harmonic number.
struct MonteCarloSeries {
  std::vector<double> gtDb;
  std::vector<double> rlDb;
};
MonteCarloSeries MonteCarloRuns(const SweepCircuit& circuit, const ToleranceSettings& tolerances,
                                engine::RandomSource& random, long long runs);

// Mean, sigma (n − 1 in the denominator; 0 for a single run or when every
// run gave the same value), extremes and a ten-bin histogram in percent of
// the runs. Bin k holds the values with ⌈(x − min)/d⌉ − 1 = k (clamped to
// 0..9), d = (max − min)/10; with d = 0 every value is in the first bin.
struct SeriesStatistics {
  long long runs = 0;
  double mean = 0, sigma = 0, maximum = 0, minimum = 0, span = 0;
  std::array<double, kHistogramBins> binCentre{};
  std::array<double, kHistogramBins> binPercent{};
};
SeriesStatistics Summarise(const std::vector<double>& values);

struct StatisticsResult {
  SeriesStatistics gt, rl;
};
StatisticsResult MonteCarloStatistics(const SweepCircuit& circuit, const ToleranceSettings& tolerances,
                                      engine::RandomSource& random, long long runs = kStatisticsRuns);

// The x axis of a histogram graph: limits and tick step, dB. The limits are
// rounded outward from the extremes and span at least minimum span, so an
// axis never collapses, and the tick is positive and finite.
struct HistogramAxis {
  double min = 0, max = 0, tick = 0;
};
// GT: whole dB around the extremes, at least 2 dB wide, tick Round125(span/20).
HistogramAxis GainHistogramAxis(const SeriesStatistics& gt);
// RL: multiples of 2.5 dB at least 1 dB beyond the extremes, tick Round125(span/30).
HistogramAxis ReturnLossHistogramAxis(const SeriesStatistics& rl);

}  // namespace gammaplot
