#include "coilset/core/transformers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace coilset {
namespace {

TEST(Transformers, CrossSectionAndEfficiencyOfATenWattTransformer) {
  // 10^0.6 = 3.981072 (tables): q = 2.388643 cm²; η = 0.99·(1 − 1/2.672050).
  EXPECT_NEAR(CrossSection(10), 2.388643, 1e-6);
  EXPECT_NEAR(TypicalEfficiency(2.388643), 0.619498, 1e-6);
}

// L1 = L2 = 1 µH, k = 0.5, by hand: M = 0.5 µH, σ = 0.75.
TEST(Transformers, StrayFlux) {
  const StrayFlux s = StrayFluxOf(1e-6, 1e-6, 0.5);
  EXPECT_NEAR(s.sigma, 0.75, 1e-15);
  EXPECT_NEAR(s.m, 0.5e-6, 1e-20);
  EXPECT_NEAR(s.ls1, 0.75e-6, 1e-20);
  EXPECT_NEAR(s.ls2, 0.75e-6, 1e-20);
  EXPECT_NEAR(s.idealRatio, 1, 1e-15);
  EXPECT_NEAR(s.seriesL1, 0.5e-6, 1e-20);

  // 1 µH and 4 µH: the ideal ratio is √4 = 2; M = 1 µH, M/L1 = 1, M/L2 = 0.25.
  const StrayFlux t = StrayFluxOf(1e-6, 4e-6, 0.5);
  EXPECT_NEAR(t.idealRatio, 2, 1e-15);
  EXPECT_NEAR(t.openVoltageRatio, 1, 1e-12);
  EXPECT_NEAR(t.shortCurrentRatio, 0.25, 1e-12);
  EXPECT_NEAR(t.seriesL2, 3e-6, 1e-18);
}

TEST(Transformers, FourWindingsInTwoPairs) {
  // All 1 µH, all couplings 0.5: LA = LB = 1 + 1 + 2·0.5 = 3 µH, MAB = 4·0.5 =
  // 2 µH, kAB = 2/3.
  const FourWindings w = FourWindingsOf({1e-6, 1e-6, 1e-6, 1e-6}, {0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
  EXPECT_NEAR(w.la, 3e-6, 1e-18);
  EXPECT_NEAR(w.lb, 3e-6, 1e-18);
  EXPECT_NEAR(w.mab, 2e-6, 1e-18);
  EXPECT_NEAR(w.kab, 2.0 / 3, 1e-12);

  // Distinct windings 1, 4, 9, 16 µH: √(Lii·Ljj) = 2, 3, 4, 6, 8, 12 µH.
  const FourWindings d = FourWindingsOf({1e-6, 4e-6, 9e-6, 16e-6}, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6});
  const double m[] = {0.2e-6, 0.6e-6, 1.2e-6, 2.4e-6, 4e-6, 7.2e-6};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(d.m[i], m[i], 1e-18) << i;
  EXPECT_NEAR(d.la, 5.4e-6, 1e-18);
  EXPECT_NEAR(d.lb, 39.4e-6, 1e-18);
  EXPECT_NEAR(d.mab, (0.6 + 1.2 + 2.4 + 4) * 1e-6, 1e-18);
}

TEST(Transformers, AutoTransformer) {
  // L1 = L2 = 1 µH, k = 0.5: Lpri = 3 µH, Lsec = 1.5·1.5/3 − 0.5 = 0.25 µH,
  // keff = √0.75.
  const AutoTransformer a = AutoTransformerOf(1e-6, 1e-6, 0.5);
  EXPECT_NEAR(a.lpri, 3e-6, 1e-18);
  EXPECT_NEAR(a.lsec, 0.25e-6, 1e-18);
  EXPECT_NEAR(a.keff, std::sqrt(0.75), 1e-12);
  EXPECT_NEAR(a.tapL1, 1.5e-6, 1e-18);
}

TEST(Transformers, AutoTransformerWithoutEffectiveCouplingIsZeroNotNaN) {
  // k < 0 and L1 = L2/k²: the exact effective coupling is 0.
  for (double k : {-0.5, -0.3, -0.7, -0.9}) {
    const AutoTransformer a = AutoTransformerOf(1e-6 / (k * k), 1e-6, k);
    EXPECT_FALSE(std::isnan(a.keff)) << k;
    EXPECT_NEAR(a.keff, 0, 1e-7) << k;
  }
}

TEST(Transformers, CenterTap) {
  // LA = LB = 1 µH, k12 = 0.5, kAB = 0.9: halves 1/3 µH, couplings 0.675.
  const CenterTap c = CenterTapOf(1e-6, 1e-6, 0.9, 0.5);
  EXPECT_NEAR(c.halfA, 1e-6 / 3, 1e-20);
  EXPECT_NEAR(c.halfB, 1e-6 / 3, 1e-20);
  EXPECT_NEAR(c.cross, 0.675, 1e-12);
  // Halves that rebuild the whole winding: L1 + L2 + 2·k12·L1 = LA.
  const CenterTap d = CenterTapOf(4e-6, 1e-6, 0.9, 0.2);
  EXPECT_NEAR(d.halfA * (2 + 2 * 0.2), 4e-6, 1e-18);
}

}  // namespace
}  // namespace coilset
