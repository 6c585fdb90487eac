// The built program as a script meets it: standard output, standard error
// and the exit status.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

struct Result {
  int status = -1;
  std::string out, err;
};

std::string Quote(const std::string& s) {
  std::string quoted = "'";
  for (const char c : s) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

Result RunVelmor(const std::string& arguments) {
  const std::string errFile =
      (std::filesystem::temp_directory_path() / ("velmor_err_" + std::to_string(::getpid()))).string();
  const std::string command = Quote(VELMOR_EXECUTABLE) + " " + arguments + " 2>" + Quote(errFile);
  Result result;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, n);
  const int status = ::pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream err(errFile);
  result.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
  std::filesystem::remove(errFile);
  return result;
}

std::string Fixture(const std::string& name) { return Quote(std::string(VELMOR_ENGINE_TEST_DATA) + "/" + name); }

TEST(VelmorProgram, AnalysePrintsToStandardOutput) {
  const Result r = RunVelmor("analyse " + Fixture("fet_db_khz.s2p"));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out.rfind("f_Hz\tS11_re\t", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("\n4e+09\t"), std::string::npos) << r.out;
}

TEST(VelmorProgram, FailuresExitWithStatusTwo) {
  for (const std::string& arguments :
       {std::string("analyse ") + Fixture("missing.s2p"), std::string("analyse ") + Fixture("malformed.s2p"),
        std::string("analyse --format"), std::string("")}) {
    const Result r = RunVelmor(arguments);
    EXPECT_EQ(r.status, 2) << arguments;
    EXPECT_EQ(r.out, "") << arguments;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  }
}

TEST(VelmorProgram, HelpExitsWithZero) {
  const Result r = RunVelmor("--help");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("analyse FILE"), std::string::npos);
}

}  // namespace
