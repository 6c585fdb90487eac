// Formulas of the decibel calculator, without a window. Expected values are
// hand calculations (shown beside each number).
#include "decicalc/core/decibel.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace {

using decicalc::Field;
using decicalc::Results;
using decicalc::State;
using decicalc::Trigger;

State Refreshed(State s = {}) {
  decicalc::recalculate(s, Trigger::Refresh);
  return s;
}

// The state after a refresh with what it shows.
struct Calculated {
  State s;
  Results r;
};

Calculated Refresh(State s = {}) {
  const Results r = decicalc::recalculate(s, Trigger::Refresh);
  return {s, r};
}

std::string Trimmed(const std::optional<std::string>& text) {
  if (!text) return "<not written>";
  const auto first = text->find_first_not_of(' ');
  return first == std::string::npos ? "" : text->substr(first);
}

TEST(DecibelPage1, DefaultsOneVoltInto50Ohm) {
  const auto [s, r] = Refresh();
  EXPECT_DOUBLE_EQ(s.I, 0.02);   // 1 V / 50 Ω
  EXPECT_DOUBLE_EQ(r.P, 0.02);   // 1 V² / 50 Ω
  EXPECT_NEAR(s.Lm, 13.0103, 1e-4);  // 10·log10(20 mW / 1 mW)
  EXPECT_NEAR(s.Lu, 120.0, 1e-12);   // 20·log10(1e6 µV)
  EXPECT_DOUBLE_EQ(s.L, 0);
  EXPECT_DOUBLE_EQ(r.Np, 0);
  const auto shown = decicalc::FormatResults(s, r, Trigger::Refresh);
  EXPECT_EQ(*shown[Field::I], "  20.000m");
  EXPECT_EQ(*shown[Field::Lm], "  13.010");
  EXPECT_EQ(*shown[Field::Lu], " 120.000");
}

// Each typed page-1 field fixes U first; the rest follows from U.
struct Page1Case {
  const char* name;
  Trigger trigger;
  double State::*field;
  double typed;
  double expectU;  // hand calculation
};

class DecibelPage1Chains : public ::testing::TestWithParam<Page1Case> {};

