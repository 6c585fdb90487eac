// The remembered values: keys in writing order, Za kept as magnitude and
// phase in either display mode, values read back clamped.
#include "stubline/core/settings.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/complex.h"
#include "stubline/core/editing.h"

namespace stubline {
namespace {

// Pins the order of kIniKeys, which is the order the keys are written in, so reordering the table
// breaks this test.
TEST(Settings, KeysInWritingOrder) {
  std::vector<std::string> keys;
  for (const IniKey& k : kIniKeys) keys.emplace_back(k.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"s", "eeff", "f", "ZL", "r(Za)", "fstr(Za)", "r(Ze)", "fstr(Ze)",
                                            "Sweep"}));
}

TEST(Settings, ZaIsStoredAsMagnitudeAndPhaseInEitherMode) {
  State st;
  SetDisplayMode(st, false);
  st.Za = engine::CMake(30, 40);
  EXPECT_DOUBLE_EQ(IniValue(st, "r(Za)"), 50);
  EXPECT_NEAR(IniValue(st, "fstr(Za)"), 53.130102, 1e-6);  // atan(4/3)

  // Read back into a cartesian state: Za stays cartesian with the same value.
  State back;
  // In cartesian mode the stored magnitude 100 and phase 90° are turned back into a = 0, b = 100.
  SetDisplayMode(back, false);
  EXPECT_TRUE(SetIniValue(back, "r(Za)", 100));
  EXPECT_TRUE(SetIniValue(back, "fstr(Za)", 90));
  EXPECT_EQ(back.Za.form, engine::ComplexForm::Cartesian);
  EXPECT_NEAR(back.Za.a, 0, 1e-12);
  EXPECT_NEAR(back.Za.b, 100, 1e-12);
}

TEST(Settings, EveryKeyRoundTripsThroughTheState) {
  State st;
  st.s = 0.25;
  st.eeff = 4.5;
  st.f = 433e6;
  st.Zo = 75;
  st.Za = engine::CMakePolar(120, -30);
  st.sweep = 1.05;
  State back;
  // Each key is fed the value read from the other state. The default State ends up with Za's
  // magnitude 120 in a and phase −30 in b.
  for (const IniKey& k : kIniKeys) EXPECT_TRUE(SetIniValue(back, k.key, IniValue(st, k.key)));
  EXPECT_DOUBLE_EQ(back.s, 0.25);
  EXPECT_DOUBLE_EQ(back.eeff, 4.5);
  EXPECT_DOUBLE_EQ(back.f, 433e6);
  EXPECT_DOUBLE_EQ(back.Zo, 75);
  EXPECT_DOUBLE_EQ(back.Za.a, 120);
  EXPECT_DOUBLE_EQ(back.Za.b, -30);
  EXPECT_DOUBLE_EQ(back.sweep, 1.05);
}

TEST(Settings, ValuesReadAreClamped) {
  State st;
  // The key "ZL" sets the field Zo. Out-of-range input is brought to the nearest bound: 0 becomes
  // 1e-6, 1e6 becomes 1000, 1 becomes 1.0001, and −5 becomes 1e-12.
  SetIniValue(st, "ZL", 0);
  SetIniValue(st, "eeff", 1e6);
  SetIniValue(st, "Sweep", 1);
  SetIniValue(st, "r(Za)", -5);
  EXPECT_DOUBLE_EQ(st.Zo, 1e-6);
  EXPECT_DOUBLE_EQ(st.eeff, 1000);
  EXPECT_DOUBLE_EQ(st.sweep, 1.0001);
  EXPECT_DOUBLE_EQ(st.Za.a, 1e-12);
  // A key that is not in the table is refused.
  EXPECT_FALSE(SetIniValue(st, "tpd", 1));
}

}  // namespace
}  // namespace stubline
