/*
 * Checks the ini key table: the keys come in a fixed order, every key except Sweep names an input,
 * and no input is named by two keys.
 */
#include "coilset/core/settings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace coilset {
namespace {

TEST(Settings, IniKeysInTheirOrderEachNamingItsOwnInput) {
  std::vector<std::string> names;
  std::set<int> inputs;
  for (const IniKey& key : IniKeys()) {
    names.emplace_back(key.name);
    if (key.input) {
      // A failed set insert means a second key names the same input.
      EXPECT_TRUE(inputs.insert(static_cast<int>(*key.input)).second) << key.name;
    } else {
      EXPECT_EQ(key.name, "Sweep");
    }
  }
  EXPECT_EQ(names, (std::vector<std::string>{"U1", "I1", "R1", "w1", "w2", "L1", "L2", "L11", "L22", "L33", "L44",
                                             "k12", "k13", "k14", "k23", "k24", "k34", "k", "k125", "kAB", "LA", "LB",
                                             "Sweep"}));
}

}  // namespace
}  // namespace coilset
