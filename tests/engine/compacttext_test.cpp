/*
 * Checks two text helpers against fixed expectations. ScientificText writes a value with a given
 * number of decimals and a signed exponent of at least two digits. ReadShownNumber reads a
 * formatted text back into its number and the text that follows it.
 */
#include "engine/compacttext.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ScientificText, SignedTwoDigitExponent) {
  EXPECT_EQ(ScientificText(3, 2.11984e14), "2.120E+14");
  EXPECT_EQ(ScientificText(2, -1.63012e-22), "-1.63E-22");
  // With no decimals the mantissa 3.6 rounds up to 4.
  EXPECT_EQ(ScientificText(0, 3.6e20), "4E+20");
  EXPECT_EQ(ScientificText(1, 1e-300), "1.0E-300");
}

// Texts as the formatters write them, read back into number and rest; the
// values are the texts' own decimal readings.
TEST(ReadShownNumber, NumberAndRest) {
  struct Case { const char* text; double value; const char* rest; };
  const Case cases[] = {
      {" 211.984E+12", 211.984e12, ""},    {"  20.00E+0 ", 20, ""},          {" -12.345E-21", -12.345e-21, ""},
      {" 360000000000000000000.0", 3.6e20, ""}, {"  12.5000", 12.5, ""},     {" 4.700k", 4700, ""},
      {" 199999.00:1", 199999, ":1"},       {"0.401W", 0.401, "W"},          {" 500.000m", 0.5, ""},
  };
  for (const Case& c : cases) {
    const auto shown = ReadShownNumber(c.text);
    ASSERT_TRUE(shown) << c.text;
    EXPECT_DOUBLE_EQ(shown->value, c.value) << c.text;
    EXPECT_EQ(shown->rest, c.rest) << c.text;
  }
  // Empty and blank texts, infinity signs, words, a leading name, and a number with no digit
  // before the point all give no result.
  for (const char* notANumber : {"", "  ", " ∞", "-∞", " unendlich", "Ptot=1W", ".5"}) {
    EXPECT_FALSE(ReadShownNumber(notANumber)) << notANumber;
  }
}

}  // namespace
}  // namespace engine
