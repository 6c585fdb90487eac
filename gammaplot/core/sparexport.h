// The S-parameters of the whole ladder over a frequency range as a two-port
// file, for use elsewhere: read back as a block or generator file, analysed
// in quadnet, plotted by spview. ".s2p" is standard Touchstone; any other
// name gets the designer's own ".spm" layout. Both name the ladder's Zo in
// the option line ("R <Zo>"), since the data are referred to it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/status.h"
#include "gammaplot/core/sweep.h"

namespace gammaplot {

// The rows from the ladder frequency f0: from fs = Round125(0.01·f0) in steps
// of Round125(fs/3) up to CeilOneDigit(2·f0). nominalRow counts (from 1) the
// rows not above f0, so it is the row of the last frequency not above f0.
struct ExportGrid {
  std::vector<double> f;  // Hz
  int nominalRow = 1;
};
ExportGrid ExportFrequencies(double f0);

enum class ExportFormat { Spm, Touchstone };
// ".s2p" in any case gives Touchstone.
ExportFormat ExportFormatFor(std::string_view path);

// "Calculated by gammaplot : f S11 S21 S12 S22 Zo=" EngFormat(2, Zo) "Ohms".
std::string ExportRemark(double zo);

// The file's text (CR LF line ends): the ladder's cascaded S-parameters in
// reference Zo at every row, evaluated with the harmonic number 1 (the
// frequency column is where they hold), and the nominal row.
struct TwoPortExport {
  std::string text;
  int nominalRow = 1;
};
TwoPortExport TwoPortExportText(const SweepCircuit& circuit, ExportFormat format);

// Writes the file all-or-nothing in the format its name asks for. The value
// is the nominal row; a failure's status names the file and the reason, and
// the old file stays as it was.
engine::Read<int> WriteTwoPortTable(const std::string& path, const SweepCircuit& circuit);

}  // namespace gammaplot
