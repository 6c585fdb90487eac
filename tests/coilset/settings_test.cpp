#include "coilset/core/settings.h"

#include <gtest/gtest.h>

#include <map>

#include "coilset/core/calculator.h"
#include "engine/valuetext.h"

namespace coilset {
namespace {

using File = std::map<std::string, std::string, std::less<>>;

File AsFile(const std::vector<IniValue>& values) {
  File file;
  for (const auto& v : values) file[v.key] = v.text;
  return file;
}

IniLookup From(const File& file) {
  return [&file](std::string_view key) -> std::optional<std::string> {
    const auto it = file.find(key);
    if (it == file.end()) return std::nullopt;
    return it->second;
  };
}

TEST(Settings, KeysInTheirOrderAndFormats) {
  const CoilsetState s;
  const auto values = IniValues(s);
  std::vector<std::string> keys;
  for (const auto& v : values) keys.push_back(v.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"U1", "I1", "R1", "w1", "w2", "L1", "L2", "L11", "L22", "L33", "L44",
                                            "k12", "k13", "k14", "k23", "k24", "k34", "k", "k125", "kAB", "LA", "LB",
                                            "Sweep"}));
  const File file = AsFile(values);
  EXPECT_EQ(file.at("U1"), " 10.000");
  EXPECT_EQ(file.at("w1"), "100.000");
  EXPECT_EQ(file.at("L11"), "  1.00u");
  EXPECT_EQ(file.at("k12"), "  0.5000");
  EXPECT_EQ(file.at("kAB"), "  0.9000");
  EXPECT_EQ(file.at("Sweep"), "  1.0200");
}

TEST(Settings, RoundTripKeepsTheInputs) {
  CoilsetState s;
  s.u1 = 230;
  s.i1 = 0.15;
  s.r1 = 1500;
  s.n1 = 1150;
  s.n2 = 60;
  s.l1 = 2.2e-3;
  s.l2 = 47e-6;
  s.k = -0.35;
  s.l11 = 1e-6;
  s.l22 = 2e-6;
  s.l33 = 3e-6;
  s.l44 = 4e-6;
  s.k12 = 0.1;
  s.k13 = 0.2;
  s.k14 = 0.3;
  s.k23 = 0.4;
  s.k24 = 0.6;
  s.k34 = 0.7;
  s.lac = 10e-6;
  s.lbc = 22e-6;
  s.kabc = 0.95;
  s.k12c = 0.8;
  s.sweep = 1.1;
  const File file = AsFile(IniValues(s));

  CoilsetState read;
  ReadIni(read, From(file));
  for (Input input : {Input::U1, Input::I1, Input::R1, Input::N1, Input::N2, Input::L1, Input::L2, Input::K,
                      Input::L11, Input::L22, Input::L33, Input::L44, Input::K12, Input::K13, Input::K14,
                      Input::K23, Input::K24, Input::K34, Input::LAc, Input::LBc, Input::KABc, Input::K12c}) {
    EXPECT_NEAR(InputValue(read, input) / InputValue(s, input), 1, 1e-12) << static_cast<int>(input);
  }
  EXPECT_DOUBLE_EQ(read.sweep, 1.1);
  // The secondary side follows at the refresh: 230 V · 60/1150 = 12 V.
  recalculate(read, Trigger::Refresh);
  EXPECT_NEAR(read.u2, 12, 1e-12);
}

TEST(Settings, MissingKeysKeepAndUnreadableTextIsLimited) {
  const File file = {{"w1", "none"}, {"k", "2"}, {"L1", ""}, {"Sweep", "99"}};
  CoilsetState s;
  ReadIni(s, From(file));
  EXPECT_EQ(s.n1, 0.1);
  EXPECT_EQ(s.k, 0.99999);
  EXPECT_EQ(s.l1, 1e-12);
  EXPECT_EQ(s.sweep, 10);
  EXPECT_EQ(s.n2, 10);  // missing: kept
  EXPECT_EQ(s.kabc, 0.9);
}

// A window binds each key to the input it names; writing through that
// binding must show up under the same key in the file.
TEST(Settings, IniKeysNameTheInputsTheyStore) {
  const CoilsetState defaults;
  const auto keys = IniKeys();
  const auto values = IniValues(defaults);
  ASSERT_EQ(keys.size(), values.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(keys[i].name, values[i].key);
    if (!keys[i].input) {
      EXPECT_EQ(keys[i].name, "Sweep");
      continue;
    }
    CoilsetState s;
    InputRef(s, *keys[i].input) = 0.25;  // no default is 0.25
    EXPECT_EQ(InputValue(s, *keys[i].input), 0.25);
    EXPECT_EQ(engine::EngParse(IniValues(s)[i].text), 0.25) << keys[i].name;
  }
}

}  // namespace
}  // namespace coilset
