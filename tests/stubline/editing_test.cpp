// Typing, spin buttons, mode switching and the generator dialog.
#include "stubline/core/editing.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/complex.h"
#include "stubline/core/captions.h"

namespace stubline {
namespace {

using engine::CIm;
using engine::CMag;
using engine::CMake;
using engine::CMakePolar;
using engine::CRe;

// Each case types one text into one field of a fresh default State. It checks the trigger that
// ApplyTyped returns and the value stored after clamping. The table covers several behaviours: "0"
// and "-3" land on a field's lower limit, while "2M" for Zo and "2k" for S are cut to their upper
// limits of 1e6 and 1000. "4,5" shows that a comma is read as the decimal point, and "25c" that a
// suffix scales the number.
TEST(Editing, TypedValuesAreClampedIntoTheirRanges) {
  struct Case {
    Input input;
    const char* text;
    double expected;
    Trigger trigger;
  } cases[] = {
      {Input::Zo, "75", 75, Trigger::ZoChanged},
      {Input::Zo, "0", 1e-6, Trigger::ZoChanged},
      {Input::Zo, "2M", 1e6, Trigger::ZoChanged},
      {Input::Zo, "xyz", 1e-6, Trigger::ZoChanged},  // unreadable reads 0
      {Input::Eeff, "0.5", 1, Trigger::EeffChanged},
      {Input::Eeff, "4,5", 4.5, Trigger::EeffChanged},
      {Input::S, "25c", 0.25, Trigger::SChanged},
      {Input::S, "2k", 1000, Trigger::SChanged},
      {Input::F, "1.5G", 1.5e9, Trigger::FChanged},
      {Input::F, "-3", 1e-6, Trigger::FChanged},
      {Input::Tpd, "3n", 3e-9, Trigger::TpdChanged},
      {Input::Tpd, "0", 1e-15, Trigger::TpdChanged},
  };
  for (const Case& c : cases) {
    State st;
    EXPECT_EQ(ApplyTyped(st, c.input, c.text), c.trigger) << c.text;
    // Picks the State member that belongs to the case's input. Every input other than Zo, Eeff, S
    // and F falls through to tpd, so a new kind of input in the table needs its own branch here.
    const double got = c.input == Input::Zo     ? st.Zo
                        : c.input == Input::Eeff ? st.eeff
                        : c.input == Input::S    ? st.s
                        : c.input == Input::F    ? st.f
                                                 : st.tpd;
    // The streamed text names the failing case, because the loop gives no other clue which row
    // failed.
    EXPECT_DOUBLE_EQ(got, c.expected) << c.text;
  }
}

// A default State shows Za in polar form, so Za1 is the magnitude and Za2 the phase in degrees.
// The phase is cut to 360 (500 → 360) and the magnitude has a floor of 1e-12, not 0.
TEST(Editing, TypedZaEditsTheComponentsOfTheDisplayForm) {
  State st;  // polar
  EXPECT_EQ(ApplyTyped(st, Input::Za1, "100"), Trigger::ZaChanged);
  EXPECT_EQ(ApplyTyped(st, Input::Za2, "90"), Trigger::ZaChanged);
  EXPECT_EQ(st.Za.form, engine::ComplexForm::Polar);
  EXPECT_DOUBLE_EQ(st.Za.a, 100);
  EXPECT_DOUBLE_EQ(st.Za.b, 90);
  ApplyTyped(st, Input::Za2, "500");
  EXPECT_DOUBLE_EQ(st.Za.b, 360);
  ApplyTyped(st, Input::Za1, "0");
  EXPECT_DOUBLE_EQ(st.Za.a, 1e-12);

  State c;
  // Switching to Cartesian first makes Za1 and Za2 the real and imaginary parts. These may be
  // negative and are limited to ±1e12, so "-3T" becomes -1e12.
  SetDisplayMode(c, false);
  ApplyTyped(c, Input::Za1, "-20");
  ApplyTyped(c, Input::Za2, "-3T");
  EXPECT_EQ(c.Za.form, engine::ComplexForm::Cartesian);
  EXPECT_DOUBLE_EQ(c.Za.a, -20);
  EXPECT_DOUBLE_EQ(c.Za.b, -1e12);
}

// SetDisplayMode converts the stored Za. 100∠90° becomes 0 + j100, and InputText renders that
// imaginary part with four decimals in a nine-character field.
TEST(Editing, ModeSwitchConvertsZa) {
  State st;
  ApplyTyped(st, Input::Za1, "100");
  ApplyTyped(st, Input::Za2, "90");
  SetDisplayMode(st, false);
  EXPECT_EQ(st.Za.form, engine::ComplexForm::Cartesian);
  EXPECT_NEAR(st.Za.a, 0, 1e-12);
  EXPECT_NEAR(st.Za.b, 100, 1e-12);
  EXPECT_EQ(InputText(st, Input::Za2), " 100.0000");

  // Assigned while the display is Cartesian. Switching to polar turns 30 − j40 into 50∠−53.13°,
  // and the phase is shown with two decimals.
  st.Za = CMake(30, -40);
  SetDisplayMode(st, true);
  EXPECT_EQ(st.Za.form, engine::ComplexForm::Polar);
  EXPECT_NEAR(st.Za.a, 50, 1e-12);
  EXPECT_NEAR(st.Za.b, -53.130102, 1e-6);  // atan(−40/30)
  EXPECT_EQ(InputText(st, Input::Za2), "  -53.13");
}

// Steps of the 1-2-5 rule with a sweep factor of 1.5, as worked out by hand:
// 47 → 50, 9.7 → 10, 10 → 5 (down), 10 → 15.
TEST(Editing, SpinStepsBySweepFactor) {
  State st;
  st.sweep = 1.5;
  st.Zo = 47;
  st.s = 9.7;
  st.f = 10e6;
  st.tpd = 10e-9;
  EXPECT_EQ(ApplySpin(st, Input::Zo, true), Trigger::ZoChanged);
  EXPECT_DOUBLE_EQ(st.Zo, 50);
  EXPECT_EQ(ApplySpin(st, Input::S, true), Trigger::SChanged);
  EXPECT_DOUBLE_EQ(st.s, 10);
  EXPECT_EQ(ApplySpin(st, Input::F, false), Trigger::FChanged);
  EXPECT_DOUBLE_EQ(st.f, 5e6);
  EXPECT_EQ(ApplySpin(st, Input::Tpd, true), Trigger::TpdChanged);
  EXPECT_DOUBLE_EQ(st.tpd, 15e-9);
  // Eeff still reports EeffChanged from ApplySpin, but its value stays at the default 2.
  EXPECT_EQ(ApplySpin(st, Input::Eeff, true), Trigger::EeffChanged);
  EXPECT_DOUBLE_EQ(st.eeff, 2);  // no spin button
}

// In polar mode the magnitude steps by the 1-2-5 rule (47 → 50), while the phase steps linearly.
TEST(Editing, SpinZaFollowsTheDisplayMode) {
  State st;
  st.sweep = 1.5;
  st.Za = engine::CMakePolar(47, 10);
  ApplySpin(st, Input::Za1, true);
  EXPECT_DOUBLE_EQ(st.Za.a, 50);
  // The phase moves linearly by 2·(1.5 − 1) = 1°.
  ApplySpin(st, Input::Za2, true);
  EXPECT_DOUBLE_EQ(st.Za.b, 11);
  // Two steps down from 11° come back through 10° to 9°, so each step is exactly 1° in either
  // direction.
  ApplySpin(st, Input::Za2, false);
  ApplySpin(st, Input::Za2, false);
  EXPECT_DOUBLE_EQ(st.Za.b, 9);

  // Cartesian: the real and imaginary parts step by the 1-2-5 rule.
  SetDisplayMode(st, false);
  st.Za = CMake(10, 47);
  ApplySpin(st, Input::Za1, false);
  ApplySpin(st, Input::Za2, true);
  EXPECT_DOUBLE_EQ(st.Za.a, 5);
  EXPECT_DOUBLE_EQ(st.Za.b, 50);

  // Negative parts: up raises the value, down lowers it.
  st.Za = CMake(-10, -47);
  ApplySpin(st, Input::Za1, true);
  ApplySpin(st, Input::Za2, false);
  EXPECT_DOUBLE_EQ(st.Za.a, -5);
  EXPECT_DOUBLE_EQ(st.Za.b, -50);

  // A Za left in the other form is brought into the display form first.
  st.Za = CMakePolar(10, 90);
  ApplySpin(st, Input::Za2, true);
  EXPECT_EQ(st.Za.form, engine::ComplexForm::Cartesian);
  EXPECT_NEAR(st.Za.b, 15, 1e-9);
}

// Stepping never leaves an input's range.
TEST(Editing, SpinResultsAreClamped) {
  // Every input starts at a range limit, and a sweep factor of 10 makes large steps outward. Each
  // result must come back to the same limit.
  State st;
  st.Zo = 1e6;
  st.s = 1e-9;
  st.f = 1e15;
  st.tpd = 1e-15;
  st.sweep = 10;
  ApplySpin(st, Input::Zo, true);
  ApplySpin(st, Input::S, false);
  ApplySpin(st, Input::F, true);
  ApplySpin(st, Input::Tpd, false);
  EXPECT_DOUBLE_EQ(st.Zo, 1e6);
  EXPECT_DOUBLE_EQ(st.s, 1e-9);
  EXPECT_DOUBLE_EQ(st.f, 1e15);
  EXPECT_DOUBLE_EQ(st.tpd, 1e-15);

  st.Za = CMakePolar(1e12, 359);
  ApplySpin(st, Input::Za1, true);
  // The phase step is 2·(10 − 1) = 18°, so 359° would reach 377° and is cut to 360°.
  ApplySpin(st, Input::Za2, true);  // +18°
  EXPECT_DOUBLE_EQ(st.Za.a, 1e12);
  EXPECT_DOUBLE_EQ(st.Za.b, 360);

  SetDisplayMode(st, false);
  st.Za = CMake(-1e12, 1e12);
  ApplySpin(st, Input::Za1, false);  // −1e13
  ApplySpin(st, Input::Za2, true);   // +1e13
  EXPECT_DOUBLE_EQ(st.Za.a, -1e12);
  EXPECT_DOUBLE_EQ(st.Za.b, 1e12);
}

// ZG is always Cartesian. Its real part is cut below at 0 (−5 → 0) and its imaginary part above at
// 1e6 ("2G"). GeneratorText uses three decimals in a nine-character field.
TEST(Editing, GeneratorImpedanceIsCartesianAndClamped) {
  State st;
  ApplyGeneratorTyped(st, false, "75");
  ApplyGeneratorTyped(st, true, "-25");
  EXPECT_DOUBLE_EQ(CRe(st.ZG), 75);
  EXPECT_DOUBLE_EQ(CIm(st.ZG), -25);
  EXPECT_EQ(GeneratorText(st, false), "   75.000");
  EXPECT_EQ(GeneratorText(st, true), "  -25.000");
  ApplyGeneratorTyped(st, false, "-5");
  ApplyGeneratorTyped(st, true, "2G");
  EXPECT_DOUBLE_EQ(CRe(st.ZG), 0);
  EXPECT_DOUBLE_EQ(CIm(st.ZG), 1e6);
}

// rLikeZ true shows the reflections in the same form as Za, and false in the other form. ze1
// depends on the display mode alone.
TEST(Captions, FollowModeAndBox) {
  struct Case {
    bool polar, rLikeZ;
    const char *za1, *za2, *zUnit2, *ra1, *re2, *rUnit2;
  } cases[] = {
      {true, true, "|Za| =", "Phase(Za) =", "°", "|ra| =", "Phase(re) =", "°"},
      {true, false, "|Za| =", "Phase(Za) =", "°", "Re(ra) =", "Im(re) =", ""},
      {false, true, "Re(Za) =", "Im(Za) =", "Ω", "Re(ra) =", "Im(re) =", ""},
      {false, false, "Re(Za) =", "Im(Za) =", "Ω", "|ra| =", "Phase(re) =", "°"},
  };
  for (const Case& c : cases) {
    const Captions k = CaptionsFor(c.polar, c.rLikeZ);
    EXPECT_EQ(k.za1, c.za1);
    EXPECT_EQ(k.za2, c.za2);
    EXPECT_EQ(k.ze1, c.polar ? "|Ze| =" : "Re(Ze) =");
    EXPECT_EQ(k.zUnit2, c.zUnit2);
    EXPECT_EQ(k.ra1, c.ra1);
    EXPECT_EQ(k.re2, c.re2);
    EXPECT_EQ(k.rUnit2, c.rUnit2);
  }
  // The captions set at start-up differ from CaptionsFor(true, true) in their spacing ("| Za | ="
  // against "|Za| =").
  const Captions first = InitialCaptions();
  EXPECT_EQ(first.za1, "| Za | =");
  EXPECT_EQ(first.re1, "| re | =");
  EXPECT_EQ(first.za2, "Phase(Za) =");
}

}  // namespace
}  // namespace stubline
