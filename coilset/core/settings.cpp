/*
 * Built once, on first call, from the input table in row order. Rows without an ini key are
 * skipped, and a negative input index stores no Input, which settings.h gives to the sweep factor.
 */
#include "coilset/core/settings.h"

#include <vector>

#include "coilset/core/inputs.h"

namespace coilset {

std::span<const IniKey> IniKeys() {
  static const std::vector<IniKey> keys = [] {
    std::vector<IniKey> list;
    for (const auto& row : kInputs.rows) {
      if (row.iniKey.empty()) continue;
      list.push_back({row.iniKey, row.input >= 0 ? std::optional(Input(row.input)) : std::nullopt});
    }
    return list;
  }();
  return keys;
}

}  // namespace coilset
