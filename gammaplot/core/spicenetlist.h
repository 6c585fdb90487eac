// The ladder as a SPICE netlist that ngspice runs as it is ("ngspice -b"):
// an AC source of 1 V behind the generator resistance, the ladder, the load
// Zo on node "out" (so GT = 4·RG·|V(out)|²/Zo) and an ".ac" sweep. Every
// element is written as the ladder model evaluates it: R, L and C with their
// parasitics, lines and stubs as lossless lines behind a matched pad whose
// resistors follow the frequency (ngspice's HERTZ) to give the model's loss
// exp(−π·NL·f/(Q·f_line)), the ideal transformer through controlled sources,
// the real one as coupled inductors and the transistor as its hybrid-π
// model. An S-parameter block has no SPICE form and is refused.
#pragma once

#include <cstdint>
#include <string>

#include "circuit/ladder.h"
#include "engine/status.h"

namespace gammaplot {

struct SpiceSweep {
  double from = 0;  // Hz, the first point
  double to = 0;    // Hz, the last point
  std::int64_t points = 301;
};

// 301 points from 0.25·f to 1.75·f, as the simulator netlist sweeps.
SpiceSweep DefaultSpiceSweep(const circuit::LadderSettings& settings);

// The netlist as text with CR LF line ends. The generator is RG, or Zo when
// the generator impedance does not come from the RG field (as the simulator
// netlist takes it). Fails with "Circuit is empty!" for an empty ladder and,
// naming the element, for an S-parameter block.
engine::Read<std::string> SpiceNetlistText(const circuit::Ladder& ladder, const circuit::LadderSettings& settings,
                                           const SpiceSweep& sweep);

// The text in code page 1252, replacing the file at path all-or-nothing.
engine::Status WriteSpiceNetlist(const std::string& path, const circuit::Ladder& ladder,
                                 const circuit::LadderSettings& settings, const SpiceSweep& sweep);

}  // namespace gammaplot
