#include "gammaplot/core/feedbackcircuit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gammaplot {

using namespace circuit;
namespace {

TEST(FeedbackCircuit, BranchesAtResonanceAndTableFrequencies) {
  TransistorValues t;
  // Series branch 10 Ω + 1 µH + 1 nF resonates at 1/(2π√(1e-15)) = 5.0329 MHz,
  // where only the 10 Ω remain: |Y| = 0.1 S.
  t.Rs = 10, t.Ls = 1e-6, t.Cs = 1e-9;
  // Parallel branch 100 Ω ∥ 1 µH ∥ 1 nF: at the same resonance |Z| = 100 Ω.
  t.Rp = 100, t.Lp = 1e-6, t.Cp = 1e-9;
  const double f0 = 1 / (2 * M_PI * std::sqrt(1e-15));
  EXPECT_NEAR(engine::CMag(ShuntFeedbackAdmittance(t, f0)), 0.1, 1e-9);
  EXPECT_NEAR(engine::CMag(SeriesFeedbackImpedance(t, f0)), 100, 1e-6);
  // f = 1 GHz: r = 1 MHz, so the table is at 10 MHz, 100 MHz, 1 GHz and 10 GHz.
  const auto table = FeedbackTable(t, 1e9);
  EXPECT_DOUBLE_EQ(table[0].f, 1e7);
  EXPECT_DOUBLE_EQ(table[3].f, 1e10);
  // At 10 GHz the branch is nearly the inductor: |Y| ≈ 1/(2π·1e10·1e-6) = 15.9 µS.
  EXPECT_NEAR(table[3].admittance, 1 / (2 * M_PI * 1e10 * 1e-6), 1e-8);
  // ... and the parallel branch nearly the capacitor: |Z| ≈ 1/(2π·1e10·1e-9) = 15.9 mΩ.
  EXPECT_NEAR(table[3].impedance, 1 / (2 * M_PI * 1e10 * 1e-9), 1e-5);
}

}  // namespace
}  // namespace gammaplot
