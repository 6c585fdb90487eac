// Element read-outs rounded to a standard value of an E series on
// double-click: capacitors and inductors to the series value at or below,
// resistors of the passive pads to the nearer one.
#pragma once

#include "engine/eseries.h"

namespace tunenet {

enum class Rounding { Down, Nearest };

// The standard value of `series` for x > 0; x itself for anything else
// (zero, negative, not finite). A value already in the series (to 1e-9
// relative, the noise of the division by the decade) stays as it is.
// Nearest takes the upper value on a tie.
double StandardValue(double x, engine::ESeries series, Rounding rounding);

}  // namespace tunenet
