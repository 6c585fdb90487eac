// "velmor match": one design of the matching-network calculator, printed as
// tab-separated name and value lines.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace velmor {

// Parses the arguments after "match" (args[0] is "match"), designs and
// prints. Returns the exit status: 2 for bad usage or a refused design,
// whose message goes to err.
int RunMatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The lines of the help text that describe the command.
const char* MatchHelp();

}  // namespace velmor
