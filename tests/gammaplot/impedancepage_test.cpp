#include "gammaplot/core/impedancepage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace gammaplot {
namespace {

using engine::CMake;

ImpedancePage PageWith(Complex z, double Zo, double f) {
  ImpedancePage p;
  p.z = z;
  p.Zo = Zo;
  p.f = f;
  UpdateImpedancePage(p, ImpedanceChange::ZChanged);
  return p;
}

TEST(ImpedancePage, ThirtyMinusJFortyAgainstFifty) {
  // Γ = (−20 − j40)/(80 − j40): |Γ| = 44.72/89.44 = 0.5, angle −116.57° + 26.57° = −90°.
  // Y = (30 + j40)/2500 = 0.012 + j0.016 S, so Rp = 83.33 Ω and Cp = 0.016/ω.
  const ImpedancePage p = PageWith(CMake(30, -40), 50, 1e6);
  const ImpedanceTexts t = MakeImpedanceTexts(p);
  EXPECT_NEAR(engine::CMag(p.gamma), 0.5, 1e-12);
  EXPECT_EQ(t.gammaAngle, "-90.00");
  EXPECT_EQ(t.vswr, "     3.00");
  EXPECT_NEAR(p.Rp, 83.333333, 1e-5);
  EXPECT_NEAR(p.Cp, 0.016 / (2 * M_PI * 1e6), 1e-15);
  EXPECT_NEAR(p.Cs, 1 / (40 * 2 * M_PI * 1e6), 1e-15);
  EXPECT_EQ(t.seriesX, "-j40.0Ohms");
}

TEST(ImpedancePage, DefaultImpedanceEquivalents) {
  // Z = 1000 + j1000 Ω at 1 MHz: Y = 0.0005 − j0.0005 S; Ls = 1000/ω = 159.15 µH.
  const ImpedancePage p = PageWith(CMake(1000, 1000), 50, 1e6);
  const ImpedanceTexts t = MakeImpedanceTexts(p);
  EXPECT_NEAR(p.Rp, 2000, 1e-9);
  EXPECT_NEAR(p.Ls, 159.1549e-6, 1e-10);
  EXPECT_TRUE(t.LsPositive);
  EXPECT_FALSE(t.CsPositive);
  EXPECT_EQ(t.parallelR, "2.0kOhms");
  EXPECT_EQ(t.parallelX, "j2.0kOhms");
  EXPECT_EQ(t.seriesR, "1.0kOhms");
  EXPECT_EQ(t.seriesX, "j1.0kOhms");
}

TEST(ImpedancePage, LSectionSolutions) {
  struct Case {
    double r;
    LSectionPicture picture;
    double xs1, xp1, xs2, xp2;  // by hand: Q = √(100/50 − 1) = 1 both ways
  } cases[] = {
      // R = 100 > 50: b = ±√(G/Zo − G²) = ±0.01 S, so Xp = ∓100 Ω;
      // Z' = 1/(0.01 ± j0.01) = 50 ∓ j50, Xs = ±50 Ω.
      {100, LSectionPicture::ShuntAtLoad, 50, -100, -50, 100},
      // R = 25 < 50: Xs = ±√(25·50 − 625) = ±25 Ω; Z' = 25 ± j25, Xp = 1/Im(1/Z') = ∓50 Ω.
      {25, LSectionPicture::SeriesAtLoad, 25, -50, -25, 50},
  };
  for (const Case& c : cases) {
    const LSection m = LSectionMatch(CMake(c.r, 0), 50, {});
    EXPECT_TRUE(m.exists);
    EXPECT_EQ(m.picture, c.picture);
    EXPECT_NEAR(m.Xs1, c.xs1, 1e-9) << c.r;
    EXPECT_NEAR(m.Xp1, c.xp1, 1e-9) << c.r;
    EXPECT_NEAR(m.Xs2, c.xs2, 1e-9) << c.r;
    EXPECT_NEAR(m.Xp2, c.xp2, 1e-9) << c.r;
    EXPECT_NEAR(std::fabs(m.matchQ), 1, 1e-9) << c.r;
  }
}

TEST(ImpedancePage, NoLSectionForANonPositiveRealPart) {
  for (const double r : {0.0, -10.0}) {
    const ImpedancePage p = PageWith(CMake(r, 30), 50, 1e6);
    EXPECT_FALSE(p.match.exists) << r;
    const ImpedanceTexts t = MakeImpedanceTexts(p);
    EXPECT_FALSE(t.noMatch.empty());
    EXPECT_TRUE(t.Xs1.empty());
    EXPECT_FALSE(std::isnan(p.match.Xs1));
  }
}

TEST(ImpedancePage, MatchedLoadAndFormerSolution) {
  ImpedancePage p = PageWith(CMake(100, 0), 50, 1e6);
  const double xs1 = p.match.Xs1;
  p.z = CMake(50, 0);
  UpdateImpedancePage(p, ImpedanceChange::ZChanged);
  const ImpedanceTexts t = MakeImpedanceTexts(p);
  EXPECT_EQ(t.vswr, "     1.00");
  EXPECT_EQ(t.returnLoss, " >100.000");
  EXPECT_DOUBLE_EQ(p.match.Xs1, xs1);
}

TEST(ImpedancePage, ReflectionEntryIsLimitedAndVoltageCurrentCouple) {
  ImpedancePage p = PageWith(CMake(100, 0), 50, 1e6);
  p.gamma = engine::CMakePolar(1, 0);
  UpdateImpedancePage(p, ImpedanceChange::ReflectionChanged);
  EXPECT_NEAR(engine::CMag(p.gamma), 0.9999, 1e-12);
  // Z = 50·1.9999/0.0001 = 999950 Ω.
  EXPECT_NEAR(engine::CRe(p.z), 999950, 1e-3);
  p = PageWith(CMake(30, -40), 50, 1e6);
  p.u = 10;
  UpdateImpedancePage(p, ImpedanceChange::VoltageChanged);
  EXPECT_NEAR(p.i, 0.2, 1e-12);  // 10 V / 50 Ω
  p.i = 1;
  UpdateImpedancePage(p, ImpedanceChange::CurrentChanged);
  EXPECT_NEAR(p.u, 50, 1e-12);
}

}  // namespace
}  // namespace gammaplot

