// The chart options the designer keeps in its own ini file between sessions.
#pragma once

#include "engine/inifile.h"
#include "gammaplot/core/smithgeometry.h"

namespace gammaplot {

// Writes "Nur letzte Impedanz ausgeben", "Smith-Diagramm aktualisieren",
// "Z-Diagramm" and "Y-Diagramm" as "Ja  "/"Nein" into section Variablen.
void PutChartOptions(engine::IniFile& ini, const ChartOptions& options);
// The options with those keys read over `current`; a missing or unreadable
// key keeps the current setting. A chart without any grid gets the Z grid.
ChartOptions GetChartOptions(const engine::IniFile& ini, ChartOptions current);

}  // namespace gammaplot
