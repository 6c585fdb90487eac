#include "engine/sparfilewriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/complex.h"
#include "engine/sparfile.h"
#include "sparfile_support.h"

namespace engine {
namespace {

using test::TempFolder;

const ScatterParams kFet = {CMakePolar(0.72, -116), CMakePolar(0.03, 57), CMakePolar(2.6, 76), CMakePolar(0.73, -54)};

std::string ReadAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Laid out by hand from the field widths: frequency 7.3 with prefix,
// magnitudes 7.3, angles 6.2, single blanks between, CR LF ends.
TEST(WriteTwoPortPoint, TextOfTheOnePointFile) {
  EXPECT_EQ(TwoPortPointText(4e9, kFet, 50),
            "# Hz S MA R 50 - Stored by Two-Port : f S11 S21 S12 S22 Zo=50.00Ohms\r\n"
            "  4.000G   0.720 -116.00   2.600  76.00   0.030  57.00   0.730 -54.00\r\n");
  // Angles are written in (−180, 180] whatever winding the value holds.
  const ScatterParams wound = {CMakePolar(0.5, 300), CMake(0, 0.25), CMake(-1, 0), CMakePolar(0.1, -190)};
  const std::string text = TwoPortPointText(100e6, wound, 50);
  EXPECT_NE(text.find("  0.500 -60.00   1.000 180.00   0.250  90.00   0.100 170.00\r\n"), std::string::npos) << text;
}

TEST(WriteTwoPortPoint, ReadsBackWithinTheWrittenPrecision) {
  struct Case { double f; double z0; };
  const Case cases[] = {{4e9, 50}, {123.4e6, 75}, {950, 50}};
  TempFolder folder;
  for (const Case& c : cases) {
    const std::string file = folder.Path() + "/point.spm";
    ASSERT_TRUE(WriteTwoPortPoint(file, c.f, kFet, c.z0).ok);

    // As the two-port calculator reads it (MA, multiplier 1), and with the
    // presets of the option line: the same point.
    for (const bool explicitSettings : {true, false}) {
      SparReadSettings settings;
      if (explicitSettings) {
        settings.format = SparFormat::MagnitudeAngle;
        settings.multiplier = 1;
      }
      const Read<SparData> result = ReadTwoPortPoint(file, settings, 1);
      ASSERT_TRUE(result.ok()) << result.status.message;
      ASSERT_EQ(result.value.table.size(), 1u);
      EXPECT_EQ(result.value.referenceImpedance, c.z0);
      const SparPoint& point = result.value.table[0];
      EXPECT_NEAR(point.f, c.f, 5e-4 * c.f);
      const Complex read[] = {point.s.S11, point.s.S12, point.s.S21, point.s.S22};
      const Complex written[] = {kFet.S11, kFet.S12, kFet.S21, kFet.S22};
      for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(CMag(read[i]), CMag(written[i]), 5e-4);
        EXPECT_NEAR(CRe(CDiv(read[i], written[i])), 1, 1e-3);  // the angle, to 0.005°
      }
    }
  }
}

TEST(WriteTwoPortPoint, ReplacesTheFileWholeAndReportsFailures) {
  TempFolder folder;
  const std::string file = folder.Path() + "/point.spm";
  folder.Write("point.spm", "an older, longer file that must vanish entirely ...........................\n");
  ASSERT_TRUE(WriteTwoPortPoint(file, 1e9, kFet, 50).ok);
  EXPECT_EQ(ReadAll(file), TwoPortPointText(1e9, kFet, 50));
  // Nothing but the target is left in the folder.
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path())) ++entries;
  EXPECT_EQ(entries, 1);

  // A regular file where the folder should be: fails even for root.
  const std::string unreachable = file + "/point.spm";
  const Status failed = WriteTwoPortPoint(unreachable, 1e9, kFet, 50);
  EXPECT_FALSE(failed.ok);
  EXPECT_NE(failed.message.find(unreachable), std::string::npos) << failed.message;
}

}  // namespace
}  // namespace engine
