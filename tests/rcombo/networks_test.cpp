#include "rcombo/core/networks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace rcombo {
namespace {

TEST(Networks, ReciprocalsOfVanishingValuesStayFinite) {
  EXPECT_EQ(Reciprocal(0.0), kHuge);
  EXPECT_EQ(Reciprocal(-1e-20), -kHuge);
  EXPECT_DOUBLE_EQ(Reciprocal(4.0), 0.25);
  // 1000 Ω against −1000 Ω in parallel: the reciprocal sum vanishes.
  EXPECT_EQ(ReciprocalSum(1000, -1000), kHuge);
  EXPECT_EQ(ReciprocalDifference(1000, 1000), kHuge);
  // A short in parallel shorts the pair.
  EXPECT_NEAR(ReciprocalSum(0.0, 1000), 0.0, 1e-15);
}

// Coupled inductors, series and parallel aiding: Ls = L1 + L2 + 2M,
// Lp = (L1·L2 − M²)/(L1 + L2 − 2M) with M = k·√(L1·L2) (Terman, Radio
// Engineers' Handbook, 1943, sec. 2); worked by hand.
TEST(Networks, CoupledInductorsCombine) {
  struct Case { double l1, l2, k, series, parallel; };
  const Case cases[] = {
      {1e-6, 1e-6, 0.5, 3e-6, 0.75e-6},  {1e-6, 1e-6, 0.0, 2e-6, 0.5e-6},
      {1e-6, 4e-6, 0.5, 7e-6, 1e-6},     {1e-6, 1e-6, -0.5, 1e-6, 0.25e-6},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(*CoupledSeries(c.l1, c.l2, c.k), c.series, 1e-18) << c.l1 << " " << c.l2 << " " << c.k;
    EXPECT_NEAR(*CoupledParallel(c.l1, c.l2, c.k), c.parallel, 1e-18) << c.l1 << " " << c.l2 << " " << c.k;
  }
}

TEST(Networks, CoupledInductorsNeedPositiveValues) {
  EXPECT_FALSE(CoupledSeries(-1e-6, 1e-6, 0.5));
  EXPECT_FALSE(CoupledParallel(-1e-6, -1e-6, 0.5));
  EXPECT_FALSE(CoupledParallel(0.0, 1e-6, 0.5));
  // Without coupling they add like resistors, of any sign.
  EXPECT_NEAR(*CoupledSeries(-1e-6, 3e-6, 0.0), 2e-6, 1e-18);
  EXPECT_EQ(*CoupledParallel(-1e-6, 1e-6, 0.0), kHuge);
}

// Kennelly's star-delta identities, worked by hand for star 1, 2, 3.
TEST(Networks, StarAndDeltaConvertBothWays) {
  const Triple delta = StarToDelta({1, 2, 3}, false);
  EXPECT_DOUBLE_EQ(delta[0], 11);
  EXPECT_DOUBLE_EQ(delta[1], 5.5);
  EXPECT_NEAR(delta[2], 11.0 / 3, 1e-12);
  const Triple star = DeltaToStar(delta, false);
  EXPECT_NEAR(star[0], 1, 1e-12);
  EXPECT_NEAR(star[1], 2, 1e-12);
  EXPECT_NEAR(star[2], 3, 1e-12);
}

// A symmetric star of capacitors C is a delta of C/3 (impedances triple).
TEST(Networks, CapacitorsConvertThroughTheirReciprocals) {
  const Triple delta = StarToDelta({1e-9, 1e-9, 1e-9}, true);
  for (double d : delta) EXPECT_NEAR(d, 1e-9 / 3, 1e-21);
  const Triple star = DeltaToStar(delta, true);
  for (double s : star) EXPECT_NEAR(s, 1e-9, 1e-21);
}

TEST(Networks, NortonTransformationOfACapacitiveDivider) {
  // n = Cb/Ca + 1 = 4: C1 = Ca/4, C2 = Cb/4, n²·L = 16 L.
  const NortonResult r = Norton(1e-9, 3e-9, 1e-6);
  EXPECT_NEAR(r.c1, 0.25e-9, 1e-21);
  EXPECT_NEAR(r.c2, 0.75e-9, 1e-21);
  EXPECT_NEAR(r.kL, 16e-6, 1e-18);
}

TEST(Networks, KurodaIdentityConvertsBothWays) {
  struct Case { double zo, z1, zoPrime, z1Prime; };
  // Zo' = Zo·Z1/(Zo + Z1), Z1' = Zo²/(Zo + Z1), by hand.
  const Case cases[] = {{100, 100, 50, 50}, {100, 50, 100.0 / 3, 200.0 / 3}, {50, 150, 37.5, 12.5}};
  for (const auto& c : cases) {
    const KurodaPair primed = KurodaPrimedFrom(c.zo, c.z1);
    EXPECT_NEAR(primed.zo, c.zoPrime, 1e-12);
    EXPECT_NEAR(primed.z1, c.z1Prime, 1e-12);
    const KurodaPair back = KurodaUnprimedFrom(primed.zo, primed.z1);
    EXPECT_NEAR(back.zo, c.zo, 1e-12);
    EXPECT_NEAR(back.z1, c.z1, 1e-12);
  }
}

TEST(Networks, ResistorSumsLeaveOutZerosAndMarkInfiniteResults) {
  const ResistorSums two = SumResistors(std::vector<double>{1000, 0, 1000, 0});
  EXPECT_DOUBLE_EQ(two.seriesR, 2000);
  EXPECT_DOUBLE_EQ(*two.seriesG, 0.5e-3);
  EXPECT_DOUBLE_EQ(two.parallelG, 2e-3);
  EXPECT_DOUBLE_EQ(*two.parallelR, 500);

  const ResistorSums none = SumResistors(std::vector<double>(8, 0.0));
  EXPECT_EQ(none.seriesR, 0);
  EXPECT_FALSE(none.seriesG);
  EXPECT_EQ(none.parallelG, 0);
  EXPECT_FALSE(none.parallelR);

  // A negative resistor cancelling a positive one in either connection.
  const ResistorSums cancelled = SumResistors(std::vector<double>{1000, -1000});
  EXPECT_FALSE(cancelled.seriesG);
  EXPECT_FALSE(cancelled.parallelR);
}

// Prototype C = 2, L = 0.25 scaled to R = 50 Ω at ω0 = 1000 rad/s, Q = 10
// (B = 100 rad/s); each element worked by hand from the textbook
// low-pass to high-pass, band-pass and band-stop transformations.
TEST(Networks, FilterElementsFromTheLowPassPrototype) {
  const FilterElements e = ScaleFilter(2, 0.25, 50, 1000 / (2 * std::numbers::pi), 10);
  const double rel = 1e-12;
  EXPECT_NEAR(e.lowPassL / 12.5e-3, 1, rel);
  EXPECT_NEAR(e.lowPassC / 40e-6, 1, rel);
  EXPECT_NEAR(e.highPassL / 25e-3, 1, rel);
  EXPECT_NEAR(e.highPassC / 80e-6, 1, rel);
  EXPECT_NEAR(e.bandPassLs / 0.125, 1, rel);
  EXPECT_NEAR(e.bandPassCs / 8e-6, 1, rel);
  EXPECT_NEAR(e.bandPassLp / 2.5e-3, 1, rel);
  EXPECT_NEAR(e.bandPassCp / 400e-6, 1, rel);
  EXPECT_NEAR(e.bandStopLs / 0.25, 1, rel);
  EXPECT_NEAR(e.bandStopCs / 4e-6, 1, rel);
  EXPECT_NEAR(e.bandStopLp / 1.25e-3, 1, rel);
  EXPECT_NEAR(e.bandStopCp / 800e-6, 1, rel);
  // Every band resonator is tuned to the centre frequency.
  for (double lc : {e.bandPassLs * e.bandPassCs, e.bandPassLp * e.bandPassCp, e.bandStopLs * e.bandStopCs,
                    e.bandStopLp * e.bandStopCp}) {
    EXPECT_NEAR(lc * 1e6, 1, rel);
  }
}

}  // namespace
}  // namespace rcombo
