// The voltage transfer V = 2·V2/E of the current topology with its current
// element values, for a source E behind R1 and the load R2: a lossless
// perfect match gives |V| = √(R2/R1). Losses enter through the complex
// frequency s = ω·(1/Qeff + j), so every inductor carries the series
// resistance ωL/Qeff and every capacitor the conductance ωC/Qeff.
#pragma once

#include <complex>

#include "tunenet/core/design.h"

namespace tunenet {

using Cplx = std::complex<double>;

// V(f); topologies without a network (RLopt, Leff/Ceff, Komb. LC, Class-E) give 0.
Cplx NetworkResponse(const MatchDesign& d, double f);

// 20·log10|V(f)|; a zero response reads as −6000 dB rather than −∞.
double GainDb(const MatchDesign& d, double f);

}  // namespace tunenet
