// The values remembered in "stubline.ini", section "Variablen". Za and Ze are
// kept as magnitude and phase whatever the display mode; ZG, tpd, the display
// mode and the "r + Z" box are not kept.
#pragma once

#include <array>
#include <string_view>

#include "stubline/core/state.h"

namespace stubline {

inline constexpr std::string_view kIniFileName = "stubline.ini";
inline constexpr std::string_view kIniSection = "Variablen";

struct IniKey {
  std::string_view key;
  Range range;  // a value read is clamped into it
};

// In writing order.
inline constexpr std::array<IniKey, 9> kIniKeys{{
    {"s", kSRange},
    {"eeff", kEeffRange},
    {"f", kFRange},
    {"ZL", kZoRange},
    {"r(Za)", kZaMagnitudeRange},
    {"fstr(Za)", kZaPhaseRange},
    {"r(Ze)", {0, 1e30}},
    {"fstr(Ze)", {-360, 360}},
    {"Sweep", kSweepRange},
}};

// The value stored under the key; 0 for a key not in the list.
double IniValue(const State& state, std::string_view key);

// Stores a value read from the file, clamped to the key's range; Za stays in
// the form of the display mode. Returns false for a key not in the list.
bool SetIniValue(State& state, std::string_view key, double value);

}  // namespace stubline
