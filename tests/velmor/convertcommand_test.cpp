// "velmor convert": a file of three points in every set against textbook
// formulas written here, the options reaching the calculator's conversion,
// and the failures (exit status 2, one line naming file and line).
#include "velmor/core/convertcommand.h"

#include <gtest/gtest.h>

#include <charconv>
#include <complex>
#include <functional>
#include <string>
#include <vector>

#include "engine/sparfile.h"
#include "engine/twoport_reference.h"
#include "quadnet/core/fileconversion.h"
#include "velmor_support.h"

namespace velmor {
namespace {

using C = std::complex<double>;
using M = std::array<C, 4>;  // 11, 12, 21, 22
namespace ref = engine::reference;
using quadnet::ParamSet;

// Builds paths under VELMOR_TEST_DATA, where this test's own data files live.
std::string Data(const std::string& name) { return std::string(VELMOR_TEST_DATA) + "/" + name; }

// A text ending in the separator yields an empty last piece: a, line end, b, line end gives a, b
// and an empty string, and Rows uses that to check the final line end.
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

// p holds 11, 12, 21, 22, the order the formulas use, not the printed order.
struct Row {
  double f = 0;
  M p;  // 11, 12, 21, 22
};

// Every data line; each field must be a complete C-locale number.
std::vector<Row> Rows(const std::string& out, const std::string& header) {
  std::vector<std::string> lines = Split(out, '\n');
  EXPECT_EQ(lines.back(), "");
  lines.pop_back();
  EXPECT_EQ(lines.front(), header);
  std::vector<Row> rows;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::vector<double> x;
    for (const std::string& field : Split(lines[i], '\t')) {
      double value = 0;
      const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
      EXPECT_TRUE(ec == std::errc() && end == field.data() + field.size()) << "\"" << field << "\"";
      x.push_back(value);
    }
    EXPECT_EQ(x.size(), 9u) << lines[i];
    // A wrong field count is reported above and the line is dropped, so the indexing below stays
    // in range.
    if (x.size() != 9) continue;
    // Printed as 11, 21, 12, 22.
    rows.push_back({x[0], {C(x[1], x[2]), C(x[5], x[6]), C(x[3], x[4]), C(x[7], x[8])}});
  }
  return rows;
}

C Polar(double magnitude, double degrees) { return std::polar(magnitude, degrees * 3.14159265358979323846 / 180); }

// The fixture's S, 11, 12, 21, 22.
const M kFileS[] = {
    {Polar(0.95, -30), Polar(0.02, 70), Polar(4.50, 150), Polar(0.85, -15)},
    {Polar(0.72, -116), Polar(0.03, 57), Polar(2.60, 76), Polar(0.73, -54)},
    {Polar(0.60, 170), Polar(0.08, 40), Polar(1.50, 20), Polar(0.55, -120)},
};
const double kFileF[] = {1e9, 4e9, 8e9};

// Z is the inverse of Y at a 50 Ω reference, so this expectation relies on the reference YFromS.
M ZFromS(const M& s) { return ref::Inverse(ref::YFromS(s, 50)); }

// header must equal the first output line exactly; expected maps a point's S to the set's four
// elements.
struct Case {
  const char* to;
  const char* header;
  std::function<M(const M& s)> expected;
};

// Textbook formulas: Pozar, table 4.2, for Y, Z and ABCD; H from Z; T from
// the wave equations b1 = T11·a2 + T12·b2, a1 = T21·a2 + T22·b2; the pi as
// (Yi, Yr; Ym, Yo) and the tee as (Zi, Zr; Zm, Zo).
const Case kCases[] = {
    {"s", "f_Hz\tS11_re\tS11_im\tS21_re\tS21_im\tS12_re\tS12_im\tS22_re\tS22_im", [](const M& s) { return s; }},
    {"y", "f_Hz\tY11_re\tY11_im\tY21_re\tY21_im\tY12_re\tY12_im\tY22_re\tY22_im",
     [](const M& s) { return ref::YFromS(s, 50); }},
    {"z", "f_Hz\tZ11_re\tZ11_im\tZ21_re\tZ21_im\tZ12_re\tZ12_im\tZ22_re\tZ22_im", ZFromS},
    {"h", "f_Hz\tH11_re\tH11_im\tH21_re\tH21_im\tH12_re\tH12_im\tH22_re\tH22_im",
     [](const M& s) {
       const M z = ZFromS(s);
       // H11 = det Z / Z22, H12 = Z12 / Z22, H21 = −Z21 / Z22 and H22 = 1 / Z22.
       return M{(z[0] * z[3] - z[1] * z[2]) / z[3], z[1] / z[3], -z[2] / z[3], 1.0 / z[3]};
     }},
    {"abcd", "f_Hz\tA11_re\tA11_im\tA21_re\tA21_im\tA12_re\tA12_im\tA22_re\tA22_im",
     [](const M& s) { return ref::ChainFromS(s, 50); }},
    {"t", "f_Hz\tT11_re\tT11_im\tT21_re\tT21_im\tT12_re\tT12_im\tT22_re\tT22_im",
     [](const M& s) {
       // a1 = 1/S21 for (a2, b2) = (0, 1); a1 = −S22/S21 for (1, 0).
       return M{s[1] - s[0] * s[3] / s[2], s[0] / s[2], -s[3] / s[2], 1.0 / s[2]};
     }},
    {"pi", "f_Hz\tPi11_re\tPi11_im\tPi21_re\tPi21_im\tPi12_re\tPi12_im\tPi22_re\tPi22_im",
     [](const M& s) {
       const M y = ref::YFromS(s, 50);
       // The pi's shunt arms are Y11 + Y12 and Y22 + Y12, and its series arm is −Y12; Ym = Y21 −
       // Y12 is zero for a reciprocal device.
       return M{y[0] + y[1], -y[1], y[2] - y[1], y[3] + y[1]};
     }},
    {"tee", "f_Hz\tTee11_re\tTee11_im\tTee21_re\tTee21_im\tTee12_re\tTee12_im\tTee22_re\tTee22_im",
     [](const M& s) {
       const M z = ZFromS(s);
       // The tee's series arms are Z11 − Z12 and Z22 − Z12, with Z12 in the middle; Zm = Z21 − Z12
       // carries the non-reciprocal part.
       return M{z[0] - z[1], z[1], z[2] - z[1], z[3] - z[1]};
     }},
};

// Returns the largest element magnitude, so the tolerance below scales with each set's units, such
// as hundreds of ohms for Z against millisiemens for Y.
double Norm(const M& m) {
  double n = 0;
  for (const C& c : m) n = std::max(n, std::abs(c));
  return n;
}

TEST(VelmorConvert, EverySetAgreesWithTextbookFormulas) {
  for (const Case& c : kCases) {
    const Outcome run = Velmor({"convert", Data("convert_fet.s2p"), "--to", c.to});
    ASSERT_EQ(run.status, 0) << c.to << ": " << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<Row> rows = Rows(run.out, c.header);
    ASSERT_EQ(rows.size(), 3u) << c.to;
    for (std::size_t i = 0; i < 3; ++i) {
      // Frequencies must come back exactly as read, with no rounding.
      EXPECT_EQ(rows[i].f, kFileF[i]);
      const M expected = c.expected(kFileS[i]);
      const double scale = Norm(expected);
      for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(std::abs(rows[i].p[k] - expected[k]), 0, 1e-12 * scale)
            << c.to << " point " << i << " element " << k;
      }
    }
  }
}

