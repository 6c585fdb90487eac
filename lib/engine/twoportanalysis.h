// Stability, gains, gain and stability circles, optimum terminations and
// terminated impedances of the two-port in a working set.
#pragma once

#include "engine/twoport.h"

namespace engine {

// Reads S, Z, ZS, ZL, GainTarget and the bipolar-model admittances; writes
// every analysis field. Convert first (SToY, YToZ) so that Zin and Zout use
// the current Z-parameters. S11 and S22 near the unit circle and a tiny S12
// are nudged in place.
void AnalyseTwoPort(TwoPortState& s);

}  // namespace engine
