/*
 * Implements the network identities with Reciprocal as the one guarded division. It turns
 * near-zero divisors into ±kHuge, and the sums, star-delta, Norton and Kuroda formulas build on
 * it, so a zero element gives a large finite value instead of infinity. Coupled inductors and
 * resistor sums return empty optionals where no result exists. ScaleFilter divides without that
 * guard.
 */
#include "rcombo/core/networks.h"

#include <algorithm>
#include <cmath>

#include "engine/numeric.h"

namespace rcombo {

double Reciprocal(double x) {
  // Zero counts as positive: Reciprocal(0) is +1e18, Reciprocal(-1e-20) is -1e18.
  if (std::fabs(x) <= kTiny) return x < 0 ? -kHuge : kHuge;
  return 1.0 / x;
}

double ReciprocalSum(double a, double b) {
  const double s = Reciprocal(a) + Reciprocal(b);
  // Example: a = 100, b = -100 gives s = 0.01 - 0.01 = 0, so the result is kHuge instead of a
  // division by zero.
  if (std::fabs(s) <= kTiny) return kHuge;
  return 1.0 / s;
}

double ReciprocalDifference(double a, double b) {
  const double s = Reciprocal(a) - Reciprocal(b);
  // For a == b the difference is 0: no finite element combined with b gives b again, so the result
  // is kHuge.
  if (std::fabs(s) <= kTiny) return kHuge;
  return 1.0 / s;
}

std::optional<double> CoupledSeries(double l1, double l2, double k) {
  // k = 0 is tested before the sign check, so zero or negative values still add plainly.
  if (k == 0) return l1 + l2;
  if (!(l1 > 0 && l2 > 0)) return std::nullopt;
  return l1 + l2 + 2 * k * std::sqrt(l1 * l2);
}

std::optional<double> CoupledParallel(double l1, double l2, double k) {
  if (k == 0) return ReciprocalSum(l1, l2);
  if (!(l1 > 0 && l2 > 0)) return std::nullopt;
  // (√L1 − √L2)² + 2(1 − k)√(L1·L2): positive for |k| < 1, the guard only
  // catches a coupling of exactly 1.
  const double denominator = l1 + l2 - 2 * k * std::sqrt(l1 * l2);
  // The guard is relative to the larger inductance, so it also works at microhenry scale. Example:
  // L1 = L2 = 1 µH with k = 1 gives a denominator of 0, so the result is kHuge.
  if (std::fabs(denominator) <= kTiny * std::max(l1, l2)) return kHuge;
  return l1 * l2 * (1 - k * k) / denominator;
}

namespace {

Triple Invert(const Triple& t) { return {Reciprocal(t[0]), Reciprocal(t[1]), Reciprocal(t[2])}; }

}  // namespace

Triple StarToDelta(const Triple& star, bool reciprocal) {
  const Triple s = reciprocal ? Invert(star) : star;
  // g is the sum of the pairwise products, and delta element i is g / s_i. Three 1000 ohm star
  // elements give g = 3e6, so each delta element is 3000, the state's defaults.
  const double g = s[0] * s[1] + s[1] * s[2] + s[2] * s[0];
  const Triple d = {g * Reciprocal(s[0]), g * Reciprocal(s[1]), g * Reciprocal(s[2])};
  return reciprocal ? Invert(d) : d;
}

Triple DeltaToStar(const Triple& delta, bool reciprocal) {
  const Triple d = reciprocal ? Invert(delta) : delta;
  const double inverseSum = Reciprocal(d[0] + d[1] + d[2]);
  // Star element i is the product of the other two delta elements over their sum. 3000 each gives
  // 9e6 / 9000 = 1000.
  const Triple s = {d[1] * d[2] * inverseSum, d[0] * d[2] * inverseSum, d[0] * d[1] * inverseSum};
  return reciprocal ? Invert(s) : s;
}

NortonResult Norton(double ca, double cb, double l) {
  // n = Cb/Ca + 1. The defaults of 1 nF each give n = 2, C1 = C2 = 0.5 nF and kL = 4 µH.
  const double n = cb * Reciprocal(ca) + 1;
  return {ca * Reciprocal(n), cb * Reciprocal(n), n * n * l};
}

KurodaPair KurodaPrimedFrom(double zo, double z1) {
  // Zo' = Zo·Z1/(Zo+Z1) and Z1' = Zo²/(Zo+Z1). 100 and 100 give 50 and 50, and
  // KurodaUnprimedFrom(50, 50) gives 100 and 100 back.
  return {zo * Reciprocal(zo * Reciprocal(z1) + 1), zo * zo * Reciprocal(zo + z1)};
}

KurodaPair KurodaUnprimedFrom(double zoPrime, double z1Prime) {
  return {zoPrime + z1Prime, zoPrime * (zoPrime + z1Prime) * Reciprocal(z1Prime)};
}

ResistorSums SumResistors(std::span<const double> r) {
  ResistorSums sums;
  for (double ri : r) {
    sums.seriesR += ri;
    // A zero resistor still adds nothing to the series sum, but it is skipped in the parallel
    // conductance.
    if (ri != 0) sums.parallelG += Reciprocal(ri);
  }
  if (sums.seriesR != 0) sums.seriesG = 1.0 / sums.seriesR;
  if (sums.parallelG != 0) sums.parallelR = 1.0 / sums.parallelG;
  // A non-finite reciprocal is dropped, so the field stays empty instead of showing infinity.
  if (sums.seriesG && !std::isfinite(*sums.seriesG)) sums.seriesG.reset();
  if (sums.parallelR && !std::isfinite(*sums.parallelR)) sums.parallelR.reset();
  return sums;
}

FilterElements ScaleFilter(double c, double l, double r, double f, double q) {
  const double w0 = 2 * engine::kPi * f;
  const double w0Squared = w0 * w0;
  const double b = w0 / q;  // bandwidth in rad/s
  FilterElements e;
  e.lowPassL = l * r / w0;
  e.lowPassC = c / (r * w0);
  e.highPassL = r / (w0 * c);
  e.highPassC = 1 / (w0 * r * l);
  e.bandPassLs = r * l / b;
  e.bandPassCs = b / (w0Squared * l * r);
  e.bandPassLp = b * r / (w0Squared * c);
  e.bandPassCp = c / (b * r);
  e.bandStopLs = r / (c * b);
  e.bandStopCs = b * c / (w0Squared * r);
  e.bandStopLp = l * r * b / w0Squared;
  e.bandStopCp = 1 / (b * l * r);
  return e;
}

}  // namespace rcombo
