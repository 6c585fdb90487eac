// Refinement of the starting values of the optimised topologies against the
// lossy network response: the four slots C1, C2, L1, L2 become
// base·E(x) and the minimiser varies x from 0.
#pragma once

#include <array>

#include "tunenet/core/design.h"
#include "tunenet/core/minimiser.h"

namespace tunenet {

// e^x between −100 and 100, 0 below, e^100 + (x − 100) above: an element
// grows linearly instead of overflowing and can shrink to nothing.
double SaturatingExp(double x);

// The slots in the minimiser's order: x1 → C1, x2 → C2, x3 → L1, x4 → L2.
using Slots = std::array<double, 4>;
Slots SlotsOf(const MatchDesign& d);
void SetSlots(MatchDesign& d, const Slots& s);

// The value the minimiser lowers for the design's current element values:
// the gain at fo with the 0.25 dB point at fo + fo/(8Q) or, with "Q by d",
// the phase slope of a loaded Q; the whole band for Q ≤ 0.21; the
// transformer's and the LCCL match's weights added.
double Objective(const MatchDesign& d);

// Two runs (80 iterations to |g| ≤ 1e-6, then 80 more to 1e-8) from the
// current slots; the refined values are written back.
void RefineElements(MatchDesign& d);

// The loaded Q the phase slope at fo stands for: −(fo/2)·dφ/df, taken over
// fo·(1 ± 0.025/Q).
double PhaseSlopeQ(const MatchDesign& d);

}  // namespace tunenet
