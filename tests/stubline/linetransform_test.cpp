// Line transformation checked against textbook formulas of the lossless line
// (Pozar, Microwave Engineering, 4th ed., sections 2.3-2.4) evaluated by hand.
#include "stubline/core/linetransform.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/complex.h"
#include "engine/numeric.h"

namespace stubline {
namespace {

using engine::CIm;
using engine::CMag;
using engine::CMake;
using engine::CMakePolar;
using engine::CRe;

constexpr double kTwoPi = 2 * engine::kPi;

// A state whose line is `nl` wavelengths long at 100 MHz with εr eff = 2.
State LineOfWavelengths(double nl, double zo = 50) {
  State st;
  st.Zo = zo;
  const double lambda = kLightSpeed / std::sqrt(st.eeff) / st.f;
  st.s = nl * lambda;
  return st;
}

TEST(LineTransform, DefaultsAreMatched) {
  State st;
  const Results r = recalculate(st, Trigger::Refresh);
  EXPECT_NEAR(CMag(r.Ze), 50, 1e-9);
  EXPECT_NEAR(engine::CToPolar(engine::CToCartesian(r.Ze)).b, 0, 1e-9);
  EXPECT_NEAR(CMag(r.ra), 0, 1e-12);
  EXPECT_NEAR(CMag(r.re), 0, 1e-12);
  EXPECT_DOUBLE_EQ(r.swr, 1);
  EXPECT_DOUBLE_EQ(r.swrG, 1);
  EXPECT_DOUBLE_EQ(r.mismatchLossDb, 0);
  // vph = 2.9979e8/√2 = 211 983 542 m/s; λ = vph/100 MHz = 2.119835 m;
  // NL = 1/λ = 0.4717347; tpd = 1/vph = 4.717347 ns; phase = 360·NL.
  EXPECT_NEAR(r.vph, 2.11983542e8, 1);
  EXPECT_NEAR(r.lambda, 2.1198354, 1e-7);
  EXPECT_NEAR(r.nl, 0.4717347, 1e-7);
  EXPECT_NEAR(st.tpd, 4.717347e-9, 1e-15);
  EXPECT_NEAR(r.phase, 169.8245, 1e-4);

  const Texts t = FormatResults(st, r, Trigger::Refresh);
  EXPECT_EQ(t.ze1, "  50.0000");
  EXPECT_EQ(t.ze2, "    0.00");
  EXPECT_EQ(t.swr, "   1.0000");
  EXPECT_EQ(t.mismatchLoss, "    0.000");
  EXPECT_EQ(t.piLabel, "at 100.00MHz :");
}

// Independent cases of the input impedance Ze = Zo(Za + jZo·t)/(Zo + jZa·t).
TEST(LineTransform, InputImpedanceCases) {
  struct Case {
    const char* what;
    double nl, zo;
    engine::Complex za;
    double re, im;  // expected Ze
  } cases[] = {
      // Quarter-wave transformer: Ze = Zo²/Za = 70.71²/100 = 49.999 Ω.
      {"quarter wave 70.71 into 100", 0.25, 70.71, CMakePolar(100, 0), 70.71 * 70.71 / 100, 0},
      {"quarter wave 50 into 100", 0.25, 50, CMakePolar(100, 0), 25, 0},
      // Half-wave line repeats the load.
      {"half wave", 0.5, 50, CMake(30, -40), 30, -40},
      // Shorted line: Ze = jZo·tan(2π/8) = j50.
      {"short at lambda/8", 0.125, 50, CMake(0, 0), 0, 50},
      // Open stub at λ/8: Ze = −jZo·cot(π/4) = −j50 (Za very large).
      {"open at lambda/8", 0.125, 50, CMakePolar(1e12, 0), 0, -50},
      // Matched load: any length.
      {"matched, 0.3 wavelengths", 0.3, 75, CMakePolar(75, 0), 75, 0},
  };
  for (const Case& c : cases) {
    State st = LineOfWavelengths(c.nl, c.zo);
    st.Za = c.za;
    st.polar = c.za.form == engine::ComplexForm::Polar;
    const Results r = recalculate(st, Trigger::Refresh);
    EXPECT_NEAR(CRe(r.Ze), c.re, 1e-6 * std::max(1.0, std::fabs(c.re))) << c.what;
    EXPECT_NEAR(CIm(r.Ze), c.im, 1e-6 * std::max(1.0, std::fabs(c.im))) << c.what;
  }
}

TEST(LineTransform, ReflectionAndStandingWaveRatio) {
  // Za = 100 Ω on 50 Ω: ra = 1/3 at any length, SWR = 2, RL = 9.542 dB.
  State st = LineOfWavelengths(0.1);
  st.Za = CMakePolar(100, 0);
  const Results r = recalculate(st, Trigger::Refresh);
  EXPECT_NEAR(CMag(r.ra), 1.0 / 3, 1e-12);
  EXPECT_NEAR(CMag(r.re), 1.0 / 3, 1e-12);
  // re = ra·e^(−j2θ): phase −72° at 0.1 λ.
  EXPECT_NEAR(engine::CToPolar(engine::CToCartesian(r.re)).b, -72, 1e-6);
  EXPECT_NEAR(r.swr, 2, 1e-9);
  const Texts t = FormatResults(st, r, Trigger::Refresh);
  EXPECT_EQ(t.swrHint, "equal to RL=  9.542dB and Prück/Pvor= 0.1111");
  EXPECT_TRUE(t.ra1Hint.enabled);
  EXPECT_EQ(t.ra1Hint.text, "equal to Return Loss=-9.54dB");
}

TEST(LineTransform, GeneratorMismatchUsesTheConjugateOfZG) {
  struct Case {
    engine::Complex za, zg;
    double rG, swrG, lossDb;
  } cases[] = {
      // rG = (100 − 50)/(100 + 50) = 1/3; ML = −10·log10(8/9) = 0.5115 dB.
      {CMakePolar(100, 0), CMake(50, 0), 1.0 / 3, 2, 0.511525},
      // Conjugate match: rG = (Za − ZG*)/(Za + ZG) = 0.
      {CMake(50, 50), CMake(50, -50), 0, 1, 0},
      // Za = 25 − j25 against ZG = 50: |−25 − j25| / |75 − j25| = 0.4472;
      // ML = −10·log10(1 − 0.2) = 0.9691 dB; SWR = 1.4472/0.5528.
      {CMake(25, -25), CMake(50, 0), std::sqrt(0.2), (1 + std::sqrt(0.2)) / (1 - std::sqrt(0.2)), 0.969100},
  };
  for (const Case& c : cases) {
    State st;
    st.Za = c.za;
    st.polar = c.za.form == engine::ComplexForm::Polar;
    st.ZG = c.zg;
    const Results r = recalculate(st, Trigger::Refresh);
    EXPECT_NEAR(CMag(r.rG), c.rG, 1e-9);
    EXPECT_NEAR(r.swrG, c.swrG, 1e-9);
    EXPECT_NEAR(r.mismatchLossDb, c.lossDb, 1e-6);
  }
}

// A perfect match has infinite return loss and a total reflection infinite
// mismatch loss; both read "∞" instead of a 300-digit number.
TEST(LineTransform, InfiniteDecibelsReadAsInfinity) {
  State st;
  Results r = recalculate(st, Trigger::Refresh);
  Texts t = FormatResults(st, r, Trigger::Refresh);
  EXPECT_EQ(t.swrHint, "equal to RL=      ∞dB and Prück/Pvor= 0.0000");
  EXPECT_EQ(t.ra1Hint.text, "equal to Return Loss=-∞dB");
  EXPECT_EQ(t.re1Hint.text, "equal to Return Loss=-∞dB");

  // Purely reactive load against a resistive generator: |rG| = 1.
  st.polar = false;
  st.Za = CMake(0, 50);
  r = recalculate(st, Trigger::ZaChanged);
  t = FormatResults(st, r, Trigger::ZaChanged);
  EXPECT_EQ(t.mismatchLoss, "        ∞");
  EXPECT_LT(t.mismatchLoss.size(), 20u);
}

TEST(LineTransform, PurelyReactiveLoadGivesFiniteSwr) {
  State st;
  st.polar = false;
  st.Za = CMake(0, 50);
  const Results r = recalculate(st, Trigger::ZaChanged);
  // |r| = 1 is bent to 0.9999999: SWR = 1.9999999/1e-7.
  EXPECT_NEAR(r.swr, 1.9999999e7, 1e3);
  EXPECT_NEAR(r.swrG, 1.9999999e7, 1e3);
}

// π equivalent of the line: Zseries = jZo·sin θ, Zshunt = −jZo/tan(θ/2).
TEST(LineTransform, PiEquivalentChoosesLOrCBySign) {
  struct Case {
    double nl;
    bool seriesInductive;
    double seriesValue;
    bool shuntInductive;
    double shuntValue;
  } cases[] = {
      // θ = 45°: 50·sin45°/(2π·100 MHz) = 56.27 nH; tan22.5°/(2π·100 MHz·50) = 13.18 pF.
      {0.125, true, 56.2698e-9, false, 13.1848e-12},
      // θ = 252°: Xs = 50·sin252° = −47.553 Ω → 33.469 pF; Xp = −50/tan126° = +36.327 Ω → 57.816 nH.
      {0.7, false, 33.4691e-12, true, 57.8164e-9},
      // One whole turn more behaves the same.
      {1.7, false, 33.4691e-12, true, 57.8164e-9},
  };
  for (const Case& c : cases) {
    State st = LineOfWavelengths(c.nl);
    const Results r = recalculate(st, Trigger::Refresh);
    EXPECT_EQ(r.piSeries.inductive, c.seriesInductive) << c.nl;
    EXPECT_NEAR(r.piSeries.value, c.seriesValue, c.seriesValue * 1e-5) << c.nl;
    EXPECT_EQ(r.piShunt.inductive, c.shuntInductive) << c.nl;
    EXPECT_NEAR(r.piShunt.value, c.shuntValue, c.shuntValue * 1e-5) << c.nl;
    const Texts t = FormatResults(st, r, Trigger::Refresh);
    EXPECT_EQ(t.piSeries.unit, c.seriesInductive ? "H" : "F");
    EXPECT_EQ(t.piSeries.symbol, c.seriesInductive ? "L" : "C");
    EXPECT_EQ(t.piShunt.unit, c.shuntInductive ? "H" : "F");
  }
}

TEST(LineTransform, PiEquivalentAtDcFromDistributedConstants) {
  // Defaults: L′ = Zo·√eeff/c = 235.87 nH/m, C′ = √eeff/(c·Zo) = 94.347 pF/m.
  State st;
  const Results r = recalculate(st, Trigger::Refresh);
  EXPECT_NEAR(r.piLdc, 50 * std::sqrt(2.0) / 2.9979e8, 1e-15);
  EXPECT_NEAR(r.piCdc, std::sqrt(2.0) / (2.9979e8 * 50) / 2, 1e-18);
}

// A line much shorter than its wavelength is its distributed L′·s and C′·s:
// the π has C′s/2 in each shunt arm and L′s in series, the shorted line is
// the inductance L′s and the open line the capacitance C′s (their first
// corrections are of order θ², below 1e-9 here). Down to the lowest
// frequency a field takes, the values must not drift from these.
TEST(LineTransform, ElectricallyShortLineIsItsDistributedLAndC) {
  for (double f : {1e-6, 1e-3, 10.0, 1e3}) {
    State st;
    st.f = f;
    const Results r = recalculate(st, Trigger::FChanged);
    // Defaults: Zo = 50 Ω, s = 1 m, vph = c/√2.
    const double vph = kLightSpeed / std::sqrt(2.0);
    const double lTotal = 50 / vph;        // L′·s, H
    const double cTotal = 1 / (vph * 50);  // C′·s, F
    EXPECT_TRUE(r.piSeries.inductive) << f;
    EXPECT_NEAR(r.piSeries.value, lTotal, lTotal * 1e-9) << f;
    EXPECT_FALSE(r.piShunt.inductive) << f;
    EXPECT_NEAR(r.piShunt.value, cTotal / 2, cTotal * 1e-9) << f;
    EXPECT_TRUE(r.shortElement.inductive) << f;
    EXPECT_NEAR(r.shortElement.value, lTotal, lTotal * 1e-9) << f;
    EXPECT_FALSE(r.openElement.inductive) << f;
    EXPECT_NEAR(r.openElement.value, cTotal, cTotal * 1e-9) << f;
    // |Zshort| = ωL′s and |Zopen| = 1/(ωC′s).
    const double w = kTwoPi * f;
    EXPECT_NEAR(r.zShort, w * lTotal, w * lTotal * 1e-9) << f;
    EXPECT_NEAR(r.zOpen, 1 / (w * cTotal), 1e-9 / (w * cTotal)) << f;
    // The π at f and the π at DC agree here.
    const Texts t = FormatResults(st, r, Trigger::FChanged);
    EXPECT_EQ(t.piShunt.value, t.piCdc) << f;
    EXPECT_EQ(t.piSeries.value, t.piLdc) << f;
  }
}

TEST(LineTransform, ShortedAndOpenLineAtEighthWave) {
  // θ = 45°: |Zshort| = |Zopen| = Zo; the short is 50/(2π·100 MHz) = 79.58 nH,
  // the open 1/(2π·100 MHz·50) = 31.83 pF.
  State st = LineOfWavelengths(0.125);
  const Results r = recalculate(st, Trigger::Refresh);
  EXPECT_NEAR(r.zShort, 50, 1e-6);
  EXPECT_NEAR(r.zOpen, 50, 1e-6);
  EXPECT_TRUE(r.shortElement.inductive);
  EXPECT_NEAR(r.shortElement.value, 79.577e-9, 1e-12);
  EXPECT_FALSE(r.openElement.inductive);
  EXPECT_NEAR(r.openElement.value, 31.831e-12, 1e-15);
  // At 3/8 λ both change type: short −j50 → capacitive, open +j50 → inductive.
  State st3 = LineOfWavelengths(0.375);
  const Results r3 = recalculate(st3, Trigger::Refresh);
  EXPECT_FALSE(r3.shortElement.inductive);
  EXPECT_TRUE(r3.openElement.inductive);
  EXPECT_NEAR(r3.zShort, 50, 1e-6);
}

// At whole multiples of half a wavelength the line's Y-matrix does not exist;
// the outputs stay finite (the quotient's sentinel) and never turn into NaN.
TEST(LineTransform, HalfWaveMultiplesStayFinite) {
  for (double nl : {0.5, 1.0, 2.5}) {
    State st = LineOfWavelengths(nl);
    st.Za = CMakePolar(75, 20);
    const Results r = recalculate(st, Trigger::Refresh);
    for (double v : {r.zShort, r.zOpen, r.piSeries.value, r.piShunt.value, r.shortElement.value,
                     r.openElement.value, CRe(r.Ze), CIm(r.Ze), r.swr})
      EXPECT_TRUE(std::isfinite(v)) << nl;
    EXPECT_NEAR(CMag(r.Ze), 75, 1e-6) << nl;
    EXPECT_LT(r.zShort, 1e-3) << nl;  // a short seen through λ/2 is a short
    EXPECT_GT(r.zOpen, 1e6) << nl;
  }
}

TEST(LineTransform, TriggersDecideWhichLengthIsDerived) {
  State st;
  recalculate(st, Trigger::Refresh);
  const double s0 = st.s, tpd0 = st.tpd;

  // f changed: s and tpd stay, the phase follows 360·f·tpd.
  st.f = 200e6;
  Results r = recalculate(st, Trigger::FChanged);
  EXPECT_EQ(st.s, s0);
  EXPECT_EQ(st.tpd, tpd0);
  EXPECT_NEAR(r.phase, 360 * 200e6 * tpd0, 1e-9);
  EXPECT_TRUE(FormatResults(st, r, Trigger::FChanged).writeBack.empty());
  EXPECT_EQ(FormatResults(st, r, Trigger::FChanged).piLabel, "at 200.00MHz :");

  // tpd changed: s = tpd·vph, and s is written back.
  st.tpd = 10e-9;
  r = recalculate(st, Trigger::TpdChanged);
  EXPECT_NEAR(st.s, 10e-9 * 2.9979e8 / std::sqrt(2.0), 1e-12);
  Texts t = FormatResults(st, r, Trigger::TpdChanged);
  ASSERT_EQ(t.writeBack.size(), 1u);
  EXPECT_EQ(t.writeBack[0].first, Input::S);
  EXPECT_EQ(t.writeBack[0].second, InputText(st, Input::S));

  // s changed: tpd = s/vph, and tpd is written back.
  st.s = 0.5;
  r = recalculate(st, Trigger::SChanged);
  EXPECT_NEAR(st.tpd, 0.5 * std::sqrt(2.0) / 2.9979e8, 1e-18);
  t = FormatResults(st, r, Trigger::SChanged);
  ASSERT_EQ(t.writeBack.size(), 1u);
  EXPECT_EQ(t.writeBack[0].first, Input::Tpd);

  // eeff changed: vph and tpd follow, s stays.
  st.eeff = 4;
  r = recalculate(st, Trigger::EeffChanged);
  EXPECT_EQ(st.s, 0.5);
  EXPECT_NEAR(r.vph, 2.9979e8 / 2, 1e-6);
  EXPECT_NEAR(st.tpd, 0.5 / (2.9979e8 / 2), 1e-18);

  // Refresh writes back every input.
  EXPECT_EQ(FormatResults(st, r, Trigger::Refresh).writeBack.size(), 7u);
}

TEST(LineTransform, NormalisedLengthSwitchesToExponentOutsideItsRange) {
  // εr eff = 1 at f = c: λ = 1 m, so NL = s exactly.
  struct Case {
    double nl;
    const char* text;
  } cases[] = {
      {0.0005, "  500.00E-6 "},
      {0.001, "  0.0010"},
      {10, " 10.0000"},
      {20, "   20.00E+0 "},
  };
  for (const Case& c : cases) {
    State st;
    st.eeff = 1;
    st.f = 2.9979e8;
    st.s = c.nl;
    const Results r = recalculate(st, Trigger::Refresh);
    EXPECT_EQ(FormatResults(st, r, Trigger::Refresh).nl, c.text) << c.nl;
  }
}

TEST(LineTransform, ReflectionDisplayFollowsModeAndBox) {
  struct Case {
    bool polar, rLikeZ, rPolar;
  } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, true}};
  for (const Case& c : cases) {
    State st;
    st.polar = c.polar;
    st.rLikeZ = c.rLikeZ;
    // ra = j50/(100 + j50) = 0.2 + j0.4 = 0.4472∠63.43°.
    st.Za = c.polar ? engine::CToPolar(CMake(50, 50)) : CMake(50, 50);
    const Results r = recalculate(st, Trigger::Refresh);
    const Texts t = FormatResults(st, r, Trigger::Refresh);
    EXPECT_EQ(ReflectionsPolar(st), c.rPolar);
    EXPECT_EQ(t.ra1Hint.enabled, c.rPolar);
    EXPECT_EQ(t.re1Hint.enabled, c.rPolar);
    if (c.rPolar) {
      EXPECT_EQ(t.ra1, " 447.214m");
      EXPECT_EQ(t.ra2, "   63.43");
    } else {
      EXPECT_EQ(t.ra1, " 200.000m");
      EXPECT_EQ(t.ra2, " 400.000m");
    }
  }
}

}  // namespace
}  // namespace stubline
