/*
 * Checks how tolerance settings are stored in an ini file. Writing a record and parsing the
 * serialized bytes gives it back field for field. The keys are handed to IniFile as UTF-8 bytes,
 * while the serialized text holds their code page 1252 bytes. Reading clamps each value into its
 * range and rounds the run count, and it keeps the current value wherever a key is missing, has no
 * number or is not finite.
 */
#include "gammaplot/core/toleranceini.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/inifile.h"

namespace gammaplot {
namespace {

// Every field is set, both flags to false, so a dropped or swapped key in the round trip shows up
// in Same.
ToleranceSettings Unusual() {
  ToleranceSettings t;
  t.runs = 37;
  t.capacitorPercent = 2.2;
  t.inductorPercent = 0.1;
  t.resistorPercent = 35;
  t.transformerPercent = 1.5;
  t.lengthPercent = 0.3;
  t.lineImpedancePercent = 7;
  t.generatorPercent = 12.5;
  t.sMagnitudePercent = 0.001;
  t.sPhaseDegrees = 10;
  t.gmPercent = 33.3;
  t.varyParasitics = false;
  t.gaussian = false;
  return t;
}

bool Same(const ToleranceSettings& a, const ToleranceSettings& b) {
  return a.runs == b.runs && a.capacitorPercent == b.capacitorPercent && a.inductorPercent == b.inductorPercent &&
         a.resistorPercent == b.resistorPercent && a.transformerPercent == b.transformerPercent &&
         a.lengthPercent == b.lengthPercent && a.lineImpedancePercent == b.lineImpedancePercent &&
         a.generatorPercent == b.generatorPercent && a.sMagnitudePercent == b.sMagnitudePercent &&
         a.sPhaseDegrees == b.sPhaseDegrees && a.gmPercent == b.gmPercent && a.varyParasitics == b.varyParasitics &&
         a.gaussian == b.gaussian;
}

TEST(ToleranceIni, WrittenValuesReadBackThroughTheFileText) {
  engine::IniFile ini;
  PutToleranceSettings(ini, Unusual());
  const std::string bytes = ini.Serialize();
  // The keys as the file carries them (code page 1252 on disk).
  EXPECT_NE(bytes.find("MC-L\xE4ufe= 37\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("Gau\xDFverteilung=Nein\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("Parasitics schwanken lassen=Nein\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("S-Parameter-Phasentoleranz= 10\r\n"), std::string::npos);
  EXPECT_TRUE(Same(GetToleranceSettings(engine::IniFile::Parse(bytes), ToleranceSettings{}), Unusual()));
}

TEST(ToleranceIni, ValuesAreReadInsideTheirRanges) {
  struct Case {
    const char* key;
    const char* text;
    // A null pointer means the case checks runs instead of a double member.
    double ToleranceSettings::*field;  // null: the runs
    double expected;
  };
  // Worked clamps: capacitor 50 becomes 35, resistor −3 becomes 0.1, phase 20 becomes 10, and runs
  // 1000 becomes 100, 0 becomes 1, 2.6 rounds to 3. Gm and length expect 5 because each case
  // starts from ToleranceSettings{}.
  const Case cases[] = {
      {"C-Toleranz", " 50", &ToleranceSettings::capacitorPercent, 35},
      {"L-Toleranz", " 0.01", &ToleranceSettings::inductorPercent, 0.1},
      {"R-Toleranz", " -3", &ToleranceSettings::resistorPercent, 0.1},
      {"S-Parameter-Betragstoleranz", " 0.0001", &ToleranceSettings::sMagnitudePercent, 0.001},
      {"S-Parameter-Phasentoleranz", " 20", &ToleranceSettings::sPhaseDegrees, 10},
      {"Gm-Toleranz", "abc", &ToleranceSettings::gmPercent, 5},   // no number: the current value stays
      {"NL-Toleranz", " 1e999", &ToleranceSettings::lengthPercent, 5},  // not finite: stays
      {"MC-L\xC3\xA4ufe", " 1000", nullptr, 100},
      {"MC-L\xC3\xA4ufe", " 0", nullptr, 1},
      {"MC-L\xC3\xA4ufe", " 2.6", nullptr, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.text);
    engine::IniFile ini;
    // The leading blank matches the form the writer produces, as in "= 37".
    ini.WriteString("Variablen", c.key, c.text);
    const ToleranceSettings t = GetToleranceSettings(ini, ToleranceSettings{});
    if (c.field) {
      EXPECT_EQ(t.*c.field, c.expected);
    } else {
      EXPECT_EQ(t.runs, c.expected);
    }
  }
}

TEST(ToleranceIni, MissingKeysKeepTheCurrentValues) {
  const ToleranceSettings t = GetToleranceSettings(engine::IniFile{}, Unusual());
  EXPECT_TRUE(Same(t, Unusual()));
  engine::IniFile ini;
  // Trailing blanks after "Ja" are still read as yes.
  ini.WriteString("Variablen", "Gau\xC3\x9Fverteilung", "Ja  ");
  EXPECT_TRUE(GetToleranceSettings(ini, Unusual()).gaussian);
}

}  // namespace
}  // namespace gammaplot