TEST_P(DecibelPage1Chains, TypedFieldFixesTheVoltage) {
  const auto& c = GetParam();
  State s = Refreshed();
  s.*c.field = c.typed;
  const Results r = decicalc::recalculate(s, c.trigger);
  EXPECT_NEAR(s.U, c.expectU, 1e-6 * c.expectU);
  EXPECT_NEAR(s.I, s.U / s.Rref, 1e-15);
  EXPECT_NEAR(s.Up, std::sqrt(2.0) * s.U, 1e-12);
  EXPECT_NEAR(r.P, s.U * s.U / s.Rref, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecibelPage1Chains,
    ::testing::Values(
        Page1Case{"Lm0dBm", Trigger::Lm, &State::Lm, 0, std::sqrt(0.05)},     // 1 mW into 50 Ω
        Page1Case{"L3dB", Trigger::L, &State::L, 3, std::sqrt(1.9952623)},   // pr = 10^0.3, Uref = 1 V
        Page1Case{"Lu120", Trigger::Lu, &State::Lu, 120, 1.0},
        Page1Case{"Up", Trigger::Up, &State::Up, 10, 10 / std::sqrt(2.0)},
        Page1Case{"I", Trigger::I, &State::I, 0.1, 5.0},                      // 0.1 A · 50 Ω
        Page1Case{"pr100", Trigger::pr, &State::pr, 100, 10.0}),              // 10² · Uref
    [](const auto& info) { return std::string(info.param.name); });

TEST(DecibelPage1, ZeroDbmShowsVoltageAndDbMicrovolt) {
  State s = Refreshed();
  s.Lm = 0;
  const Results r = decicalc::recalculate(s, Trigger::Lm);
  const auto shown = decicalc::FormatResults(s, r, Trigger::Lm);
  EXPECT_EQ(Trimmed(shown[Field::U]), "223.607m");   // √(1 mW · 50 Ω)
  EXPECT_EQ(Trimmed(shown[Field::Lu]), "106.990");   // 20·log10(223607)
  EXPECT_EQ(Trimmed(shown[Field::L]), "-13.010");    // 10·log10(1 mW / 20 mW)
  EXPECT_FALSE(shown[Field::Lm]) << "the field being typed in must not be rewritten";
  EXPECT_FALSE(shown[Field::Udc]) << "other pages stay as they are";
}

TEST(DecibelPage1, DbMicrovoltWithOtherReferenceGivesRelativeLevel) {
  State s = Refreshed();
  s.Uref = 2;
  decicalc::recalculate(s, Trigger::Uref);
  s.Lu = 120;
  const Results r = decicalc::recalculate(s, Trigger::Lu);
  EXPECT_NEAR(s.U, 1, 1e-12);
  EXPECT_NEAR(s.L, 20 * std::log10(0.5), 1e-12);
  EXPECT_NEAR(r.Np, std::log(0.5), 1e-12);  // ln(U/Uref)
}

TEST(DecibelPage2, EfficiencyAndPowerAddedEfficiency) {
  const auto [s, r] = Refresh();
  EXPECT_NEAR(r.Pdc, 0.9, 1e-15);                         // 3 V · 0.3 A
  EXPECT_NEAR(r.eta, 0.5 / 0.901, 1e-12);                 // 55.494 %
  EXPECT_NEAR(r.pae, 0.499 / 0.9, 1e-12);                 // 55.444 %
  const auto shown = decicalc::FormatResults(s, r, Trigger::Refresh);
  EXPECT_EQ(Trimmed(shown[Field::Eta]), "55.49");
  EXPECT_EQ(Trimmed(shown[Field::PAE]), "55.44");
  // 0.5 dB less output: (1 − 10^(−0.05))·0.5/0.9 = 0.108749·0.5556 = 6.04 %;
  // 0.499/0.9 − 0.499/0.93 = 1.79 %; 0.9 + 0.001 − 0.5 = 0.401 W
  EXPECT_EQ(Trimmed(shown.paeLossDamping), "6.04% PAE loss at 0.5dB");
  EXPECT_EQ(Trimmed(shown.paeLossSupply), "1.79% PAE loss at 0.1V ");
  EXPECT_EQ(*shown.dissipated, "Ptot=0.401W");  // EngFormat keeps 0.1 … 1 unprefixed
}

// At the smallest DC current the losses run into millions of per cent; the
// labels switch to E-notation instead of growing past their width.
TEST(DecibelPage2, PaeLossLabelsStayShortForTinyDcPower) {
  State s = Refreshed();
  s.Idc = 1e-6;  // Pdc = 3 µW
  const Results r = decicalc::recalculate(s, Trigger::Idc);
  const auto shown = decicalc::FormatResults(s, r, Trigger::Idc);
  // (1 − 10^(−0.05))·0.5 W/3 µW = 1 812 484 %; 0.499·(1/3 µW − 1/3.1 µW) = 536 559 %.
  EXPECT_EQ(Trimmed(shown.paeLossDamping), "1.81E+06% PAE loss at 0.5dB");
  EXPECT_EQ(Trimmed(shown.paeLossSupply), "536559.14% PAE loss at 0.1V ");
}

TEST(DecibelPage2, LevelsAndPowersFollowEachOther) {
  State s = Refreshed();
  s.L2 = 30;
  decicalc::recalculate(s, Trigger::L2);
  EXPECT_NEAR(s.P2, 1.0, 1e-12);  // 30 dBm = 1 W
  s.P1 = 0.01;
  const Results r = decicalc::recalculate(s, Trigger::P1);
  EXPECT_NEAR(s.L1, 10.0, 1e-12);  // 10 mW = 10 dBm
  const auto shown = decicalc::FormatResults(s, r, Trigger::P1);
  EXPECT_EQ(Trimmed(shown[Field::L1]), "10.00");
  EXPECT_FALSE(shown[Field::P1]);
  EXPECT_FALSE(shown[Field::Pdc]);
  EXPECT_TRUE(shown.paeLossDamping);
}

TEST(DecibelPage3, AttenuatorReducesVswr) {
  const auto [s, r] = Refresh();  // r1 = 0.9, d = 1 dB
  EXPECT_NEAR(r.t, 0.891251, 1e-6);    // 10^(−1/20)
  EXPECT_NEAR(r.r2, 0.714895, 1e-6);   // t²·r1
  EXPECT_NEAR(r.vswr1, 19.0, 1e-12);   // 1.9/0.1
  EXPECT_NEAR(r.vswr2, 6.0149, 1e-4);  // 1.714895/0.285105
  EXPECT_NEAR(r.loss, 10 * std::log10(0.19), 1e-12);
  const auto shown = decicalc::FormatResults(s, r, Trigger::Refresh);
  EXPECT_EQ(*shown[Field::VSWR1], "   19.00:1");
  EXPECT_EQ(Trimmed(shown[Field::r2]), "0.715");
}

TEST(DecibelPage3, HalfReflectionAfterEntry) {
  State s = Refreshed();
  s.r1 = 0.5;
  const Results r = decicalc::recalculate(s, Trigger::r1);
  const auto shown = decicalc::FormatResults(s, r, Trigger::r1);
  EXPECT_EQ(*shown[Field::VSWR1], "  3.00:1");          // 1.5/0.5
  EXPECT_EQ(Trimmed(shown[Field::RL1]), "-6.021");      // 20·log10(0.5)
  // R = 50·1.5/0.5 = 150 Ω; 2500/R = 16.7 Ω
  EXPECT_EQ(*shown.vswr1Hint,
            "Standing wave ratio, now equal to 16.7Ohm to 150.0Ohm (Zo=50Ohm)");
  EXPECT_FALSE(shown[Field::r1]);
}

// A matched load has no return loss to speak of: the level of zero is shown
// as minus infinity, not as a 300-digit number.
TEST(DecibelPage3, ZeroReflectionShowsMinusInfinity) {
  State s = Refreshed();
  s.r1 = 0;
  const Results r = decicalc::recalculate(s, Trigger::r1);
  EXPECT_TRUE(std::isinf(r.rl1) && r.rl1 < 0);
  const auto shown = decicalc::FormatResults(s, r, Trigger::Refresh);
  EXPECT_EQ(*shown[Field::RL1], "      -\u221E");
  EXPECT_EQ(*shown[Field::RL2], "      -\u221E");
  EXPECT_EQ(*shown[Field::VSWR1], "    1.00:1");
  EXPECT_EQ(*shown.vswr1Hint,
            "Standing wave ratio, now equal to 50.0Ohms to 50.0Ohms (Zo=50Ohms)");
}

TEST(DecibelLevel, LevelOfZeroIsMinusInfinityOtherwiseLogarithm) {
  EXPECT_EQ(decicalc::LevelDb(20, 0), -INFINITY);
  EXPECT_NEAR(decicalc::LevelDb(10, 100), 20, 1e-12);
}

}  // namespace
