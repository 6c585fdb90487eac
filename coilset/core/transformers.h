// Transformer and coupled-inductor relations as plain functions of
// inductances in henry and dimensionless coupling coefficients.
#pragma once

#include <array>

namespace coilset {

// Minimum iron cross section (cm²) of a line transformer for power p (W),
// q = 0.6·P^0.6, and its typical full-load efficiency (0 ... 1),
// η = 0.99·(1 − 1/(0.7·q + 1)); rules of thumb for small mains transformers.
double CrossSection(double p);
double TypicalEfficiency(double crossSection);

// Two windings with coupling k (T equivalent circuit).
struct StrayFlux {
  double sigma = 0;         // stray factor 1 − k²
  double m = 0;             // mutual inductance k·√(L1·L2)
  double ls1 = 0, ls2 = 0;  // short-circuit inductances σ·L1, σ·L2
  double openVoltageRatio = 0;    // V2/V1 with I2 = 0: M/L1
  double shortCurrentRatio = 0;   // I2/I1 with V2 = 0: M/L2
  double idealRatio = 0;          // √(L2/L1)
  double seriesL1 = 0, seriesL2 = 0;  // the T's series branches L1 − M, L2 − M
};
StrayFlux StrayFluxOf(double l1, double l2, double k);

// Four windings, 1 and 2 in series as side A, 3 and 4 as side B (aiding).
// couplings: k12, k13, k14, k23, k24, k34.
struct FourWindings {
  double la = 0, lb = 0;  // henry
  double mab = 0;         // henry
  double kab = 0;         // MAB/√(LA·LB); outside ±1 for unphysical input
  std::array<double, 6> m{};  // M12, M13, M14, M23, M24, M34
};
FourWindings FourWindingsOf(const std::array<double, 4>& l, const std::array<double, 6>& couplings);

// Auto transformer: L1 and L2 in series aiding, tapped between them.
struct AutoTransformer {
  double sigma = 0;  // 1 − k²
  double m = 0;      // k·√(L1·L2)
  double lsec = 0;   // output inductance with the input short-circuited
  double lpri = 0;   // input inductance L1 + L2 + 2M with the output open
  double keff = 0;   // coupling of the equivalent two-winding transformer
  double tapL1 = 0, tapL2 = 0;  // L1 + M, L2 + M of the circuit picture
};
AutoTransformer AutoTransformerOf(double l1, double l2, double k);

// Centre-tapped windings: each whole winding (la, lb) is two equal halves
// coupled with k12 (= k34), and the halves of the two sides are all coupled
// alike.
struct CenterTap {
  double halfA = 0;  // L1 = L2
  double halfB = 0;  // L3 = L4
  double cross = 0;  // k13 = k14 = k23 = k24
};
CenterTap CenterTapOf(double la, double lb, double kab, double k12);

}  // namespace coilset
