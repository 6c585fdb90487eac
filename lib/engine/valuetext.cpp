#include "engine/valuetext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

#include "engine/numeric.h"

namespace engine {

namespace {

// --- Reading -------------------------------------------------------------

// Decimal exponent of an SI prefix letter, or no value when c is none.
// "d" before "B"/"b" is the decibel unit, not deci.
bool PrefixExponent(std::string_view rest, int& exponent) {
  switch (rest[0]) {
    case 'T': case 't': exponent = 12; return true;
    case 'G': case 'g': exponent = 9; return true;
    case 'M': exponent = 6; return true;
    case 'K': case 'k': exponent = 3; return true;
    case 'C': case 'c': exponent = -2; return true;
    case 'D': case 'd':
      exponent = (rest.size() > 1 && (rest[1] == 'B' || rest[1] == 'b')) ? 0 : -1;
      return true;
    case 'm': exponent = -3; return true;
    case 'U': case 'u': exponent = -6; return true;
    case 'N': case 'n': exponent = -9; return true;
    case 'P': case 'p': exponent = -12; return true;
    case 'F': case 'f': exponent = -15; return true;
    case 'A': case 'a': exponent = -18; return true;
    default: break;
  }
  // The micro sign and the Greek mu, as people type them for "u".
  if (rest.starts_with("\xC2\xB5") || rest.starts_with("\xCE\xBC")) {
    exponent = -6;
    return true;
  }
  return false;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool CanStart(std::string_view text) {
  const char c = text[0];
  if (c == ' ' || c == '+' || c == ',' || c == '-' || c == '.' || c == 'E' || c == 'e' || IsDigit(c)) {
    return true;
  }
  int ignored = 0;
  return PrefixExponent(text, ignored);
}

// The pieces of a scanned number, converted in one correctly rounded step.
struct ScannedNumber {
  bool negative = false;
  std::string integerDigits;
  std::string fractionDigits;
  bool exponentNegative = false;
  long long exponent = 0;  // saturates; far beyond any double's range
  int prefixExponent = 0;
};

CheckedValue Convert(const ScannedNumber& n) {
  std::string digits = n.integerDigits + n.fractionDigits;
  const auto first = digits.find_first_not_of('0');
  if (first == std::string::npos) return {0.0, false};  // 0e400 is still zero

  const long long exponent = (n.exponentNegative ? -n.exponent : n.exponent) + n.prefixExponent -
                             static_cast<long long>(n.fractionDigits.size());
  std::string text = digits.substr(first) + "e" + std::to_string(exponent);
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // Decimal exponent of the leading digit decides overflow or underflow.
    // An overflow saturates, so a field clamps it to its own limit on the
    // right side; it stays flagged, since no file holds such a number.
    const long long leading = exponent + static_cast<long long>(digits.size() - first) - 1;
    if (leading > 0) {
      const double largest = std::numeric_limits<double>::max();
      return {n.negative ? -largest : largest, true};
    }
    return {0.0, false};
  }
  if (ec != std::errc() || !std::isfinite(value)) return {0.0, true};
  return {n.negative ? -value : value, false};
}

// --- Writing -------------------------------------------------------------

int CodePoints(const std::string& s) {
  return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::string PadLeft(std::string s, int width) {
  const int missing = width - CodePoints(s);
  if (missing > 0) s.insert(0, static_cast<std::size_t>(missing), ' ');
  return s;
}

// Fixed-point text of x with d decimals, right-aligned in width w, never cut.
std::string Field(double x, int w, int d) {
  if (std::isnan(x)) return PadLeft("NaN", w);
  if (std::isinf(x)) return PadLeft(x > 0 ? "\xE2\x88\x9E" : "-\xE2\x88\x9E", w);
  char buffer[400 + 256];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, d);
  std::string text(buffer, result.ptr);
  // A value that rounds to zero reads 0, not "-0.000".
  if (text.front() == '-' && text.find_first_not_of("0.", 1) == std::string::npos) text.erase(0, 1);
  return PadLeft(std::move(text), w);
}

// Scientific text for magnitudes beyond every prefix and suffix.
std::string Scientific(double x, int w, int d) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, d);
  std::string s(buffer, result.ptr);
  std::replace(s.begin(), s.end(), 'e', 'E');
  return PadLeft(s, std::max(w, 6));
}

int RoundedDecade(double log10Value, double offset) {
  return static_cast<int>(std::nearbyint(log10Value - offset));
}

// Scale exponent: a multiple of `step` at or below n (shifted by `shift` for
// small numbers), with div truncating toward zero as the displays expect.
int ScaleExponent(int n, int step, int shift) {
  return n >= 1 ? step * (n / step) : step * ((n - shift) / step);
}

double Scaled(double x, int s) { return s >= 0 ? x / Power(10, s) : x * Power(10, -s); }

std::string ZeroText(int w, int d, bool trailingZero) {
  std::string s;
  if (w - d >= 3) s.assign(static_cast<std::size_t>(w - d - 2), ' ');
  s += "0." + std::string(static_cast<std::size_t>(std::max(d, 0)), '0');
  if (trailingZero) s += '0';
  return s;
}

bool IsZero(double x) { return std::fabs(x) < 1e-300; }

const char* PrefixLetter(int s) {
  switch (s) {
    case -18: return "a";
    case -15: return "f";
    case -12: return "p";
    case -9: return "n";
    case -6: return "u";
    case -3: return "m";
    case 3: return "k";
    case 6: return "M";
    case 9: return "G";
    case 12: return "T";
    default: return "";
  }
}

