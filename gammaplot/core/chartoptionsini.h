// The chart options the designer keeps in its own ini file between sessions.
#pragma once

#include "circuit/smithgeometry.h"
#include "engine/inifile.h"

namespace gammaplot {

// Writes "Nur letzte Impedanz ausgeben", "Smith-Diagramm aktualisieren",
// "Z-Diagramm" and "Y-Diagramm" as "Ja  "/"Nein" into section Variablen.
void PutChartOptions(engine::IniFile& ini, const circuit::ChartOptions& options);
// The options with those keys read over `current`; a missing or unreadable
// key keeps the current setting. A chart without any grid gets the Z grid.
circuit::ChartOptions GetChartOptions(const engine::IniFile& ini, circuit::ChartOptions current);

}  // namespace gammaplot
