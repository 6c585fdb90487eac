// "velmor convert": every point of an S-parameter file in another parameter
// set, with the two-port calculator's conversions, one tab-separated line per
// frequency.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "quadnet/core/editing.h"

namespace velmor {

// The set named on the command line: s, y, z, h, abcd, t, pi or tee.
std::optional<quadnet::ParamSet> SetFromText(const std::string& text);

// The column names for a set, tab-separated, without the line end:
// "f_Hz\tY11_re\tY11_im\tY21_re\t…".
std::string ConvertHeader(quadnet::ParamSet set);

// Parses the arguments after "convert" (args[0] is "convert"), converts and
// prints. Returns the exit status: 2 for bad usage, a file that cannot be
// read or a point whose conversion is not finite, with a one-line message on
// err.
int RunConvert(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The lines of the help text that describe the command.
const char* ConvertHelp();

}  // namespace velmor
