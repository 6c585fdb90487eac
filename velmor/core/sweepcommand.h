// "velmor sweep": a ladder designer circuit file (".gpc") evaluated over a
// range of frequencies, one tab-separated line per point.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace velmor {

inline constexpr std::int64_t kMinSweepPoints = 2;
inline constexpr std::int64_t kMaxSweepPoints = 10'000'000;
inline constexpr int kMaxHarmonic = 255;

struct SweepOptions {
  std::string file;
  double from = 0;  // Hz, the first point
  double to = 0;    // Hz, the last point
  std::int64_t points = 0;
  bool logarithmic = false;  // equal ratios instead of equal steps
  int harmonic = 1;          // every element at harmonic·f, the line shows f
  bool touchstone = false;   // a Touchstone 2-port file instead of the table
};

// The column names, tab-separated, without the line end.
const char* SweepHeader();

// Point i of n from `from` to `to`, both ends exact.
double SweepFrequency(const SweepOptions& options, std::int64_t i);

// The remark line of the Touchstone output, naming the reference impedance.
std::string TouchstoneRemark(double zo);

// Reads the circuit, writes the header and one line per point to out (point
// by point, never the whole table in memory); on a fault one line to err.
// Returns the exit status.
int RunSweep(const SweepOptions& options, std::ostream& out, std::ostream& err);

}  // namespace velmor
