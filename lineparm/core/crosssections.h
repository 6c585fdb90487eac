// The four cross-sections as lines: characteristic impedance, effective
// dielectric constant, phase velocity and the per-length L′ and C′ of a
// lossless line, from the dimensions (m) and the relative dielectric constant.
// Dimensions are expected positive (the calculator clamps them); every
// formula stays finite for any positive input.
#pragma once

#include "lineparm/core/state.h"

namespace lineparm {

struct CrossSection {
  double ZL = 0;      // ohm
  double eeff = 1;    // effective dielectric constant
  double vph = 0;     // m/s
  double Lprime = 0;  // H/m
  double Cprime = 0;  // F/m
};

// Inner diameter di inside outer diameter da (da/di is taken as at least 1.001).
CrossSection CoaxialLine(double di, double da, double er);
// Wires of diameter D with the gap a between their surfaces.
CrossSection ParallelWires(double D, double a, double er);
// A strip of width w on a substrate of height h over ground (thin strip).
CrossSection MicrostripLine(double w, double h, double er);
// A strip of width w centred between ground planes h apart (thin strip).
CrossSection TriplateLine(double w, double h, double er);

// The cross-section of the state's selected type.
CrossSection SelectedCrossSection(const State& state);

// Dielectric loss of a line nl wavelengths long, in dB. The filling factor
// q = (eeff − 1)/(er − 1) scales the loss of a partly filled line; q = 0 for
// er = 1.
double DielectricLossDb(double er, double eeff, double tanD, double nl);

}  // namespace lineparm