namespace gammaplot {
namespace {

TEST(ImpedancePage, AnglesShowBetweenMinusAndPlus180) {
  // Z = −20 − j20 lies at −135°, not at the 225° of the normalised phase.
  EXPECT_NEAR(SignedAngle(engine::CMake(-20, -20)), -135, 1e-12);
  EXPECT_NEAR(SignedAngle(engine::CMake(30, -40)), -53.130102, 1e-6);
  // A polar value keeps its angle inside the same interval.
  EXPECT_NEAR(SignedAngle(engine::CMakePolar(1, 250)), -110, 1e-9);
}

}  // namespace
}  // namespace gammaplot

namespace gammaplot {
namespace {

// Extreme impedances: a pure reactance has cos δ = 0 exactly, so no power
// (not the 6e-17 of cos 90° in floating point), and an infinite Q; a pure
// resistance an infinite tan δ. Numbers beyond the prefixes take the short
// scientific form, three significant digits (hand values: Ls = X/ω).
TEST(ImpedancePage, ExtremeValuesReadAsWholeShortTexts) {
  const ImpedanceTexts reactance = MakeImpedanceTexts(PageWith(CMake(0, 100), 50, 1e6));
  EXPECT_EQ(reactance.q, " \xE2\x88\x9E");
  EXPECT_EQ(reactance.pEff, "   0.0000");
  EXPECT_EQ(reactance.cosDelta, "  0.0000");
  EXPECT_EQ(reactance.tanDelta, "   0.0000");

  const ImpedanceTexts resistance = MakeImpedanceTexts(PageWith(CMake(1e12, 0), 50, 1e6));
  EXPECT_EQ(resistance.tanDelta, " \xE2\x88\x9E");
  EXPECT_EQ(resistance.q, "   0.0000");
  // A negative resistance: sin δ is 0, not sin 180° = 1.2e-16.
  EXPECT_EQ(MakeImpedanceTexts(PageWith(CMake(-50, 0), 50, 1e6)).pReac, "   0.0000");

  // X = 1e12 Ω at 1 µHz: Ls = 1e12/(2π·1e-6) = 1.5915e17 H; Cs = 1/(1e12·ω) = 1.5915e-7 F.
  const ImpedanceTexts huge = MakeImpedanceTexts(PageWith(CMake(1e-12, 1e12), 50, 1e-6));
  EXPECT_EQ(huge.Ls, " 1.59E+17");
  EXPECT_EQ(huge.Cs, " -159.155n");
  // G = R/|Z|² = 1e-36 is below the 1e-20 floor: Q is infinite.
  EXPECT_EQ(huge.q, " \xE2\x88\x9E");
  // Y = 1e-18 − j1e-3 S typed as admittance: Q = |B|/G = 1e15, G above the floor.
  ImpedancePage admittance;
  admittance.y = CMake(1e-18, -1e-3);
  UpdateImpedancePage(admittance, ImpedanceChange::YChanged);
  EXPECT_EQ(MakeImpedanceTexts(admittance).q, " 1.00E+15");

  // A tan δ beyond four decimals in eight characters: G/|B| = R/|X| = 1e5.
  EXPECT_EQ(MakeImpedanceTexts(PageWith(CMake(1e6, 10), 50, 1e6)).tanDelta, " 1.00E+05");
}

}  // namespace
}  // namespace gammaplot

