// Ten elementary antennas: gain, effective area, effective height, radiation
// resistance and half-power beam width (Kraus, Antennas, 2nd ed., ch. 2 and
// 5; Balanis, Antenna Theory, 3rd ed., ch. 4 and 5).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "radiolink/core/inputs.h"
#include "radiolink/core/state.h"

namespace radiolink::antennas {

struct TypeInfo {
  std::string_view caption;  // the radio button
  std::string_view picture;  // name of the vertical diagram
  double gainDb = 0;         // against the isotropic radiator
  double beamAngle = 0;      // 3 dB angle, degrees
  double resonantLength = 0; // in wavelengths; 0 for the short antennas
};

const TypeInfo& Info(AntennaType type);

struct Results {
  double gainDb = 0;
  double Aeff = 0;    // m²
  double heff = 0;    // m
  double Rr = 0;      // ohm
  double lambda = 0;  // m
  double beamAngle = 0;
  // Resonant types: the length for the stored f, and the frequency at which
  // the stored length resonates.
  std::optional<double> resonantLength;
  std::optional<double> resonantFrequency;
};

struct Texts {
  EditTexts inputs;  // the length (refresh, f) or the frequency (l) of a resonant type
  std::string gain, Aeff, heff, Rr, lambda, beamAngle;
};

// The chosen type's row for the stored f and l.
Results Evaluate(AntennaType type, double f, double l);

Results recalculate(State& state, Trigger trigger);
Texts FormatResults(const State& state, const Results& results, Trigger trigger);

}  // namespace radiolink::antennas
