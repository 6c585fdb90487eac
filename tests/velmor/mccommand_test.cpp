/*
 * Checks the "mc" command and the sweep's Touchstone output against the library code used by the
 * designer. Values parses the name/value table into doubles. CoreStatistics reads the same circuit
 * file and runs MonteCarloStatistics with the same seed, runs and tolerances, so the tests can
 * require exactly equal statistics. The SweepTouchstone tests parse the Touchstone text with the
 * engine's reader. They compare the result with the tab-separated sweep table and with a file
 * exported by WriteTwoPortTable.
 */
#include "velmor/core/mccommand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "circuit/circuitfile.h"
#include "engine/sparfile.h"
#include "gammaplot/core/montecarlo.h"
#include "gammaplot/core/sparexport.h"
#include "support/tempfolder.h"
#include "velmor/velmor_support.h"

namespace velmor {
namespace {

// Circuit and tolerance files come from the designer's test data, not velmor's.
std::string CircuitFixture(const std::string& name) { return std::string(VELMOR_GAMMAPLOT_TEST_DATA) + "/" + name; }

// The name and value lines after the header.
std::map<std::string, double> Values(const std::string& out) {
  // A repeated name keeps its last value; stod throws when a value is not a number.
  std::map<std::string, double> values;
  std::istringstream lines(out);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "name\tvalue");
  while (std::getline(lines, line)) {
    const std::size_t tab = line.find('\t');
    EXPECT_NE(tab, std::string::npos) << line;
    values[line.substr(0, tab)] = std::stod(line.substr(tab + 1));
  }
  return values;
}

// The same statistics as the designer computes them for the circuit file.
gammaplot::StatisticsResult CoreStatistics(const std::string& file, std::uint64_t seed, long long runs,
                                           const gammaplot::ToleranceSettings& tolerances) {
  // EXPECT rather than ASSERT, so a failed read still goes on to the statistics.
  const auto read = circuit::ReadCircuit(file, circuit::StartupCircuit());
  EXPECT_TRUE(read.ok());
  gammaplot::SweepCircuit c;
  // The ladder is a pointer into read, which stays alive until MonteCarloStatistics returns.
  c.ladder = &read.value.circuit.ladder;
  c.settings = read.value.circuit.settings;
  // Seeded like --seed; equal results require the command to draw the same sequence in the same
  // order.
  engine::RandomSource random(seed);
  return gammaplot::MonteCarloStatistics(c, tolerances, random, runs);
}

TEST(McCommand, FixedSeedRepeatsAndEqualsTheDesignersRuns) {
  const std::string file = CircuitFixture("lmatch.gpc");
  // "--seed 4711" and "--seed=4711" must print the same text, and seed 4712 must print a different
  // one.
  const Outcome first = Velmor({"mc", file, "--seed", "4711"});
  ASSERT_EQ(first.status, kExitSuccess) << first.err;
  EXPECT_EQ(first.err, "");
  EXPECT_EQ(Velmor({"mc", file, "--seed=4711"}).out, first.out);
  EXPECT_NE(Velmor({"mc", file, "--seed", "4712"}).out, first.out);

  const auto v = Values(first.out);
  // With no --runs, 150 runs are made.
  EXPECT_EQ(v.at("runs"), 150);
  EXPECT_EQ(v.at("seed"), 4711);
  EXPECT_EQ(v.at("f_Hz"), 100e6);
  // {} is the default ToleranceSettings, compared against the command run without --tolerances.
  const gammaplot::StatisticsResult s = CoreStatistics(file, 4711, 150, {});
  EXPECT_EQ(v.at("GT_mean_dB"), s.gt.mean);
  EXPECT_EQ(v.at("GT_sigma_dB"), s.gt.sigma);
  EXPECT_EQ(v.at("GT_min_dB"), s.gt.minimum);
  EXPECT_EQ(v.at("GT_max_dB"), s.gt.maximum);
  EXPECT_EQ(v.at("RL_mean_dB"), s.rl.mean);
  EXPECT_EQ(v.at("RL_sigma_dB"), s.rl.sigma);
  double gtTotal = 0, rlTotal = 0;
  // Ten bins per histogram; each set of bin percentages must add up to 100 within 1e-9.
  for (int k = 1; k <= 10; ++k) {
    const std::string bin = std::to_string(k);
    EXPECT_EQ(v.at("GT_bin" + bin + "_dB"), s.gt.binCentre[static_cast<std::size_t>(k - 1)]);
    EXPECT_EQ(v.at("RL_bin" + bin + "_percent"), s.rl.binPercent[static_cast<std::size_t>(k - 1)]);
    gtTotal += v.at("GT_bin" + bin + "_percent");
    rlTotal += v.at("RL_bin" + bin + "_percent");
  }
  EXPECT_NEAR(gtTotal, 100, 1e-9);
  EXPECT_NEAR(rlTotal, 100, 1e-9);
  // The L network matches 100 Ω to 50 Ω at 100 MHz: GT near 0 dB, spread by the tolerances.
  EXPECT_LT(v.at("GT_max_dB"), 1e-9);
  EXPECT_GT(v.at("GT_sigma_dB"), 0);
  // 3 header values (runs, seed, f_Hz), 8 statistics (mean, sigma, min and max for GT and RL), and
  // 40 bin lines, four for each of the ten bins.
  EXPECT_EQ(v.size(), 3u + 8u + 40u);
}

TEST(McCommand, ToleranceFileAndUniformDistribution) {
  testsupport::TempFolder folder("mccommand_test");
  // CR LF line ends and trailing spaces after the last value, the circuit file's own text form.
  const std::string ini = folder.Write(
      "tol.ini", "[Variablen]\r\nC-Toleranz= 0.1\r\nL-Toleranz= 0.1\r\nR-Toleranz= 0.1\r\nZG-Toleranz= 0.1\r\n"
                 "Gau\xDFverteilung=Ja  \r\n");
  const std::string file = CircuitFixture("lmatch.gpc");
  const Outcome run = Velmor({"mc", file, "--runs", "1000", "--seed", "1", "--tolerances", ini, "--uniform"});
  ASSERT_EQ(run.status, kExitSuccess) << run.err;
  gammaplot::ToleranceSettings t;
  // Each tolerance is 0.1 %.
  t.capacitorPercent = t.inductorPercent = t.resistorPercent = t.generatorPercent = 0.1;
  t.gaussian = false;  // --uniform wins over the file
  const gammaplot::StatisticsResult s = CoreStatistics(file, 1, 1000, t);
  const auto v = Values(run.out);
  EXPECT_EQ(v.at("runs"), 1000);
  EXPECT_EQ(v.at("GT_mean_dB"), s.gt.mean);
  EXPECT_EQ(v.at("RL_max_dB"), s.rl.maximum);
  EXPECT_LT(v.at("GT_min_dB"), 0);
  EXPECT_GT(v.at("GT_min_dB"), -0.01);  // 0.1 % moves a matched L network very little
}

TEST(McCommand, BadUsageIsRefusedWithStatusTwo) {
  const std::string file = CircuitFixture("lmatch.gpc");
  // Missing file, runs 0, runs above 10000000, fractional runs, a missing value, a negative seed,
  // trailing junk, seed 2^64 (one past the uint64 range), a missing tolerance file, an unknown
  // option, a second file, and a missing circuit file.
  const std::vector<std::vector<std::string>> cases = {
      {"mc"},
      {"mc", file, "--runs", "0"},
      {"mc", file, "--runs", "10000001"},
      {"mc", file, "--runs", "2.5"},
      {"mc", file, "--runs"},
      {"mc", file, "--seed", "-1"},
      {"mc", file, "--seed", "12x"},
      {"mc", file, "--seed", "18446744073709551616"},
      {"mc", file, "--tolerances", CircuitFixture("no_such.ini")},
      {"mc", file, "--gauss"},
      {"mc", file, file},
      {"mc", CircuitFixture("no_such.gpc")},
  };
  for (const auto& args : cases) {
    std::string joined;
    for (const auto& a : args) joined += a + " ";
    // Labels any failure with the joined arguments of its case.
    SCOPED_TRACE(joined);
    const Outcome run = Velmor(args);
    EXPECT_EQ(run.status, kExitError);
    EXPECT_EQ(run.out, "");
    // An empty stderr stops the test before the one-line check.
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
  }
  const Outcome help = Velmor({"mc", "--help"});
  EXPECT_EQ(help.status, kExitSuccess);
  EXPECT_NE(help.out.find("mc FILE.gpc [--runs N] [--seed S] [--uniform] [--tolerances FILE.ini]"),
            std::string::npos);
}

// The Touchstone output is the table in another form: read back, it gives
// the table's S-parameters exactly (both print round-trip numbers).
TEST(SweepTouchstone, ReadsBackAsTheTable) {
  const std::string file = CircuitFixture("lmatch.gpc");
  // 50 log-spaced points from 1 MHz to 1 GHz.
  const std::vector<std::string> sweep = {"sweep", file, "--from", "1M", "--to", "1G", "--points", "50", "--log"};
  const Outcome table = Velmor(sweep);
  std::vector<std::string> withTouchstone = sweep;
  withTouchstone.push_back("--touchstone");
  const Outcome touchstone = Velmor(withTouchstone);
  ASSERT_EQ(touchstone.status, kExitSuccess) << touchstone.err;
  // The first two lines, up to and including the second newline: a comment line, then the option
  // line for magnitude-angle data referenced to 50 Ω.
  EXPECT_EQ(touchstone.out.substr(0, touchstone.out.find('\n', touchstone.out.find('\n') + 1) + 1),
            "! Calculated by velmor sweep : f S11 S21 S12 S22 Zo=50.00Ohms\n# Hz S MA R 50\n");
  // "stdout" only names the source in messages; {} gives default read options.
  const auto read = engine::ParseTwoPortTable("stdout", touchstone.out, {});
  ASSERT_TRUE(read.ok()) << read.status.message;
  ASSERT_EQ(read.value.table.size(), 50u);

  std::istringstream lines(table.out);
  std::string line;
  // Skips the table's header line.
  std::getline(lines, line);
  for (const engine::SparPoint& p : read.value.table) {
    ASSERT_TRUE(std::getline(lines, line));
    std::vector<double> row;
    std::istringstream fields(line);
    std::string field;
    while (std::getline(fields, field, '\t')) row.push_back(std::stod(field));
    // Frequencies must match exactly; the S-parameters are allowed 1e-12 because the
    // magnitude-angle conversion rounds.
    EXPECT_EQ(p.f, row[0]);
    const engine::Complex s[] = {p.s.S11, p.s.S21, p.s.S12, p.s.S22};
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(engine::CRe(s[k]), row[static_cast<std::size_t>(1 + 2 * k)], 1e-12) << line;
      EXPECT_NEAR(engine::CIm(s[k]), row[static_cast<std::size_t>(2 + 2 * k)], 1e-12) << line;
    }
  }
}

