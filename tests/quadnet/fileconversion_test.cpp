// Whole files converted point by point: every set against textbook formulas
// written here, and back to S through the calculator's own edit path; the
// connection and the reference impedance; gains; the conversion files, their
// names and the manipulation of S.
#include "quadnet/core/fileconversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/textfile.h"
#include "engine/valuetext.h"
#include "quadnet/core/spicesubcircuit.h"
#include "quadnet_support.h"
#include "support/tempfolder.h"

namespace quadnet {
namespace {

using test::C;
using test::M;
using test::SetsNear;
namespace ref = engine::reference;

// Three points of a small FET; the first is only potentially stable (K < 1),
// the middle one is Gonzalez's example 3.6.1.
constexpr const char* kFixture =
    "! three points of a small FET\n"
    "# GHz S MA R 50\n"
    "1.0  0.95 -30   4.50 150  0.02 70  0.85 -15\n"
    "4.0  0.72 -116  2.60 76   0.03 57  0.73 -54\n"
    "! a comment and a blank line add no point\n"
    "\n"
    "8.0  0.60 170   1.50 20   0.08 40  0.55 -120\n";

engine::SparTable Fixture() {
  const engine::Read<engine::SparData> r = engine::ParseTwoPortTable("fet.s2p", kFixture, {});
  EXPECT_TRUE(r.ok()) << r.status.message;
  EXPECT_EQ(r.value.table.size(), 3u);
  return r.value.table;
}

// The row's elements (11, 21, 12, 22) as a matrix (11, 12, 21, 22).
M MatrixOf(const SetRow& row) { return {row.p[0], row.p[2], row.p[1], row.p[3]}; }

// The sets of one S (against z0) by textbook formulas, in the row's matrix order.
struct Expected {
  ParamSet set;
  const char* name;
  std::function<M(const M& s, double z0)> of;
};

M HFromZ(const M& z) {
  const C dz = z[0] * z[3] - z[1] * z[2];
  return {dz / z[3], z[1] / z[3], -z[2] / z[3], 1.0 / z[3]};
}

// T from the wave equations, solved for (b1, a1) with (a2, b2) = (1, 0) and (0, 1).
M TFromS(const M& s) {
  auto waves = [&](C a2, C b2) {
    const C a1 = (b2 - s[3] * a2) / s[2];
    return std::pair<C, C>{s[0] * a1 + s[1] * a2, a1};
  };
  const auto [b1a, a1a] = waves(1.0, 0.0);
  const auto [b1b, a1b] = waves(0.0, 1.0);
  return {b1a, b1b, a1a, a1b};
}

const Expected kExpected[] = {
    {ParamSet::S, "S", [](const M& s, double) { return s; }},
    {ParamSet::Y, "Y", [](const M& s, double z0) { return ref::YFromS(s, z0); }},
    {ParamSet::Z, "Z", [](const M& s, double z0) { return ref::Inverse(ref::YFromS(s, z0)); }},
    {ParamSet::H, "H", [](const M& s, double z0) { return HFromZ(ref::Inverse(ref::YFromS(s, z0))); }},
    {ParamSet::A, "ABCD", [](const M& s, double z0) { return ref::ChainFromS(s, z0); }},
    {ParamSet::T, "T", [](const M& s, double) { return TFromS(s); }},
    // Pi as (Yi, Yr; Ym, Yo): the bridging branch −Y12, the branches to the
    // common terminal the row sums of Y, the source the non-reciprocal part.
    {ParamSet::Pi, "Pi",
     [](const M& s, double z0) {
       const M y = ref::YFromS(s, z0);
       return M{y[0] + y[1], -y[1], y[2] - y[1], y[3] + y[1]};
     }},
    // Tee as (Zi, Zr; Zm, Zo): the common arm Z12.
    {ParamSet::Tee, "Tee",
     [](const M& s, double z0) {
       const M z = ref::Inverse(ref::YFromS(s, z0));
       return M{z[0] - z[1], z[1], z[2] - z[1], z[3] - z[1]};
     }},
};

// Common base from common emitter by the indefinite admittance matrix
// (rows and columns sum to zero): Y = (Yee, Yec; Yce, Ycc).
M CommonBaseY(const M& y) {
  return {y[0] + y[1] + y[2] + y[3], -(y[1] + y[3]), -(y[2] + y[3]), y[3]};
}

ConversionSettings Settings(double z0, Stage stage = Stage::CommonEmitter, double area = 1) {
  ConversionSettings c;
  c.z0 = z0;
  c.device.stage = stage;
  c.device.area = area;
  return c;
}

struct Setting {
  const char* name;
  ConversionSettings settings;
  // The file's S (against 50 Ω) as the converted two-port's S against the
  // settings' z0.
  std::function<M(const M& s)> shownS;
};

const Setting kSettings[] = {
    {"as read", Settings(50), [](const M& s) { return s; }},
    {"re-referred to 75 ohm", Settings(75), [](const M& s) { return ref::SFromY(ref::YFromS(s, 50), 75); }},
    {"common base",
     Settings(50, Stage::CommonBase),
     [](const M& s) { return ref::SFromY(CommonBaseY(ref::YFromS(s, 50)), 50); }},
    {"area factor 2", Settings(50, Stage::CommonEmitter, 2),
     [](const M& s) { return ref::SFromY(ref::Scale(ref::YFromS(s, 50), 2.0), 50); }},
};

TEST(FileConversion, EverySetOfEveryPointAgreesWithTextbookFormulas) {
  const engine::SparTable table = Fixture();
  for (const Setting& setting : kSettings) {
    for (const Expected& e : kExpected) {
      const std::vector<SetRow> rows = ConvertTable(table, 50, setting.settings, e.set);
      ASSERT_EQ(rows.size(), table.size());
      for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].f, table[i].f);
        EXPECT_EQ(rows[i].line, table[i].line);
        EXPECT_TRUE(IsFinite(rows[i]));
        const M s = setting.shownS(ref::FromS(table[i].s));
        EXPECT_TRUE(SetsNear(MatrixOf(rows[i]), e.of(s, setting.settings.z0), 1e-12))
            << setting.name << ", " << e.name << ", point " << i;
      }
    }
  }
}

