// The one-point S-parameter file: a title/option line and one data line in
// magnitude and angle, which the readers take back with format MA and
// multiplier 1.
#pragma once

#include <string>

#include "engine/status.h"
#include "engine/twoport.h"

namespace engine {

// The file's text, CR LF line ends, code page 1252 (it is plain ASCII).
std::string TwoPortPointText(double f, const ScatterParams& s, double z0);

// Written beside the target and renamed over it, so a failed write leaves
// the old file in place. On failure the status names the file and the reason.
Status WriteTwoPortPoint(const std::string& fileName, double f, const ScatterParams& s, double z0);

}  // namespace engine
