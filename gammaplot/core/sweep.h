// The ladder over frequency: the gain window's GT(f) and RL(f) curves, its
// table file, and the frequency points of the sweep drawn into the Smith
// chart. Every point evaluates a copy of the settings, so the caller's
// frequency and harmonic number are never touched. S-parameter blocks are
// used as they are loaded: call LoadBlockTables once before a sweep.
#pragma once

#include <string>
#include <vector>

#include "circuit/ladder.h"

namespace gammaplot {

// What one frequency point is evaluated with: the ladder and settings, and
// the sources of the generator impedance (GeneratorImpedance).
struct SweepCircuit {
  const circuit::Ladder* ladder = nullptr;
  circuit::LadderSettings settings;
  engine::Complex firstTabImpedance;
  const circuit::GeneratorFile* generatorFile = nullptr;  // none: no generator file loaded
  // A Monte-Carlo run scales the real and imaginary part of the generator
  // impedance by these factors at every frequency.
  double generatorReFactor = 1, generatorImFactor = 1;
};

// The generator impedance of the circuit at the frequency and harmonic number
// of `settings`, with the run's factors applied.
engine::Complex SweepGenerator(const SweepCircuit& circuit, const circuit::LadderSettings& settings);

// The ladder at frequency f with the harmonic number 1 (the sweeps show the
// response at the frequency itself): the cascade, without the stability and
// gain figures, which no sweep shows.
circuit::LadderResult EvaluateAtFrequency(const SweepCircuit& circuit, double f);

// The frequency points of the gain window: intervals + 1 points. Logarithmic
// axis: xmin to xmax in equal ratios (a lower limit of 0 or below starts at
// 1e-3·xmax). Linear axis: from one step above xmin, so a sweep from 0 Hz
// never evaluates at 0.
std::vector<double> GainSweepFrequencies(double xmin, double xmax, int intervals, bool logarithmic);

// GT and RL in dB at the given frequencies: 10·log10 GT and 20·log10 |Γout|
// (negative for a matched output); a curve that is not asked for stays empty.
struct GainCurves {
  std::vector<double> f;     // Hz
  std::vector<double> gtDb;
  std::vector<double> rlDb;
};
GainCurves SweepGainReturnLoss(const SweepCircuit& circuit, const std::vector<double>& frequencies, bool showGT,
                               bool showRL);

// The lines of the gain window's table file ("Save as Table"): the header,
// then one line per frequency from Round125(0.01·f) in steps of
// Round125(fs/3) up to CeilOneDigit(2·f), f the settings' frequency.
std::vector<std::string> GainTableLines(const SweepCircuit& circuit);

// The Smith chart sweep's limits for the ladder frequency f:
// FloorOneDigit(0.9·f) and CeilOneDigit(1.1·f), the lower one kept above 0.
struct SweepLimits {
  double fmin = 0;  // Hz
  double fmax = 0;  // Hz
};
SweepLimits SmithSweepLimits(double f);
// The "Frequency Limits" dialog's two entries, each inside 1 Hz to 1 THz, in
// increasing order whichever order they were typed in.
SweepLimits OrderedSweepLimits(double a, double b);
// "Frequency sweep from " fmin "Hz to " fmax "Hz".
std::string SmithSweepHint(const SweepLimits& limits);

// The Smith chart sweep draws this many points per node.
inline constexpr int kSmithSweepPoints = 40;
// fmin·r, fmin·r², ... up to fmax (the last point exactly fmax), r the
// 40th root of fmax/fmin: a fixed count whatever the limits.
std::vector<double> SmithSweepFrequencies(const SweepLimits& limits);

}  // namespace gammaplot
