// Text encodings of files exchanged with other programs: they are written in
// code page 1252 and may arrive in cp1252 or UTF-8; in memory all text is UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::string Cp1252ToUtf8(std::string_view bytes);
// Characters without a cp1252 code are written as '?'.
std::string Utf8ToCp1252(std::string_view text);
bool IsValidUtf8(std::string_view text);
// A file's text as UTF-8: UTF-16 when it begins with a UTF-16 byte order
// mark (as some editors save ini files), else taken as it is when it is
// valid UTF-8, else read as cp1252; a UTF-8 byte order mark is dropped.
std::string DecodeTextBytes(std::string_view bytes);

}  // namespace engine
