// Reading the files the programs are given: regular files only (links
// followed), bounded in size, and every failure a message rather than an
// exception, so a folder, a FIFO, a device or a file that fails to read
// never stops or hangs a program.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/status.h"

namespace engine {

// No text file of the suite comes near this; a bigger one is refused before
// it is read.
inline constexpr std::size_t kMaxTextFileBytes = std::size_t{64} << 20;

// The file's bytes. A missing file is a failure with status.noFile set
// (its message says so too).
Read<std::string> ReadRegularFile(const std::string& path, std::size_t maxBytes = kMaxTextFileBytes);

// LF, CR LF and a lone CR each end a line; carriage returns just before a
// line feed (CR CR LF) are stray and dropped. A UTF-8 byte order mark is
// dropped. The result has "\n" line ends only.
std::string NormaliseLineEnds(std::string_view raw);

// Text from a file or a file name made safe to print on a terminal or in a
// message: decoded like file text, and control characters written as
// "\xNN" (tab, escape and the like never reach the terminal raw).
std::string PrintableText(std::string_view text);

}  // namespace engine
