/*
 * Evaluates the ladder over frequency for the gain window's curves and table, and lays out the
 * Smith chart sweep points. SweepEvaluator prepares the ladder once. It then evaluates copies of
 * the settings with the frequency replaced and harmonic number 1, taking the generator impedance
 * at each point from SweepGenerator. The sweep functions build frequency lists and turn each
 * result into dB, VSWR or impedance text.
 */
#include "gammaplot/core/sweep.h"

#include <algorithm>
#include <cmath>

#include "circuit/entryranges.h"
#include "circuit/laddercascade.h"
#include "engine/complex.h"
#include "engine/numeric.h"
#include "engine/valuetext.h"

namespace gammaplot {

using namespace circuit;

namespace {

using namespace engine;

// A gain or reflection of exactly zero would give an infinite level; −300 dB
// is far below anything a graph or a table shows.
constexpr double kLevelFloor = 1e-30;  // power ratio

// A ratio of 0.5 gives about −3.01 dB, and any ratio at or below 1e-30 gives −300 dB.
double PowerDb(double ratio) { return 10 * std::log10(std::max(ratio, kLevelFloor)); }

// The table never runs away, whatever the rounding of its limits does.
constexpr int kMaxTableLines = 100000;

}  // namespace

namespace {

// The ladder prepared once for a whole sweep.
class SweepEvaluator {
 public:
  explicit SweepEvaluator(const SweepCircuit& circuit)
      : circuit_(circuit), prepared_(PrepareLadder(circuit.ladder ? *circuit.ladder : Ladder{}, circuit.settings)) {
    // The prepared copy also carries harmonic number 1, matching the settings that At passes.
    prepared_.settings.n = 1;
  }

  LadderResult At(double f) const {
    LadderSettings settings = circuit_.settings;
    settings.f = f;
    settings.n = 1;
    const Complex zg = SweepGenerator(circuit_, settings);
    return EvaluatePrepared(prepared_, f, zg, LadderDetail::CascadeOnly);
  }

