#include "engine/sparfiletoken.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "engine/codepage.h"
#include "engine/textfile.h"
#include "engine/valuetext.h"

namespace engine {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "1", "-2.5", ".5", "+3e9", "1.5G": a sign, an optional decimal separator,
// then a digit. Words that EngParseChecked would take as a lone prefix
// ("Freq", "MHz", "dB") do not.
bool BeginsWithNumber(std::string_view token) {
  std::size_t i = 0;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
  if (i < token.size() && (token[i] == '.' || token[i] == ',')) ++i;
  return i < token.size() && IsDigit(token[i]);
}

// Exact powers of ten: every one up to 1e22 is a double.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

void TextCursor::SkipBlanks() {
  while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
}

std::string_view TextCursor::TakeToken() {
  const std::size_t start = pos_;
  while (pos_ < text_.size() && !IsBlank(text_[pos_]) && text_[pos_] != '\n' && text_[pos_] != '!') ++pos_;
  return text_.substr(start, pos_ - start);
}

std::string_view TextCursor::TakeRestOfLine() {
  const std::size_t start = pos_;
  pos_ = std::min(text_.find('\n', pos_), text_.size());
  const std::string_view rest = text_.substr(start, pos_ - start);
  if (pos_ < text_.size()) {
    ++pos_;
    ++line_;
  }
  return rest;
}

void TextCursor::SkipLine() { TakeRestOfLine(); }

std::string_view TextCursor::CurrentLine() const {
  const std::size_t here = std::min(pos_, text_.size());
  const std::size_t before = here == 0 ? std::string_view::npos : text_.rfind('\n', here - 1);
  const std::size_t start = before == std::string_view::npos ? 0 : before + 1;
  const std::size_t end = std::min(text_.find('\n', here), text_.size());
  return text_.substr(start, end - start);
}

NumberToken ReadNumberToken(TextCursor& in) {
  NumberToken token;
  for (;;) {
    in.SkipBlanks();
    if (in.AtEnd()) {
      token.skip = true;
      token.endOfFile = true;
      return token;
    }
    if (in.Peek() != '\n') break;
    in.SkipLine();  // a blank line, or the end of a line whose tokens were all skipped
  }
  token.line = in.Line();
  if (in.Peek() == '!' || in.Peek() == '#') {
    token.skip = token.comment = true;
    in.SkipLine();
    return token;
  }
  token.text = in.TakeToken();
  // A plain number reads the same as below, without the scan for prefixes;
  // "-0" too reads as zero.
  if (double plain = 0; ParsePlainNumber(token.text, plain)) {
    token.value = plain == 0 ? 0.0 : plain;
    return token;
  }
  const CheckedValue parsed = EngParseChecked(token.text);
  if (parsed.error || !BeginsWithNumber(token.text)) {
    token.skip = true;
  } else {
    token.value = parsed.value;
  }
  return token;
}

// Most numbers in a file have few digits and a small exponent: their digits
// as an integer up to 2^53 and a power of ten up to 1e22 are both exact
// doubles, so one multiplication or division rounds correctly and gives what
// from_chars gives (Clinger's fast path).
std::size_t ShortDecimalLength(std::string_view text, double& value) {
  constexpr std::uint64_t kExactIntegers = std::uint64_t{1} << 53;
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* p = begin;
  const bool negative = p != end && *p == '-';
  if (negative) ++p;
  // Up to 19 digits fit in 64 bits; whether they stay exact is asked once.
  std::uint64_t digits = 0;
  const char* const whole = p;
  for (unsigned d; p != end && (d = static_cast<unsigned>(*p - '0')) <= 9; ++p) digits = digits * 10 + d;
  const auto wholeDigits = static_cast<int>(p - whole);
  int fractionDigits = 0;
  if (p != end && *p == '.') {
    const char* const fraction = ++p;
    for (unsigned d; p != end && (d = static_cast<unsigned>(*p - '0')) <= 9; ++p) digits = digits * 10 + d;
    fractionDigits = static_cast<int>(p - fraction);
  }
  const int digitCount = wholeDigits + fractionDigits;
  if (digitCount == 0 || digitCount > 19 || digits > kExactIntegers) return 0;
  int exponent = 0;
  if (p != end && (*p == 'e' || *p == 'E')) {
    ++p;
    bool exponentNegative = false;
    if (p != end && (*p == '+' || *p == '-')) exponentNegative = *p++ == '-';
    const char* const first = p;
    for (; p != end && IsDigit(*p) && p - first < 4; ++p) exponent = exponent * 10 + (*p - '0');
    if (p == first) return 0;
    if (exponentNegative) exponent = -exponent;
  }
  const int power = exponent - fractionDigits;
  if (power < -22 || power > 22) return 0;
  const double d = static_cast<double>(digits);
  const double magnitude = power >= 0 ? d * kExactPowersOfTen[power] : d / kExactPowersOfTen[-power];
  value = negative ? -magnitude : magnitude;
  return static_cast<std::size_t>(p - begin);
}

bool ParsePlainNumber(std::string_view token, double& value) {
  if (token.size() > 1 && token[0] == '+' && token[1] != '-' && token[1] != '+') token.remove_prefix(1);
  if (token.empty()) return false;
  double parsed = 0;
  if (ShortDecimalLength(token, parsed) == token.size()) {
    value = parsed;
    return true;
  }
  const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), parsed);
  if (ec != std::errc() || end != token.data() + token.size() || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

std::string TokenForMessage(std::string_view token) {
  // The five bytes cp1252 leaves undefined decode to invisible C1 controls;
  // a message shows the replacement character instead.
  std::string text = DecodeTextBytes(token);
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '\xC2' && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
      text.replace(i, 2, "\xEF\xBF\xBD");
    }
  }
  return PrintableText(text);
}

}  // namespace engine
