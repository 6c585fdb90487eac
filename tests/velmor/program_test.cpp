// The built program as a script meets it: standard output, standard error
// and the exit status.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/tempfolder.h"

namespace {

// The status stays -1 when the shell cannot be started or the child does not exit normally.
struct Result {
  int status = -1;
  std::string out, err;
};

// Wraps a string in single quotes for the shell. Each ' becomes '\'' (close the quote, an escaped
// quote, reopen), so it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
  std::string quoted = "'";
  for (const char c : s) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Runs the built program through the shell. Standard output comes through the popen pipe, and
// standard error goes to a file in a temporary folder. The arguments are pasted in unquoted, so
// callers quote any path themselves.
Result RunVelmor(const std::string& arguments) {
  const testsupport::TempFolder folder("velmor_err");
  const std::string errFile = folder.Path("stderr.txt");
  // The 2> redirection keeps standard error out of the pipe, so the two streams can be checked
  // separately.
  const std::string command = Quote(VELMOR_EXECUTABLE) + " " + arguments + " 2>" + Quote(errFile);
  Result result;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, n);
  // pclose waits for the child and returns its wait status. The stderr file is read only after
  // this, once the child has finished writing it.
  const int status = ::pclose(pipe);
  // A child killed by a signal has no exit code, so it reports -1 and fails every status check.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // The file is read before the TempFolder is destroyed at return.
  std::ifstream err(errFile);
  result.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
  return result;
}

std::string Fixture(const std::string& name) { return Quote(std::string(VELMOR_ENGINE_TEST_DATA) + "/" + name); }

TEST(VelmorProgram, AnalysePrintsToStandardOutput) {
  const Result r = RunVelmor("analyse " + Fixture("fet_db_khz.s2p"));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out.rfind("f_Hz\tS11_re\t", 0), 0u) << r.out;
  // A data line starting with "4e+09" shows that frequencies are printed in the short exponent
  // form.
  EXPECT_NE(r.out.find("\n4e+09\t"), std::string::npos) << r.out;
}

// A missing file, a malformed file, an option without its value and an empty command line must
// each exit with 2 and print nothing on standard output.
TEST(VelmorProgram, FailuresExitWithStatusTwo) {
  for (const std::string& arguments :
       {std::string("analyse ") + Fixture("missing.s2p"), std::string("analyse ") + Fixture("malformed.s2p"),
        std::string("analyse --format"), std::string("")}) {
    const Result r = RunVelmor(arguments);
    EXPECT_EQ(r.status, 2) << arguments;
    EXPECT_EQ(r.out, "") << arguments;
    // Exactly one line: the first newline is the last character.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  }
}

std::string VelmorData(const std::string& name) { return Quote(std::string(VELMOR_TEST_DATA) + "/" + name); }

TEST(VelmorProgram, ConvertPrintsToStandardOutputAndFailsWithStatusTwo) {
  const Result r = RunVelmor("convert " + VelmorData("convert_fet.s2p") + " --to abcd --connection cc");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out.rfind("f_Hz\tA11_re\tA11_im\tA21_re\t", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("\n8e+09\t"), std::string::npos) << r.out;

  const Result bad = RunVelmor("convert " + VelmorData("convert_bad_line.s2p") + " --to y");
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.out, "");
  // The message names both the file and the line number of the bad line.
  EXPECT_NE(bad.err.find("convert_bad_line.s2p, line 4: "), std::string::npos) << bad.err;
  EXPECT_EQ(bad.err.find('\n'), bad.err.size() - 1) << bad.err;
}

std::string CircuitFixture(const std::string& name) {
  return Quote(std::string(VELMOR_GAMMAPLOT_TEST_DATA) + "/" + name);
}

// GT_dB of each data line.
std::vector<double> GtColumn(const std::string& out) {
  std::vector<double> gt;
  std::istringstream lines(out);
  std::string line;
  std::getline(lines, line);
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string field;
    for (int column = 0; column <= 9; ++column) std::getline(fields, field, '\t');
    gt.push_back(std::stod(field));
  }
  return gt;
}

