/*
 * Tests that EngParse turns engineering text (SI prefixes, a comma as the decimal point,
 * exponents, "mil") into a double, saturating overflow and returning zero on underflow, and that
 * EngParseChecked raises its error flag only for some texts. They also check that each formatter
 * gives an exact display string, including for non-finite input, and that aligned output parses
 * back to its value. Each test stands alone, with no shared state.
 */
#include "engine/valuetext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace engine {
namespace {

// The cases show that reading stops at the first character the number cannot use. "10 k" gives 10
// because the blank ends it before the prefix, "1.2.3" stops at the second dot, a prefix after an
// exponent is dropped ("1e3k" is 1000), and "4k7" reads as 4000. Text with no leading number reads
// as 0.
TEST(EngParse, ReadsEntriesAsEngineersTypeThem) {
  struct Case { const char* text; double expected; };
  // Expected values are the decimal literals (correctly rounded), compared exactly.
  const Case cases[] = {
      {"", 0},           {"  47", 47},        {"-1.5k", -1500},     {"1e+3", 1000},
      {"2E-3m", 0.002},  {"4k7", 4000},       {"10 k", 10},         {"3dB", 3},
      {"3db", 3},        {"3d", 0.3},         {"2,2u", 2.2e-6},     {"1Meg", 1e6},
      {"1M", 1e6},       {"1m", 1e-3},        {"1.5e3", 1500},      {"abc", 0},
      {"xyz", 0},        {"100n", 100e-9},    {"4.7p", 4.7e-12},    {"33f", 33e-15},
      {"1.2.3", 1.2},    {"1-2", 1},          {"+5", 5},            {"-.5", -0.5},
      {"1e3k", 1000},    {"0.1", 0.1},        {"1.234567", 1.234567}, {"12345678901234567890", 1.2345678901234567e19},
      {"2T", 2e12},      {"5G", 5e9},         {"7c", 0.07},         {"1a", 1e-18},
      {"4.7\xC2\xB5", 4.7e-6},  // the micro sign
      {"1e-400", 0},     {"5 E3", 5},         {"e3", 0},
  };
  for (const auto& c : cases) {
    // The comparison is exact, so the parser must round each literal the way the compiler does.
    EXPECT_EQ(EngParse(c.text), c.expected) << '"' << c.text << '"';
  }
}

// A field clamps what it reads to its range, so an overflow must land on the
// side its sign points to and an underflow on zero.
TEST(EngParse, OverflowSaturatesAndUnderflowIsZero) {
  // Overflow gives the largest finite double, with the sign of the text, never an infinity.
  constexpr double kLargest = std::numeric_limits<double>::max();
  struct Case { const char* text; double expected; };
  const Case cases[] = {
      {"1e400", kLargest},   {"-1e400", -kLargest}, {"2e308", kLargest},  {"-9,9e999k", -kLargest},
      {"1e-400", 0},         {"-1e-400", 0},        {"1e-330", 0},        {"1e1000000000000", kLargest},
      {"123456e-400", 0},    {"0.00001e-320", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EngParse(c.text), c.expected) << '"' << c.text << '"';
  }
}

// 10 mil is 10 × 25.4e-6 m = 2.54e-4. "1,5mil" reads the comma as a decimal point: 1.5 × 2.54e-5 =
// 3.81e-5. "mil" with no digits gives 0.
TEST(EngParse, MilIsAThousandthOfAnInch) {
  EXPECT_DOUBLE_EQ(EngParse("10mil"), 2.54e-4);
  EXPECT_DOUBLE_EQ(EngParse("1,5mil"), 3.81e-5);
  EXPECT_EQ(EngParse("mil"), 0);
}

TEST(EngParseChecked, RejectsOnlyWhatCannotStartANumberOrOverflows) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  struct Case { const char* text; double value; bool error; };
  // The flag is set for the empty text, "xyz" and "#5", but not for "abc", "k" or blanks. An
  // overflow keeps its saturated value and also sets the flag. "0e400" is zero and raises nothing.
  // The 30-digit "T" case gives 1e30 × 1e12 = 1e42, which is finite, so it raises nothing.
  const Case cases[] = {
      {"", 0, true},        {"xyz", 0, true},    {"#5", 0, true},      {"abc", 0, false},
      {"k", 0, false},      {"  ", 0, false},    {"1e400", kLargest, true},   {"-1e400", -kLargest, true},
      {"0e400", 0, false},  {"1e-400", 0, false}, {"9.9e307", 9.9e307, false},
      {"999999999999999999999999999999T", 1e42, false},
  };
  for (const auto& c : cases) {
    const CheckedValue r = EngParseChecked(c.text);
    EXPECT_DOUBLE_EQ(r.value, c.value) << '"' << c.text << '"';
    EXPECT_EQ(r.error, c.error) << '"' << c.text << '"';
    // Whatever the flag says, the unchecked parse stays finite.
    EXPECT_TRUE(std::isfinite(EngParse(c.text))) << '"' << c.text << '"';
  }
}

