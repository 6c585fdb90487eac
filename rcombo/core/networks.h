// The network identities of the series/parallel calculator as plain
// functions of element values in SI units (ohm, henry, farad, hertz).
// Nothing here raises or returns NaN: vanishing divisors are bent to the
// 1e18 sentinel, and combinations that do not exist come back empty.
#pragma once

#include <array>
#include <optional>
#include <span>

namespace rcombo {

// Stand-in for the reciprocal of a value too close to zero to divide by.
inline constexpr double kHuge = 1e18;
inline constexpr double kTiny = 1e-18;

// 1/x, or kHuge with the sign of x (zero counts as positive) for |x| <= kTiny.
double Reciprocal(double x);

// 1/(1/a + 1/b): resistors or inductors in parallel, capacitors in series.
// A reciprocal sum of |s| <= kTiny gives kHuge.
double ReciprocalSum(double a, double b);

// 1/(1/a − 1/b): the element that, combined with b, gives a; the same guard.
double ReciprocalDifference(double a, double b);

// Two inductors with coupling coefficient k (series aiding, and parallel
// aiding). For k = 0 these are the plain sums, defined for any sign; a mutual
// inductance k·√(L1·L2) needs both inductances positive, otherwise there is
// no result.
std::optional<double> CoupledSeries(double l1, double l2, double k);
std::optional<double> CoupledParallel(double l1, double l2, double k);

// Star (Y) and delta (Δ) networks: delta element i lies opposite star node i.
// With `reciprocal` set (capacitors) the identities act on 1/C.
using Triple = std::array<double, 3>;
Triple StarToDelta(const Triple& star, bool reciprocal);
Triple DeltaToStar(const Triple& delta, bool reciprocal);

// Norton transformation of a capacitive divider Ca, Cb with an inductance L.
struct NortonResult {
  double c1 = 0;  // farad
  double c2 = 0;  // farad
  double kL = 0;  // henry, the transformed inductance n²·L
};
NortonResult Norton(double ca, double cb, double l);

// Kuroda identity for stubs and unit elements of equal length (ohm).
struct KurodaPair {
  double zo = 0;
  double z1 = 0;
};
KurodaPair KurodaPrimedFrom(double zo, double z1);       // gives Zo', Z1'
KurodaPair KurodaUnprimedFrom(double zoPrime, double z1Prime);  // gives Zo, Z1

// Up to eight resistors in series and in parallel. A conductance or
// resistance that would be infinite is empty.
struct ResistorSums {
  double seriesR = 0;                   // ohm
  std::optional<double> seriesG;        // siemens
  double parallelG = 0;                 // siemens; zero resistors are ignored
  std::optional<double> parallelR;      // ohm
};
ResistorSums SumResistors(std::span<const double> r);

// Filter elements scaled from a normalised low-pass prototype (capacitor c,
// inductor l) to impedance level r (ohm) and frequency f (hertz) with
// quality factor q for the band filters (Zverev, Handbook of Filter
// Synthesis, 1967, frequency transformations).
struct FilterElements {
  double lowPassL = 0, lowPassC = 0;
  double highPassL = 0, highPassC = 0;
  double bandPassLs = 0, bandPassCs = 0, bandPassLp = 0, bandPassCp = 0;
  double bandStopLs = 0, bandStopCs = 0, bandStopLp = 0, bandStopCp = 0;
};
FilterElements ScaleFilter(double c, double l, double r, double f, double q);

}  // namespace rcombo
