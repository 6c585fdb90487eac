/*
 * Evaluates a design over frequency. SampleFrequencies builds a linear or logarithmic grid.
 * TransferDb and PhaseDeg evaluate single points from the network response, the curve functions
 * map them over a grid, and ResponseTableLines prints GT, V and phase per frequency.
 * ScatteredDesign returns a copy whose L, C and line impedance are randomised within tolerances.
 */
#include "tunenet/core/frequencyresponse.h"

#include <algorithm>
#include <cmath>

#include "engine/complex.h"
#include "engine/valuetext.h"
#include "tunenet/core/response.h"

namespace tunenet {

std::vector<double> SampleFrequencies(double xmin, double xmax, int intervals, bool logarithmic) {
  // Fewer than one interval is treated as one, so the grid always has at least the two end points.
  const int n = std::max(intervals, 1);
  std::vector<double> f(static_cast<std::size_t>(n) + 1);
  // Logarithmic spacing needs both limits positive; otherwise the grid falls back to linear.
  // Example: 1 MHz to 100 MHz with n = 2 gives 1, 10 and 100 MHz.
  if (logarithmic && xmin > 0 && xmax > 0) {
    const double q = std::log(xmax / xmin) / n;
    for (int i = 0; i <= n; ++i) f[static_cast<std::size_t>(i)] = xmin * std::exp(q * i);
  } else {
    // Each point from its index, so the steps do not pile up rounding.
    const double s = (xmax - xmin) / n;
    for (int i = 0; i <= n; ++i) f[static_cast<std::size_t>(i)] = xmin + i * s;
  }
  // The ends are set exactly, because the exp or sum can round slightly past xmax.
  f.front() = xmin;
  f.back() = xmax;
  return f;
}

double TransferDb(const MatchDesign& d, double f, TransferQuantity q) {
  const double v = GainDb(d, f);
  // GT is V less 20·log10 of the target ratio. Example: R1 = 50 Ω and R2 = 200 Ω subtract about
  // 6.02 dB.
  return q == TransferQuantity::GT ? v - 20 * std::log10(TargetV(d)) : v;
}

std::vector<double> TransferCurveDb(const MatchDesign& d, const std::vector<double>& f, TransferQuantity q) {
  std::vector<double> y;
  y.reserve(f.size());
  for (const double x : f) y.push_back(TransferDb(d, x, q));
  return y;
}

double PhaseDeg(const MatchDesign& d, double f) {
  const Cplx v = NetworkResponse(d, f);
  return engine::CPhase(engine::CMake(v.real(), v.imag()));
}

std::vector<double> PhaseCurveDeg(const MatchDesign& d, const std::vector<double>& f) {
  std::vector<double> y;
  y.reserve(f.size());
  for (const double x : f) y.push_back(PhaseDeg(d, x));
  return y;
}

std::vector<std::string> ResponseTableLines(const MatchDesign& d, double xmin, double xmax, bool logarithmic) {
  using engine::EngFormatAligned;
  using engine::FieldFormat;
  std::vector<std::string> lines;
  lines.push_back("Calculated by tunenet : f/Hz GT/dB V/dB Phi(Vu)/\xC2\xB0");
  // kTableIntervals intervals give kTableIntervals + 1 rows after the header.
  for (const double f : SampleFrequencies(xmin, xmax, kTableIntervals, logarithmic)) {
    lines.push_back(EngFormatAligned(7, 3, f) + " " + FieldFormat(7, 3, TransferDb(d, f, TransferQuantity::GT)) + " " +
                    FieldFormat(7, 3, TransferDb(d, f, TransferQuantity::V)) + " " + FieldFormat(7, 4, PhaseDeg(d, f)));
  }
  return lines;
}

MatchDesign ScatteredDesign(const MatchDesign& d, const MatchTolerances& tolerances, engine::RandomSource& random) {
  MatchDesign s = d;
  auto scatter = [&random](double& value, double tolerance) {
    // A negative tolerance becomes zero, and one above the dialog's upper limit is cut to that
    // limit.
    const double t = engine::Clamp(tolerance, {0, kToleranceRange.hi});
    // The result never drops below half the nominal: a 1 µH inductor stays at 0.5 µH or more.
    value = std::max(engine::UniformTol(t, value, random), 0.5 * value);
  };
  // Zero leaves the nominal values; the dialog asks for 0.1 % at least.
  for (double* L : {&s.L1, &s.L2, &s.L3, &s.L4}) scatter(*L, tolerances.inductance);
  for (double* C : {&s.C1, &s.C2, &s.C3, &s.C4}) scatter(*C, tolerances.capacitance);
  // Only ZL is scattered among the impedances; R1, R2 and the pad resistors keep their nominal
  // values.
  scatter(s.ZL, tolerances.impedance);
  return s;
}

}  // namespace tunenet
