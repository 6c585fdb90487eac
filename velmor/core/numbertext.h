// Numbers as scripts read and write them: C-locale text, never the
// machine's locale.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmor {

// The shortest text that reads back to the same double ("0.1", "4e+09", "-inf").
std::string ShortestNumber(double x);

// The same text appended to a buffer, without a temporary string.
void AppendShortestNumber(std::string& text, double x);

// The longest such text: "-2.2250738585072014e-308".
inline constexpr std::size_t kLongestNumber = 24;

// The same text written at `at` by std::to_chars, which has room for
// kLongestNumber characters; returns the end of the text.
char* WriteShortestNumber(char* at, double x);

// Output collected in a buffer and written in blocks of about this size.
inline constexpr std::size_t kOutputBlockBytes = 1 << 16;

// A finite decimal number, optionally followed by one SI prefix letter
// (T G M k m u n p f): "1e9", "1G", "0.5", "75". The whole text must be used.
bool ParseOptionNumber(std::string_view text, double& value);

}  // namespace velmor
