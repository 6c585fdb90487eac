// A line given by its per-length constants R′, L′, G′ and C′ at one
// frequency: complex characteristic impedance and propagation constant.
#pragma once

#include <complex>

#include "lineparm/core/state.h"

namespace lineparm {

struct PerLengthLine {
  std::complex<double> ZLc;    // characteristic impedance, ohm
  std::complex<double> gamma;  // propagation constant α + jβ, 1/m (α in nepers)
  double ZL = 0;               // |ZLc|, ohm
  double vph = 0;              // ω/β, m/s
  double eeff = 1;             // c²/vph²
};

// The values are expected inside their ranges (all positive).
PerLengthLine PerLengthLineAt(double Lprime, double Cprime, double Rprime, double Gprime,
                              Configuration configuration, double f);

}  // namespace lineparm
