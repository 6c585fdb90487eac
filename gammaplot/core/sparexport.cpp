/*
 * Builds the ladder's two-port table over a frequency grid derived from the ladder frequency and
 * writes it to a file. ExportFrequencies lays out the grid and ExportFormatFor picks Touchstone or
 * the .spm layout from the path. TwoPortExportText prepares the ladder once and evaluates it at
 * every grid row. WriteTwoPortTable joins these and hands the text to an all-or-nothing file
 * replacement.
 */
#include "gammaplot/core/sparexport.h"

#include <cctype>
#include <cmath>

#include "circuit/entryranges.h"
#include "circuit/laddercascade.h"
#include "engine/atomicfile.h"
#include "engine/complex.h"
#include "engine/inifile.h"
#include "engine/numeric.h"
#include "engine/sparfilewriter.h"
#include "engine/valuetext.h"

namespace gammaplot {

using namespace circuit;

namespace {

// The grid never runs away, whatever the rounding of its limits does.
constexpr int kMostRows = 100000;
// A row at f0 or at the end computed a hair above it still counts.
constexpr double kSlack = 1e-12;

// Every line of both formats ends in CR LF, the header included.
constexpr const char* kLineEnd = "\r\n";

std::string ShortestZo(double zo) {
  // The option line's R is read back as a number: the exact value.
  return engine::RoundTripText(zo);
}

// One .spm data row: the frequency, then magnitude and phase for S11, S21, S12 and S22 in that
// order, each in a fixed-width field.
std::string SpmLine(double f, const engine::ScatterParams& s) {
  std::string line = engine::EngFormatAligned(7, 3, f);
  for (const engine::Complex z : {s.S11, s.S21, s.S12, s.S22}) {
    line += " " + engine::FieldFormat(7, 3, engine::CMag(z)) + " " + engine::FieldFormat(6, 2, engine::CPhase(z));
  }
  return line + kLineEnd;
}

}  // namespace

ExportGrid ExportFrequencies(double f0) {
  ExportGrid grid;
  const double start = engine::Round125(0.01 * f0);
  const double step = engine::Round125(start * 0.33333333333333333334);
  const double stop = engine::CeilOneDigit(2 * f0);
  // A zero, negative or NaN start or step, or an infinite stop, gives an empty grid whose
  // nominalRow keeps its default of 1.
  if (!(start > 0) || !(step > 0) || !std::isfinite(stop)) return grid;
  grid.nominalRow = 0;
  // Each frequency from its index, so the steps do not pile up rounding.
  for (int i = 0; i < kMostRows; ++i) {
    const double f = start + i * step;
    if (f > stop * (1 + kSlack)) break;
    grid.f.push_back(f);
    // Counts the rows up to f0: with start 10, step 5 and f0 22, the rows 10, 15 and 20 count, so
    // nominalRow is 3.
    if (f <= f0 * (1 + kSlack)) ++grid.nominalRow;
  }
  // When even the first row lies above f0, the nominal row is still the first.
  if (grid.nominalRow < 1) grid.nominalRow = 1;
  return grid;
}

ExportFormat ExportFormatFor(std::string_view path) {
  // A path shorter than the four characters of an extension cannot end in .s2p.
  if (path.size() < 4) return ExportFormat::Spm;
  std::string ext(path.substr(path.size() - 4));
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".s2p" ? ExportFormat::Touchstone : ExportFormat::Spm;
}

std::string ExportRemark(double zo) {
  return "Calculated by gammaplot : f S11 S21 S12 S22 Zo=" + engine::EngFormat(2, zo) + "Ohms";
}

TwoPortExport TwoPortExportText(const SweepCircuit& circuit, ExportFormat format) {
  static const Ladder kEmpty;
  LadderSettings settings = ClampedSettings(circuit.settings);
  settings.n = 1;
  const ExportGrid grid = ExportFrequencies(settings.f);
  TwoPortExport out;
  out.nominalRow = grid.nominalRow;
  if (format == ExportFormat::Touchstone) {
    out.text = engine::TouchstoneHeader(ExportRemark(settings.Zo), settings.Zo, kLineEnd);
  } else {
    out.text = "# Hz S MA R " + ShortestZo(settings.Zo) + " - " + ExportRemark(settings.Zo) + kLineEnd;
  }
  // A missing ladder is evaluated as the empty ladder. Preparation happens once here, and each row
  // only copies the settings to change f.
  const PreparedLadder prepared = PrepareLadder(circuit.ladder ? *circuit.ladder : kEmpty, settings);
  for (const double f : grid.f) {
    LadderSettings at = settings;
    at.f = f;
    const LadderResult r = EvaluatePrepared(prepared, f, SweepGenerator(circuit, at), LadderDetail::CascadeOnly);
    out.text += format == ExportFormat::Touchstone ? engine::TouchstoneDataLine(f, r.S, kLineEnd) : SpmLine(f, r.S);
  }
  return out;
}

engine::Read<int> WriteTwoPortTable(const std::string& path, const SweepCircuit& circuit) {
  const TwoPortExport exported = TwoPortExportText(circuit, ExportFormatFor(path));
  engine::Read<int> result;
  result.status = engine::ReplaceFileContents(path, exported.text);
  // The nominal row is returned whether or not the file was written.
  result.value = exported.nominalRow;
  return result;
}

}  // namespace gammaplot
