// The values remembered in "lineparm.ini", section "Variablen": frequency,
// length, the dimensions of every type, εr, tanδ, R′, G′, the sweep factor
// and the line type. L′, C′, the propagation time, the phase, the page and
// the configuration are not kept.
#pragma once

#include <string_view>

#include "engine/inifile.h"
#include "lineparm/core/state.h"

namespace lineparm {

inline constexpr std::string_view kIniFileName = "lineparm.ini";
inline constexpr std::string_view kIniSection = "Variablen";

// Numbers as round-trip text, so a restart gives back exactly the values
// left; the type as its code (" 1.0", "10.0").
void WriteSettings(const State& state, engine::IniFile& ini);

// Every value read is clamped into its range and a text that is no number
// keeps the state's value; a coax inner diameter that does not fit inside
// the outer one is made to. The type is the nearest of the codes 1, 2, 3
// and 10. Then recalculate(Refresh).
void ReadSettings(const engine::IniFile& ini, State& state);

}  // namespace lineparm
