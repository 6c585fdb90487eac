// The input-row table on a small fake program: a plain value, a linear one,
// a frequency, a custom pair of rows that keeps its value in another unit,
// and a value kept in the ini file only.
#include "engine/inputtable.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

enum class Trigger { Refresh, R, Level, F, Milli };

struct Fake {
  double r = 100;      // 1 ... 1000
  double level = 0;    // -10 ... 10, linear steps of 2·(sweep − 1)
  double f = 1e6;      // 1 ... 1e9, frequency factor
  double grams = 500;  // shown and kept in kilograms (0.001 ... 2 kg)
  double sweep = 1.1;  // ini only
};

std::string Bracketed(double v) { return "[" + std::to_string(static_cast<int>(v)) + "]"; }

using Row = InputRow<Fake, Trigger>;
constexpr Range kKilograms{0.001, 2};

constexpr Row kRows[] = {
    {.name = "R", .field = &Fake::r, .range = {1, 1000}, .spin = SpinRule::Sweep, .format = Bracketed,
     .iniKey = "R", .trigger = Trigger::R},
    {.name = "kg", .range = kKilograms, .spin = SpinRule::Sweep, .iniKey = "kg", .trigger = Trigger::Milli},
    {.field = &Fake::sweep, .range = {1.0001, 10}, .iniKey = "Sweep"},
    {.name = "L", .field = &Fake::level, .range = {-10, 10}, .spin = SpinRule::Linear, .linearStep = 2,
     .format = Bracketed, .trigger = Trigger::Level},
    {.name = "f", .field = &Fake::f, .range = {1, 1e9}, .spin = SpinRule::FrequencySweep, .format = Bracketed,
     .iniKey = "f", .trigger = Trigger::F},
    {.name = "shown", .field = &Fake::r, .range = {1, 1000}, .trigger = Trigger::R},  // no spin buttons
};

// The custom row: kilograms on the outside, grams in the state.
constexpr InputTable<Fake, Trigger> kTable{
    kRows,
    {.typed = [](Fake& s, const Row& row, std::string_view text) {
       s.grams = 1000 * Clamp(std::stod(std::string(text)), row.range);
       return row.trigger;
     },
     .spun = [](Fake& s, const Row& row, bool up, SpinFactors k) -> std::optional<std::string> {
       if (s.grams <= 0) return std::nullopt;
       s.grams = 1000 * Clamp(up ? s.grams / 1000 * k.sweep : s.grams / 1000 / k.sweep, row.range);
       return "g" + std::to_string(static_cast<int>(s.grams));
     },
     .iniValue = [](const Fake& s, const Row&) { return s.grams / 1000; },
     .setIniValue = [](Fake& s, const Row& row, double kg) { s.grams = 1000 * Clamp(kg, row.range); }}};

std::size_t RowOf(std::string_view name) { return *kTable.find(name); }

TEST(InputTable, TypedTextIsClampedIntoTheRowsRangeAndGivesItsTrigger) {
  const struct {
    const char* row;
    const char* text;
    double Fake::*field;
    double expected;
    Trigger trigger;
  } cases[] = {
      {"R", "470", &Fake::r, 470, Trigger::R},
      {"R", "2.2k", &Fake::r, 1000, Trigger::R},    // above the range
      {"R", "-5", &Fake::r, 1, Trigger::R},         // below it
      {"R", "junk", &Fake::r, 1, Trigger::R},       // reads 0, then the lower limit
      {"L", "-3.5", &Fake::level, -3.5, Trigger::Level},
      {"f", "2G", &Fake::f, 1e9, Trigger::F},
      {"kg", "1.5", &Fake::grams, 1500, Trigger::Milli},  // the custom rule
      {"kg", "7", &Fake::grams, 2000, Trigger::Milli},
  };
  for (const auto& c : cases) {
    Fake s;
    EXPECT_EQ(StoreTypedRow(kTable, s, RowOf(c.row), c.text), c.trigger) << c.row << " " << c.text;
    EXPECT_DOUBLE_EQ(s.*c.field, c.expected) << c.row << " " << c.text;
  }
}