std::string ExpSuffix(int s, bool alignOneDigit) {
  std::string suffix = std::string(s < 0 ? "E-" : "E+") + std::to_string(std::abs(s));
  if (alignOneDigit && suffix.size() < 4) suffix += ' ';
  return suffix;
}

std::string ExpText(int w, int d, double x, bool aligned) {
  if (!std::isfinite(x)) return Field(x, w, d);
  if (IsZero(x)) return aligned ? ZeroText(w, d, false) : "0." + std::string(std::max(d, 0), '0');
  const double l = Log10Guarded(x);
  if (l < -27 || l > 31) return Scientific(x, aligned ? w : 0, d);
  const int s = ScaleExponent(RoundedDecade(l, 0.4999999999), 3, 2);
  return Field(Scaled(x, s), w, d) + ExpSuffix(s, aligned);
}

}  // namespace

CheckedValue EngParseChecked(std::string_view text) {
  if (text.empty() || !CanStart(text)) return {0.0, true};
  while (!text.empty() && text[0] == ' ') text.remove_prefix(1);

  // The accepted set shrinks as the number is read; the first character
  // outside it ends the scan without an error.
  bool signAllowed = true, separatorAllowed = true, exponentAllowed = true, prefixAllowed = true;
  bool inFraction = false, inExponent = false;
  ScannedNumber number;

  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if ((c == '+' || c == '-') && signAllowed) {
      (inExponent ? number.exponentNegative : number.negative) = (c == '-');
      signAllowed = false;
    } else if ((c == ',' || c == '.') && separatorAllowed) {
      inFraction = true;
      signAllowed = separatorAllowed = false;
    } else if (IsDigit(c)) {
      if (inExponent) {
        number.exponent = std::min(number.exponent * 10 + (c - '0'), 1'000'000'000LL);
      } else {
        (inFraction ? number.fractionDigits : number.integerDigits) += c;
      }
      signAllowed = false;
    } else if ((c == 'E' || c == 'e') && exponentAllowed) {
      inExponent = true;
      signAllowed = true;
      separatorAllowed = exponentAllowed = prefixAllowed = false;
    } else if (int exponent = 0; prefixAllowed && PrefixExponent(text.substr(i), exponent)) {
      number.prefixExponent = exponent;
      break;
    } else {
      break;
    }
  }
  return Convert(number);
}

double EngParse(std::string_view text) {
  // A mil is a thousandth of an inch, 25.4 µm.
  if (const auto mil = text.find("mil"); mil != std::string_view::npos) {
    return EngParseChecked(text.substr(0, mil)).value * 25.4e-6;
  }
  return EngParseChecked(text).value;
}

std::string EngFormat(int d, double x) {
  if (!std::isfinite(x)) return Field(x, 3, d);
  const double l = Log10Guarded(x);
  if (l < -19 || l > 13) return IsZero(x) ? "0.0" : ExpFormat(d, x);
  const int s = ScaleExponent(RoundedDecade(l, 0.49999999), 3, 1);
  return Field(Scaled(x, s), 3, d) + PrefixLetter(s);
}

std::string EngFormatAligned(int w, int d, double x) {
  if (!std::isfinite(x)) return Field(x, w, d);
  if (IsZero(x)) return ZeroText(w, d, true);
  const double l = Log10(x);
  if (l < -18 || l > 13) return ExpFormatAligned(w, d, x);
  const int s = ScaleExponent(RoundedDecade(l, 0.4999999999), 3, 2);
  // A trailing "0" keeps unprefixed values as wide as prefixed ones.
  return Field(Scaled(x, s), w, d) + (s == 0 ? "0" : PrefixLetter(s));
}

std::string EngFormatArea(int w, int d, double x) {
  if (!std::isfinite(x)) return Field(x, w, d);
  if (IsZero(x)) return ZeroText(w, d, true);
  const double l = Log10Guarded(x);
  if (l < -16 || l > 11) return ExpFormatAligned(w, d, x);
  // Prefixes apply to the metre before squaring: steps of six decades.
  const int s = ScaleExponent(RoundedDecade(l, 0.4999999999), 6, 2);
  switch (s) {
    case -12: return Field(Scaled(x, s), w, d) + "u";
    case -6: return Field(Scaled(x, s), w, d) + "m";
    case 0: return Field(x, w, d) + "0";
    case 6: return Field(Scaled(x, s), w, d) + "k";
    default: return ExpFormatAligned(w, d, x);  // below 3.2e-16 m², no prefix
  }
}

std::string ExpFormat(int d, double x) { return ExpText(3, d, x, false); }

std::string ExpFormatAligned(int w, int d, double x) { return ExpText(w, d, x, true); }

std::string SpiceFormat(double x) {
  if (!std::isfinite(x)) return Field(x, 4, 3);
  if (IsZero(x)) return "0.0";
  const double l = Log10Guarded(x);
  if (l < -16 || l > 13) return ExpFormat(2, x);
  const int s = ScaleExponent(RoundedDecade(l, 0.4999999), 3, 1);
  std::string suffix;
  switch (s) {
    case -15: suffix = "F"; break;
    case -12: suffix = "P"; break;
    case -9: suffix = "N"; break;
    case -6: suffix = "U"; break;
    case -3: suffix = "M"; break;  // milli, as simulators read it
    case 3: suffix = "K"; break;
    case 6: suffix = "MEG"; break;
    case 9: suffix = "G"; break;
    case 12: suffix = "T"; break;
    default: break;
  }
  return Field(Scaled(x, s), 4, 3) + suffix;
}

std::string FixedFormat(int d, double x) {
  std::string s = Field(x, 10, d);
  s.erase(0, s.find_first_not_of(' '));
  return s;
}

std::string FieldFormat(int w, int d, double x) { return Field(x, w, d); }

}  // namespace engine
