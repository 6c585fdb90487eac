/*
 * Runs the velmor command line through the Velmor helper. Each bad invocation or unreadable file
 * must exit with status 2, write nothing to standard output and write one line to standard error
 * that contains the expected words. Every help form must exit with status 0 and list the analyse
 * usage.
 */
#include "velmor/core/commandline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velmor_support.h"

namespace velmor {
namespace {

TEST(VelmorCommandLine, BadUsageAndUnreadableFiles) {
  const std::string ok = Fixture("fet_ma_ghz.s2p");
  // words is only a substring of the message, so the rest of its wording may change.
  struct Case { std::vector<std::string> args; const char* words; };
  const Case cases[] = {
      {{}, "no command"},
      {{"plot", ok}, "unknown command"},
      {{"analyse"}, "needs a file"},
      {{"analyse", ok, ok}, "one file"},
      {{"analyse", ok, "--format", "xy"}, "--format"},
      {{"analyse", ok, "--format"}, "--format"},
      {{"analyse", ok, "--multiplier", "0"}, "--multiplier"},
      {{"analyse", ok, "--multiplier", "1e10"}, "--multiplier"},
      {{"analyse", ok, "--multiplier", "abc"}, "--multiplier"},
      {{"analyse", ok, "--z0", "-50"}, "--z0"},
      {{"analyse", ok, "--z0", "50x"}, "--z0"},
      {{"analyse", ok, "--verbose"}, "unknown option"},
      {{"analyse", Fixture("missing.s2p")}, "missing.s2p"},
      {{"analyse", Fixture("malformed.s2p")}, "malformed.s2p, line 3"},
  };
  for (const Case& c : cases) {
    const Outcome run = Velmor(c.args);
    EXPECT_EQ(run.status, 2) << c.words;
    EXPECT_EQ(run.out, "") << c.words;
    ASSERT_FALSE(run.err.empty()) << c.words;
    // The first line end being the last character means the message is exactly one line.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    EXPECT_NE(run.err.find(c.words), std::string::npos) << run.err;
  }
}

TEST(VelmorCommandLine, HelpListsTheCommands) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"help"}, {"-h"}, {"analyse", "--help"}}) {
    const Outcome run = Velmor(args);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("analyse FILE [--format ma|ri|db] [--multiplier M] [--z0 OHMS]"), std::string::npos);
    EXPECT_EQ(run.err, "");
  }
}

}  // namespace
}  // namespace velmor
