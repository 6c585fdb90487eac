/*
 * Checks the sweep command: the spacing of SweepFrequency, the table layout of an in-process run,
 * evaluation at a harmonic, S-parameter block files resolved beside the circuit file, warnings for
 * out-of-range values, and refusals of bad usage. Rows parses the output into numbers, and
 * BlockFolder gives its tests a temporary folder to write circuit and block files into.
 */
#include "velmor/core/sweepcommand.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/tempfolder.h"
#include "velmor/velmor_support.h"

namespace velmor {
namespace {

std::string CircuitFixture(const std::string& name) { return std::string(VELMOR_GAMMAPLOT_TEST_DATA) + "/" + name; }

// The data lines of a sweep's output, split at the tabs.
std::vector<std::vector<double>> Rows(const std::string& out) {
  std::vector<std::vector<double>> rows;
  std::istringstream lines(out);
  std::string line;
  std::getline(lines, line);  // the header
  while (std::getline(lines, line)) {
    std::vector<double> row;
    std::istringstream fields(line);
    std::string field;
    while (std::getline(fields, field, '\t')) row.push_back(std::stod(field));
    rows.push_back(row);
  }
  return rows;
}

// f_Hz is column 0, so GT_dB is the tenth column.
constexpr int kGtColumn = 9;

TEST(SweepCommand, PointsIncludeBothEnds) {
  // Five linear points from 1 to 5 MHz step by (5e6 − 1e6)/4 = 1 MHz. EXPECT_EQ demands the exact
  // values, not merely close ones.
  SweepOptions linear{"", 1e6, 5e6, 5, false, 1};
  const double expected[] = {1e6, 2e6, 3e6, 4e6, 5e6};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(SweepFrequency(linear, i), expected[i]);

  SweepOptions log{"", 1e6, 1e8, 3, true, 1};
  EXPECT_EQ(SweepFrequency(log, 0), 1e6);
  // Only the middle point is compared within a tolerance. Log spacing gives √(1e6·1e8) = 1e7 only
  // up to rounding.
  EXPECT_NEAR(SweepFrequency(log, 1), 1e7, 1e-3);  // the geometric mean
  EXPECT_EQ(SweepFrequency(log, 2), 1e8);

  // The largest count: exact ends, rising to the last point.
  SweepOptions many{"", 1, 1e9, kMaxSweepPoints, true, 1};
  EXPECT_EQ(SweepFrequency(many, 0), 1);
  EXPECT_EQ(SweepFrequency(many, kMaxSweepPoints - 1), 1e9);
  EXPECT_LT(SweepFrequency(many, kMaxSweepPoints - 2), 1e9);
  // At the largest count the last steps must still rise strictly, with no repeated frequency
  // before the exact end.
  EXPECT_GT(SweepFrequency(many, kMaxSweepPoints - 2), SweepFrequency(many, kMaxSweepPoints - 3));
}

TEST(SweepCommand, HeaderAndOneLinePerPoint) {
  // Three decades over 999 steps is 333 points per decade, so index 666 is 10^(6+3·666/999) = 1e8.
  const Outcome run =
      Velmor({"sweep", CircuitFixture("seriescap.gpc"), "--from", "1M", "--to", "1G", "--points", "1000", "--log"});
  ASSERT_EQ(run.status, kExitSuccess) << run.err;
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')),
            "f_Hz\tS11_re\tS11_im\tS21_re\tS21_im\tS12_re\tS12_im\tS22_re\tS22_im\tGT_dB\tZout_re\tZout_im");
  const auto rows = Rows(run.out);
  ASSERT_EQ(rows.size(), 1000u);
  for (const auto& row : rows) ASSERT_EQ(row.size(), 12u);
  EXPECT_EQ(rows.front()[0], 1e6);
  EXPECT_EQ(rows.back()[0], 1e9);
  // A series reactance X from a 50 Ω port: Zout = 50 − jX (X = 100 Ω at 100 MHz).
  EXPECT_NEAR(rows[666][0], 1e8, 1e-3);
  EXPECT_NEAR(rows[666][10], 50, 1e-3);
  EXPECT_NEAR(rows[666][11], -100, 1e-3);
  // The shortest round-trip form: "1e+06" and so on, never a locale's comma.
  EXPECT_NE(run.out.find("\n1e+06\t"), std::string::npos);
}

// --harmonic=2 evaluates the circuit at twice each swept frequency but prints the swept value in
// f_Hz.
TEST(SweepCommand, HarmonicNumberEvaluatesAtAMultipleOfTheFrequency) {
  // A quarter-wave line at 100 MHz matches 100 Ω to 50 Ω; at twice the
  // frequency it is half a wave and repeats 100 Ω: 1 − (1/3)² = 8/9, −0.5115 dB.
  const std::string file = CircuitFixture("quarterwave.gpc");
  const Outcome first = Velmor({"sweep", file, "--from", "100M", "--to", "200M", "--points", "2"});
  ASSERT_EQ(first.status, kExitSuccess) << first.err;
  // At the swept 100 MHz the quarter-wave match is exact, so GT is 0 dB.
  EXPECT_NEAR(Rows(first.out)[0][kGtColumn], 0, 5e-5);
  const Outcome second = Velmor({"sweep", file, "--from", "100M", "--to", "200M", "--points", "2", "--harmonic=2"});
  ASSERT_EQ(second.status, kExitSuccess) << second.err;
  const auto rows = Rows(second.out);
  EXPECT_EQ(rows[0][0], 1e8);  // the line shows the swept frequency
  // At 200 MHz the load is seen as 100 Ω against 50 Ω: ρ = (100−50)/(100+50) = 1/3, and GT = 1 −
  // 1/9 = 8/9.
  EXPECT_NEAR(rows[0][kGtColumn], 10 * std::log10(8.0 / 9), 1e-4);
  EXPECT_NEAR(rows[0][10], 100, 1e-3);
}

// Each test gets its own temporary folder. Write returns the full path of the file it wrote, so
// circuits can refer to their blocks by relative name.
class BlockFolder : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& text) const { return folder_.Write(name, text); }
  testsupport::TempFolder folder_{"sweepcommand_test"};
};

