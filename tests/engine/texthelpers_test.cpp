/*
 * These tests cover the small text helpers: integer parsing and formatting, yes/no text, trimming,
 * tail extraction, unquoting, and checking that a possibly quoted path names a file rather than a
 * folder.
 */
#include "engine/texthelpers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "support/tempfolder.h"

namespace engine {
namespace {

TEST(TextInt, OnlyWholeIntegersCount) {
  struct Case { const char* text; int expected; };
  // TextInt gives 0 for anything but a whole int that fits: fractions, trailing letters, a double
  // or lone sign, and values out of range. A leading blank is accepted. Since "" also gives 0, a 0
  // result cannot tell "0" from bad input.
  const Case cases[] = {{"42", 42},  {" 7", 7},   {"-3", -3},   {"+8", 8},     {"", 0},
                        {"4.5", 0},  {"12a", 0},  {"abc", 0},   {"+-1", 0},    {"-", 0},
                        {"99999999999", 0}};
  for (const auto& c : cases) EXPECT_EQ(TextInt(c.text), c.expected) << '"' << c.text << '"';
  EXPECT_EQ(IntText(-120), "-120");
}

TEST(TextHelpers, SmallTransformations) {
  // "Ja" is padded with two blanks to the four characters of "Nein".
  EXPECT_EQ(YesNoText(true), "Ja  ");
  EXPECT_EQ(YesNoText(false), "Nein");
  EXPECT_EQ(TrimLeadingBlanks(" \t\r\n 4.7k "), "4.7k ");
  EXPECT_EQ(TrimLeadingBlanks(""), "");
  // RightPart returns the text from index n + 1 on, so ("abcdef", 2) drops three characters. It
  // returns the whole text when n is past the end or when nothing would be left, as ("abc", 2)
  // shows.
  EXPECT_EQ(RightPart("abcdef", 2), "def");
  EXPECT_EQ(RightPart("ab", 5), "ab");
  EXPECT_EQ(RightPart("abc", 2), "abc");
  // Quotes are removed only when there is one at each end; a single quote alone counts as
  // unmatched.
  EXPECT_EQ(Unquote("\"C:/a b.gpc\""), "C:/a b.gpc");
  EXPECT_EQ(Unquote("\"half"), "\"half");
  EXPECT_EQ(Unquote("\""), "\"");
}

TEST(TextHelpers, FileExistsUnquotedSeesFilesNotFolders) {
  // The folder name contains a blank, so paths with blanks are tested too.
  const testsupport::TempFolder temp("texthelpers_test folder");
  const std::filesystem::path& folder = temp.Dir();
  const auto file = folder / "circuit.gpc";
  std::ofstream(file) << "x";
  EXPECT_TRUE(FileExistsUnquoted("\"" + file.string() + "\""));
  EXPECT_TRUE(FileExistsUnquoted(file.string()));
  // An existing folder does not count as a file.
  EXPECT_FALSE(FileExistsUnquoted(folder.string()));
  EXPECT_FALSE(FileExistsUnquoted((folder / "missing.gpc").string()));
}

}  // namespace
}  // namespace engine
