// The topologies with closed formulas only: line, resistive pads, balun,
// output-stage load, effective L and C, combined LC, class-E stage,
// broadband match and the Chebyshev band-pass.
#pragma once

#include <vector>

#include "tunenet/core/design.h"
#include "tunenet/core/designtopology.h"

namespace tunenet {

// The values of a non-optimised page, with the bandwidth where the page has
// one; the transfer at fo is added by the caller.
DesignResult DesignAuxiliary(MatchDesign& d);

// Chebyshev low-pass prototype g1 … gN for a ripple in dB.
// Matthaei, Young, Jones, Microwave Filters, eq. 4.05-2.
std::vector<double> ChebyshevG(int n, double rippleDb);

}  // namespace tunenet
