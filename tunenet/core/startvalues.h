// Closed starting formulas of the optimised topologies, for lossless
// elements; the refinement corrects them for the element losses.
#pragma once

#include <string>

#include "tunenet/core/design.h"

namespace tunenet {

// Fills the slots of d with the starting values of its topology, or returns
// the message that refuses the resistances (the slots then stay as they were).
// Topologies that are not optimised return an empty message and change nothing.
std::string SetStartValues(MatchDesign& d);

// The lowest loaded Q a T section reaches between R1 and R2, √(Rmax/Rmin − 1),
// and the message that refuses a lower one.
double TSectionMinimumQ(double R1, double R2);
std::string TSectionQMessage(double qMin);

}  // namespace tunenet
