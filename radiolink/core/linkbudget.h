// The free-space link between a transmitter and a receiver (Friis, 1946):
// received power forward from the transmitter power or the transmitter power
// backward from the received power, the antenna voltage, and the receiver's
// sensitivity and margin.
#pragma once

#include <string>

#include "radiolink/core/inputs.h"
#include "radiolink/core/state.h"

namespace radiolink::link {

struct Results {
  double sensitivity = 0;  // dBm
  double margin = 0;       // LRX − sensitivity, dB
  double Lu = 0;           // antenna voltage level, dBµV
  double V = 0;            // antenna voltage across Rref, V rms
  double tpd = 0;          // propagation time, s
  double loss = 0;         // free-space loss without dissipation, dB
  double lambda = 0;       // m
};

// Every text the window shows after a recalculation.
struct Texts {
  EditTexts inputs;  // inputs the trigger derived or rewrote
  std::string sensitivity, margin, Lu, V, tpd, loss, lambda;
  std::string sensitivityHint;  // NoiseReference(), added to the sensitivity's hint
};

// Derives what the trigger asks for (forward or backward), then every output.
Results recalculate(State& state, Trigger trigger);
Texts FormatResults(const State& state, const Results& results, Trigger trigger);

// 10·log10(k·T·B) + NF + SNRmin in dBm, with k·T at 300 K.
double Sensitivity(double B, double NF, double SNRmin);

// The noise reference of every sensitivity, for its hint:
// "noise k·T at 300 K: -173.83 dBm/Hz".
std::string NoiseReference();

// The power ratio Prx/Ptx of the path: gains (against the dipole in that
// mode), additional loss and (λ/4πr)².
double PathGain(const State& state);

}  // namespace radiolink::link
