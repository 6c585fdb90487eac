/*
 * Converts between numbers, flags and text, and trims, cuts and unquotes strings; each function
 * stands alone and shares no state.
 */
#include "engine/texthelpers.h"

#include <charconv>
#include <filesystem>
#include <system_error>

namespace engine {

std::string IntText(long long value) { return std::to_string(value); }

int TextInt(std::string_view text) {
  // Leading blanks are allowed, as in ini values written with one.
  while (!text.empty() && text[0] == ' ') text.remove_prefix(1);
  // std::from_chars refuses a leading '+', so one is dropped first; "+-5" keeps its '+' and, like
  // a lone "+", gives 0.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Empty text, trailing characters or a value outside int all give 0: " 12-42" parses 12 but
  // stops before the end, so it gives 0.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

std::string YesNoText(bool value) { return value ? "Ja  " : "Nein"; }

std::string TrimLeadingBlanks(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && static_cast<unsigned char>(text[i]) < 33) ++i;
  return std::string(text.substr(i));
}

std::string RightPart(std::string_view text, std::size_t n) {
  if (text.size() <= n) return std::string(text);
  // This keeps one character more than n: "abcdef" with n = 3 gives "cdef".
  return std::string(text.substr(text.size() - n - 1));
}

std::string Unquote(std::string_view fileName) {
  if (fileName.size() >= 2 && fileName.front() == '"' && fileName.back() == '"') {
    return std::string(fileName.substr(1, fileName.size() - 2));
  }
  return std::string(fileName);
}

bool FileExistsUnquoted(std::string_view fileName) {
  std::error_code error;
  const std::filesystem::path path(Unquote(fileName));
  // The error_code overloads make any failure count as false, with no exception thrown.
  return std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error);
}

}  // namespace engine
