// The Monte-Carlo tolerances in the designer's ini file (section Variablen),
// also read by "velmor mc --tolerances".
#pragma once

#include "engine/inifile.h"
#include "gammaplot/core/tolerancesettings.h"

namespace gammaplot {

// Writes every tolerance key: numbers as round-trip text, the two check
// boxes as "Ja  "/"Nein".
void PutToleranceSettings(engine::IniFile& ini, const ToleranceSettings& tolerances);

// The tolerances with those keys read over `current`. A value outside its
// range is read as the nearer bound (runs also as a whole number); a key that
// is missing or holds no number keeps the current value.
ToleranceSettings GetToleranceSettings(const engine::IniFile& ini, ToleranceSettings current);

// Every value inside its range, as the options dialog and the ini reading
// keep them.
ToleranceSettings ClampedTolerances(const ToleranceSettings& tolerances);

}  // namespace gammaplot
