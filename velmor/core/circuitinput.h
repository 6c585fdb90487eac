// The ladder of a circuit file as the velmor commands evaluate it: the file
// read over the designer's first-start values, every S-parameter block read.
#pragma once

#include <ostream>
#include <string>

#include "circuit/circuitfile.h"

namespace velmor {

// Reads the circuit and its blocks; warnings about repaired values go to
// err. False, with one line on err, when the file or a block cannot be read.
bool ReadCommandCircuit(const std::string& file, circuit::Circuit& circuit, std::ostream& err);

}  // namespace velmor
