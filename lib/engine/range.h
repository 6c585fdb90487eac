// The limits of a value a user types, steps or a file gives.
#pragma once

#include "engine/numeric.h"

namespace engine {

// Limits of a typed, stepped or ini-read value. A symmetric range limits the
// magnitude and keeps the sign (zero becomes the lower limit).
struct Range {
  double lo = 0;
  double hi = 0;
  bool symmetric = false;
};

inline double Clamp(double value, Range range) {
  return range.symmetric ? ClampSym(value, range.lo, range.hi) : ClampD(value, range.lo, range.hi);
}

}  // namespace engine
