// A designed network as a circuit of the ladder designer (gammaplot): the
// elements from the R1 side with their losses, R1 as the generator and R2
// as the reference load. The window writes it with circuit::WriteCircuit.
#pragma once

#include "circuit/circuitfile.h"
#include "engine/status.h"
#include "tunenet/core/design.h"

namespace tunenet {

inline constexpr const char* kExportNotSupported = "Currently not supported.";

// Pages whose network can be exported: all but the balun, RLopt, Leff/Ceff
// and the band-pass.
bool CanExport(MatchTopology t);

// The circuit of d's current topology with the element values d holds (the
// last design). Inductors carry Rx = ω·L/QL, capacitors Rx = 1/(ω·C·QC);
// with the dual ticked every inductor is exported as the capacitor of the
// same reactance at fo and the other way round. Fails with
// kExportNotSupported for a page without an export, and with the page's
// text where a class-E stage has no load resistance.
engine::Read<circuit::Circuit> ExportedCircuit(const MatchDesign& d);

}  // namespace tunenet
