/*
 * Stores the Monte-Carlo tolerances under one ini section and reads them back. Two tables name
 * each setting through a member pointer: one lists the numeric keys with their ranges, the other
 * the check-box keys. Clamping, writing and reading all walk the same lists, and the run count has
 * its own key. Values are clamped before every write and after every read.
 */
#include "gammaplot/core/toleranceini.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/range.h"
#include "engine/texthelpers.h"

namespace gammaplot {

namespace {

constexpr const char* kSection = "Variablen";

struct PercentKey {
  const char* key;
  double ToleranceSettings::*value;
  engine::Range range;
};

// Adding a tolerance here is enough for clamping, writing and reading to cover it.
constexpr PercentKey kPercentKeys[] = {
    {"C-Toleranz", &ToleranceSettings::capacitorPercent, kTolerancePercentRange},
    {"L-Toleranz", &ToleranceSettings::inductorPercent, kTolerancePercentRange},
    {"R-Toleranz", &ToleranceSettings::resistorPercent, kTolerancePercentRange},
    {"V-Toleranz", &ToleranceSettings::transformerPercent, kTolerancePercentRange},
    {"NL-Toleranz", &ToleranceSettings::lengthPercent, kTolerancePercentRange},
    {"ZL-Toleranz", &ToleranceSettings::lineImpedancePercent, kTolerancePercentRange},
    {"ZG-Toleranz", &ToleranceSettings::generatorPercent, kTolerancePercentRange},
    {"S-Parameter-Betragstoleranz", &ToleranceSettings::sMagnitudePercent, kSMagnitudePercentRange},
    {"S-Parameter-Phasentoleranz", &ToleranceSettings::sPhaseDegrees, kSPhaseDegreesRange},
    {"Gm-Toleranz", &ToleranceSettings::gmPercent, kTolerancePercentRange},
};

struct FlagKey {
  const char* key;
  bool ToleranceSettings::*flag;
};

constexpr FlagKey kFlagKeys[] = {
    {"Parasitics schwanken lassen", &ToleranceSettings::varyParasitics},
    {"Gau\xC3\x9Fverteilung", &ToleranceSettings::gaussian},
};

constexpr const char* kRunsKey = "MC-L\xC3\xA4ufe";

std::optional<bool> YesNo(const std::string& text) {
  const std::string t = engine::TrimLeadingBlanks(text);
  // Matched as a prefix after leading blanks, so "Ja" followed by trailing blanks reads as true.
  // Any other text gives no value.
  if (t.rfind("Ja", 0) == 0) return true;
  if (t.rfind("Nein", 0) == 0) return false;
  return std::nullopt;
}

int ClampedRuns(double runs) {
  // Rounded, then clamped to 1..100: 0.4 becomes 1 and 150.4 becomes 100.
  return static_cast<int>(engine::Clamp(std::round(runs), kRunsRange));
}

}  // namespace

ToleranceSettings ClampedTolerances(const ToleranceSettings& tolerances) {
  ToleranceSettings t = tolerances;
  // runs is already whole, so only the range applies here.
  t.runs = ClampedRuns(t.runs);
  for (const PercentKey& k : kPercentKeys) {
    // A value that is no number takes the lower bound rather than travelling on.
    t.*k.value = std::isnan(t.*k.value) ? k.range.lo : engine::Clamp(t.*k.value, k.range);
  }
  return t;
}

void PutToleranceSettings(engine::IniFile& ini, const ToleranceSettings& tolerances) {
  const ToleranceSettings t = ClampedTolerances(tolerances);
  ini.WriteString(kSection, kRunsKey, engine::IniNumberText(t.runs));
  for (const PercentKey& k : kPercentKeys) ini.WriteString(kSection, k.key, engine::IniNumberText(t.*k.value));
  for (const FlagKey& k : kFlagKeys) ini.WriteString(kSection, k.key, engine::YesNoText(t.*k.flag));
}

ToleranceSettings GetToleranceSettings(const engine::IniFile& ini, ToleranceSettings current) {
  // Clamped first, so missing keys still leave every value in range.
  current = ClampedTolerances(current);
  if (const auto text = ini.Value(kSection, kRunsKey)) {
    if (const auto runs = engine::IniNumber(*text)) current.runs = ClampedRuns(*runs);
  }
  for (const PercentKey& k : kPercentKeys) {
    if (const auto text = ini.Value(kSection, k.key)) {
      if (const auto value = engine::IniNumber(*text)) current.*k.value = engine::Clamp(*value, k.range);
    }
  }
  for (const FlagKey& k : kFlagKeys) {
    if (const auto text = ini.Value(kSection, k.key)) {
      // An unrecognised answer leaves the flag as it was.
      if (const auto flag = YesNo(*text)) current.*k.flag = *flag;
    }
  }
  return current;
}

}  // namespace gammaplot
