// What every velmor command reads its options with, and how it says that the
// command line is wrong.
#pragma once

#include <cstddef>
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

}  // namespace velmor
