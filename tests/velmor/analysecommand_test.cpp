#include "velmor/core/analysecommand.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <complex>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "velmor/core/commandline.h"
#include "velmor_support.h"

namespace velmor {
namespace {

using C = std::complex<double>;

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

// Every data line as numbers; each field must be a complete C-locale number.
std::vector<std::vector<double>> Rows(const std::string& out) {
  std::vector<std::string> lines = Split(out, '\n');
  EXPECT_EQ(lines.back(), "");  // the last line ends with a line end
  lines.pop_back();
  EXPECT_EQ(lines.front(), AnalyseHeader());
  std::vector<std::vector<double>> rows;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::vector<double> row;
    for (const std::string& field : Split(lines[i], '\t')) {
      double value = 0;
      const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
      EXPECT_TRUE(ec == std::errc() && end == field.data() + field.size()) << "\"" << field << "\"";
      row.push_back(value);
    }
    EXPECT_EQ(row.size(), 13u);
    rows.push_back(row);
  }
  return rows;
}

C Polar(double magnitude, double degrees) { return std::polar(magnitude, degrees * 3.14159265358979323846 / 180); }

// The fixture device at 4 GHz is the textbook GaAs FET (Gonzalez, Microwave
// Transistor Amplifiers, example 3.6.1): K 1.1948, MAG 16.71 dB.
TEST(VelmorAnalyse, PrintsTheTableOfAFile) {
  const Outcome run = Velmor({"analyse", Fixture("fet_ma_ghz.s2p")});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')),
            "f_Hz\tS11_re\tS11_im\tS21_re\tS21_im\tS12_re\tS12_im\tS22_re\tS22_im\tK\tMu1\tMu2\tMaxGain_dB");
  const auto rows = Rows(run.out);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0][0], 2e9);
  EXPECT_EQ(rows[1][0], 4e9);
  EXPECT_EQ(rows[2][0], 6e9);
  const C s[4] = {Polar(0.72, -116), Polar(2.6, 76), Polar(0.03, 57), Polar(0.73, -54)};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(rows[1][1 + 2 * k], s[k].real(), 1e-14);
    EXPECT_NEAR(rows[1][2 + 2 * k], s[k].imag(), 1e-14);
  }
  EXPECT_NEAR(rows[1][9], 1.1948, 5e-5);
  EXPECT_GT(rows[1][10], 1);
  EXPECT_GT(rows[1][11], 1);
  EXPECT_NEAR(rows[1][12], 16.71, 5e-3);
}

TEST(VelmorAnalyse, SameDeviceInEveryFormat) {
  const auto reference = Rows(Velmor({"analyse", Fixture("fet_ma_ghz.s2p")}).out);
  for (const char* file : {"fet_ri_mhz.s2p", "fet_noise_hz.s2p", "fet.spm"}) {
    const auto rows = Rows(Velmor({"analyse", Fixture(file)}).out);
    ASSERT_EQ(rows.size(), reference.size()) << file;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      for (std::size_t k = 0; k < 13; ++k) EXPECT_NEAR(rows[i][k], reference[i][k], 1e-9 * (1 + std::fabs(reference[i][k]))) << file;
    }
  }
}

TEST(VelmorAnalyse, OptionsOverrideTheOptionLine) {
  // The file says MHz and RI.
  auto rows = Rows(Velmor({"analyse", Fixture("fet_ri_mhz.s2p"), "--multiplier", "1k"}).out);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0][0], 2e6);
  rows = Rows(Velmor({"analyse", "--format=ma", Fixture("fet_ri_mhz.s2p")}).out);
  ASSERT_EQ(rows.size(), 3u);
  const C s11 = Polar(0.425, -0.736121593217);  // the first pair taken as magnitude and angle
  EXPECT_NEAR(rows[0][1], s11.real(), 1e-14);
  EXPECT_NEAR(rows[0][2], s11.imag(), 1e-14);
}

