// Mathematical and physical constants, each defined once. Where the
// calculators' results were fixed with a rounded value, that value has a name
// of its own next to the exact one, and its comment says where it applies:
// changing one of those changes numbers users already have.
#pragma once

#include <numbers>

namespace engine {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = 2 * std::numbers::pi;
inline constexpr double kDegPerRad = 57.295779513082320877;  // 180/π

// Speed of light in vacuum, m/s: exact by the SI definition of the metre.
inline constexpr double kSpeedOfLight = 299792458.0;
// Rounded to six digits: wavelengths and physical lengths from an electrical
// length (the ladder's line length hints and stub Cdc/Ldc read-outs; the
// radio link's λ and propagation time).
inline constexpr double kLightSpeedSixDigits = 2.99795e8;
inline constexpr double kInverseLightSpeedSixDigits = 1 / kLightSpeedSixDigits;  // s/m
// Rounded to five digits: phase velocities of lines (the line transformer,
// the line parameters), the metres of a line in the exported netlist, and a
// length turned back into a frequency (the radio link's resonant antennas).
inline constexpr double kLightSpeedFiveDigits = 2.9979e8;

// Inverse thermal voltage q/(k·T), 1/V, in two roundings that both stay:
// the transistor model's output conductance Gm/(38.676·VA) uses
// q = 1.602e-19 C, k = 1.38e-23 J/K and T = 300.15 K (27 °C) ...
inline constexpr double kInverseThermalVoltage27C = 38.676314016904591184;
// ... while the transistor read-outs (ro, rout) and the netlist's Rout use
// 1/26 mV, half a percent less.
inline constexpr double kInverseThermalVoltage26mV = 38.461538461538461536;

// Magnetic constant, H/m, as the classical 4π·10⁻⁷ (the 2019 SI value
// 1.25663706212e-6 differs by 5e-10 relative): the line formulas' 2e-7 and
// 4e-7 are μ0/2π and μ0/π.
inline constexpr double kMu0 = 4e-7 * kPi;
// Electric constant, F/m (CODATA 2018) ...
inline constexpr double kEpsilon0 = 8.8541878128e-12;
// ... and rounded to three digits, as the line-parameter formulas use it.
inline constexpr double kEpsilon0ThreeDigits = 8.85e-12;

// Boltzmann constant, J/K: exact by the SI definition of the kelvin.
inline constexpr double kBoltzmann = 1.380649e-23;
// Thermal noise power density k·T near 300 K, W/Hz, as the receiver noise
// floor uses it.
inline constexpr double kNoisePowerDensity = 4.1439387339e-21;

// The roundings are roundings of c: within half a unit of their last digit.
static_assert(kLightSpeedSixDigits - kSpeedOfLight <= 5e3 && kSpeedOfLight - kLightSpeedFiveDigits <= 5e4);
static_assert(kMu0 * kEpsilon0 * kSpeedOfLight * kSpeedOfLight > 1 - 1e-9 &&
              kMu0 * kEpsilon0 * kSpeedOfLight * kSpeedOfLight < 1 + 1e-9);
static_assert(kInverseLightSpeedSixDigits == 3.3356126686569154e-9);
static_assert(kNoisePowerDensity / kBoltzmann > 300 && kNoisePowerDensity / kBoltzmann < 300.2);

}  // namespace engine
