// The velmor command line: its commands, options, help and exit statuses.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace velmor {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitError = 2;  // bad usage, an unreadable file, output that cannot be written

// Runs the command given by args (without the program name). Results go to
// out; messages, one line each, to err.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

std::string HelpText();

}  // namespace velmor
