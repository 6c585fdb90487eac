// The dynamic range of one stage: noise floor and sensitivity at the input,
// the third-order intermodulation of two tones, the spurious-free dynamic
// range 2/3·(IIP3 − floor) and the range up to the 1 dB compression point,
// with the output-versus-input level diagram.
#pragma once

#include <string>

#include "radiolink/core/inputs.h"
#include "radiolink/core/plot.h"
#include "radiolink/core/state.h"

namespace radiolink::dynamicrange {

struct Results {
  double floor = 0;        // noise floor at the input (SNR 0 dB), dBm
  double sensitivity = 0;  // dBm
  double im3Relative = 0;  // dBc
  double im3Level = 0;     // dBm, referred to the input
  double sfdr = 0;         // dB
  double dr = 0;           // dB, limited by compression
  Plot plot;  // compression curve, output noise floor, third-order line, amplitude marker
};

struct Texts {
  EditTexts inputs;  // the refresh rewrites the page's inputs
  std::string floor, sensitivity, sfdr, dr, im3Relative, im3Level;
  std::string sensitivityHint;  // link::NoiseReference(), added to the sensitivity's hint
};

Results recalculate(State& state, Trigger trigger);
Texts FormatResults(const State& state, const Results& results, Trigger trigger);

// The coordinate label for the pointer at (x, y).
std::string Readout(double x, double y);

}  // namespace radiolink::dynamicrange