// Each set typed into the calculator as it was converted gives back the S
// that was converted.
TEST(FileConversion, EverySetGoesBackToTheSameS) {
  const engine::SparTable table = Fixture();
  for (const Expected& e : kExpected) {
    const std::vector<SetRow> rows = ConvertTable(table, 50, {}, e.set);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      State st;
      for (int k = 0; k < kElements; ++k) ElementOf(st, e.set, k) = test::engine_from(rows[i].p[k]);
      Recalculate(st, KindOf(e.set));
      EXPECT_TRUE(SetsNear(test::Of(st.two.S), ref::FromS(table[i].s), 1e-12)) << e.name << ", point " << i;
    }
  }
}

TEST(FileConversion, GainsAgreeWithTextbookFormulas) {
  const engine::SparTable table = Fixture();
  const std::vector<GainRow> rows = GainTable(table, 50, {});
  ASSERT_EQ(rows.size(), 3u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const M s = ref::FromS(table[i].s);
    const double m11 = std::norm(s[0]), m22 = std::norm(s[3]);
    const double delta = std::abs(s[0] * s[3] - s[1] * s[2]);
    const double k = (1 - m11 - m22 + delta * delta) / (2 * std::abs(s[1] * s[2]));
    const double msg = std::abs(s[2]) / std::abs(s[1]);
    // Mason's U (Gonzalez eq. 3.8.1 in S-parameters).
    const C ratio = s[2] / s[1];
    const double u = std::norm(ratio - 1.0) / (2 * k * std::abs(ratio) - 2 * ratio.real());
    EXPECT_NEAR(rows[i].k, k, 1e-12 * k) << i;
    ASSERT_TRUE(rows[i].msg) << i;
    EXPECT_NEAR(*rows[i].msg, msg, 1e-12 * msg) << i;
    EXPECT_NEAR(rows[i].mug, std::norm(s[2]) / ((1 - m11) * (1 - m22)), 1e-10 * rows[i].mug) << i;
    ASSERT_TRUE(rows[i].u) << i;
    EXPECT_NEAR(*rows[i].u, u, 1e-10 * u) << i;
    if (k < 1) {
      EXPECT_FALSE(rows[i].mag) << i;
    } else {
      ASSERT_TRUE(rows[i].mag) << i;
      EXPECT_NEAR(*rows[i].mag, msg * (k - std::sqrt(k * k - 1)), 1e-10 * msg) << i;
    }
  }
  EXPECT_FALSE(rows[0].mag);  // the fixture's first point has K < 1
  // Gonzalez, example 3.6.1: GT,max = 16.71 dB at 4 GHz.
  EXPECT_NEAR(10 * std::log10(*rows[1].mag), 16.71, 5e-3);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; in >> field;) fields.push_back(field);
  return fields;
}

