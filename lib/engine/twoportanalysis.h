// Stability, gains, gain and stability circles, optimum terminations and
// terminated impedances of the two-port in a working set.
#pragma once

#include "engine/complex.h"
#include "engine/twoport.h"

namespace engine {

// Reads S, Z, ZS, ZL, GainTarget and the bipolar-model admittances; writes
// every analysis field. Convert first (SToY, YToZ) so that Zin and Zout use
// the current Z-parameters. S11 and S22 near the unit circle and a tiny S12
// are nudged in place.
void AnalyseTwoPort(TwoPortState& s);

// The Cartesian parts of the four S-parameters, as CParts gives them.
struct ScatterParts {
  CartesianParts S11, S21, S12, S22;
};
ScatterParts PartsOf(const ScatterParams& s);

// The stability factors and the maximum gain alone, as AnalyseTwoPort finds
// them (the nudges on the copy s), for tables of many points. `given` holds
// PartsOf(s), which a caller that prints S has at hand: a polar value's parts
// cost a sine and a cosine.
struct StabilityFigures {
  double K = 0, Mu1 = 0, Mu2 = 0;
  double MaxGain = 0;  // MAG where K ≥ 1, else |S21/S12|
};
StabilityFigures AnalyseStability(ScatterParams s, const ScatterParts& given);

}  // namespace engine
