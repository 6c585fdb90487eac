// The LO phase noise that keeps a blocker, folded onto the IF by reciprocal
// mixing, below the wanted signal by the needed SNR.
#pragma once

#include <string>

#include "radiolink/core/inputs.h"
#include "radiolink/core/state.h"

namespace radiolink::blocking {

struct Results {
  double phaseNoise = 0;  // dBc/Hz
};

struct Texts {
  EditTexts inputs;  // the refresh rewrites the page's inputs
  std::string df;    // the hidden offset field
  std::string phaseNoise;
};

Results recalculate(State& state, Trigger trigger);
Texts FormatResults(const State& state, const Results& results, Trigger trigger);

}  // namespace radiolink::blocking
