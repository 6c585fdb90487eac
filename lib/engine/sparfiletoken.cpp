#include "engine/sparfiletoken.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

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

bool IsValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t extra = 0;
    if (c < 0x80) extra = 0;
    else if (c >= 0xC2 && c <= 0xDF) extra = 1;
    else if (c >= 0xE0 && c <= 0xEF) extra = 2;
    else if (c >= 0xF0 && c <= 0xF4) extra = 3;
    else return false;
    if (extra > 0 && i + extra >= s.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += extra + 1;
  }
  return true;
}

// Code page 1252 bytes 0x80 to 0x9F; 0 marks the five unassigned ones.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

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
  while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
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

std::string NormaliseLineEnds(std::string_view raw) {
  if (raw.starts_with("\xEF\xBB\xBF")) raw.remove_prefix(3);
  std::string text;
  text.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\r') {
      text += '\n';
      if (i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
    } else {
      text += raw[i];
    }
  }
  return text;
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
  const CheckedValue parsed = EngParseChecked(token.text);
  if (parsed.error || !BeginsWithNumber(token.text)) {
    token.skip = true;
  } else {
    token.value = parsed.value;
  }
  return token;
}

bool ParsePlainNumber(std::string_view token, double& value) {
  if (token.size() > 1 && token[0] == '+' && token[1] != '-' && token[1] != '+') token.remove_prefix(1);
  if (token.empty()) return false;
  double parsed = 0;
  const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), parsed);
  if (ec != std::errc() || end != token.data() + token.size() || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

std::string TokenForMessage(std::string_view token) {
  if (IsValidUtf8(token)) return std::string(token);
  std::string out;
  for (const char c : token) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) out += c;
    else if (byte < 0xA0) AppendUtf8(out, kCp1252High[byte - 0x80] ? kCp1252High[byte - 0x80] : U'\uFFFD');
    else AppendUtf8(out, byte);
  }
  return out;
}

}  // namespace engine
