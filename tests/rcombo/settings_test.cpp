/*
 * Tests saving and reading the calculator's settings. `IniValues` turns an `RcomboState` into
 * ordered key/text pairs, `AsFile` collects them into a map standing in for the ini file, and
 * `From` wraps that map as the `IniLookup` that `ReadIni` reads back into a fresh state.
 */
#include "rcombo/core/settings.h"

#include <gtest/gtest.h>

#include <map>

#include "rcombo/core/calculator.h"

namespace rcombo {
namespace {

// The transparent `std::less<>` lets lookups take a `string_view` without building a
// `std::string`; a repeated key keeps its last text.
std::map<std::string, std::string, std::less<>> AsFile(const std::vector<IniValue>& values) {
  std::map<std::string, std::string, std::less<>> file;
  for (const auto& v : values) file[v.key] = v.text;
  return file;
}

IniLookup From(const std::map<std::string, std::string, std::less<>>& file) {
  // The lambda holds the map by reference, so the map must outlive every call, as the local maps
  // here do across `ReadIni`.
  return [&file](std::string_view key) -> std::optional<std::string> {
    const auto it = file.find(key);
    if (it == file.end()) return std::nullopt;
    return it->second;
  };
}

TEST(Settings, KeysInTheirOrderAndFormats) {
  const RcomboState s;
  const auto values = IniValues(s);
  std::vector<std::string> keys;
  for (const auto& v : values) keys.push_back(v.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"R1", "R2", "k", "Ca", "Cb", "L", "Zo", "Z1", "Ctp", "Ltp", "Rtp",
                                            "ftp", "Qtp", "S1", "S2", "S3", "Sweep"}));
  const auto file = AsFile(values);
  // A blank and the shortest text that reads back exactly, as every program writes.
  EXPECT_EQ(file.at("R1"), " 1000");
  EXPECT_EQ(file.at("k"), " 0");
  EXPECT_EQ(file.at("L"), " 1e-06");
  EXPECT_EQ(file.at("Ca"), " 1e-09");
  EXPECT_EQ(file.at("Sweep"), " 1.05");
}

TEST(Settings, RoundTripKeepsTheInputs) {
  RcomboState s;
  s.x1 = 470;
  s.x2 = -22;
  s.k = 0.25;
  s.ca = 3.3e-12;
  s.cb = 47e-9;
  s.nortonL = 1.5e-3;
  s.zo = 75;
  s.z1 = 120;
  s.ctp = 1.41;
  s.ltp = 0.765;
  s.rtp = 600;
  s.ftp = 10.7e6;
  s.qtp = 12;
  s.s1 = 1;
  s.s2 = 2;
  s.s3 = 3;
  s.sweep = 1.1;
  const auto file = AsFile(IniValues(s));

  RcomboState read;
  ReadIni(read, From(file));
  // Each input is compared as a ratio, so one relative tolerance covers values as far apart as
  // 3.3e-12 and 10.7e6.
  for (Input input : {Input::X1, Input::X2, Input::K, Input::Ca, Input::Cb, Input::L, Input::Zo, Input::Z1,
                      Input::Ctp, Input::Ltp, Input::Rtp, Input::Ftp, Input::Qtp, Input::S1, Input::S2, Input::S3}) {
    EXPECT_NEAR(InputValue(read, input) / InputValue(s, input), 1, 1e-12) << static_cast<int>(input);
  }
  EXPECT_DOUBLE_EQ(read.sweep, 1.1);
}

// The program always starts with resistors, so coils and capacitors are
// stored as the resistor values they switch back from.
TEST(Settings, InductorsAndCapacitorsComeBackAfterARestart) {
  // `SetElementType` runs before `x1` is set and again after reading, so the saved resistor
  // equivalents switch back; `s2` shows the star-delta values follow too.
  for (ElementType type : {ElementType::Inductor, ElementType::Capacitor}) {
    RcomboState s;
    SetElementType(s, type);
    s.x1 = type == ElementType::Inductor ? 2.2e-6 : 4.7e-12;
    const auto file = AsFile(IniValues(s));

    RcomboState restarted;
    ReadIni(restarted, From(file));
    SetElementType(restarted, type);
    EXPECT_NEAR(restarted.x1 / s.x1, 1, 1e-12);
    EXPECT_NEAR(restarted.s2 / s.s2, 1, 1e-12);
  }
}

TEST(Settings, MissingOrUnreadableKeysKeepTheirValuesAndNumbersAreLimited) {
  // `k` 5 is clamped to 0.99999 and `Sweep` 0 is raised to 1.0001; the empty `Zo` and overflowing
  // `Ca` keep their built-in values.
  const std::map<std::string, std::string, std::less<>> file = {
      {"R1", "garbage"}, {"k", "5"}, {"Zo", ""}, {"Sweep", "0"}, {"Ca", " 1e999"}};
  RcomboState s;
  ReadIni(s, From(file));
  EXPECT_EQ(s.x1, 1000);  // not a number: the built-in value
  EXPECT_EQ(s.k, 0.99999);
  EXPECT_EQ(s.zo, 100);
  EXPECT_EQ(s.ca, 1e-9);  // overflows: kept
  EXPECT_EQ(s.sweep, 1.0001);
  EXPECT_EQ(s.x2, 1000);  // missing: the built-in value
  EXPECT_EQ(s.ctp, 2.0236);
}

}  // namespace
}  // namespace rcombo
