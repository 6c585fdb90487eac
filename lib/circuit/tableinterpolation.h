// S-parameters between the points of a table, for a generator file read as
// a source impedance; a ladder's blocks interpolate their prepared tables
// the same way in laddercascade.cpp.
#pragma once

#include "engine/sparfile.h"
#include "engine/twoport.h"

namespace circuit {

// Linear interpolation of a table at fe (Hz); the end points beyond its
// ends; a through connection for an empty table.
engine::ScatterParams InterpolateTable(const engine::SparTable& table, double fe);

}  // namespace circuit