// One shunt Sij element whose Datei is the given name, with f-Multiplikator 1.00M, so the block's
// frequency column of 1 and 2 lines up with a 1–2 MHz sweep.
std::string BlockCircuit(const std::string& datei) {
  return "[Variablen]\r\nZo= 50.000\r\nRG= 50.000\r\nElemente=1\r\n[Element1]\r\nAnordnung=shunt\r\nTyp=Sij\r\n"
         "Datei=" + datei + "\r\nf-Multiplikator=  1.00M\r\nSPM-Typ=2\r\n";
}

TEST_F(BlockFolder, BlocksAreReadBesideTheCircuitFileAndAMissingOneIsAnError) {
  // An attenuator-like block, S21 = S12 = 0.5 at 1 and 2 MHz (real and imaginary parts).
  Write("att.spm", "title\n1 0 0 0.5 0 0.5 0 0 0\n2 0 0 0.5 0 0.5 0 0 0\n");
  // Three points put one at 1.5 MHz, between the block's two rows. Both rows are equal, so the
  // expected 0.5 holds there too.
  const Outcome run = Velmor({"sweep", Write("att.gpc", BlockCircuit("att.spm")), "--from", "1M", "--to", "2M",
                              "--points", "3"});
  ASSERT_EQ(run.status, kExitSuccess) << run.err;
  for (const auto& row : Rows(run.out)) {
    EXPECT_NEAR(row[3], 0.5, 1e-9);
    // With S11 = S22 = 0 between 50 Ω terminations, GT = |S21|² = 0.25, about -6.02 dB.
    EXPECT_NEAR(row[kGtColumn], 10 * std::log10(0.25), 1e-9);
  }

  const std::string missing = Write("missing.gpc", BlockCircuit("nothing.spm"));
  const Outcome fail = Velmor({"sweep", missing, "--from", "1M", "--to", "2M", "--points", "3"});
  EXPECT_EQ(fail.status, kExitError);
  EXPECT_EQ(fail.out, "");
  EXPECT_NE(fail.err.find(missing), std::string::npos) << fail.err;
  // The error points at the key that named the block file, not just at the circuit.
  EXPECT_NE(fail.err.find("[Element1] Datei"), std::string::npos) << fail.err;
}

TEST_F(BlockFolder, ValuesOutsideTheirRangesAreWarnedAbout) {
  // f=0 is out of range but only warned about: the run still succeeds and its warning goes to
  // standard error.
  const std::string file = Write("zero.gpc",
                                 "[Variablen]\r\nZo= 50.000\r\nRG= 50.000\r\nf=0\r\nElemente=0\r\n");
  const Outcome run = Velmor({"sweep", file, "--from", "1M", "--to", "2M", "--points", "2"});
  ASSERT_EQ(run.status, kExitSuccess) << run.err;
  EXPECT_NE(run.err.find("warning"), std::string::npos);
  EXPECT_NE(run.err.find("[Variablen] f=0"), std::string::npos) << run.err;
  EXPECT_NEAR(Rows(run.out)[0][kGtColumn], 0, 1e-12);  // an empty ladder is a through connection
}

TEST(SweepCommand, BadUsageIsRefusedWithStatusTwo) {
  const std::string file = CircuitFixture("seriescap.gpc");
  // Each case breaks one rule, and the last argument labels it in a failure report.
  const std::vector<std::vector<std::string>> cases = {
      {"sweep", file, "--from", "1M", "--to", "2M"},                           // no --points
      {"sweep", file, "--to", "2M", "--points", "3"},                         // no --from
      {"sweep", "--from", "1M", "--to", "2M", "--points", "3"},              // no file
      {"sweep", file, "--from", "1M", "--to", "2M", "--points", "1"},        // too few
      {"sweep", file, "--from", "1M", "--to", "2M", "--points", "10000001"}, // too many
      {"sweep", file, "--from", "1M", "--to", "2M", "--points", "2.5"},
      {"sweep", file, "--from", "0", "--to", "2M", "--points", "3"},         // no frequency
      {"sweep", file, "--from", "1M", "--to", "2e16", "--points", "3"},
      {"sweep", file, "--from", "1M", "--to", "2M", "--points", "3", "--harmonic", "256"},
      {"sweep", file, "--from", "1M", "--to", "2M", "--points", "3", "--bogus"},
  };
  for (const auto& args : cases) {
    const Outcome run = Velmor(args);
    EXPECT_EQ(run.status, kExitError) << args.back();
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
}

}  // namespace
}  // namespace velmor
