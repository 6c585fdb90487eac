// A shown number rewritten shorter for a field too narrow for its usual text:
// "211.984E+12" becomes "2.120E+14", "360000000000000000000.0" "3.600E+20".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// x in E-notation with `decimals` decimals and a signed exponent of at least
// two digits: ScientificText(3, 2.11984e14) is "2.120E+14".
std::string ScientificText(int decimals, double x);

// A field's text split into the number it begins with and what follows it
// (":1" of a VSWR, for example).
struct ShownNumber {
  double value = 0;
  std::string rest;  // the text after the number, trailing blanks removed
};

// Reads a field's text as the formatters write it: blanks, a sign, digits
// with a decimal point, an E-exponent or one SI prefix letter, then anything
// else as the rest. No value when the text does not begin with digits.
std::optional<ShownNumber> ReadShownNumber(std::string_view text);

}  // namespace engine
