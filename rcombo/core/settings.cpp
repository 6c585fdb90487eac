/*
 * Connects the ini file to the input table: IniValues collects each key/text pair the engine
 * writes, and ReadIni lets the engine read every row back through the table's rules.
 */
#include "rcombo/core/settings.h"

#include "rcombo/core/inputs.h"

namespace rcombo {

std::vector<IniValue> IniValues(const RcomboState& state) {
  std::vector<IniValue> values;
  engine::WriteIniRows(kInputs, state, [&values](std::string_view key, const std::string& text) {
    values.push_back({std::string(key), text});
  });
  return values;
}

void ReadIni(RcomboState& state, const IniLookup& lookup) { engine::ReadIniRows(kInputs, state, lookup); }

}  // namespace rcombo
