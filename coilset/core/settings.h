// The remembered inputs of the transformer calculator: section "Variablen"
// of "coilset.ini", as the input table (inputs.h) keeps them; the window's
// frame reads and writes the file. U2, I2 and R2 are not stored: they follow
// from the primary side and the turns.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "coilset/core/state.h"

namespace coilset {

inline constexpr std::string_view kIniFile = "coilset.ini";
inline constexpr std::string_view kIniSection = "Variablen";

// The ini keys in the order the file is written, with the input each one
// stores (none: the sweep factor, limited to kSweepLo … kSweepHi).
struct IniKey {
  std::string_view name;
  std::optional<Input> input;
};
std::span<const IniKey> IniKeys();

inline constexpr double kSweepLo = 1.0001, kSweepHi = 10;

}  // namespace coilset
