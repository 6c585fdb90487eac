#include "lineparm/core/perlengthline.h"

#include <algorithm>
#include <cmath>

namespace lineparm {

PerLengthLine PerLengthLineAt(double Lprime, double Cprime, double Rprime, double Gprime,
                              Configuration configuration, double f) {
  using C = std::complex<double>;
  const double omega = 2 * kPi * f;
  // Pozar, Microwave Engineering, 4th ed., eqs. 2.5 and 2.7.
  const C z{Rprime, omega * Lprime};
  const C y = configuration == Configuration::Parallel ? C{Gprime, omega * Cprime}
                                                       : 1.0 / C{1 / Gprime, -1 / (omega * Cprime)};
  PerLengthLine line;
  line.ZLc = std::sqrt(z / y);
  line.gamma = std::sqrt(z * y);
  line.ZL = std::abs(line.ZLc);
  // Z′ and Y′ both lie in the first quadrant, so β > 0; the floor only keeps
  // an underflowing product from dividing by zero (vph ≤ 1e20 m/s).
  line.vph = omega / std::max(line.gamma.imag(), omega * 1e-20);
  line.eeff = kLightSpeedSquared / (line.vph * line.vph);
  return line;
}

}  // namespace lineparm
