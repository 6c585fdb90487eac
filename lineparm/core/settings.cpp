#include "lineparm/core/settings.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/numeric.h"
#include "engine/valuetext.h"
#include "lineparm/core/inputs.h"

namespace lineparm {

namespace {

constexpr std::string_view kSweepKey = "Sweep";
constexpr std::string_view kTypeKey = "Typ";

std::optional<double> Number(const engine::IniFile& ini, std::string_view key) {
  const std::optional<std::string> text = ini.Value(kIniSection, key);
  if (!text) return std::nullopt;
  return engine::IniNumber(*text);
}

// The valid code nearest to the number (ties to the smaller code).
LineType NearestType(double code) {
  LineType best = LineType::Coaxial;
  for (LineType type : kLineTypes) {
    if (std::fabs(code - static_cast<int>(type)) < std::fabs(code - static_cast<int>(best))) best = type;
  }
  return best;
}

}  // namespace

void WriteSettings(const State& st, engine::IniFile& ini) {
  for (const InputRow& row : InputRows()) {
    if (!row.iniKey.empty()) ini.WriteString(kIniSection, row.iniKey, engine::IniNumberText(st.*row.field));
  }
  ini.WriteString(kIniSection, kSweepKey, engine::IniNumberText(st.sweep));
  ini.WriteString(kIniSection, kTypeKey, engine::FieldFormat(4, 1, static_cast<int>(st.type)));
}

void ReadSettings(const engine::IniFile& ini, State& st) {
  // Each value into its own range first; the coax pair is settled once both
  // are read, so the order of the keys in the file does not matter.
  for (const InputRow& row : InputRows()) {
    if (row.iniKey.empty()) continue;
    if (const std::optional<double> v = Number(ini, row.iniKey)) {
      st.*row.field = engine::ClampD(*v, row.range.lo, row.range.hi);
    }
  }
  st.di = std::min(st.di, kInnerToOuter * st.da);
  if (const std::optional<double> v = Number(ini, kSweepKey)) {
    st.sweep = engine::ClampD(*v, kSweepRange.lo, kSweepRange.hi);
  }
  if (const std::optional<double> v = Number(ini, kTypeKey)) st.type = NearestType(std::round(*v));
}

}  // namespace lineparm
