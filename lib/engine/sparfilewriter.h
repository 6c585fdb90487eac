// The one-point S-parameter file: a title/option line and one data line in
// magnitude and angle, which the readers take back with format MA and
// multiplier 1.
#pragma once

#include <string>
#include <string_view>

#include "engine/status.h"
#include "engine/twoport.h"

namespace engine {

// The file's text, CR LF line ends, code page 1252 (it is plain ASCII).
std::string TwoPortPointText(double f, const ScatterParams& s, double z0);

// Written beside the target and renamed over it, so a failed write leaves
// the old file in place. On failure the status names the file and the reason.
Status WriteTwoPortPoint(const std::string& fileName, double f, const ScatterParams& s, double z0);

// Standard Touchstone 2-port text, line by line, so a long sweep can be
// streamed: a remark line ("! " and the remark), the option line
// "# Hz S MA R <z0>", and one line per frequency in plain numbers: f in Hz,
// then magnitude and angle (degrees) of S11, S21, S12, S22, each the
// shortest text that reads back as exactly the same double.
std::string TouchstoneHeader(std::string_view remark, double z0, std::string_view lineEnd);
std::string TouchstoneDataLine(double f, const ScatterParams& s, std::string_view lineEnd);

}  // namespace engine
