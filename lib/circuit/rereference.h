// S-parameters given against one real reference impedance, taken to another:
// the S-parameter blocks of a ladder, "velmor analyse --z0" and every program
// that shows a two-port at a reference of its own do it this one way.
#pragma once

#include "engine/matrix2.h"
#include "engine/twoport.h"

namespace circuit {

// The same two-port against toZ0 (ohm), through its Y-parameters, which do
// not depend on the reference; the conversions' guards apply (twoportkernels.h).
engine::Matrix2 ReReferred(const engine::Matrix2& s, double fromZ0, double toZ0);
// The same for the record form; the result is cartesian.
engine::ScatterParams ReReferred(const engine::ScatterParams& s, double fromZ0, double toZ0);

}  // namespace circuit