namespace gammaplot {
namespace {

// Typing one part of a pair keeps the other part in the form the fields
// show; every value is limited to its range. Expected values by hand.
TEST(ImpedanceInputs, TypingStoresThePartAndKeepsItsPartner) {
  struct Case {
    ImpedanceInput input;
    bool polar;
    const char* text;
    double re, im;  // Z, Y or Γ afterwards, cartesian
    ImpedanceChange change;
  };
  const Case cases[] = {
      {ImpedanceInput::ImZ, false, "100", 30, 100, ImpedanceChange::ZChanged},
      {ImpedanceInput::ReZ, false, "1e13", 1e12, 40, ImpedanceChange::ZChanged},
      {ImpedanceInput::ImZ, true, "0", 50, 0, ImpedanceChange::ZChanged},        // |Z| = 50 kept, angle 0
      {ImpedanceInput::ReZ, true, "10", 6, 8, ImpedanceChange::ZChanged},        // 10∠53.13°
      {ImpedanceInput::ImY, false, "-20m", 0.01, -0.02, ImpedanceChange::YChanged},
      {ImpedanceInput::GammaMag, false, "2", 0, 0.9999, ImpedanceChange::ReflectionChanged},  // limited, ∠90° kept
      {ImpedanceInput::GammaAngle, false, "180", -0.5, 0, ImpedanceChange::ReflectionChanged},
  };
  for (const Case& c : cases) {
    ImpedancePage page;
    page.z = engine::CMake(30, 40);
    page.y = engine::CMake(0.01, 0.005);
    page.gamma = engine::CMakePolar(0.5, 90);
    page.polar = c.polar;
    const auto index = static_cast<std::size_t>(c.input);
    EXPECT_EQ(engine::StoreTypedRow(ImpedanceInputs(), page, index, c.text), c.change) << c.text;
    const bool isZ = c.input == ImpedanceInput::ReZ || c.input == ImpedanceInput::ImZ;
    const bool isY = c.input == ImpedanceInput::ReY || c.input == ImpedanceInput::ImY;
    const engine::Complex v = engine::CToCartesian(isZ ? page.z : isY ? page.y : page.gamma);
    EXPECT_NEAR(engine::CRe(v), c.re, 1e-9 * std::max(1.0, std::fabs(c.re))) << ImpedanceInputs().rows[index].name << " " << c.text;
    EXPECT_NEAR(engine::CIm(v), c.im, 1e-9 * std::max(1.0, std::fabs(c.im))) << ImpedanceInputs().rows[index].name << " " << c.text;
  }
}

TEST(ImpedanceInputs, PlainRowsAndSteps) {
  ImpedancePage page;
  const ImpedanceInputTable& table = ImpedanceInputs();
  auto at = [&](ImpedanceInput input) { return static_cast<std::size_t>(input); };

  EXPECT_EQ(engine::StoreTypedRow(table, page, at(ImpedanceInput::F), "2G"), ImpedanceChange::FrequencyChanged);
  EXPECT_EQ(page.f, 2e9);
  engine::StoreTypedRow(table, page, at(ImpedanceInput::U), "0");
  EXPECT_EQ(page.u, kVoltageMin);

  // Z's real part steps by the factor, its angle by 2·(factor − 1) degrees.
  page.z = engine::CMake(50, 0);
  page.polar = false;
  ASSERT_TRUE(engine::StepRow(table, page, at(ImpedanceInput::ReZ), true, {1.1, 1.05}));
  EXPECT_NEAR(engine::CRe(engine::CToCartesian(page.z)), 55, 1e-12);
  page.polar = true;
  ASSERT_TRUE(engine::StepRow(table, page, at(ImpedanceInput::ImZ), true, {1.1, 1.05}));
  EXPECT_NEAR(SignedAngle(page.z), 0.2, 1e-12);
  EXPECT_NEAR(engine::CMag(page.z), 55, 1e-12);
  // f steps by the frequency factor; Γ and I have no spin buttons.
  page.f = 1e9;
  engine::StepRow(table, page, at(ImpedanceInput::F), false, {1.1, 2});
  EXPECT_NEAR(page.f, engine::StepDown(1e9, 2), 1e-3);
  EXPECT_FALSE(engine::StepRow(table, page, at(ImpedanceInput::GammaMag), true, {1.1, 1.05}));
  EXPECT_FALSE(engine::StepRow(table, page, at(ImpedanceInput::I), true, {1.1, 1.05}));
}

}  // namespace
}  // namespace gammaplot
