/*
 * Checks the window settings store. WriteSettings puts every design field under the Variablen
 * section of an IniFile, and ReadSettings fills a WindowSettings back from it, returning the keys
 * whose values it had to mend. A mended value becomes the nearer limit of its range, or the
 * built-in value when the text is no number, and RepairNote turns the mended keys into a message
 * naming the file. Even a file in which every key is bad must leave a design that each topology
 * computes with finite numbers.
 */
#include "tunenet/core/settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tunenet/core/designtopology.h"
#include "tunenet/core/inputs.h"

namespace tunenet {
namespace {

// Builds a parsed file from bare key lines by putting the section header in front, with the same
// CRLF line ends a written file uses.
engine::IniFile Ini(const std::string& text) { return engine::IniFile::Parse("[Variablen]\r\n" + text); }

TEST(Settings, AFileWrittenIsReadBackExactly) {
  WindowSettings s = StartSettings();
  MatchDesign& d = s.design;
  d.fo = 123.456789e6;
  d.Q = 7.3333333333;
  d.QC = 812.5;
  d.QL = 97.125;
  d.k = 0.7654321;
  d.effL = 3.3e-9;
  d.effRs = 0.25;
  d.effC = 4.7e-12;
  d.R1 = 12.5;
  d.R2 = 1234.5678;
  d.er = 4.4;
  d.v = 0.123456;
  d.Ub = 13.8;
  d.Usat = 0.7;
  d.P = 25;
  d.kombL2 = 2e-9;
  d.kombL1 = 5e-9;
  d.kombC = 2.2e-12;
  d.bpL = 4.7e-8;
  d.bpN = 7;
  d.ripple = 0.5;
  d.topology = MatchTopology::PassivePad;
  s.sweep = 1.1;
  engine::IniFile ini;
  WriteSettings(ini, s);
  // Through the bytes of a file, as a save and a load do; the v key is the
  // one byte 0xFC there.
  EXPECT_NE(ini.Serialize().find("\r\n\xFC= "), std::string::npos);
  // Serialising and parsing again means the comparison below also covers the number formatting,
  // not just the in-memory IniFile.
  const engine::IniFile file = engine::IniFile::Parse(ini.Serialize());
  EXPECT_EQ(file.Keys("Variablen").front(), "Q");  // the writing order starts with Q
  // The parsed file answers to the UTF-8 spelling of the key although its bytes hold the
  // single-byte form.
  EXPECT_TRUE(file.Value("Variablen", "\xC3\xBC").has_value());  // the v key ü
  WindowSettings back = StartSettings();
  EXPECT_TRUE(ReadSettings(file, back).empty());
  const MatchDesign& b = back.design;
  // The comparison is exact, so each written number must carry enough digits to come back bit for
  // bit, e.g. 7.3333333333 and 1234.5678.
  for (const auto& [read, written] : {std::pair{b.fo, d.fo}, {b.Q, d.Q}, {b.QC, d.QC}, {b.QL, d.QL}, {b.k, d.k},
                                      {b.effL, d.effL}, {b.effRs, d.effRs}, {b.effC, d.effC}, {b.R1, d.R1},
                                      {b.R2, d.R2}, {b.er, d.er}, {b.v, d.v}, {b.Ub, d.Ub}, {b.Usat, d.Usat},
                                      {b.P, d.P}, {b.kombL2, d.kombL2}, {b.kombL1, d.kombL1}, {b.kombC, d.kombC},
                                      {b.bpL, d.bpL}, {b.ripple, d.ripple}, {back.sweep, s.sweep}}) {
    EXPECT_EQ(read, written);
  }
  EXPECT_EQ(b.bpN, 7);
  EXPECT_EQ(b.topology, MatchTopology::PassivePad);
}

// Each bad value alone: taken as the nearer limit, or the built-in value
// when it is no number, and named in the note.
TEST(Settings, BadValuesAreMendedAndNamed) {
  const WindowSettings start = StartSettings();
  // The getter reads the one field a case touches as a double, so enum, integer and floating
  // fields share one table.
  const struct {
    const char* line;
    const char* key;
    double (*got)(const WindowSettings&);
    double expected;
  } cases[] = {
      {"Typ=0", "Typ", [](const WindowSettings& s) { return double(s.design.topology); }, 1},
      {"Typ=18", "Typ", [](const WindowSettings& s) { return double(s.design.topology); }, 17},
      {"Typ=-3", "Typ", [](const WindowSettings& s) { return double(s.design.topology); }, 1},
      {"Typ=abc", "Typ", [](const WindowSettings& s) { return double(s.design.topology); }, 1},
      {"Q=0", "Q", [](const WindowSettings& s) { return s.design.Q; }, 0.2},
      {"Q=1e9", "Q", [](const WindowSettings& s) { return s.design.Q; }, 500},
      {"Q=x", "Q", [](const WindowSettings& s) { return s.design.Q; }, 1},
      {"N(BP)=0", "N(BP)", [](const WindowSettings& s) { return double(s.design.bpN); }, 2},
      {"N(BP)=13", "N(BP)", [](const WindowSettings& s) { return double(s.design.bpN); }, 12},
      {"N(BP)=nan", "N(BP)", [](const WindowSettings& s) { return double(s.design.bpN); }, 3},
      {"QB(L)=0", "QB(L)", [](const WindowSettings& s) { return s.design.QL; }, 5},
      {"QB(C)=1e99", "QB(C)", [](const WindowSettings& s) { return s.design.QC; }, 10000},
      {"k=0", "k", [](const WindowSettings& s) { return s.design.k; }, 0.1},
      {"fo=-5", "fo", [](const WindowSettings& s) { return s.design.fo; }, 1},
      {"R1=inf", "R1", [](const WindowSettings& s) { return s.design.R1; }, 20},
      {"\xC3\xBC=1", "\xC3\xBC", [](const WindowSettings& s) { return s.design.v; }, 0.999},
      {"Ripple(BP)=0", "Ripple(BP)", [](const WindowSettings& s) { return s.design.ripple; }, 0.01},
      {"Sweep=1", "Sweep", [](const WindowSettings& s) { return s.sweep; }, 1.0001},
      {"Usat=50", "Usat", [](const WindowSettings& s) { return s.design.Usat; }, 0.9 * 3},
  };
  // Each case starts from a fresh copy of the start settings and must name exactly its own key.
  // Typ=18 gives 17 and Typ=0 gives 1, so the topology range is 1 to 17.
  for (const auto& c : cases) {
    WindowSettings s = start;
    const std::vector<std::string> repaired = ReadSettings(Ini(std::string(c.line) + "\r\n"), s);
    EXPECT_EQ(repaired, std::vector<std::string>{c.key}) << c.line;
    EXPECT_DOUBLE_EQ(c.got(s), c.expected) << c.line;
  }
  // Values in range, and keys the file lacks, are no repair.
  WindowSettings s = start;
  // Typ=8 selects the passive pad page and 2.5 lies inside the Q range. Every other key is missing
  // from this file, and none of them is reported.
  EXPECT_TRUE(ReadSettings(Ini("Typ=8\r\nQ=2.5\r\n"), s).empty());
  EXPECT_EQ(s.design.topology, MatchTopology::PassivePad);
  EXPECT_EQ(s.design.Q, 2.5);
  const std::string note = RepairNote("tunenet.ini", {"Typ", "Q"});
  EXPECT_NE(note.find("tunenet.ini"), std::string::npos);
  EXPECT_NE(note.find("Typ, Q"), std::string::npos);
}

// A file with every bad key at once gives a window that designs: every
// topology either designs finite values or refuses with its message.
TEST(Settings, ADamagedFileStillGivesSaneDesigns) {
  WindowSettings s = StartSettings();
  const std::vector<std::string> repaired =
      ReadSettings(Ini("Typ=99\r\nQ=0\r\nN(BP)=40\r\nQB(L)=0\r\nQB(C)=-1\r\nk=0\r\nfo=0\r\nR1=0\r\nR2=x\r\n"), s);
  // Nine bad lines give nine mended keys: Typ, Q, N(BP), QB(L), QB(C), k, fo, R1 and R2.
  EXPECT_EQ(repaired.size(), 9u);
  // Every topology is designed from the mended values. A refused design must still leave finite
  // element values and a finite ratio v.
  for (int t = 1; t <= kTopologyCount; ++t) {
    MatchDesign d = s.design;
    d.topology = static_cast<MatchTopology>(t);
    const DesignResult r = DesignTopology(d);
    for (const ResultValue& v : r.values) EXPECT_TRUE(std::isfinite(v.value)) << t << " " << v.name;
    EXPECT_TRUE(std::isfinite(r.v)) << t;
  }
}

}  // namespace
}  // namespace tunenet
