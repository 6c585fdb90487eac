/*
 * Evaluates the header's relations as stateless functions: each one fills a fresh result struct
 * from its arguments and returns it by value.
 */
#include "coilset/core/transformers.h"

#include <algorithm>
#include <cmath>

#include "engine/numeric.h"

namespace coilset {

double CrossSection(double p) { return 0.6 * engine::Power(p, 0.6); }

double TypicalEfficiency(double crossSection) { return 0.99 * (1 - 1 / (0.7 * crossSection + 1)); }

StrayFlux StrayFluxOf(double l1, double l2, double k) {
  StrayFlux s;
  s.sigma = 1 - k * k;
  s.m = k * std::sqrt(l1 * l2);
  s.ls1 = s.sigma * l1;
  s.ls2 = s.sigma * l2;
  s.openVoltageRatio = s.m / l1;
  s.shortCurrentRatio = s.m / l2;
  s.idealRatio = std::sqrt(l2 / l1);
  s.seriesL1 = l1 - s.m;
  s.seriesL2 = l2 - s.m;
  return s;
}

FourWindings FourWindingsOf(const std::array<double, 4>& l, const std::array<double, 6>& couplings) {
  // Winding pairs in the order of the couplings.
  constexpr std::array<std::array<int, 2>, 6> kPairs = {{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}};
  FourWindings w;
  for (std::size_t i = 0; i < kPairs.size(); ++i) {
    w.m[i] = couplings[i] * std::sqrt(l[kPairs[i][0]] * l[kPairs[i][1]]);
  }
  w.la = l[0] + l[1] + 2 * w.m[0];
  w.lb = l[2] + l[3] + 2 * w.m[5];
  // Sums the four mutuals between a side-A winding (1, 2) and a side-B winding (3, 4): M13 + M23 +
  // M14 + M24. With every L = 1 µH and every k = 0.5, LA = LB = 3 µH, MAB = 2 µH and kAB = 2/3.
  w.mab = w.m[1] + w.m[3] + w.m[2] + w.m[4];
  w.kab = w.mab / std::sqrt(w.la * w.lb);
  return w;
}

AutoTransformer AutoTransformerOf(double l1, double l2, double k) {
  AutoTransformer a;
  a.sigma = 1 - k * k;
  a.m = k * std::sqrt(l1 * l2);
  a.lpri = l1 + l2 + 2 * a.m;
  // With L1 = L2 = 1 µH and k = 0.5: M = 0.5 µH, Lpri = 3 µH and Lsec = 1.5·1.5/3 − 0.5 = 0.25 µH,
  // so keff = √0.75 ≈ 0.866.
  a.lsec = (l1 + a.m) * (a.m + l2) / a.lpri - a.m;
  // Exactly (√L2 + k√L1)²/Lpri, never negative; rounding can push the
  // difference a hair below zero when L1 = L2/k² with k < 0.
  a.keff = std::sqrt(std::max(0.0, 1 - a.lsec / l2));
  a.tapL1 = l1 + a.m;
  a.tapL2 = l2 + a.m;
  return a;
}

CenterTap CenterTapOf(double la, double lb, double kab, double k12) {
  CenterTap c;
  // Two equal halves h with coupling k12 give L = 2h(1 + k12), so h = L/(2(1 + k12)). For example,
  // 1 µH with k12 = 0.5 gives 1/3 µH.
  c.halfA = la * 0.5 / (k12 + 1);
  c.halfB = lb * 0.5 / (k12 + 1);
  // The whole mutual kAB·√(LA·LB) is split into four equal half-to-half mutuals. With the defaults
  // (0.9, 1 µH) each is 0.225 µH, and 0.225/(1/3) = 0.675.
  c.cross = std::sqrt(la * lb) * kab * 0.25 / std::sqrt(c.halfA * c.halfB);
  return c;
}

}  // namespace coilset
