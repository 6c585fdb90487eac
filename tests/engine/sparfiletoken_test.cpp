/*
 * These tests cover the number-token reader and its helpers. ReadNumberToken takes one token at a
 * time from a TextCursor over line-normalised text and reports whether it is a comment, a word to
 * skip, a number (scaled by a trailing SI prefix) or the end of the file, together with its line
 * number. ParsePlainNumber accepts only a complete decimal number and must give exactly the bits
 * std::from_chars gives. ShortDecimalLength must match that reading wherever it handles a number.
 * TokenForMessage and NormaliseLineEnds prepare raw file bytes for messages and for reading.
 */
#include "engine/sparfiletoken.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <system_error>

namespace engine {
namespace {

TEST(ReadNumberToken, CommentsWordsNumbersAndTheEnd) {
  // The CR LF ends are turned into LF first, so the cursor only sees LF ends; lines are counted
  // from 1.
  const std::string text = NormaliseLineEnds(
      "! comment 1.5G\r\n"
      "# GHz S MA R 50\r\n"
      "\r\n"
      "   \t\r\n"
      "Freq 100M\tx 1,5k\r\n"
      "  -2.5e3!tail\r\n");
  // The cursor keeps its position between calls, so the tokens below have to be read in this exact
  // order.
  TextCursor in(text);

  // A line starting with '!' comes back as one comment token for the rest of that line, so the
  // "1.5G" inside it is never parsed.
  NumberToken t = ReadNumberToken(in);
  EXPECT_TRUE(t.skip && t.comment);
  EXPECT_EQ(t.value, 1e9);  // the preset stays
  EXPECT_EQ(t.line, 1);

  // The '#' option line is also returned whole as a skipped comment.
  t = ReadNumberToken(in);
  EXPECT_TRUE(t.skip && t.comment);
  EXPECT_EQ(t.line, 2);

  // Blank lines are crossed; "Freq" is a word, not femto.
  t = ReadNumberToken(in);
  EXPECT_TRUE(t.skip);
  EXPECT_FALSE(t.comment);
  EXPECT_EQ(t.text, "Freq");
  EXPECT_EQ(t.line, 5);

  // The next token on the same line.
  t = ReadNumberToken(in);
  EXPECT_FALSE(t.skip);
  // "100M" is 100 scaled by 1e6.
  EXPECT_EQ(t.value, 100e6);
  EXPECT_EQ(t.line, 5);

  t = ReadNumberToken(in);
  // A tab separates tokens just as a blank does.
  EXPECT_TRUE(t.skip);
  EXPECT_EQ(t.text, "x");
  t = ReadNumberToken(in);
  EXPECT_EQ(t.value, 1500);  // a decimal comma, as typed in the fields

  t = ReadNumberToken(in);
  // The leading blanks are crossed, and the number ends at the '!' without a blank before it.
  EXPECT_EQ(t.value, -2500);
  EXPECT_EQ(t.line, 6);
  t = ReadNumberToken(in);
  EXPECT_TRUE(t.comment);  // "!tail"

  // The end of the file is no value.
  t = ReadNumberToken(in);
  // At the end the token is both endOfFile and skip, so a caller that only drops skipped tokens
  // never takes it as a value.
  EXPECT_TRUE(t.endOfFile);
  EXPECT_TRUE(t.skip);
  // Reading past the end keeps returning endOfFile.
  EXPECT_TRUE(ReadNumberToken(in).endOfFile);
}

TEST(ReadNumberToken, WordsThatLookLikePrefixesAreNotNumbers) {
  // Prefix letters alone, words that begin with a prefix letter, a bare sign or point, and an
  // exponent with no mantissa must all be skipped.
  for (const char* word : {"f", "Freq", "MHz", "dB(S21)", "mag", "-", ".", "e5", "GHz"}) {
    TextCursor in(word);
    const NumberToken t = ReadNumberToken(in);
    EXPECT_TRUE(t.skip) << word;
  }
  // A leading point, a plus sign, an exponent and a trailing prefix letter are all accepted as
  // numbers.
  for (const auto& [word, value] : {std::pair{"1.5G", 1.5e9}, {"100M", 1e8}, {".5", 0.5}, {"+2e9", 2e9}, {"-3k", -3e3}}) {
    TextCursor in(word);
    const NumberToken t = ReadNumberToken(in);
    EXPECT_FALSE(t.skip) << word;
    EXPECT_DOUBLE_EQ(t.value, value) << word;
  }
}

TEST(ParsePlainNumber, WholeDecimalNumbersOnly) {
  for (const auto& [text, expected] :
       {std::pair{"0.85", 0.85}, {"-116", -116.0}, {"+2.5", 2.5}, {"1e-3", 1e-3}, {"1.0E+09", 1e9}, {".5", 0.5}}) {
    double value = 0;
    EXPECT_TRUE(ParsePlainNumber(text, value)) << text;
    EXPECT_EQ(value, expected) << text;
  }
  // Every one of these must be rejected, including a decimal comma, prefix letters, inf and nan,
  // and an exponent that overflows.
  for (const char* text : {"", "+", "x76", "76x", "1,5", "1k", "inf", "nan", "+-1", "1e999", "--1"}) {
    double value = 42;
    EXPECT_FALSE(ParsePlainNumber(text, value)) << text;
    // On failure the output argument keeps its old value.
    EXPECT_EQ(value, 42) << text;
  }
}

// Short numbers take a quicker road than from_chars; both must give the
// same double, to the last bit.
TEST(ParsePlainNumber, ReadsWhatFromCharsReads) {
  // from_chars gives the expected double and must use up the whole text, so only valid reference
  // cases are compared.
  const auto check = [](const std::string& text) {
    double expected = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), expected);
    ASSERT_TRUE(ec == std::errc() && end == text.data() + text.size()) << text;
    double value = 0;
    ASSERT_TRUE(ParsePlainNumber(text, value)) << text;
    // The doubles are compared as bit patterns because a plain == would treat -0 and 0 as equal
    // and would hide any difference between them.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected)) << text;
    // Within a data line, where the text goes on after the number.
    const std::string line = text + " 12345678 9";
    double inLine = 0;
    // A length of 0 means the short path did not take this text, so nothing is compared. Otherwise
    // it must stop exactly where the number ends, before the blank.
    const std::size_t length = ShortDecimalLength(line, inLine);
    if (length != 0) {
      EXPECT_EQ(length, text.size()) << text;
      EXPECT_EQ(std::bit_cast<std::uint64_t>(inLine), std::bit_cast<std::uint64_t>(expected)) << text;
    }
  };
  // These fixed cases cover zero with either sign, very long digit strings, extreme exponents,
  // leading zeros, padded exponents and trailing zeros.
  for (const char* text : {"0", "-0", "0.0", "-0.000", "9007199254740992", "9007199254740993", "9007199254740993e-5",
                           "1e22", "1e23", "1e-22", "1e-23", "123456789012345e-22", "0.1", "0.3", "5.", "-.5",
                           "0.600000", "100.000", "-116.125", "4.9406564584124654e-324", "1.7976931348623157e308",
                           "00000000000000000000001.5", "1.00000000000000000000001", "1E+0005", "2.5e-0",
                           "12345678", "1234567.8", "0.12345678", "12345678.12345678", "999999999999999999",
                           "1234567890123456789", "9999999999999999999", "-0.600000", "0.000000000000000001"}) {
    check(text);
  }
  // The fixed seed makes every run test the same 100000 strings.
  std::mt19937_64 random(1213);
  for (int i = 0; i < 100000; ++i) {
    // Each string has an optional minus, 0 to 7 whole digits, a point and 0 to 11 fraction digits.
    std::string text = random() % 2 ? "-" : "";
    const int whole = static_cast<int>(random() % 8), fraction = static_cast<int>(random() % 12);
    for (int d = 0; d < whole; ++d) text += static_cast<char>('0' + random() % 10);
    text += '.';
    for (int d = 0; d < fraction; ++d) text += static_cast<char>('0' + random() % 10);
    // A '7' is added when both digit counts are zero, so the text is never just "." or "-.".
    if (whole + fraction == 0) text += '7';
    // About one string in three gets an exponent from -30 to 29.
    if (random() % 3 == 0) text += "e" + std::to_string(static_cast<int>(random() % 60) - 30);
    check(text);
  }
}

TEST(TokenForMessage, ShowsCodePage1252AsUtf8) {
  // A lone byte that is not valid UTF-8 is taken as code page 1252 and re-encoded as UTF-8 for the
  // message.
  EXPECT_EQ(TokenForMessage("25\xB0" "C"), "25\xC2\xB0" "C");
  EXPECT_EQ(TokenForMessage("\x80\x81"), "\xE2\x82\xAC\xEF\xBF\xBD");
  EXPECT_EQ(TokenForMessage("5 \xC2\xB5m"), "5 \xC2\xB5m");  // already UTF-8
}

TEST(NormaliseLineEnds, AllEndsBecomeLineFeeds) {
  // The three leading bytes are dropped. CR LF, a lone CR and a lone LF each become one LF, so
  // "\n\r\n" gives two line feeds.
  EXPECT_EQ(NormaliseLineEnds("\xEF\xBB\xBF" "a\r\nb\rc\n\r\n"), "a\nb\nc\n\n");
}

}  // namespace
}  // namespace engine
