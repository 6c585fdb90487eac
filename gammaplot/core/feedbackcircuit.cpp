/*
 * Evaluates the transistor's two feedback branches with std::complex arithmetic and converts the
 * results to the engine's Complex type. The series Rs-Ls-Cs branch is inverted to an admittance,
 * and the parallel Rp-Lp-Cp branch is inverted to an impedance. FeedbackTable samples both
 * magnitudes at four decades above a base frequency rounded up from f/1000.
 */
#include "gammaplot/core/feedbackcircuit.h"

#include <cmath>
#include <complex>

#include "circuit/entryranges.h"
#include "engine/constants.h"
#include "engine/numeric.h"

namespace gammaplot {

using namespace circuit;

namespace {

using C = std::complex<double>;
using engine::kTwoPi;

Complex ToComplex(C z) { return engine::CMake(z.real(), z.imag()); }

}  // namespace

Complex ShuntFeedbackAdmittance(const TransistorValues& t, double f) {
  // The frequency is clamped to its entry range before it enters both the ωL and 1/(ωC) terms.
  const double w = kTwoPi * engine::Clamp(f, kFrequencyRange);
  const C z = C(t.Rs, w * t.Ls - 1 / (w * t.Cs));
  return ToComplex(1.0 / z);
}

Complex SeriesFeedbackImpedance(const TransistorValues& t, double f) {
  const double w = kTwoPi * engine::Clamp(f, kFrequencyRange);
  const C y = C(1 / t.Rp, w * t.Cp - 1 / (w * t.Lp));
  return ToComplex(1.0 / y);
}

std::array<FeedbackPoint, 4> FeedbackTable(const TransistorValues& t, double f) {
  // For example, f = 2.5 MHz gives f/1000 = 2500, rounded up to 3000, so the table points are 30
  // kHz, 300 kHz, 3 MHz and 30 MHz.
  const double r = engine::CeilOneDigit(f / 1000);
  std::array<FeedbackPoint, 4> points{};
  for (int i = 1; i <= 4; ++i) {
    FeedbackPoint& p = points[static_cast<std::size_t>(i - 1)];
    p.f = r * std::pow(10.0, i);
    p.admittance = engine::CMag(ShuntFeedbackAdmittance(t, p.f));
    p.impedance = engine::CMag(SeriesFeedbackImpedance(t, p.f));
  }
  return points;
}

}  // namespace gammaplot
