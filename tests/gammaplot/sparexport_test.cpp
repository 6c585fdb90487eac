/*
 * Tests the two-port S-parameter export: the frequency grid built around a nominal frequency, the
 * fixed-column SPM text, the Touchstone file written for a ladder, and writes to paths that cannot
 * take a file. CircuitOf wraps a ladder and settings in a SweepCircuit that points at the ladder,
 * and Lines splits output whose every line must end in CR LF. Written files are read back with the
 * engine's reader and compared with the grid and with a fresh evaluation of the ladder at each
 * row.
 */
#include "gammaplot/core/sparexport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "circuit/ladder_support.h"
#include "circuit/laddercascade.h"
#include "engine/sparfile.h"
#include "support/tempfolder.h"

namespace gammaplot {

using namespace circuit;
namespace {

using test::Element;
using test::MakeLadder;

// The circuit keeps a pointer to the ladder, so the ladder passed in must outlive the circuit;
// each test keeps its ladder as a local.
SweepCircuit CircuitOf(const Ladder& ladder, double f, double zo = 50, int n = 1) {
  SweepCircuit c;
  c.ladder = &ladder;
  c.settings = test::Settings(f, zo, 50, n);
  return c;
}

// A tail without CR LF fails the test through the expectation and is dropped, so every line
// returned was terminated.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    EXPECT_NE(end, std::string::npos) << "every line ends in CR LF";
    if (end == std::string::npos) break;
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

TEST(ExportGrid, RowsAndNominalRow) {
  struct Case {
    double f0;
    std::size_t rows;
    double first, step, last;
    int nominalRow;
  };
  // 1 GHz: 10 MHz, 15 MHz, ..., 2 GHz; row 199 is 1 GHz itself.
  // 3 GHz: fs = 50 MHz, Δ = Round125(16.7 MHz) = 20 MHz; the end 6 GHz is not
  // reached exactly, so the last row is 5.99 GHz; 3 GHz lies between rows
  // 148 (2.99 GHz) and 149 (3.01 GHz).
  const Case cases[] = {{1e9, 399, 10e6, 5e6, 2e9, 199}, {3e9, 298, 50e6, 20e6, 5.99e9, 148}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.f0);
    const ExportGrid grid = ExportFrequencies(c.f0);
    ASSERT_EQ(grid.f.size(), c.rows);
    // The first frequency is compared exactly; the step and the last row, which come from
    // arithmetic, are compared with EXPECT_DOUBLE_EQ.
    EXPECT_EQ(grid.f.front(), c.first);
    EXPECT_DOUBLE_EQ(grid.f[1] - grid.f[0], c.step);
    EXPECT_DOUBLE_EQ(grid.f.back(), c.last);
    EXPECT_EQ(grid.nominalRow, c.nominalRow);
    // nominalRow counts from one, so it is grid index nominalRow − 1. At 1 GHz index 198 is 10 +
    // 198·5 = 1000 MHz ≤ f0 and index 199 is 1005 MHz; at 3 GHz index 147 is 50 + 147·20 = 2990
    // MHz and index 148 is 3010 MHz.
    EXPECT_LE(grid.f[static_cast<std::size_t>(c.nominalRow - 1)], c.f0);
    EXPECT_GT(grid.f[static_cast<std::size_t>(c.nominalRow)], c.f0);
  }
}

TEST(TwoPortExport, SpmLayoutWithTheReferenceInTheOptionLine) {
  const Ladder empty;
  const TwoPortExport spm = TwoPortExportText(CircuitOf(empty, 1e9, 75), ExportFormat::Spm);
  const std::vector<std::string> lines = Lines(spm.text);
  // One header line plus the 399 rows of the 1 GHz grid.
  ASSERT_EQ(lines.size(), 400u);
  EXPECT_EQ(lines[0], "# Hz S MA R 75 - Calculated by gammaplot : f S11 S21 S12 S22 Zo=75.00Ohms");
  // An empty ladder: 0.00001 and 0.99999, angles 0, in the fixed columns.
  EXPECT_EQ(lines[1], " 10.000M   0.000   0.00   1.000   0.00   1.000   0.00   0.000   0.00");
  EXPECT_EQ(lines[399].substr(0, 8), "  2.000G");
  EXPECT_EQ(spm.nominalRow, 199);
}

// The Touchstone file read back by our reader gives the evaluation at every
// row to 1e-9, against the Zo the option line names.
TEST(TwoPortExport, TouchstoneReadsBackToTheEvaluation) {
  const Ladder ladder = MakeLadder({Element(ElementKind::Capacitor, true, 15.9155e-12),
                                    Element(ElementKind::Inductor, false, 1.2e-7, 0, 0.5),
                                    Element(ElementKind::Line, true, 0.1, 60, 300, 1e8)});
  const SweepCircuit circuit = CircuitOf(ladder, 100e6, 75, 3);  // the harmonic does not change the table
  testsupport::TempFolder folder("sparexport");
  const std::string path = folder.Path("ladder.S2P");
  const engine::Read<int> written = WriteTwoPortTable(path, circuit);
  ASSERT_TRUE(written.ok()) << written.status.message;
  // The return value is the nominal row, 199 at 100 MHz as at 1 GHz, and this grid starts at 1
  // MHz, which is why the first data row begins "1000000".
  EXPECT_EQ(written.value, 199);

  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  const std::vector<std::string> lines = Lines(bytes.str());
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "! Calculated by gammaplot : f S11 S21 S12 S22 Zo=75.00Ohms");
  EXPECT_EQ(lines[1], "# Hz S MA R 75");
  EXPECT_EQ(lines[2].substr(0, 8), "1000000 ");  // plain Hz, no prefix

