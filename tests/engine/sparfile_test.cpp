/*
 * Tests the S-parameter readers. ReadTwoPortTable reads a whole two-port file into SparData: the
 * points, the option-line fields it found, and the format, frequency multiplier and reference
 * impedance in effect. ReadTwoPortPoint returns a single chosen row. Every fixture describes the
 * same device, given as magnitude and angle in kDevice at the frequencies in kFrequencies, and
 * ExpectDevice compares a table against it. Caller settings can override the option line, and a
 * pointHook sees and may change each point. A fault comes back in status with the file, the line
 * and a message, together with an empty table.
 */
#include "engine/sparfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/complex.h"
#include "engine/twoport.h"
#include "sparfile_support.h"

namespace engine {
namespace {

using test::DataFile;
using test::TempFolder;

// The device of every fixture, as magnitude/angle at 2, 4 and 6 GHz; the RI
// and DB fixtures hold the same numbers converted to twelve digits.
struct PolarS { double m11, a11, m21, a21, m12, a12, m22, a22; };
// These are the frequencies in Hz after the multiplier has been applied.
const double kFrequencies[3] = {2e9, 4e9, 6e9};
const PolarS kDevice[3] = {{0.85, -60, 3.9, 120, 0.02, 60, 0.8, -30},
                           {0.72, -116, 2.6, 76, 0.03, 57, 0.73, -54},
                           {0.65, -160, 1.8, 40, 0.04, 45, 0.68, -80}};

// A tolerance of 1e-10 on the real and imaginary parts suits fixtures converted to twelve digits.
void ExpectPolar(Complex z, double magnitude, double angle, const std::string& what) {
  const Complex expected = CMakePolar(magnitude, angle);
  EXPECT_NEAR(CRe(z), CRe(expected), 1e-10) << what;
  EXPECT_NEAR(CIm(z), CIm(expected), 1e-10) << what;
}

// The ASSERT on the size stops this helper before it indexes a short table; it returns from the
// helper only, not from the test.
void ExpectDevice(const SparTable& table, const std::string& what) {
  ASSERT_EQ(table.size(), 3u) << what;
  for (std::size_t i = 0; i < 3; ++i) {
    const PolarS& d = kDevice[i];
    const std::string point = what + " point " + std::to_string(i + 1);
    EXPECT_NEAR(table[i].f, kFrequencies[i], 1e-3) << point;
    ExpectPolar(table[i].s.S11, d.m11, d.a11, point + " S11");
    ExpectPolar(table[i].s.S21, d.m21, d.a21, point + " S21");
    ExpectPolar(table[i].s.S12, d.m12, d.a12, point + " S12");
    ExpectPolar(table[i].s.S22, d.m22, d.a22, point + " S22");
  }
}

TEST(ReadTwoPortTable, FormatsAndUnitsFromTheOptionLine) {
  struct Case { const char* file; SparFormat format; double multiplier; double r; bool optionLine; };
  const Case cases[] = {
      {"fet_ma_ghz.s2p", SparFormat::MagnitudeAngle, 1e9, 50, true},
      {"fet_ri_mhz.s2p", SparFormat::RealImaginary, 1e6, 50, true},  // lower-case option words
      {"fet_db_khz.s2p", SparFormat::DecibelAngle, 1e3, 75, true},
      {"fet_noise_hz.s2p", SparFormat::MagnitudeAngle, 1, 50, true},
      {"fet.spm", SparFormat::MagnitudeAngle, 1, 50, false},  // SI prefixes, a title row
  };
  for (const Case& c : cases) {
    // Default settings let the option line decide the format and the units.
    const Read<SparData> result = ReadTwoPortTable(DataFile(c.file), {});
    const SparTable& table = result.value.table;
    ASSERT_TRUE(result.ok()) << c.file << ": " << result.status.message;
    // The .spm fixture has no option line, yet it reads as magnitude/angle with a multiplier of 1
    // and 50 ohms.
    EXPECT_EQ(result.value.optionLine.present, c.optionLine) << c.file;
    EXPECT_EQ(result.value.format, c.format) << c.file;
    EXPECT_EQ(result.value.multiplier, c.multiplier) << c.file;
    EXPECT_EQ(result.value.referenceImpedance, c.r) << c.file;
    EXPECT_EQ(result.value.pointCount, 3u) << c.file;
    ExpectDevice(table, c.file);
  }
}

TEST(ReadTwoPortTable, CallerSettingsOverrideTheOptionLine) {
  // The option line says MHz and RI; read with multiplier 1 the frequencies
  // are the bare numbers, and read as MA the pairs are magnitude and angle.
  SparReadSettings settings;
  settings.multiplier = 1;
  settings.format = SparFormat::MagnitudeAngle;
  const Read<SparData> result = ReadTwoPortTable(DataFile("fet_ri_mhz.s2p"), settings);
  const SparTable& table = result.value.table;
  ASSERT_TRUE(result.ok()) << result.status.message;
  EXPECT_EQ(result.value.multiplier, 1);
  // optionLine keeps what the file said (MHz), while value.multiplier reports the multiplier
  // actually used.
  EXPECT_EQ(result.value.optionLine.multiplier, 1e6);
  ASSERT_EQ(table.size(), 3u);
  // The MHz file writes 2000 for 2 GHz, and a multiplier of 1 leaves that number as it is.
  EXPECT_EQ(table[0].f, 2000);
  EXPECT_EQ(table[2].f, 6000);
  // The RI pair of 0.85 at -60 is 0.425 and -0.736121593217, and here it is taken as magnitude and
  // angle.
  ExpectPolar(table[0].s.S11, 0.425, -0.736121593217, "S11 as MA");

  // Multipliers beyond the limits are clamped.
  settings.multiplier = 1e12;
  const Read<SparData> clamped = ReadTwoPortTable(DataFile("fet_ri_mhz.s2p"), settings);
  ASSERT_TRUE(clamped.ok()) << clamped.status.message;
  // A multiplier of 1e12 is clamped to kMaxFrequencyMultiplier.
  EXPECT_EQ(clamped.value.table[0].f, 2000 * kMaxFrequencyMultiplier);
}

// The same file with every kind of line end, blank and file ending.
TEST(ReadTwoPortTable, LineEndsBlanksAndEncodings) {
  const std::string lines[] = {
      "! GaAs FET \xC2\xB0 \xC2\xB5",  // UTF-8 degree and micro signs
      "# GHz S MA R 50",
      "2 0.85 -60 3.9 120 0.02 60 0.8 -30",
      "",
      "! comment \xB0\xB5 between data (code page 1252)",
      "   ",
      "4 0.72 -116 2.6 76 0.03 57 0.73 -54 ! text after the data",
      "6 0.65 -160 1.8 40 0.04 45 0.68 -80",
  };
  const auto join = [&](const std::string& end) {
    std::string text;
    for (const std::string& line : lines) text += line + end;
    return text;
  };
  // Every space becomes a tab, including those in the option line and the comments, so tabs must
  // work as separators everywhere.
  std::string tabs = join("\n");
  for (char& c : tabs) {
    if (c == ' ') c = '\t';
  }
  struct Case { const char* name; std::string text; };
  const std::string lf = join("\n");
  const Case cases[] = {
      {"LF", lf},
      {"CR LF", join("\r\n")},
      {"CR", join("\r")},
      {"tabs", tabs},
      {"no final line end", lf.substr(0, lf.size() - 1)},
      {"trailing blank lines", lf + "\n\n   \n\t\n"},
      {"trailing comment", lf + "! end\n"},
      {"byte order mark", "\xEF\xBB\xBF" + lf},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    const std::string file = folder.Write("device.s2p", c.text);
    const Read<SparData> result = ReadTwoPortTable(file, {});
    const SparTable& table = result.value.table;
    ASSERT_TRUE(result.ok()) << c.name << ": " << result.status.message;
    EXPECT_EQ(result.value.optionLine.line, 2) << c.name;
    ExpectDevice(table, c.name);
  }
}

TEST(ReadTwoPortTable, FirstLineIsSkippedAndTitlesYieldNoPoint) {
  TempFolder folder;
  // The first line of this .spm file is skipped and the title row yields no point, so only the 2G
  // row counts.
  const std::string file = folder.Write(
      "titles.spm",
      "1G 0.1 0 1 0 0.1 0 0.1 0\n"
      "Freq dB(S11) MAG f/GHz S21\n"
      "2G 0.2 10 2 20 0.02 30 0.3 40\n");
  const Read<SparData> result = ReadTwoPortTable(file, {});
  const SparTable& table = result.value.table;
  ASSERT_TRUE(result.ok()) << result.status.message;
  ASSERT_EQ(table.size(), 1u);
  // The SI prefix in "2G" scales the frequency to 2e9.
  EXPECT_EQ(table[0].f, 2e9);
  ExpectPolar(table[0].s.S22, 0.3, 40, "S22");
}

TEST(ReadTwoPortTable, ZeroDecibelReflectionsAreBentInside) {
  TempFolder folder;
  // In DB format 0 dB is a magnitude of 1 and -20 dB is 0.1. The reflections S11 and S22 come out
  // at 0.9999, while S21 keeps 1.
  const std::string file = folder.Write("db.s2p", "# Hz S DB R 50\n1000 0 45 0 90 -20 0 0 -45\n");
  const Read<SparData> read = ReadTwoPortTable(file, {});
  ASSERT_TRUE(read.ok()) << read.status.message;
  const SparTable& table = read.value.table;
  ExpectPolar(table[0].s.S11, 0.9999, 45, "S11");
  ExpectPolar(table[0].s.S21, 1, 90, "S21");  // transmission keeps |S| = 1
  ExpectPolar(table[0].s.S12, 0.1, 0, "S12");
  ExpectPolar(table[0].s.S22, 0.9999, -45, "S22");
}

TEST(ReadTwoPortTable, TableHasNoFixedCapacity) {
  std::string text = "# Hz S RI R 50\n";
  // This writes 1000 rows at rising frequencies of 1 to 1000 Hz.
  for (int i = 1; i <= 1000; ++i) text += std::to_string(i) + " 0.1 0 0.9 0 0.9 0 0.1 0\n";
  TempFolder folder;
  const Read<SparData> read = ReadTwoPortTable(folder.Write("long.s2p", text), {});
  ASSERT_TRUE(read.ok()) << read.status.message;
  const SparTable& table = read.value.table;
  ASSERT_EQ(table.size(), 1000u);
  EXPECT_EQ(table.back().f, 1000);
}

TEST(ReadTwoPortTable, HookSeesEveryPointWithItsFrequency) {
  std::vector<double> seen;
  SparReadSettings settings;
  // The hook gets each frequency in Hz and may change the parameters; here it doubles S21.
  settings.pointHook = [&](double f, ScatterParams& s) {
    seen.push_back(f);
    s.S21 = CScale(s.S21, 2);
  };
  const Read<SparData> read = ReadTwoPortTable(DataFile("fet_ma_ghz.s2p"), settings);
  ASSERT_TRUE(read.ok()) << read.status.message;
  const SparTable& table = read.value.table;
  EXPECT_EQ(seen, (std::vector<double>{2e9, 4e9, 6e9}));
  // S21 at the second point, 2.6 doubled to 5.2, shows that the hook's change is stored in the
  // table.
  EXPECT_NEAR(CMag(table[1].s.S21), 5.2, 1e-12);
}

// A fault names the file and the line, and gives no points.
TEST(ReadTwoPortTable, FaultsAreReportedAndGiveNoPoints) {
  struct Case { const char* name; const char* fixture; std::string text; int line; const char* words; };
  // A line of 0 means the fault is tied to no line, as with a file that holds no data.
  const Case cases[] = {
      {"too few numbers", "malformed.s2p", "", 3, "8 numbers expected after the frequency, 6 found"},
      {"garbage", nullptr,
       "# GHz S MA R 50\n2 0.85 -60 3.9 120 0.02 60 0.8 -30\n4 0.72 -116 2.6 x76 0.03 57 0.73 -54\n", 3,
       "\"x76\" is not a number"},
      {"too many numbers", nullptr, "# GHz S MA R 50\n\n2 0.85 -60 3.9 120 0.02 60 0.8 -30 1\n", 3,
       "8 numbers expected after the frequency, 9 found"},
      {"falling frequency", nullptr,
       "# GHz S MA R 50\n4 0.85 -60 3.9 120 0.02 60 0.8 -30\n2 0.85 -60 3.9 120 0.02 60 0.8 -30\n", 3,
       "not above the one before"},
      {"Y-parameters", nullptr, "! a Y file\n# MHz Y RI R 50\n100 0.1 0 0.1 0 0.1 0 0.1 0\n", 2, "Y-parameters"},
      {"no data", nullptr, "! only comments\n# GHz S MA R 50\n\n! nothing\n", 0, "no S-parameter data"},
      {"empty", nullptr, "", 0, "no S-parameter data"},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    // Only the "too few numbers" case uses a fixture; the others write their text into the
    // temporary folder.
    const std::string file = c.fixture ? DataFile(c.fixture) : folder.Write("bad.s2p", c.text);
    const Read<SparData> result = ReadTwoPortTable(file, {});
    EXPECT_FALSE(result.ok()) << c.name;
    EXPECT_EQ(result.status.line, c.line) << c.name;
    EXPECT_NE(result.status.message.find(file), std::string::npos) << c.name << ": " << result.status.message;
    // The message names a line only when the fault has one.
    if (c.line > 0) {
      EXPECT_NE(result.status.message.find("line " + std::to_string(c.line)), std::string::npos) << result.status.message;
    }
    EXPECT_NE(result.status.message.find(c.words), std::string::npos) << c.name << ": " << result.status.message;
    EXPECT_EQ(result.status.file, file) << c.name;
    EXPECT_TRUE(result.value.table.empty()) << c.name;
  }

  // Unlike LoadIniFile, a missing file here is not ok, though noFile is still set.
  const Read<SparData> missing = ReadTwoPortTable(folder.Path() + "/missing.s2p", {});
  EXPECT_FALSE(missing.ok());
  EXPECT_TRUE(missing.status.noFile);
  EXPECT_NE(missing.status.message.find("missing.s2p"), std::string::npos) << missing.status.message;
  EXPECT_TRUE(missing.value.table.empty());
}

TEST(ReadTwoPortPoint, ChoosesTheRowAndRunsTheHook) {
  struct Case { int n; std::size_t row; };
  // n counts rows from 1. 300 is past the end and gives the last row, while 0 gives the first.
  const Case cases[] = {{1, 0}, {2, 1}, {3, 2}, {300, 2}, {0, 0}};
  for (const Case& c : cases) {
    double hookF = 0;
    SparReadSettings settings;
    settings.pointHook = [&](double pointF, ScatterParams& s) {
      hookF = pointF;
      // Setting S12 to zero shows that the hook ran on the point that is returned.
      s.S12 = CZero;
    };
    const Read<SparData> result = ReadTwoPortPoint(DataFile("fet_noise_hz.s2p"), settings, c.n);
    ASSERT_TRUE(result.ok()) << result.status.message;
    ASSERT_EQ(result.value.table.size(), 1u) << c.n;
    const SparPoint& point = result.value.table[0];
    EXPECT_EQ(point.f, kFrequencies[c.row]) << c.n;
    EXPECT_EQ(hookF, kFrequencies[c.row]) << c.n;
    const PolarS& d = kDevice[c.row];
    ExpectPolar(point.s.S11, d.m11, d.a11, "S11");
    ExpectPolar(point.s.S21, d.m21, d.a21, "S21");
    EXPECT_EQ(CMag(point.s.S12), 0);
  }
}

TEST(ReadTwoPortPoint, FaultGivesNoPoint) {
  // Row 3 lies on the faulty line, so the line number is reported and no point comes back.
  const Read<SparData> result = ReadTwoPortPoint(DataFile("malformed.s2p"), {}, 3);
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.status.line, 3);
  EXPECT_TRUE(result.value.table.empty());
  // The first row lies before the fault and can be read.
  const Read<SparData> first = ReadTwoPortPoint(DataFile("malformed.s2p"), {}, 1);
  ASSERT_TRUE(first.ok()) << first.status.message;
  ASSERT_EQ(first.value.table.size(), 1u);
  EXPECT_EQ(first.value.table[0].f, 2e9);
}

}  // namespace
}  // namespace engine
