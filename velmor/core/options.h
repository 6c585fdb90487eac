// What every velmor command reads its options with, and how it says that the
// command line is wrong.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

// "--name" or "--name=value".
bool IsOption(std::string_view arg, std::string_view name);

// The value of "--name value" or "--name=value" at args[i] (i moves past a
// separate value); false when the value is missing.
bool TakeValue(const std::vector<std::string>& args, std::size_t& i, std::string_view name, std::string& value);

// One line on err that points to the help; returns the bad-usage status.
int UsageError(std::ostream& err, const std::string& message);

// A whole number from lo to hi (SI prefixes allowed: "100k").
bool ParseWholeNumber(const std::string& text, double lo, double hi, std::int64_t& value);

// What a command's own option reader answers for one option: it took it
// (reading a value moves i past it), it does not know it, or the exit status
// after it said what is wrong.
inline constexpr int kOptionTaken = -1;
inline constexpr int kOptionUnknown = -2;
using OptionReader = std::function<int(const std::string& arg, std::size_t& i)>;

// The arguments of a command that reads one file (args[0] is the command):
// the file is every argument that is not an option and every argument after
// "--"; "--help" prints `help`; other options go to readOption. Returns
// kOptionTaken when the command may run, else the exit status (the error has
// been said): "<command> needs <fileKind>", a second file, an unknown option.
int ReadFileCommandArguments(const std::vector<std::string>& args, std::string_view command,
                             std::string_view fileKind, const std::string& help, std::ostream& out,
                             std::ostream& err, std::string& file, const OptionReader& readOption);

}  // namespace velmor
