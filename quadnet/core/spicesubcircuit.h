// A two-port S-parameter file as a SPICE subcircuit: ports 1 and 2 and the
// common node 3; a negative and a positive resistor at each port give the
// incident waves, and four voltage-controlled voltage sources with FREQ
// tables (dB and degrees) add the scattered ones.
//
// Every number is written in plain scientific notation with twelve
// significant digits: a simulator reads "M" as milli, so no SI prefix may
// appear.
#pragma once

#include <string>

#include "engine/sparfile.h"

namespace quadnet {

// A simulator identifier from the file name of path without its extension:
// letters, digits and "_" only, starting with a letter ("2n 5179.s2p" gives
// "X2n_5179").
std::string SubcircuitName(const std::string& path);

// One number as the subcircuit writes it: "1.00000000000e+09", "-5.00000000000e+01".
std::string SpiceNumber(double x);

// The subcircuit of the table's points; the S-parameters are taken as
// referred to z0 (ohm). inputPath names the subcircuit and the header
// comment.
std::string SpiceSubcircuitText(const std::string& inputPath, const engine::SparTable& table, double z0);

// Writes the text to outputPath all or nothing. Returns an empty string or
// the reason of the failure.
engine::Status WriteSpiceSubcircuit(const std::string& outputPath, const std::string& inputPath,
                                 const engine::SparTable& table, double z0);

}  // namespace quadnet