// As the engineer reads them: rounded, and no "-0.000".
std::vector<std::string> Rounded(const std::vector<double>& values, int decimals) {
  std::vector<std::string> texts;
  for (const double value : values) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string rounded(text);
    if (rounded[0] == '-' && rounded.find_first_of("123456789") == std::string::npos) rounded.erase(0, 1);
    texts.push_back(rounded);
  }
  return texts;
}

TEST(VelmorProgram, SweepOfAnLMatch) {
  // Shunt 15.9155 pF, series 79.5775 nH from 100 Ω to 50 Ω: matched at 100 MHz.
  const Result r = RunVelmor("sweep " + CircuitFixture("lmatch.gpc") + " --from 90M --to 100M --points 2");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
            "f_Hz\tS11_re\tS11_im\tS21_re\tS21_im\tS12_re\tS12_im\tS22_re\tS22_im\tGT_dB\tZout_re\tZout_im");
  const std::vector<double> gt = GtColumn(r.out);
  ASSERT_EQ(gt.size(), 2u);
  // By hand with the ideal L and C: −0.019553 dB at 90 MHz; the parasitics
  // at their lower bounds move it by 5e-6 dB.
  EXPECT_NEAR(gt[0], -0.0196, 7e-5);
  // At the design frequency of 100 MHz the gain must round to exactly 0.000 dB, whatever tiny sign
  // it carries.
  EXPECT_EQ(Rounded(gt, 3)[1], "0.000");
}

// The log sweep's three points are 50, 100 and 200 MHz, the geometric spacing from 50M to 200M.
TEST(VelmorProgram, SweepOfASeriesCapacitor) {
  // 15.9155 pF is 200, 100 and 50 Ω at 50, 100 and 200 MHz: GT = 1/5, 1/2, 4/5.
  const Result r =
      RunVelmor("sweep " + CircuitFixture("seriescap.gpc") + " --from 50M --to 200M --points 3 --log");
  ASSERT_EQ(r.status, 0) << r.err;
  // 10·log10 of 1/5, 1/2 and 4/5 gives -6.990, -3.010 and -0.969.
  EXPECT_EQ(Rounded(GtColumn(r.out), 3), (std::vector<std::string>{"-6.990", "-3.010", "-0.969"}));
}

// Each broken file must give status 2, no output, and an error naming both the path and the key or
// section at fault.
TEST(VelmorProgram, SweepOfAnUnusableCircuitFileNamesFileAndKey) {
  const testsupport::TempFolder folder("velmor_sweep");
  const std::string dir = folder.Path();
  const struct {
    const char* name;
    const char* text;
    const char* key;
  } cases[] = {
      // Twelve are read as ten (with a warning), but the sections are missing.
      {"twelve.gpc", "[Variablen]\r\nElemente=12\r\n", "[Element1]"},
      {"negative.gpc", "[Variablen]\r\nElemente=-1\r\n", "Elemente"},
      {"word.gpc", "[Variablen]\r\nZo=abc\r\nElemente=0\r\n", "Zo"},
      {"nosection.gpc", "[Element1]\r\nTyp=C\r\n", "[Variablen]"},
      {"missing.gpc", nullptr, "missing.gpc"},
  };
  for (const auto& c : cases) {
    const std::string path = dir + "/" + c.name;
    // A null text writes no file, so the missing.gpc case really is absent.
    if (c.text) std::ofstream(path, std::ios::binary) << c.text;
    const Result r = RunVelmor("sweep " + Quote(path) + " --from 1M --to 2M --points 2");
    EXPECT_EQ(r.status, 2) << c.name;
    EXPECT_EQ(r.out, "") << c.name;
    EXPECT_NE(r.err.find(path), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.key), std::string::npos) << r.err;
  }
}

TEST(VelmorProgram, HelpExitsWithZero) {
  const Result r = RunVelmor("--help");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("analyse FILE"), std::string::npos);
  // The usage line is matched in full, so any change to the sweep syntax must also change the help
  // text.
  EXPECT_NE(r.out.find("sweep FILE.gpc --from HZ --to HZ --points N [--log] [--harmonic N]"), std::string::npos);
}

}  // namespace
