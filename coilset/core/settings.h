// The remembered inputs of the transformer calculator: section "Variablen"
// of "coilset.ini", one text value per key.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "coilset/core/state.h"

namespace coilset {

inline constexpr std::string_view kIniFile = "coilset.ini";
inline constexpr std::string_view kIniSection = "Variablen";

struct IniValue {
  std::string key;
  std::string text;
};

// The ini keys in the order the file is written, with the input each one
// stores (none: the sweep factor, limited to kSweepRange).
struct IniKey {
  std::string_view name;
  std::optional<Input> input;
};
std::span<const IniKey> IniKeys();

inline constexpr double kSweepLo = 1.0001, kSweepHi = 10;

// Every key with its value text, in the order the file is written. U2, I2
// and R2 are not stored: they follow from the primary side and the turns.
std::vector<IniValue> IniValues(const CoilsetState& state);

// The value text stored under a key, or nothing when the key is missing.
using IniLookup = std::function<std::optional<std::string>(std::string_view key)>;

// Reads every key: a missing key keeps the value in the state, unreadable
// text reads 0; every value is limited to its input's range (the sweep factor
// to 1.0001 ... 10). Then call recalculate(Trigger::Refresh).
void ReadIni(CoilsetState& state, const IniLookup& lookup);

}  // namespace coilset
