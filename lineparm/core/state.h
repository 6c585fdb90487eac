// The transmission line calculator's inputs: one plain record held by the
// main window, every value in SI units (angles in degrees).
#pragma once

#include <cstdint>

#include "engine/numeric.h"
#include "engine/range.h"

namespace lineparm {

using engine::kPi;

// Constants as this calculator has always rounded them, kept so that its
// numbers agree with the values its users already have.
inline constexpr double kLightSpeed = 2.9979e8;            // m/s
inline constexpr double kLightSpeedSquared = 8.98740441e16;  // m²/s²
inline constexpr double kEpsilon0 = 8.85e-12;               // F/m
inline constexpr double kMu0Over2Pi = 2e-7;                 // H/m
inline constexpr double kMu0OverPi = 4e-7;                  // H/m

// The codes are those of the ini file ("Typ").
enum class LineType : std::uint8_t { Coaxial = 1, ParallelWires = 2, Microstrip = 3, Triplate = 10 };

enum class Page : std::uint8_t { Geometry = 1, PerLength = 2 };

// How G′ joins C′ on the per-length page: beside it, or as a resistance 1/G′
// in series with it.
enum class Configuration : std::uint8_t { Parallel, Series };

// What the user changed; it decides which of length, propagation time and
// phase is derived from which. Geometry covers every input of the line
// itself (cross-section, εr, tanδ, frequency, length) for the selected type.
enum class Trigger : std::uint8_t { Refresh, Geometry, TpdEdited, PhaseEdited, PerLengthEdited };

struct State {
  double f = 100e6;    // Hz
  double s = 1;        // line length, m
  double tpd = 0;      // propagation time of s, seconds (derived unless typed)
  double phase = 0;    // phase shift of s, degrees (derived unless typed)
  double er = 2.3;     // relative dielectric constant
  double tanD = 1e-4;  // dielectric loss factor
  double di = 1.4e-3;  // coax inner diameter, m
  double da = 5e-3;    // coax outer diameter, m
  double D = 1e-3;     // parallel wire diameter, m
  double a = 10e-3;    // gap between the wire surfaces, m
  double w = 1e-3;     // strip width, m
  double h = 1e-3;     // substrate height (microstrip) or ground plane spacing (triplate), m
  // Per-length constants. L′ and C′ are shared by both pages: every
  // calculation of a cross-section overwrites them.
  double Lprime = 0;      // H/m
  double Cprime = 0;      // F/m
  double Rprime = 0.001;  // ohm/m
  double Gprime = 1e-9;   // S/m
  double sweep = 1.02;
  LineType type = LineType::Coaxial;
  Page page = Page::Geometry;
  Configuration configuration = Configuration::Parallel;
};

using Range = engine::Range;

// Ranges of typed values. The coax and wire diameters are further limited by
// their partner (di ≤ 0.999·da, da ≥ 1.001·di, D ≤ 0.999·a).
inline constexpr Range kFRange{1e-6, 1e15};
inline constexpr Range kSRange{1e-9, 1000};
inline constexpr Range kTpdRange{1e-15, 1e6};
inline constexpr Range kPhaseRange{0.01, 1000};
inline constexpr Range kErRange{1, 100000};
inline constexpr Range kTanDRange{0, 100};
inline constexpr Range kDiRange{1e-6, 10};
inline constexpr Range kDaRange{1.001e-6, 10};
inline constexpr Range kDRange{1e-6, 1000};
inline constexpr Range kARange{1e-6, 1000};
inline constexpr Range kWRange{1e-7, 10};
inline constexpr Range kHRange{1e-6, 10};
inline constexpr Range kLprimeRange{1e-12, 1e6};
inline constexpr Range kCprimeRange{1e-18, 1};
inline constexpr Range kRprimeRange{1e-9, 1e6};
inline constexpr Range kGprimeRange{1e-20, 1000};
inline constexpr Range kSweepRange{1.0001, 10};

inline constexpr double kInnerToOuter = 0.999;  // di ≤ 0.999·da, D ≤ 0.999·a
inline constexpr double kOuterToInner = 1.001;  // da ≥ 1.001·di

}  // namespace lineparm