// The designer's ".s2p" export read back equals "velmor sweep" at the same
// frequencies: 100 MHz gives rows from 1 MHz in steps of 500 kHz to 200 MHz.
TEST(SweepTouchstone, DesignerExportEqualsTheSweep) {
  const std::string file = CircuitFixture("lmatch.gpc");
  const auto circuitRead = circuit::ReadCircuit(file, circuit::StartupCircuit());
  ASSERT_TRUE(circuitRead.ok());
  gammaplot::SweepCircuit c;
  c.ladder = &circuitRead.value.circuit.ladder;
  c.settings = circuitRead.value.circuit.settings;
  testsupport::TempFolder folder("mccommand_test");
  const std::string exported = folder.Path("lmatch.s2p");
  ASSERT_TRUE(gammaplot::WriteTwoPortTable(exported, c).ok());
  const auto read = engine::ReadTwoPortTable(exported, {});
  ASSERT_TRUE(read.ok()) << read.status.message;
  // (200 MHz − 1 MHz) / 500 kHz + 1 = 399 rows.
  ASSERT_EQ(read.value.table.size(), 399u);

  // A linear 399-point sweep over the same range gives the same 500 kHz step.
  const Outcome sweep = Velmor({"sweep", file, "--from", "1M", "--to", "200M", "--points", "399", "--touchstone"});
  ASSERT_EQ(sweep.status, kExitSuccess) << sweep.err;
  const auto swept = engine::ParseTwoPortTable("stdout", sweep.out, {});
  ASSERT_TRUE(swept.ok()) << swept.status.message;
  ASSERT_EQ(swept.value.table.size(), 399u);
  for (std::size_t i = 0; i < 399; ++i) {
    const engine::SparPoint& a = read.value.table[i];
    const engine::SparPoint& b = swept.value.table[i];
    // The two paths compute frequencies and S-parameters separately, so they are compared within
    // 1e-6 Hz and 1e-9.
    EXPECT_NEAR(a.f, b.f, 1e-6) << i;
    const engine::Complex sa[] = {a.s.S11, a.s.S21, a.s.S12, a.s.S22};
    const engine::Complex sb[] = {b.s.S11, b.s.S21, b.s.S12, b.s.S22};
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(engine::CRe(sa[k]), engine::CRe(sb[k]), 1e-9) << i;
      EXPECT_NEAR(engine::CIm(sa[k]), engine::CIm(sb[k]), 1e-9) << i;
    }
  }
}

}  // namespace
}  // namespace velmor
