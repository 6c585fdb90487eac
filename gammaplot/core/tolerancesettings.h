// The component tolerances of the Monte-Carlo analyses, which the simulator
// netlist also carries. Tolerances are ± percentages, except the S-parameter
// phase, which is in degrees.
#pragma once

#include "engine/range.h"

namespace gammaplot {

struct ToleranceSettings {
  int runs = 10;                    // "Number of Runs" of the Monte-Carlo list button
  double capacitorPercent = 5;      // Cx
  double inductorPercent = 5;       // Lx, L1, L2
  double resistorPercent = 5;       // Rx, R1
  double transformerPercent = 5;    // v and K
  double lengthPercent = 5;         // line NL
  double lineImpedancePercent = 5;  // line Zo
  double generatorPercent = 5;      // real and imaginary part of the generator impedance
  double sMagnitudePercent = 1;     // magnitudes of S-parameter block tables
  double sPhaseDegrees = 1;         // angles of S-parameter block tables
  double gmPercent = 5;             // transistor Gm
  bool varyParasitics = true;       // "Also sweep parasitics elements"
  bool gaussian = true;             // "Gaussian Distribution"; otherwise uniform
};

inline constexpr engine::Range kRunsRange{1, 100};
inline constexpr engine::Range kTolerancePercentRange{0.1, 35};
inline constexpr engine::Range kSMagnitudePercentRange{0.001, 35};
inline constexpr engine::Range kSPhaseDegreesRange{0.001, 10};

}  // namespace gammaplot
