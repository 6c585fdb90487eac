// Small text helpers used by the windows and the file readers.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::string IntText(long long value);
int TextInt(std::string_view text);       // 0 unless the text is a whole integer
std::string YesNoText(bool value);        // "Ja  " or "Nein", both four characters
std::string TrimLeadingBlanks(std::string_view text);  // drops leading codes below 33
std::string RightPart(std::string_view text, std::size_t n);  // the last n + 1 characters
std::string Unquote(std::string_view fileName);
bool FileExistsUnquoted(std::string_view fileName);

}  // namespace engine
