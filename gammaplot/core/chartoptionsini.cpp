/*
 * Stores four chart flags as yes/no text in one ini section and reads them back. A single table of
 * key names and pointers to ChartOptions members drives both directions, so writing and reading
 * use the same keys. Reading overlays only the keys whose text starts with Ja or Nein.
 */
#include "gammaplot/core/chartoptionsini.h"

#include <optional>
#include <string>

#include "engine/texthelpers.h"

namespace gammaplot {

using namespace circuit;

namespace {

constexpr const char* kSection = "Variablen";

struct FlagKey {
  const char* key;
  bool ChartOptions::*flag;
};

constexpr FlagKey kFlagKeys[] = {
    {"Nur letzte Impedanz ausgeben", &ChartOptions::lastOnly},
    {"Smith-Diagramm aktualisieren", &ChartOptions::actualize},
    {"Z-Diagramm", &ChartOptions::zChart},
    {"Y-Diagramm", &ChartOptions::yChart},
};

// "Ja" or "Nein" as written by YesNoText; anything else is no value.
std::optional<bool> YesNo(const std::string& text) {
  const std::string t = engine::TrimLeadingBlanks(text);
  // Only the prefix is tested after the leading blanks are trimmed, so the padded "Ja  " reads
  // true.
  if (t.rfind("Ja", 0) == 0) return true;
  if (t.rfind("Nein", 0) == 0) return false;
  return std::nullopt;
}

}  // namespace

void PutChartOptions(engine::IniFile& ini, const ChartOptions& options) {
  for (const FlagKey& k : kFlagKeys) ini.WriteString(kSection, k.key, engine::YesNoText(options.*k.flag));
}

ChartOptions GetChartOptions(const engine::IniFile& ini, ChartOptions current) {
  for (const FlagKey& k : kFlagKeys) {
    if (const auto text = ini.Value(kSection, k.key)) {
      if (const auto flag = YesNo(*text)) current.*k.flag = *flag;
    }
  }
  // For example, an ini holding Z-Diagramm=Nein and Y-Diagramm=Nein comes back with zChart true.
  if (!current.zChart && !current.yChart) current.zChart = true;
  return current;
}

}  // namespace gammaplot