TEST(InputTable, SpinStepsStopAtTheRangeEnds) {
  const SpinFactors k{.sweep = 1.5, .frequencySweep = 4};
  const struct {
    const char* row;
    double start;
    bool up;
    double expected;
    const char* text;
  } cases[] = {
      {"R", 1000, true, 1000, "[1000]"},  // at the top: stays
      {"R", 1, false, 1, "[1]"},          // at the bottom: stays
      {"L", 9.5, true, 10, "[10]"},       // 9.5 + 2·0.5 is past the top
      {"L", 0, false, -1, "[-1]"},        // linear: 2·(1.5 − 1)
      {"L", -10, false, -10, "[-10]"},
      {"f", 5e8, true, 1e9, "[1000000000]"},  // the frequency factor of 4 runs past the top
  };
  for (const auto& c : cases) {
    Fake s;
    double Fake::*field = kRows[RowOf(c.row)].field;
    s.*field = c.start;
    const auto text = StepRow(kTable, s, RowOf(c.row), c.up, k);
    ASSERT_TRUE(text) << c.row;
    EXPECT_EQ(*text, c.text) << c.row << " from " << c.start;
    EXPECT_DOUBLE_EQ(s.*field, c.expected) << c.row << " from " << c.start;
  }
}

TEST(InputTable, SpinUsesTheRuleOfTheRowAndTheCustomRule) {
  Fake s;
  s.f = 1000;
  // The frequency factor, not the sweep factor: a factor of 4 moves 1 kHz
  // at least three times as far as a factor of 1.01 could.
  ASSERT_TRUE(StepRow(kTable, s, RowOf("f"), true, {.sweep = 1.01, .frequencySweep = 4}));
  EXPECT_GE(s.f, 3000);
  EXPECT_EQ(StepRow(kTable, s, RowOf("shown"), true, {}), std::nullopt);  // no spin rule

  s.grams = 1000;
  EXPECT_EQ(StepRow(kTable, s, RowOf("kg"), true, {.sweep = 1.5}), "g1500");
  EXPECT_EQ(StepRow(kTable, s, RowOf("kg"), true, {.sweep = 1.5}), "g2000");  // 2.25 kg clamped
  s.grams = 0;
  EXPECT_EQ(StepRow(kTable, s, RowOf("kg"), true, {.sweep = 1.5}), std::nullopt);  // nothing to step
}

TEST(InputTable, IniReadKeepsDefaultsForMissingAndBadValuesAndClampsTheRest) {
  const std::map<std::string, std::string, std::less<>> file = {
      {"R", " abc"}, {"f", " 5e12"}, {"kg", " 0.25"}, {"Sweep", " nan"},
  };
  Fake s;
  ReadIniRows(kTable, s, [&](std::string_view key) -> std::optional<std::string> {
    const auto it = file.find(key);
    if (it == file.end()) return std::nullopt;
    return it->second;
  });
  EXPECT_DOUBLE_EQ(s.r, 100);     // unreadable: the built-in value
  EXPECT_DOUBLE_EQ(s.f, 1e9);     // clamped into its range
  EXPECT_DOUBLE_EQ(s.grams, 250); // through the custom rule
  EXPECT_DOUBLE_EQ(s.sweep, 1.1); // not finite: the built-in value
  EXPECT_DOUBLE_EQ(s.level, 0);   // no key
}

TEST(InputTable, IniWriteGivesEveryKeyInTableOrderAndReadsBackExactly) {
  Fake s;
  s.r = 1000.0 / 3;
  s.grams = 250;
  s.f = 433.92e6;
  s.sweep = 1.02;
  std::vector<std::pair<std::string, std::string>> written;
  WriteIniRows(kTable, s, [&](std::string_view key, const std::string& text) { written.emplace_back(key, text); });
  ASSERT_EQ(written.size(), 4u);
  EXPECT_EQ(written[0].first, "R");
  EXPECT_EQ(written[1].first, "kg");
  EXPECT_EQ(written[2].first, "Sweep");
  EXPECT_EQ(written[3].first, "f");
  EXPECT_EQ(written[1].second, " 0.25");  // kilograms, as the custom rule keeps them

  Fake back;
  back.r = 1;
  ReadIniRows(kTable, back, [&](std::string_view key) -> std::optional<std::string> {
    for (const auto& [k, text] : written)
      if (k == key) return text;
    return std::nullopt;
  });
  EXPECT_EQ(back.r, 1000.0 / 3);  // exactly: the text is the round-trip form
  EXPECT_DOUBLE_EQ(back.grams, 250);
  EXPECT_EQ(back.f, 433.92e6);
  EXPECT_EQ(back.sweep, 1.02);
}

}  // namespace
}  // namespace engine