// 999.99999 rounds up into the next prefix ("1.00k"). Values outside the prefix range, such as
// 1e-20 and 1e14, switch to an E exponent. FixedFormat drops the sign when a negative value rounds
// to zero.
TEST(Formatters, MatchTheDisplayedTexts) {
  struct Case { std::string actual; const char* expected; };
  const Case cases[] = {
      {EngFormat(2, 0), "0.0"},
      {EngFormat(2, 999.99999), "1.00k"},
      {EngFormat(2, 1e-20), "10.00E-21"},
      {EngFormat(1, -4700), "-4.7k"},
      {EngFormat(2, 0.5), "0.50"},
      {EngFormat(2, 0.01), "10.00m"},
      {EngFormat(2, 4.7e-12), "4.70p"},
      {EngFormat(0, 50), " 50"},
      {EngFormat(2, 1e14), "100.00E+12"},
      {EngFormatAligned(7, 2, 0.5), " 500.00m"},
      {EngFormatAligned(7, 2, 12.5), "  12.500"},
      {EngFormatAligned(7, 2, 1234.5), "   1.23k"},
      {EngFormatAligned(7, 2, 0), "   0.000"},
      {EngFormatAligned(7, 3, -4.7e-9), " -4.700n"},
      {EngFormatAligned(7, 3, 2.5e13), " 25.000E+12"},
      {EngFormatArea(9, 4, 0.13), "   0.13000"},
      {EngFormatArea(9, 4, 1.2e-4), " 120.0000m"},
      {EngFormatArea(9, 4, 3e7), "  30.0000k"},
      {EngFormatArea(9, 4, 5e-12), "   5.0000u"},
      {EngFormatArea(9, 4, 0), "   0.00000"},
      {ExpFormat(2, 1e-9), "1.00E-9"},
      {ExpFormat(2, 0), "0.00"},
      {ExpFormat(1, 4.7e5), "470.0E+3"},
      {ExpFormatAligned(7, 2, 1e-9), "   1.00E-9 "},
      {ExpFormatAligned(7, 2, 0), "   0.00"},
      {ExpFormatAligned(8, 2, 3.3e-26), "   33.00E-27"},
      {ExpFormatAligned(7, 2, 1e35), "1.00E+35"},
      {SpiceFormat(4.7e-9), "4.700N"},
      {SpiceFormat(2.2e6), "2.200MEG"},
      {SpiceFormat(50), "50.000"},
      {SpiceFormat(1e-3), "1.000M"},
      {SpiceFormat(0), "0.0"},
      {FixedFormat(2, -45), "-45.00"},
      {FixedFormat(0, 3.7), "4"},
      {FixedFormat(3, -1e-5), "0.000"},  // a negative value that rounds to zero reads 0
      {FixedFormat(1, -0.0), "0.0"},
      {FixedFormat(2, -0.006), "-0.01"},
      {FieldFormat(7, 4, -6e-17), " 0.0000"},
      {FieldFormat(8, 3, 3.14159), "   3.142"},
      {FieldFormat(2, 1, 1234.5), "1234.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// Each non-finite value gives a fixed string, with the same padding as a number.
TEST(Formatters, NonFiniteValuesShowAsSymbolsNotGarbage) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(EngFormat(2, inf), "  \xE2\x88\x9E");
  EXPECT_EQ(EngFormatAligned(7, 3, -inf), "     -\xE2\x88\x9E");
  EXPECT_EQ(FixedFormat(2, std::nan("")), "NaN");
  EXPECT_EQ(SpiceFormat(inf), "   \xE2\x88\x9E");
}

TEST(Formatters, AlignedTextReadsBackWithinItsPrecision) {
  // The frame writes " " + EngFormatAligned(7, 3, x) into input fields, and
  // the user may edit and re-read that text.
  for (int sign : {1, -1}) {
    // A step of 0.0137 decade gives about 2300 values per sign between 1e-18 and 1e14. With three
    // decimals on a mantissa of at least 1, the rounding error is at most 0.0005, so the relative
    // error is at most 5e-4.
    for (double decade = -18; decade <= 14; decade += 0.0137) {
      const double x = sign * std::pow(10.0, decade);
      const std::string text = " " + EngFormatAligned(7, 3, x);
      EXPECT_NEAR(EngParse(text) / x, 1.0, 5e-4) << text;
    }
    // These are prefix boundaries and range ends, where rounding can carry the value into the next
    // prefix.
    for (double x : {1e-18, 999.9999e-18, 0.9999, 999.9999, 1e14, 0.1, 1.0, 999.5e9}) {
      const std::string text = " " + EngFormatAligned(7, 3, sign * x);
      EXPECT_NEAR(EngParse(text) / (sign * x), 1.0, 5e-4) << text;
    }
  }
}

}  // namespace
}  // namespace engine