// The options reach the calculator's conversion, and the shortest numbers
// read back to exactly what it computed.
quadnet::ConversionSettings Settings(double z0, quadnet::Stage stage = quadnet::Stage::CommonEmitter) {
  // Only z0 and the stage are set; every other conversion setting keeps its default.
  quadnet::ConversionSettings c;
  c.z0 = z0;
  c.device.stage = stage;
  return c;
}

TEST(VelmorConvert, ConnectionAndReferenceAreThoseOfTheCalculator) {
  struct Options {
    std::vector<std::string> args;
    quadnet::ConversionSettings settings;
    ParamSet set;
  };
  const Options cases[] = {
      {{"--to", "y", "--connection", "cb"}, Settings(50, quadnet::Stage::CommonBase), ParamSet::Y},
      {{"--to=s", "--connection=cc", "--z0=75"}, Settings(75, quadnet::Stage::CommonCollector), ParamSet::S},
      {{"--z0", "1k", "--to", "tee"}, Settings(1000), ParamSet::Tee},
  };
  const engine::Read<engine::SparData> read = engine::ReadTwoPortTable(Data("convert_fet.s2p"), {});
  ASSERT_TRUE(read.ok()) << read.status.message;
  const engine::SparTable& table = read.value.table;
  for (const Options& o : cases) {
    std::vector<std::string> args{"convert", Data("convert_fet.s2p")};
    args.insert(args.end(), o.args.begin(), o.args.end());
    const Outcome run = Velmor(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<Row> rows = Rows(run.out, ConvertHeader(o.set));
    // The expected result comes straight from quadnet's conversion of the same parsed table.
    const std::vector<quadnet::SetRow> expected = quadnet::ConvertTable(table, 50, o.settings, o.set);
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // The p of a SetRow is in printed order, 11, 21, 12, 22, so it is reordered to match Row.
      const M p{expected[i].p[0], expected[i].p[2], expected[i].p[1], expected[i].p[3]};
      // The equality is exact: the printed shortest numbers must read back to the very doubles
      // computed.
      EXPECT_EQ(rows[i].p, p) << o.args[1] << " point " << i;
    }
  }
}

