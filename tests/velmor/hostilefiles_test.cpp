// Files and options that used to give non-finite tables with exit status 0,
// misread line ends or raw control bytes on the terminal: each now gives
// exit status 2 with the file and line named, or a correct, finite table.
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/tempfolder.h"
#include "velmor_support.h"

namespace velmor {
namespace {

std::string Data(const std::string& name) { return std::string(VELMOR_TEST_DATA) + "/" + name; }

// Every cell after the header line, as numbers; false when one is not finite.
bool AllFinite(const std::string& table, std::size_t& rows) {
  std::istringstream lines(table);
  std::string line;
  std::getline(lines, line);  // header
  rows = 0;
  while (std::getline(lines, line)) {
    ++rows;
    std::istringstream cells(line);
    std::string cell;
    while (std::getline(cells, cell, '\t')) {
      const double x = std::strtod(cell.c_str(), nullptr);
      if (!std::isfinite(x) || cell.find("nan") != std::string::npos) return false;
    }
  }
  return true;
}

TEST(VelmorHostileFiles, UnusableValuesExitTwoNamingFileLineAndToken) {
  const struct {
    const char* file;
    int line;
    const char* says;
  } cases[] = {
      {"magnitude_1e200.s2p", 3, "\"1e200\" is beyond the largest magnitude"},
      {"frequency_1e300_ghz.s2p", 3, "\"1e300\" is not a finite positive frequency"},
      {"frequency_negative.s2p", 3, "\"-2\" is not a finite positive frequency"},
      {"frequency_1e400.s2p", 4, "\"1e400\" is not a usable frequency"},
      {"frequency_nan.s2p", 4, "\"nan\" is not a usable frequency"},
      {"frequency_inf.s2p", 4, "\"inf\" is not a usable frequency"},
  };
  for (const auto& c : cases) {
    const Outcome run = Velmor({"analyse", Data(c.file)});
    EXPECT_EQ(run.status, kExitError) << c.file;
    EXPECT_EQ(run.out, "") << c.file;
    EXPECT_NE(run.err.find(Data(c.file) + ", line " + std::to_string(c.line) + ": "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  }
}

TEST(VelmorHostileFiles, OptionsOutsideTheirRangeAreRefused) {
  for (const char* z0 : {"1e100", "1e7", "1e-4", "0", "-50"}) {
    const Outcome run = Velmor({"analyse", Fixture("fet_ma_ghz.s2p"), "--z0", z0});
    EXPECT_EQ(run.status, kExitError) << z0;
    EXPECT_EQ(run.out, "") << z0;
    EXPECT_NE(run.err.find("--z0"), std::string::npos) << run.err;
  }
  // At the ends of the range the table stays finite.
  for (const char* z0 : {"1m", "1M"}) {
    const Outcome run = Velmor({"analyse", Fixture("fet_ma_ghz.s2p"), "--z0", z0});
    ASSERT_EQ(run.status, kExitSuccess) << run.err;
    std::size_t rows = 0;
    EXPECT_TRUE(AllFinite(run.out, rows)) << run.out;
    EXPECT_EQ(rows, 3u);
  }
}

TEST(VelmorHostileFiles, ControlBytesFromAFileNeverReachTheTerminal) {
  const Outcome run = Velmor({"analyse", Data("control_bytes.s2p")});
  EXPECT_EQ(run.status, kExitError);
  EXPECT_EQ(run.err.find('\x1B'), std::string::npos) << "raw escape";
  EXPECT_EQ(run.err.find('\x07'), std::string::npos) << "raw bell";
  EXPECT_NE(run.err.find("\\x1B[2J\\x07"), std::string::npos) << run.err;
}

TEST(VelmorHostileFiles, EveryLineEndReadsTheSame) {
  // The same two points with CR and with CR CR LF line ends.
  const Outcome lf = Velmor({"analyse", Data("cr_only.s2p")});
  const Outcome crcrlf = Velmor({"analyse", Data("cr_cr_lf.s2p")});
  ASSERT_EQ(lf.status, kExitSuccess) << lf.err;
  ASSERT_EQ(crcrlf.status, kExitSuccess) << crcrlf.err;
  EXPECT_EQ(lf.out, crcrlf.out);
  std::size_t rows = 0;
  EXPECT_TRUE(AllFinite(lf.out, rows));
  EXPECT_EQ(rows, 2u);
  EXPECT_EQ(lf.out.substr(lf.out.find('\n') + 1, 11), "2e+09\t0.425");

  // A series capacitor of 15.9155 pF at 100 MHz is −j100 Ω between 50 Ω ends:
  // GT = 4·50·50 / (100² + 100²) = 1/2 (−3.010 dB),
  // whatever the circuit file's line ends; a misread Typ would be a resistor.
  for (const char* file : {"seriescap_cr_only.gpc", "seriescap_cr_cr_lf.gpc"}) {
    const Outcome run = Velmor({"sweep", Data(file), "--from", "100M", "--to", "200M", "--points", "2"});
    ASSERT_EQ(run.status, kExitSuccess) << file << ": " << run.err;
    EXPECT_EQ(run.err, "") << file;
    const std::string row = run.out.substr(run.out.find('\n') + 1);
    std::vector<std::string> cells;
    std::istringstream in(row.substr(0, row.find('\n')));
    for (std::string cell; std::getline(in, cell, '\t');) cells.push_back(cell);
    ASSERT_EQ(cells.size(), 12u) << file;
    EXPECT_NEAR(std::stod(cells[9]), 10 * std::log10(0.5), 1e-3) << file;
  }
}

TEST(VelmorHostileFiles, ShortedStubsOfAMicroOhmGiveAFiniteTableOrExitTwo) {
  const Outcome run = Velmor({"sweep", Data("three_shorted_stubs.gpc"), "--from", "1", "--to", "1e15", "--points",
                              "2000", "--log"});
  if (run.status == kExitError) {
    EXPECT_NE(run.err.find("three_shorted_stubs.gpc"), std::string::npos) << run.err;
    return;
  }
  ASSERT_EQ(run.status, kExitSuccess);
  std::size_t rows = 0;
  EXPECT_TRUE(AllFinite(run.out, rows));
  EXPECT_EQ(rows, 2000u);
}

TEST(VelmorHostileFiles, MoreThanTenElementsAreCutToTenWithAWarning) {
  const testsupport::TempFolder folder("velmor_hostile");
  const std::string dir = folder.Path();
  const std::string path = dir + "/eleven.gpc";
  {
    std::ostringstream text;
    text << "[Variablen]\r\nZo= 50\r\nRG= 50\r\nf= 100M\r\nElemente=11\r\n";
    for (int k = 1; k <= 11; ++k) {
      text << "[Element" << k << "]\r\nAnordnung=series\r\nTyp=R\r\nLx= 0\r\nRx= 10\r\nCx= 0\r\n";
    }
    std::ofstream(path, std::ios::binary) << text.str();
  }
  const Outcome run = Velmor({"sweep", path, "--from", "100M", "--to", "200M", "--points", "2"});
  ASSERT_EQ(run.status, kExitSuccess) << run.err;
  EXPECT_NE(run.err.find("warning: " + path + ": [Variablen] Elemente=11 is more than 10 and is read as 10"),
            std::string::npos)
      << run.err;
  // Ten series resistors of 10 Ω between 50 Ω ends (parasitics at their
  // lower bounds): GT = 4·50·50 / (50 + 100 + 50)² = 1/4, −6.021 dB.
  const std::string row = run.out.substr(run.out.find('\n') + 1);
  std::istringstream in(row);
  std::string cell;
  for (int i = 0; i < 10; ++i) std::getline(in, cell, '\t');
  EXPECT_NEAR(std::stod(cell), 10 * std::log10(0.25), 1e-3);
}

}  // namespace
}  // namespace velmor