// The numbers read back give the rows, in the order 11, 21, 12, 22, with or
// without SI prefixes; a name with a line break stays in its header line.
TEST(FileConversion, SetFilesHoldAHeaderAndOneLinePerPoint) {
  const std::vector<SetRow> rows = ConvertTable(Fixture(), 50, {}, ParamSet::Y);
  for (const bool prefixes : {false, true}) {
    const std::vector<std::string> lines = Lines(SetFileText("/data/fet\nR1 1 2 3.s2p", rows, prefixes));
    ASSERT_EQ(lines.size(), 4u) << prefixes;
    EXPECT_EQ(lines[0], "! Konvertiert aus /data/fet\\x0AR1 1 2 3.s2p !");
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const std::vector<std::string> fields = Fields(lines[i + 1]);
      ASSERT_EQ(fields.size(), 9u) << lines[i + 1];
      EXPECT_NEAR(engine::EngParse(fields[0]), rows[i].f, 0.01 * rows[i].f) << lines[i + 1];
      for (int e = 0; e < kElements; ++e) {
        const C expected = rows[i].p[e];
        const double magnitude = engine::EngParse(fields[1 + 2 * e]);
        EXPECT_NEAR(magnitude, std::abs(expected), 2e-3 * std::abs(expected)) << lines[i + 1] << " element " << e;
        EXPECT_NEAR(engine::EngParse(fields[2 + 2 * e]), std::arg(expected) * 180 / 3.14159265358979323846, 0.006)
            << lines[i + 1] << " element " << e;
      }
    }
  }
}

TEST(FileConversion, GainFilesMarkAMissingMagWithADash) {
  const std::vector<GainRow> rows = GainTable(Fixture(), 50, {});
  const std::vector<std::string> lines = Lines(GainFileText("fet.s2p", rows, false));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "! f MAG MUG MSG Mason-G k uFOM - ! Konvertiert aus fet.s2p !");
  const std::vector<std::string> first = Fields(lines[1]);
  ASSERT_EQ(first.size(), 7u) << lines[1];
  EXPECT_EQ(first[1], "-");
  EXPECT_NEAR(engine::EngParse(first[5]), rows[0].k, 1e-3);
  const std::vector<std::string> second = Fields(lines[2]);
  ASSERT_EQ(second.size(), 7u) << lines[2];
  EXPECT_NEAR(engine::EngParse(second[1]), *rows[1].mag, 1e-3 * *rows[1].mag);
  EXPECT_NEAR(engine::EngParse(second[3]), *rows[1].msg, 1e-3 * *rows[1].msg);
}