TEST(VelmorConvert, FailuresExitWithStatusTwoAndOneLine) {
  struct Failure {
    std::vector<std::string> args;
    std::string message;  // part of the message
  };
  const Failure cases[] = {
      {{"convert", Data("convert_bad_line.s2p"), "--to", "y"}, Data("convert_bad_line.s2p") + ", line 4"},
      {{"convert", Data("missing.s2p"), "--to", "y"}, "missing.s2p"},
      {{"convert", Data("convert_fet.s2p")}, "convert needs --to"},
      {{"convert", "--to", "y"}, "convert needs a file"},
      {{"convert", Data("convert_fet.s2p"), "--to", "g"}, "--to \"g\" is not s, y, z, h, abcd, t, pi or tee"},
      {{"convert", Data("convert_fet.s2p"), "--to"}, "--to needs"},
      {{"convert", Data("convert_fet.s2p"), "--to", "y", "--connection", "ec"}, "--connection \"ec\""},
      {{"convert", Data("convert_fet.s2p"), "--to", "y", "--z0", "0"}, "--z0 \"0\""},
      {{"convert", Data("convert_fet.s2p"), "--to", "y", "--format", "ma"}, "unknown option \"--format\""},
      {{"convert", Data("convert_fet.s2p"), Data("convert_fet.s2p"), "--to", "y"}, "is a second"},
  };
  for (const Failure& c : cases) {
    const Outcome run = Velmor(c.args);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_EQ(run.out, "") << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // There must be exactly one line end, at the end of the message.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
}

TEST(VelmorConvert, HelpNamesTheCommand) {
  const Outcome run = Velmor({"convert", "--help"});
  EXPECT_EQ(run.status, 0);
  // The usage line lists every set and every connection that the command accepts.
  EXPECT_NE(run.out.find("convert FILE --to s|y|z|h|abcd|t|pi|tee [--connection ce|cb|cc] [--z0 OHMS]"),
            std::string::npos);
}

}  // namespace
}  // namespace velmor
