// "velmor analyse": an S-parameter file as a table of the S-parameters and
// their stability factors and maximum gain, one line per frequency.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "engine/complex.h"
#include "engine/sparfile.h"
#include "engine/twoport.h"
#include "engine/twoportanalysis.h"

namespace velmor {

// The --z0 range, ohm: beyond it the re-referred S-parameters leave the
// range of doubles.
inline constexpr double kMinAnalyseZ0 = 1e-3;
inline constexpr double kMaxAnalyseZ0 = 1e6;

struct AnalyseOptions {
  std::string file;
  std::optional<engine::SparFormat> format;  // unset: the option line's, else MA
  std::optional<double> multiplier;          // unset: the option line's unit, else 1
  std::optional<double> z0;                  // ohm; unset: the file's reference (option line, else 50)
};

struct AnalysisRow {
  double f = 0;  // Hz
  engine::ScatterParts s;  // as printed: re-referred to z0, in Cartesian parts
  double K = 0, Mu1 = 0, Mu2 = 0;
  double maxGainDb = 0;  // MAG where K ≥ 1, else the maximum stable gain
};

// One point: S re-referred from the file's reference impedance to z0 when
// they differ, then analysed.
AnalysisRow AnalysePoint(const engine::SparPoint& point, double fileZ0, double z0);

// The column names, tab-separated, without the line end.
const char* AnalyseHeader();

// Every number of the row is finite.
bool IsFinite(const AnalysisRow& row);

// Reads the file and writes the header and one line per point to out; on a
// fault one line to err (a point whose analysis would not be finite is one,
// named by its line). Returns the exit status.
int RunAnalyse(const AnalyseOptions& options, std::ostream& out, std::ostream& err);

}  // namespace velmor
