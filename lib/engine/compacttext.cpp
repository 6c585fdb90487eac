/*
 * Converts numbers to E-notation text and reads formatted field text back. ScientificText formats
 * through std::to_chars and upper-cases the exponent letter. ReadShownNumber scans the leading
 * number by hand, passes only that span to EngParse, and keeps the trimmed remainder as the rest.
 */
#include "engine/compacttext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/valuetext.h"

namespace engine {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The prefix letters the formatters append (EngFormat, EngFormatAligned).
bool IsPrefixLetter(char c) {
  return std::string_view("TGMkmunpfa").find(c) != std::string_view::npos;
}

}  // namespace

std::string ScientificText(int decimals, double x) {
  char buffer[64];
  // A negative decimals count is clamped to zero, so ScientificText(-2, 1234.0) gives "1E+03" with
  // no decimal point.
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, std::max(decimals, 0));
  std::string text(buffer, result.ptr);
  std::replace(text.begin(), text.end(), 'e', 'E');
  return text;
}

std::optional<ShownNumber> ReadShownNumber(std::string_view text) {
  std::size_t i = 0;
  auto skipDigits = [&] {
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i > start;
  };
  while (i < text.size() && text[i] == ' ') ++i;
  const std::size_t begin = i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  if (!skipDigits()) return std::nullopt;
  if (i < text.size() && text[i] == '.') {
    ++i;
    skipDigits();
  }
  bool exponent = false;
  // An E counts as an exponent only when digits follow its optional sign; in "2E" or "2E+" the E
  // stays in the rest.
  if (i < text.size() && text[i] == 'E') {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      i = j;
      skipDigits();
      exponent = true;
    }
  }
  // A prefix letter is read only after a number with no exponent, so in "1E3k" the k falls into
  // the rest.
  if (!exponent && i < text.size() && IsPrefixLetter(text[i])) ++i;

  ShownNumber shown;
  shown.value = EngParse(text.substr(begin, i - begin));
  if (!std::isfinite(shown.value)) return std::nullopt;
  std::string_view rest = text.substr(i);
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
  shown.rest = std::string(rest);
  return shown;
}

}  // namespace engine