 private:
  // Held by reference: the SweepCircuit, and the ladder and generator file it points to, must
  // outlive the evaluator.
  const SweepCircuit& circuit_;
  PreparedLadder prepared_;
};

}  // namespace

Complex SweepGenerator(const SweepCircuit& circuit, const LadderSettings& settings) {
  static const GeneratorFile kNoGeneratorFile;
  const Complex zg = GeneratorImpedance(settings, circuit.firstTabImpedance,
                                        circuit.generatorFile ? *circuit.generatorFile : kNoGeneratorFile);
  // Outside a Monte-Carlo run both factors are 1, and the impedance passes through as computed.
  if (circuit.generatorReFactor == 1 && circuit.generatorImFactor == 1) return zg;
  return CMake(CRe(zg) * circuit.generatorReFactor, CIm(zg) * circuit.generatorImFactor);
}

// Prepares the ladder anew on every call, whereas SweepGainReturnLoss prepares it once for all its
// points.
LadderResult EvaluateAtFrequency(const SweepCircuit& circuit, double f) { return SweepEvaluator(circuit).At(f); }

std::vector<double> GainSweepFrequencies(double xmin, double xmax, int intervals, bool logarithmic) {
  // Fewer than one interval counts as one, giving two points.
  const int points = std::max(intervals, 1);
  std::vector<double> f(static_cast<std::size_t>(points) + 1);
  if (logarithmic) {
    if (!(xmin > 0)) xmin = 1e-3 * xmax;
    const double span = std::log(xmax / xmin);
    for (int i = 0; i <= points; ++i) f[static_cast<std::size_t>(i)] = xmin * std::exp(span * i / points);
    f.front() = xmin;
    // The ends are set exactly, so exp rounding cannot move them: 1 to 100 Hz in two intervals
    // gives 1, 10 and 100.
    f.back() = xmax;
  } else {
    const double step = (xmax - xmin) / points;
    for (int i = 0; i <= points; ++i) f[static_cast<std::size_t>(i)] = xmin + (i + 1) * step;
  }
  return f;
}

GainCurves SweepGainReturnLoss(const SweepCircuit& circuit, const std::vector<double>& frequencies, bool showGT,
                               bool showRL) {
  GainCurves curves;
  curves.f = frequencies;
  if (showGT) curves.gtDb.reserve(frequencies.size());
  if (showRL) curves.rlDb.reserve(frequencies.size());
  const SweepEvaluator evaluator(circuit);
  for (const double f : frequencies) {
    const LadderResult r = evaluator.At(f);
    if (showGT) curves.gtDb.push_back(PowerDb(r.GT));
    // |Γout|² through PowerDb gives 20·log10|Γout|.
    if (showRL) curves.rlDb.push_back(PowerDb(CMag2(r.gammaOut)));
  }
  return curves;
}

std::vector<std::string> GainTableLines(const SweepCircuit& circuit) {
  const LadderSettings settings = ClampedSettings(circuit.settings);
  std::vector<std::string> lines;
  lines.push_back("Calculated by gammaplot : f/Hz GT/dB RL/dB |r| VSWR |Z|/Ohms Phi(Z)/\xC2\xB0 Zo=" +
                  EngFormat(2, settings.Zo) + "Ohms");
  const double start = Round125(0.01 * settings.f);
  const double step = Round125(start / 3);
  const double stop = CeilOneDigit(2 * settings.f);
  // A non-positive or NaN start or step leaves only the header.
  if (!(start > 0) || !(step > 0)) return lines;
  const SweepEvaluator evaluator(circuit);
  // Each frequency from its index, so the steps do not pile up rounding.
  for (int i = 0; i < kMaxTableLines; ++i) {
    const double f = start + i * step;
    if (f > stop * (1 + 1e-12)) break;
    const LadderResult r = evaluator.At(f);
    // The table reports the last impedance entry, the one at index count.
    const Complex zout = r.Z[static_cast<std::size_t>(r.count)];
    const double gamma = CMag(r.gammaOut);
    // VSWR is capped at 1e12 when |Γ| is within 1e-12 of 1. For example, |Γ| = 0.5 gives 3.
    const double vswr = std::fabs(1 - gamma) <= 1e-12 ? 1e12 : (1 + gamma) / (1 - gamma);
    const double angle = std::atan2(CIm(zout), CRe(zout)) * kDegPerRad;
    // RL is written from |Γ|², the same 20·log10|Γ| as the curve.
    lines.push_back(EngFormatAligned(7, 3, f) + " " + FieldFormat(7, 3, PowerDb(r.GT)) + " " +
                    FieldFormat(7, 3, PowerDb(gamma * gamma)) + " " + FieldFormat(7, 4, gamma) + " " +
                    FieldFormat(8, 3, vswr) + " " + ExpFormatAligned(7, 3, CMag(zout)) + " " +
                    FieldFormat(6, 2, angle));
  }
  return lines;
}

SweepLimits SmithSweepLimits(double f) {
  SweepLimits limits{FloorOneDigit(0.9 * f), CeilOneDigit(1.1 * f)};
  // FloorOneDigit gives 0 for a mantissa just above 1 (0.9·1.1112 GHz): the
  // one-digit floor there is the power of ten itself.
  if (!(limits.fmin > 0) && 0.9 * f > 0) limits.fmin = std::pow(10.0, std::floor(std::log10(0.9 * f)));
  return limits;
}

SweepLimits OrderedSweepLimits(double a, double b) {
  constexpr engine::Range kDialogRange{1, 1e12};
  a = engine::Clamp(a, kDialogRange);
  b = engine::Clamp(b, kDialogRange);
  // Entries 5e9 and 0 give 1 Hz to 5 GHz.
  return {std::min(a, b), std::max(a, b)};
}

std::string SmithSweepHint(const SweepLimits& limits) {
  return "Frequency sweep from " + EngFormat(2, limits.fmin) + "Hz to " + EngFormat(2, limits.fmax) + "Hz";
}

std::vector<double> SmithSweepFrequencies(const SweepLimits& limits) {
  std::vector<double> f(kSmithSweepPoints);
  // A non-positive fmin becomes 1 Hz. A non-positive fmax collapses the sweep onto fmin, giving 40
  // equal points.
  const double fmin = limits.fmin > 0 ? limits.fmin : 1;
  const double fmax = limits.fmax > 0 ? limits.fmax : fmin;
  const double span = std::log(fmax / fmin);
  // Indices start at 1, so the first point is already one ratio above fmin.
  for (int i = 1; i <= kSmithSweepPoints; ++i) {
    f[static_cast<std::size_t>(i - 1)] = fmin * std::exp(span * i / kSmithSweepPoints);
  }
  f.back() = fmax;
  return f;
}

}  // namespace gammaplot
