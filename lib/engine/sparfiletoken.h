// Token reading for S-parameter text files: a cursor over the file's text
// and the frequency-token reader shared by the file readers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/textfile.h"  // NormaliseLineEnds

namespace engine {

// Reads a text one character at a time and counts lines. The text is
// expected with "\n" line ends (see NormaliseLineEnds).
class TextCursor {
 public:
  explicit TextCursor(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ >= text_.size(); }
  int Line() const { return line_; }  // 1-based line of the next character
  char Peek() const { return text_[pos_]; }
  void SkipBlanks();                   // blanks and tabs, not the line end
  std::string_view TakeToken();        // up to a blank, "!" or the line end
  std::string_view TakeRestOfLine();   // without the line end, which is consumed
  void SkipLine();
  std::string_view CurrentLine() const;  // the whole line the cursor is on

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }  // blank or tab

struct NumberToken {
  double value = 1e9;      // the preset when nothing usable was read
  bool skip = false;       // nothing usable: a comment line or an unreadable token
  bool comment = false;    // the rest of a line after "!" or "#" was skipped
  bool endOfFile = false;  // no token is left
  int line = 0;            // line of the token
  std::string_view text;   // the token as it stands in the file
};

// The next token, across blank lines: "!" or "#" skip the rest of their line
// (flagged as a comment); a token is read with EngParseChecked and flagged
// when it does not begin with a number (so "Freq" is not femto). After an
// unreadable token the cursor stays on its line, so the next call tries the
// next token there.
NumberToken ReadNumberToken(TextCursor& in);

// A plain decimal number, the whole token ("-1.5e-3", "+2", ".5"); false
// for anything else, also for SI prefixes and infinities.
bool ParsePlainNumber(std::string_view token, double& value);

// The length of the decimal number at the start of text ("-0.5" of
// "-0.5 12"), read into value, when it is of the common short kind whose
// value needs no more than one rounding; 0 for any other text, which
// ParsePlainNumber still reads. Where the length is the whole token, the
// value is the one ParsePlainNumber gives.
std::size_t ShortDecimalLength(std::string_view text, double& value);

// The token made safe to show in a message: UTF-8 as it is, anything else
// read as code page 1252, control characters escaped.
std::string TokenForMessage(std::string_view token);

}  // namespace engine
