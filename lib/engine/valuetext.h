// Engineering value text: numbers typed with SI prefixes ("4.7k", "2,2u",
// "10mil", "1e-3") and the formatters that show results in the same style.
// Nothing here depends on the machine's locale: "." is always the decimal
// separator of output, "." and "," both are accepted on input.
#pragma once

#include <string>
#include <string_view>

namespace engine {

struct CheckedValue {
  double value = 0;
  bool error = false;  // rejected (value 0), or overflowed (value ±largest double)
};

CheckedValue EngParseChecked(std::string_view text);
double EngParse(std::string_view text);  // a rejected text reads 0

std::string EngFormat(int decimals, double x);
std::string EngFormatAligned(int width, int decimals, double x);
std::string EngFormatArea(int width, int decimals, double x);
std::string ExpFormat(int decimals, double x);
std::string ExpFormatAligned(int width, int decimals, double x);
std::string SpiceFormat(double x);
std::string FixedFormat(int decimals, double x);
std::string FieldFormat(int width, int decimals, double x);

}  // namespace engine
