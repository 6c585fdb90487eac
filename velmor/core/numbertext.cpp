/*
 * Turns doubles into their shortest round-trip text through std::to_chars on a stack buffer of
 * kLongestNumber bytes. It also parses command-line numbers that may end in one SI prefix letter.
 */
#include "velmor/core/numbertext.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/sparfiletoken.h"

namespace velmor {

std::string ShortestNumber(double x) {
  char buffer[kLongestNumber];
  return std::string(buffer, WriteShortestNumber(buffer, x));
}

void AppendShortestNumber(std::string& text, double x) {
  char buffer[kLongestNumber];
  text.append(buffer, WriteShortestNumber(buffer, x));
}

// Without a format argument, to_chars writes the shortest text that reads back as the same double.
// It returns the end pointer, which the callers use as the string length.
char* WriteShortestNumber(char* at, double x) { return std::to_chars(at, at + kLongestNumber, x).ptr; }

// One trailing letter scales the number, so "2.5k" gives 2500 and "4.7n" gives 4.7e-9. Case
// matters: "m" is milli and "M" is mega. The product is stored before the finiteness test, so
// "1e300T" writes infinity to value and returns false.
bool ParseOptionNumber(std::string_view text, double& value) {
  double scale = 1;
  if (!text.empty()) {
    switch (text.back()) {
      case 'T': scale = 1e12; break;
      case 'G': scale = 1e9; break;
      case 'M': scale = 1e6; break;
      case 'k': scale = 1e3; break;
      case 'm': scale = 1e-3; break;
      case 'u': scale = 1e-6; break;
      case 'n': scale = 1e-9; break;
      case 'p': scale = 1e-12; break;
      case 'f': scale = 1e-15; break;
      default: break;
    }
    // Only a recognised letter is removed, so "5x" stays whole and is left for ParsePlainNumber to
    // reject.
    if (scale != 1) text.remove_suffix(1);
  }
  double mantissa = 0;
  if (!engine::ParsePlainNumber(text, mantissa)) return false;
  value = mantissa * scale;
  return std::isfinite(value);
}

}  // namespace velmor
