// The values remembered in "radiolink.ini", section "Variablen": the link,
// mixer, intermodulation, dynamic-range and blocking inputs, the signal
// table's names and frequencies, and the sweep factor. Received power,
// levels, gain mode, antenna, "Aktiv" states, check boxes, graph limits and
// the page are not kept.
#pragma once

#include <string_view>

#include "engine/inifile.h"
#include "radiolink/core/state.h"

namespace radiolink {

inline constexpr std::string_view kIniFileName = "radiolink.ini";
inline constexpr std::string_view kIniSection = "Variablen";

// Each value read is limited to its range; a missing key or one whose text
// is not a number keeps the state's value.
void ReadSettings(State& state, const engine::IniFile& ini);

// In the file's order, numbers as round-trip text.
void WriteSettings(const State& state, engine::IniFile& ini);

}  // namespace radiolink
