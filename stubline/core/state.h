// The line transformer's inputs and display settings: one plain record held by
// the main window, in SI units, angles in degrees.
#pragma once

#include <cmath>

#include "engine/complex.h"
#include "engine/range.h"

namespace stubline {

// Speed of light as this calculator has always rounded it (m/s); kept so that
// lengths and phase velocities agree with the values users already have.
inline constexpr double kLightSpeed = 2.9979e8;

// What the user changed; it decides which of s and tpd is derived from which.
enum class Trigger { Refresh, EeffChanged, FChanged, SChanged, TpdChanged, ZoChanged, ZaChanged };

struct State {
  double Zo = 50;     // characteristic impedance, ohm
  double eeff = 2;    // effective dielectric constant
  double s = 1;       // line length, m
  double f = 100e6;   // Hz
  double vph = kLightSpeed / std::sqrt(2.0);  // phase velocity, m/s
  double tpd = 1 / (kLightSpeed / std::sqrt(2.0));  // propagation time of s, seconds
  double phase = 0;   // phase shift of s, degrees
  // Held in the form of the display mode, so the two Za fields edit its two
  // stored components directly (magnitude/phase or real/imaginary part).
  engine::Complex Za = engine::CMakePolar(50, 0);
  engine::Complex Ze = engine::CMakePolar(50, 0);  // ohm, output
  engine::Complex ZG = engine::CMake(50, 0);       // generator, ohm
  double sweep = 1.02;
  bool polar = true;   // display mode: polar, else cartesian
  bool rLikeZ = true;  // the "r + Z" box: reflections shown in the same form as impedances
};

using engine::Range;

// Ranges of typed (and stepped) values.
inline constexpr Range kZoRange{1e-6, 1e6};
inline constexpr Range kEeffRange{1, 1000};
inline constexpr Range kSRange{1e-9, 1000};
inline constexpr Range kFRange{1e-6, 1e15};
inline constexpr Range kTpdRange{1e-15, 1000};
inline constexpr Range kZaMagnitudeRange{1e-12, 1e12};
inline constexpr Range kZaPhaseRange{-360, 360};
inline constexpr Range kZaPartRange{-1e12, 1e12};  // real or imaginary part
inline constexpr Range kZGRealRange{0, 1e6};
inline constexpr Range kZGImagRange{-1e6, 1e6};
inline constexpr Range kSweepRange{1.0001, 10};

}  // namespace stubline
