// The remembered inputs of the series/parallel calculator: section
// "Variablen" of "rcombo.ini", one text value per key, as the input table
// (inputs.h) keeps them; the window's frame reads and writes the file.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rcombo/core/state.h"

namespace rcombo {

inline constexpr std::string_view kIniFile = "rcombo.ini";
inline constexpr std::string_view kIniSection = "Variablen";

struct IniValue {
  std::string key;
  std::string text;
};

// Every key with its value text, in the order the file is written. The
// elements are stored as their resistor equivalent (1 µH and 1 nF as 1 ohm),
// as the program always starts with resistors.
std::vector<IniValue> IniValues(const RcomboState& state);

// The value text stored under a key, or nothing when the key is missing.
using IniLookup = std::function<std::optional<std::string>(std::string_view key)>;

// Reads every key: a missing key or unreadable text keeps the value in the
// state; every value is limited to its input's range. Derived values follow
// at the next recalculate(Trigger::Full).
void ReadIni(RcomboState& state, const IniLookup& lookup);

}  // namespace rcombo