  const engine::Read<engine::SparData> read = engine::ReadTwoPortTable(path, {});
  ASSERT_TRUE(read.ok()) << read.status.message;
  EXPECT_EQ(read.value.referenceImpedance, 75);
  ASSERT_EQ(read.value.table.size(), 399u);

  LadderSettings settings = circuit.settings;
  // n is set back to 1 for the reference evaluation; a match within 1e-9 shows that the written
  // table does not depend on n.
  settings.n = 1;
  const PreparedLadder prepared = PrepareLadder(ladder, settings);
  const ExportGrid grid = ExportFrequencies(100e6);
  for (std::size_t i = 0; i < grid.f.size(); ++i) {
    const engine::SparPoint& p = read.value.table[i];
    EXPECT_EQ(p.f, grid.f[i]);
    const LadderResult r = EvaluatePrepared(prepared, grid.f[i], engine::CMake(50, 0), LadderDetail::CascadeOnly);
    // Both arrays list S11, S12, S21, S22 in the same order, so index k pairs like entries.
    const engine::Complex expected[] = {r.S.S11, r.S.S12, r.S.S21, r.S.S22};
    const engine::Complex got[] = {p.s.S11, p.s.S12, p.s.S21, p.s.S22};
    for (int k = 0; k < 4; ++k) {
      EXPECT_LT(std::abs(test::ToStd(got[k]) - test::ToStd(expected[k])), 1e-9) << "row " << i << " S" << k;
    }
  }
}

TEST(TwoPortExport, SpmReadsBackWithFormatOneAndMultiplierOne) {
  const Ladder ladder = MakeLadder({Element(ElementKind::Capacitor, true, 15.9155e-12)});
  testsupport::TempFolder folder("sparexport");
  const std::string path = folder.Path("ladder.spm");
  ASSERT_TRUE(WriteTwoPortTable(path, CircuitOf(ladder, 100e6, 75)).ok());
  engine::SparReadSettings settings;
  settings.format = engine::SparFormat::MagnitudeAngle;
  // The read settings name magnitude-angle values and a frequency multiplier of 1; the reference
  // impedance, 75 Ω, still comes from the file.
  settings.multiplier = 1;
  const engine::Read<engine::SparData> read = engine::ReadTwoPortTable(path, settings);
  ASSERT_TRUE(read.ok()) << read.status.message;
  EXPECT_EQ(read.value.referenceImpedance, 75);
  ASSERT_EQ(read.value.table.size(), 399u);
  // Index 198 is nominal row 199, the 100 MHz row.
  EXPECT_NEAR(read.value.table[198].f, 100e6, 1);  // "100.000M"
  // A series reactance X in 75 Ω: |S21| = 2/|2 + jX/75|, to the three decimals written.
  const double x = 1 / (test::kTwoPi * 100e6 * 15.9155e-12) - test::kTwoPi * 100e6 * 1e-12;
  EXPECT_NEAR(engine::CMag(read.value.table[198].s.S21), 2 / std::hypot(2, x / 75), 6e-4);
}

// A file that cannot be written says so; what stands at the path stays.
TEST(TwoPortExport, FailedWriteSaysSo) {
  testsupport::TempFolder folder("sparexport");
  folder.Write("plain.txt", "not a folder\n");
  folder.Write("taken.s2p/inside.txt", "a folder stands at the path\n");
  const Ladder empty;
  // The first name needs a folder where a plain file stands, and the second names an existing
  // folder; both writes must fail with a message.
  for (const std::string name : {"plain.txt/out.s2p", "taken.s2p"}) {
    SCOPED_TRACE(name);
    const engine::Read<int> written = WriteTwoPortTable(folder.Path(name), CircuitOf(empty, 1e9));
    EXPECT_FALSE(written.ok());
    EXPECT_FALSE(written.status.message.empty());
  }
  // The file inside the folder is read afterwards to show that the failed write left the folder's
  // contents alone.
  std::ifstream in(folder.Path("taken.s2p/inside.txt"));
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "a folder stands at the path");
}

}  // namespace
}  // namespace gammaplot
