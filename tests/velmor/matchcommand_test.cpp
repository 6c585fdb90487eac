/*
 * Runs the velmor "match" command through the Velmor helper and checks its two-column name/value
 * table against independent results: a chain-matrix ladder built from the printed elements, the
 * designer's own DesignTopology, and closed-form numbers. Parse turns the output into a Table that
 * keeps both the printed text of each value and the printed order of the names. Designs the tool
 * refuses, and bad usage, must end with the error status, an empty stdout and a single stderr
 * line. One test also starts the real executable through the shell, so that the process exit code
 * itself is checked.
 */
#include "velmor/core/matchcommand.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tunenet/chain_reference.h"
#include "tunenet/core/designtopology.h"
#include "tunenet/core/inputs.h"
#include "velmor/velmor_support.h"

namespace velmor {
namespace {

namespace ref = tunenet::reference;

// The "name value" lines after the header, by name; the order alongside.
struct Table {
  // The printed text is kept, so tests can compare exact strings. operator[] uses at(), which
  // throws std::out_of_range for a missing name, and stod, which throws on text that is not a
  // number.
  std::map<std::string, std::string> values;
  // Output order, duplicates included; the map keeps only the last value of a repeated name.
  std::vector<std::string> names;
  double operator[](const std::string& name) const { return std::stod(values.at(name)); }
};

// The checks are EXPECTs, so a bad line is recorded and parsing goes on. On a line without a tab,
// npos + 1 wraps to 0, so the whole line becomes both the name and the value.
Table Parse(const std::string& out) {
  Table t;
  std::istringstream lines(out);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "name\tvalue");
  while (std::getline(lines, line)) {
    const std::size_t tab = line.find('\t');
    EXPECT_NE(tab, std::string::npos) << line;
    EXPECT_EQ(line.find('\t', tab + 1), std::string::npos) << line;
    t.names.push_back(line.substr(0, tab));
    t.values[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return t;
}

// Topology 1, 50 Ω to 200 Ω at 10 MHz with loaded Q 3. "--qc=10000" checks the equals-sign form of
// an option.
TEST(MatchCommand, SeriesTankAgainstTheChainModel) {
  const Outcome run = Velmor({"match", "--topology", "1", "--r1", "50", "--r2", "200", "--f", "10M", "--q", "3",
                              "--ql", "10000", "--qc=10000"});
  ASSERT_EQ(run.status, kExitSuccess) << run.err;
  EXPECT_EQ(run.err, "");
  const Table t = Parse(run.out);
  EXPECT_EQ(t.names, (std::vector<std::string>{"L", "C1", "C2", "V", "gain_dB", "loss_dB", "bandwidth_Hz", "Qeff"}));
  // The printed elements, built as a ladder of the test's own, give the printed V.
  const double f = 10e6, q = 10000;
  // Series L, series C1 (its impedance taken as 1/Y) and shunt C2 between 50 Ω and 200 Ω. For a
  // near-lossless match, |V| approaches √(200/50) = 2.
  const ref::Chain m = ref::Cascade({ref::Series(ref::InductorZ(f, t["L"], q)),
                                     ref::Series(1.0 / ref::CapacitorY(f, t["C1"], q)),
                                     ref::Shunt(ref::CapacitorY(f, t["C2"], q))});
  EXPECT_NEAR(std::abs(ref::Transfer(m, 50, 200)), t["V"], 1e-12);
  EXPECT_NEAR(t["V"], 2, 2e-3);
  EXPECT_NEAR(t["gain_dB"], 20 * std::log10(t["V"]), 1e-12);
  // fo/Q = 10e6/3; the exact string checks shortest round-trip printing, which needs 17 digits
  // here.
  EXPECT_EQ(t.values.at("bandwidth_Hz"), "3333333.3333333335");  // fo/Q, shortest round-trip text
  EXPECT_EQ(t.values.at("Qeff"), "10000");
}

// Without the optional inputs the command designs from the window's start
// values (element Q 1000, the phase-slope objective, ...), so the same typed
// values give the same network in both.
TEST(MatchCommand, StartsFromTheWindowsStartValues) {
  // Only the required options are given, so element Q, objective and other inputs come from
  // StartValues.
  const Outcome run = Velmor({"match", "--topology", "1", "--r1", "20", "--r2", "50", "--f", "100M", "--q", "2"});
  ASSERT_EQ(run.status, kExitSuccess) << run.err;
  const Table t = Parse(run.out);
  tunenet::MatchDesign window = tunenet::StartValues();
  window.topology = tunenet::MatchTopology::SeriesTank;
  window.R1 = 20;
  window.R2 = 50;
  window.fo = 100e6;
  window.Q = 2;
  const tunenet::DesignResult expected = tunenet::DesignTopology(window);
  ASSERT_TRUE(expected.ok()) << expected.message;
  // Exact equality of doubles holds only if the command uses the same computation, not a
  // re-derived formula.
  for (const tunenet::ResultValue& v : expected.values) EXPECT_EQ(t[v.name], v.value) << v.name;
  EXPECT_EQ(t["V"], expected.v);
  EXPECT_EQ(t.values.at("Qeff"), "1000");
}

TEST(MatchCommand, DualPiShowsInductorsAtTheEnds) {
  // Topology 3 plain and with --dual, same inputs.
  const Outcome plain = Velmor({"match", "--topology", "3", "--r1", "50", "--r2", "200", "--f", "1e7", "--q", "5"});
  const Outcome dual =
      Velmor({"match", "--topology", "3", "--r1", "50", "--r2", "200", "--f", "1e7", "--q", "5", "--dual"});
  ASSERT_EQ(plain.status, kExitSuccess) << plain.err;
  ASSERT_EQ(dual.status, kExitSuccess) << dual.err;
  const Table p = Parse(plain.out), d = Parse(dual.out);
  // Joining the first three names checks their order: C1, L, C2 against L1, C, L2.
  EXPECT_EQ(p.names[0] + p.names[1] + p.names[2], "C1LC2");
  EXPECT_EQ(d.names[0] + d.names[1] + d.names[2], "L1CL2");
  // A high-pass π of the same reactances: L1 = 1/(ω²·C1) in the ohm range.
  const double w = 2 * ref::kPi * 1e7;
  // L1 lies between 1 nH and 1 mH, and ωL1 is above 1 Ω.
  EXPECT_GT(d["L1"], 1e-9);
  EXPECT_LT(d["L1"], 1e-3);
  EXPECT_GT(w * d["L1"], 1);
  EXPECT_NEAR(d["V"], p["V"], 0.02);
}

// Quarter-wave line: ZL = √(50·200) = 100 Ω, l/λ = 0.25, Q = 1.
TEST(MatchCommand, QuarterWaveLine) {
  const Outcome run = Velmor({"match", "--topology", "6", "--r1", "50", "--r2", "200", "--f", "100M", "--q", "5",
                              "--er", "4", "--ql", "10000", "--qc", "10000"});
  ASSERT_EQ(run.status, kExitSuccess) << run.err;
  const Table t = Parse(run.out);
  EXPECT_EQ(t.values.at("ZL"), "100");
  EXPECT_EQ(t.values.at("l/λ"), "0.25");
  EXPECT_EQ(t.values.at("Q"), "1");
  // l = 299.79e6 · 0.25 / (100e6 · √4) ≈ 0.3747 m.
  EXPECT_NEAR(t["l"], 299.79e6 * 0.25 / (100e6 * 2), 1e-12);  // λ/4 in a medium of εr = 4
  // The line with the amplitude factor a = 1 − 1/Qeff per pass: chain
  // matrix [cosh γl, Z·sinh γl; sinh γl/Z, cosh γl] with e^(−γl) = −j·a.
  const ref::C e = ref::C(0, -(1 - 1e-4));
  // Since e = e^(−γl), 1/e = e^(γl), which gives cosh and sinh.
  const ref::C ch = (1.0 / e + e) / 2.0, sh = (1.0 / e - e) / 2.0;
  EXPECT_NEAR(t["V"], std::abs(ref::Transfer({ch, 100.0 * sh, sh / 100.0, ch}, 50, 200)), 1e-12);
  // fo/Q = 100e6 / 1.
  EXPECT_EQ(t.values.at("bandwidth_Hz"), "1e+08");
}

TEST(MatchCommand, PagesWithInputsOfTheirOwn) {
  // Topology 10 takes --ub, --usat and --p instead of an element network.
  const Outcome rl = Velmor({"match", "--topology", "10", "--r1", "50", "--r2", "50", "--f", "1M", "--q", "5",
                             "--ub", "24", "--usat", "2", "--p", "10"});
  ASSERT_EQ(rl.status, kExitSuccess) << rl.err;
  const Table t = Parse(rl.out);
  EXPECT_EQ(t.names, (std::vector<std::string>{"RLopt1", "RLopt2", "RLopt3", "RLopt4", "Level"}));
  // (24 − 2)² / (2·10) = 484/20 = 24.2.
  EXPECT_DOUBLE_EQ(t["RLopt2"], 22.0 * 22 / 20);  // (Ub − Usat)²/(2P)
  // 10·log10(10 W / 1 mW) = 40 dBm.
  EXPECT_DOUBLE_EQ(t["Level"], 40);               // 10 W

  // Topology 17: 100 nH resonator inductance, 5 resonators, 0.5 ripple.
  const Outcome bp = Velmor({"match", "--topology", "17", "--r1", "50", "--r2", "50", "--f", "10M", "--q", "10",
                             "--lbp", "100n", "--n", "5", "--ripple", "0.5"});
  ASSERT_EQ(bp.status, kExitSuccess) << bp.err;
  const Table b = Parse(bp.out);
  EXPECT_EQ(b.names.front(), "C0,1");
  // Eleven capacitor entries, indices 0 to 10, begin with C0,1 and end with C5,6.
  EXPECT_EQ(b.names[10], "C5,6");  // five resonators and six couplings
  // With equal 50 Ω ends the transfer ratio is near 1.
  EXPECT_NEAR(b["V"], 1, 0.02);
}

TEST(MatchCommand, RefusedDesignsAndBadUsage) {
  const std::vector<std::string> base{"--r1", "200", "--r2", "50", "--f", "10M", "--q", "5"};
  // Prepends the command word to each case's arguments.
  auto with = [&](std::vector<std::string> args) {
    args.insert(args.begin(), "match");
    return args;
  };
  struct Case {
    std::vector<std::string> args;
    std::string words;
  };
  // Design refusals must show the designer's exact message after "velmor: ". Usage errors need
  // only contain the option name or the quoted word.
  std::vector<Case> cases = {
      {with({"--topology", "1", "--r1", "200", "--r2", "50", "--f", "10M", "--q", "5"}),
       "velmor: It must be R2>R1! Switch resistances by clicking the button!\n"},
      {with({"--topology", "4", "--r1", "75", "--r2", "75", "--f", "10M", "--q", "5"}),
       "velmor: R2 must be different from R1! Otherwise no additional matching needed.\n"},
      // Below √(R2/R1 − 1) a T section cannot be built.
      {with({"--topology", "4", "--r1", "50", "--r2", "200", "--f", "10M", "--q", "1.5"}),
       "velmor: Q-factor too small! Choose Q>=1.74 for these resistances!\n"},
      {with({"--r1", "50", "--r2", "200", "--f", "1M", "--q", "5"}), "needs --topology"},
      {with({"--topology", "18", "--r1", "50", "--r2", "200", "--f", "1M", "--q", "5"}), "--topology"},
      {with({"--topology", "1", "--r2", "200", "--f", "1M", "--q", "5"}), "needs --r1"},
      {with({"--topology", "1", "--r1", "0", "--r2", "200", "--f", "1M", "--q", "5"}), "--r1 \"0\""},
      {with({"--topology", "1", "--r1", "50", "--r2", "200", "--f", "1M", "--q", "600"}), "--q"},
      {with({"--topology", "1", "--r1", "50", "--r2", "200", "--f", "1M", "--q", "5", "--ql", "2"}), "--ql"},
      {with({"--topology", "5", "--r1", "50", "--r2", "200", "--f", "1M", "--q", "5", "--dual"}), "--dual"},
      {with({"--topology", "1", "--r1", "50", "--r2", "200", "--f", "1M", "--q", "5", "--zz"}), "unknown option"},
      {with({"--topology", "1", "--r1", "50", "--r2", "200", "--f", "1M", "--q"}), "--q needs"},
      {with({"--topology", "10", "--r1", "50", "--r2", "200", "--f", "1M", "--q", "5", "--ub", "5", "--usat", "5"}),
       "--usat"},
      {with({"--topology", "17", "--r1", "50", "--r2", "200", "--f", "1M", "--q", "5", "--n", "13"}), "--n"},
  };
  // Each case: error status, empty stdout, and exactly one stderr line, so the first newline is
  // also the last character.
  for (const Case& c : cases) {
    const Outcome run = Velmor(c.args);
    EXPECT_EQ(run.status, kExitError) << c.words;
    EXPECT_EQ(run.out, "") << c.words;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    EXPECT_NE(run.err.find(c.words), std::string::npos) << run.err;
  }
}

TEST(MatchCommand, TheProgramExitsWithTwoOnARefusedDesign) {
  // The process id in the name keeps concurrent test processes from sharing one file.
  const std::string errFile = "/tmp/velmor_match_err_" + std::to_string(::getpid());
  // Single quotes keep spaces in the executable path intact for the shell; stderr goes to the
  // file, stdout to the pipe.
  const std::string command = std::string("'") + VELMOR_EXECUTABLE +
                              "' match --topology 13 --r1 50 --r2 200 --f 10M --q 5 2>" + errFile;
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char buffer[256];
  // A refused design must write nothing to stdout, so 0 bytes are read.
  const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe);
  // pclose returns a wait status, which WIFEXITED and WEXITSTATUS decode.
  const int status = ::pclose(pipe);
  EXPECT_EQ(n, 0u);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  FILE* err = std::fopen(errFile.c_str(), "r");
  ASSERT_NE(err, nullptr);
  // One byte less than the buffer size; the length m, not a terminator, bounds the string.
  const std::size_t m = std::fread(buffer, 1, sizeof buffer - 1, err);
  std::fclose(err);
  // The file is removed before the comparison, so it is gone even if the check fails.
  std::remove(errFile.c_str());
  // Topology 13 needs R1 > R2, and here R1 is 50 and R2 is 200.
  EXPECT_EQ(std::string(buffer, m), "velmor: It must be R1>R2! Switch resistances by clicking the button!\n");
}

TEST(MatchCommand, HelpDescribesTheCommand) {
  // Help goes to stdout with success status and shows the required options.
  const Outcome run = Velmor({"match", "--help"});
  EXPECT_EQ(run.status, kExitSuccess);
  EXPECT_NE(run.out.find("match --topology N --r1 OHMS --r2 OHMS --f HZ --q Q"), std::string::npos);
}

}  // namespace
}  // namespace velmor
