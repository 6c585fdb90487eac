// The mouse read-outs of the graph windows: the pointer's graph coordinates
// as the status-panel text of the gain, transfer-function and phase windows.
#pragma once

#include <string>

namespace engine {

// Gain and return-loss window; f in Hz, g the pointer's level in dB.
std::string GainReadout(double f, double g, bool showGT, bool showRL);

// Transfer-function window; y in dB. v = |V(fo)| of the design and vt its
// lossless target ratio; gtMode selects the "GT(f)" curve over "V(f)".
std::string TransferReadout(double f, double y, bool gtMode, double v, double vt);

// Phase window; phi in degrees.
std::string PhaseReadout(double f, double phi);

}  // namespace engine