// Re-referring to 75 Ω goes through the Y-parameters, which the reference
// does not change: S' = (I − 75·Y)(I + 75·Y)⁻¹ with Y = (1/50)(I − S)(I + S)⁻¹
// (Pozar table 4.2). K and the maximum gain do not depend on the reference.
TEST(VelmorAnalyse, Z0ReRefersTheData) {
  const auto at50 = Rows(Velmor({"analyse", Fixture("fet_ma_ghz.s2p")}).out);
  EXPECT_EQ(Rows(Velmor({"analyse", Fixture("fet_ma_ghz.s2p"), "--z0", "50"}).out), at50);
  const auto at75 = Rows(Velmor({"analyse", Fixture("fet_ma_ghz.s2p"), "--z0", "75"}).out);
  ASSERT_EQ(at75.size(), 3u);

  const C s11 = Polar(0.72, -116), s21 = Polar(2.6, 76), s12 = Polar(0.03, 57), s22 = Polar(0.73, -54);
  const C d = (1.0 + s11) * (1.0 + s22) - s12 * s21;
  const C y11 = ((1.0 - s11) * (1.0 + s22) + s12 * s21) / d / 50.0, y12 = -2.0 * s12 / d / 50.0;
  const C y21 = -2.0 * s21 / d / 50.0, y22 = ((1.0 + s11) * (1.0 - s22) + s12 * s21) / d / 50.0;
  const C a = 75.0 * y11, b = 75.0 * y12, c = 75.0 * y21, e = 75.0 * y22;
  const C n = (1.0 + a) * (1.0 + e) - b * c;
  const C expected[4] = {((1.0 - a) * (1.0 + e) + b * c) / n, -2.0 * c / n, -2.0 * b / n,
                         ((1.0 + a) * (1.0 - e) + b * c) / n};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(at75[1][1 + 2 * k], expected[k].real(), 1e-12) << k;
    EXPECT_NEAR(at75[1][2 + 2 * k], expected[k].imag(), 1e-12) << k;
  }
  EXPECT_NEAR(at75[1][9], at50[1][9], 1e-9);
  EXPECT_NEAR(at75[1][12], at50[1][12], 1e-9);
  EXPECT_NE(at75[1][10], at50[1][10]);  // μ depends on the reference
}

// The table's bytes as the program wrote them before its number reading,
// analysis and number writing were made faster (files in data/expected):
// the same doubles, the same shortest texts. The devices cover the three
// pair formats, a re-referred reference, reflections on and next to the
// unit circle that the analysis nudges, and angles beyond a turn. The
// re-referred file next to the unit circle was captured again when velmor and
// the designer came to share one re-referencing: its guard measures a polar
// value after conversion, which moves a few results by one unit in the last
// place.
TEST(VelmorAnalyse, OutputKeepsItsBytes) {
  const std::string data = VELMOR_TEST_DATA;
  struct Case {
    std::vector<std::string> args;
    const char* expected;
  };
  const Case cases[] = {
      {{"analyse", Fixture("fet_ma_ghz.s2p")}, "fet_ma_ghz.txt"},
      {{"analyse", Fixture("fet_ri_mhz.s2p"), "--z0", "75"}, "fet_ri_mhz_z75.txt"},
      {{"analyse", Fixture("fet_db_khz.s2p")}, "fet_db_khz.txt"},
      {{"analyse", Fixture("fet.spm")}, "fet_spm.txt"},
      {{"analyse", data + "/unit_circle_ri.s2p"}, "unit_circle_ri.txt"},
      {{"analyse", data + "/unit_circle_ma.s2p", "--z0", "20"}, "unit_circle_ma_z20.txt"},
  };
  for (const Case& c : cases) {
    std::ifstream file(data + "/expected/" + c.expected, std::ios::binary);
    ASSERT_TRUE(file) << c.expected;
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const Outcome run = Velmor(c.args);
    EXPECT_EQ(run.status, 0) << c.expected << ": " << run.err;
    EXPECT_EQ(run.out, expected) << c.expected;
  }
}

}  // namespace
}  // namespace velmor