TEST(FileConversion, OutputNamesChangeOnlyTheExtensionOfTheFileName) {
  struct Case {
    const char* input;
    ConversionOutput kind;
    const char* output;  // empty: refused
  };
  const Case cases[] = {
      {"/home/a/v1.2/x.s2p", ConversionOutput::Spice, "/home/a/v1.2/x.ckt"},
      {"/home/a/v1.2/x", ConversionOutput::Y, "/home/a/v1.2/x.y"},
      {"amp.spm", ConversionOutput::Y, "amp.y"},
      {"fet.v2.s2p", ConversionOutput::Tee, "fet.v2.TE"},
      {"/data/.s2p", ConversionOutput::Gains, "/data/.s2p.g"},
      {"/data/fet.y", ConversionOutput::Y, ""},
      {"/data/fet.A", ConversionOutput::A, ""},
      {"/data/", ConversionOutput::Z, ""},
  };
  for (const Case& c : cases) {
    const OutputName name = OutputFileName(c.input, c.kind);
    EXPECT_EQ(name.path, c.output) << c.input;
    EXPECT_EQ(name.error.empty(), *c.output != '\0') << c.input << ": " << name.error;
  }
}

// The output lands beside the input even in a folder with a dot in its name,
// holds what the text functions give, and never replaces its input.
TEST(FileConversion, FilesAreWrittenBesideTheInput) {
  const testsupport::TempFolder folder("fileconversion");
  const std::string input = folder.Write("v1.2/fet.s2p", kFixture);
  const engine::SparTable table = Fixture();
  const ConversionSettings c = Settings(75, Stage::CommonCollector);
  struct Case {
    ConversionOutput kind;
    const char* output;
    std::string text;
  };
  const Case cases[] = {
      {ConversionOutput::Y, "v1.2/fet.y", SetFileText(input, ConvertTable(table, 50, c, ParamSet::Y), false)},
      {ConversionOutput::Tee, "v1.2/fet.TE", SetFileText(input, ConvertTable(table, 50, c, ParamSet::Tee), false)},
      {ConversionOutput::Gains, "v1.2/fet.g", GainFileText(input, GainTable(table, 50, c), false)},
      {ConversionOutput::Spice, "v1.2/fet.ckt", SpiceSubcircuitText(input, table, 75)},
  };
  for (const Case& k : cases) {
    const ConvertFileResult r = ConvertFile(input, {}, k.kind, c, false);
    EXPECT_TRUE(r.status.ok) << r.status.message;
    EXPECT_EQ(r.outputPath, folder.Path(k.output));
    EXPECT_EQ(engine::ReadRegularFile(folder.Path(k.output)).value, k.text) << k.output;
  }

  const std::string sameName = folder.Write("fet.y", kFixture);
  const ConvertFileResult refused = ConvertFile(sameName, {}, ConversionOutput::Y, c, false);
  EXPECT_NE(refused.status.message.find("would replace its input"), std::string::npos) << refused.status.message;
  EXPECT_EQ(engine::ReadRegularFile(sameName).value, kFixture);

  const ConvertFileResult missing = ConvertFile(folder.Path("none.s2p"), {}, ConversionOutput::Y, c, false);
  EXPECT_FALSE(missing.status.ok);
  EXPECT_NE(missing.status.message, "");
  EXPECT_FALSE(std::filesystem::exists(folder.Path("none.y")));
}

TEST(Manipulation, MakesSReciprocalOrSymmetrical) {
  const engine::ScatterParams s{engine::CMakePolar(0.5, 30), engine::CMakePolar(0.1, 0), engine::CMakePolar(10, 0),
                                engine::CMakePolar(0.3, -60)};
  const M m = ref::FromS(s);
  struct Case {
    Manipulation op;
    M expected;  // 11, 12, 21, 22
  };
  const Case cases[] = {
      {{}, m},
      {{PairOperation::Copy, PairOperation::None}, {m[0], m[2], m[2], m[3]}},
      {{PairOperation::Average, PairOperation::None}, {m[0], C(5.05), C(5.05), m[3]}},
      {{PairOperation::None, PairOperation::Copy}, {m[0], m[1], m[2], m[0]}},
      {{PairOperation::None, PairOperation::Average}, {(m[0] + m[3]) / 2.0, m[1], m[2], (m[0] + m[3]) / 2.0}},
      {{PairOperation::Average, PairOperation::Copy}, {m[0], C(5.05), C(5.05), m[0]}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(SetsNear(ref::FromS(Manipulated(s, c.op)), c.expected, 1e-15));
  }
}

}  // namespace
}  // namespace quadnet
