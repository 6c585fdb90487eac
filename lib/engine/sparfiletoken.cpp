#include "engine/sparfiletoken.h"

#include <algorithm>
#include <charconv>
#include <cmath>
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
