// The spurious responses of a mixer: every combination of RF harmonic M and
// LO harmonic N with IF = M·RF + N·LO that converts some part of the RF range
// into the IF range.
#pragma once

#include <string>
#include <vector>

#include "radiolink/core/inputs.h"
#include "radiolink/core/plot.h"
#include "radiolink/core/state.h"

namespace radiolink::mixer {

struct Spur {
  int M = 0;
  int N = 0;
  double lo = 0;  // RF range converted, Hz
  double hi = 0;
  friend bool operator==(const Spur&, const Spur&) = default;
};

// The search stops after the harmonic order M at which 200 were found.
inline constexpr int kSpurLimit = 200;
// The table never shows fewer rows than this (header row included).
inline constexpr int kMinimumTableRows = 12;

std::vector<Spur> FindSpurs(const State& state);

struct Results {
  std::vector<Spur> spurs;
  Plot plot;  // one green line per spur at height c/(2·NLO·NHF)
};

struct TableRow {
  std::string M, N, range;
};

struct Texts {
  EditTexts inputs;  // the refresh rewrites the six frequencies and the orders
  std::vector<TableRow> rows;  // below the header; blank rows fill up to the minimum
};

Results recalculate(State& state, Trigger trigger);
Texts FormatResults(const State& state, const Results& results, Trigger trigger);

// The coordinate label for the pointer at frequency x.
std::string Readout(double x);

}  // namespace radiolink::mixer
