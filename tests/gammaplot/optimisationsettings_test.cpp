/*
 * These tests check the optimisation settings without any window. Typed text is parsed, rounded
 * and clamped per field, then shown in a fixed-width form, and the frequency limits are swapped
 * into order. The settings must also survive a trip through the "Optimierung" ini section. The
 * reader takes the current settings as a fallback, so keys that are missing or unreadable keep
 * those values, while out-of-range values are clamped.
 */
#include "gammaplot/core/optimisationsettings.h"

#include <gtest/gtest.h>

#include <string>

namespace gammaplot {
namespace {

using F = OptimisationField;

TEST(OptimisationSettings, TypedTextIsReadRoundedAndLimited) {
  struct Case {
    F field;
    const char* typed;
    double stored;
    const char* shown;
  };
  // Worked rows: "-250" is clamped to -100, a comma is read as a decimal point, and 3.6 points
  // round to 4. "1e12" is clamped to 9e10 and shown as 90.000G.
  const Case cases[] = {
      {F::GainGoal, "12.345", 12.345, "   12.35"},
      {F::GainGoal, "-250", -100, " -100.00"},
      {F::ReturnLossGoal, "-5", 0, "    0.00"},
      {F::StabilityGoal, "1,2", 1.2, "    1.20"},
      {F::Fmin, "1k", 1000, "   1.000k"},
      {F::Fmin, "1e12", 9e10, "  90.000G"},
      {F::Fmax, "0.5", 1, "   1.0000"},
      {F::Points, "3.6", 4, " 4"},
      {F::Points, "1000", 200, " 200"},
      {F::Iterations, "0", 1, " 1"},
      {F::Iterations, "abc", 1, " 1"},  // "a" is the atto prefix: 0, then the lower bound
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    OptimisationSettings s;
    SetOptimisationFieldText(s, c.field, c.typed);
    EXPECT_EQ(OptimisationFieldValue(s, c.field), c.stored);
    EXPECT_EQ(OptimisationFieldText(s, c.field), c.shown);
  }
}

TEST(OptimisationSettings, FrequencyLimitsAreOrdered) {
  OptimisationSettings s;
  s.fmin = 1e9;
  s.fmax = 1e6;
  OrderFrequencyLimits(s);
  EXPECT_EQ(s.fmin, 1e6);
  EXPECT_EQ(s.fmax, 1e9);
  // A second call on already ordered limits must change nothing.
  OrderFrequencyLimits(s);
  EXPECT_EQ(s.fmin, 1e6);
}

TEST(OptimisationSettings, IniSectionKeepsEveryValue) {
  OptimisationSettings s;
  s.gainGoal = -3.5;
  s.returnLossGoal = 20;
  s.stabilityGoal = 1.1;
  // The round trip below is exact for this value, so the section keeps more digits than the
  // fixed-width text shown for fmax.
  s.fmin = 1234567.8;  // more digits than the classic text holds
  s.fmax = 2.5e9;
  s.points = 17;
  s.iterations = 42;
  engine::IniFile ini;
  PutOptimisationSettings(ini, s);
  EXPECT_EQ(ini.Value("Optimierung", "fmax"), "  2.500G");
  EXPECT_EQ(ini.Value("Optimierung", "Verstärkung"), " -3.5000");
  EXPECT_EQ(ini.Value("Optimierung", "Frequenzpunkte"), "17");
  EXPECT_EQ(ini.Value("Optimierung", "Iterationen"), "42");
  EXPECT_NE(ini.Serialize().find("Reflexionsd\xE4mpfung= 20.0000\r\n"), std::string::npos);

  const OptimisationSettings back = GetOptimisationSettings(engine::IniFile::Parse(ini.Serialize()), {});
  EXPECT_EQ(back.gainGoal, s.gainGoal);
  EXPECT_EQ(back.returnLossGoal, s.returnLossGoal);
  EXPECT_EQ(back.stabilityGoal, s.stabilityGoal);
  EXPECT_EQ(back.fmin, s.fmin);
  EXPECT_EQ(back.fmax, s.fmax);
  EXPECT_EQ(back.points, s.points);
  EXPECT_EQ(back.iterations, s.iterations);
}

TEST(OptimisationSettings, MissingOrBadKeysKeepTheCurrentValues) {
  const engine::IniFile ini = engine::IniFile::Parse(
      "[Optimierung]\r\nfmin=junk\r\nfmax=5e11\r\nFrequenzpunkte=7.6\r\nStabilit\xE4tsfaktor=2\r\n");
  OptimisationSettings current;
  current.fmin = 3e6;
  // "junk" keeps the current 3e6, and 5e11 is clamped to 1e11. 7.6 rounds to 8 points, while
  // absent keys keep the defaults of current.
  const OptimisationSettings s = GetOptimisationSettings(ini, current);
  EXPECT_EQ(s.fmin, 3e6);
  EXPECT_EQ(s.fmax, 1e11);
  EXPECT_EQ(s.points, 8);
  EXPECT_EQ(s.stabilityGoal, 2);
  EXPECT_EQ(s.gainGoal, 0);
  EXPECT_EQ(s.iterations, 20);
}

}  // namespace
}  // namespace gammaplot
