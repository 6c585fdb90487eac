// The ladder as an input file of the outside circuit simulator: the
// netlist (one variable per element value with its tolerance, a Monte-Carlo
// preparation and an S-parameter sweep from 0.25·f to 1.75·f) and the
// optimisation deck (the non-constant values as optimisation variables, goals
// for gain, return loss and stability, sweeps before, during and after the
// optimisation). Each text is built by a pure function and written
// all-or-nothing by another: code page 1252, every line ended by CR LF.
#pragma once

#include <string>

#include "circuit/ladder.h"
#include "engine/status.h"
#include "gammaplot/core/optimisationsettings.h"
#include "gammaplot/core/tolerancesettings.h"

namespace gammaplot {

inline constexpr const char* kEmptyCircuitMessage = "Circuit is empty!";

// The netlist as UTF-8 text with CR LF line ends; tolerances.runs is the
// number of Monte-Carlo runs it prepares. Fails with kEmptyCircuitMessage
// for an empty ladder, and naming the element for an S-parameter block
// whose file name holds a line break or a quote character (the name is
// written in quotes, so it cannot end the statement).
engine::Read<std::string> NetlistText(const circuit::Ladder& ladder, const circuit::LadderSettings& settings,
                                      const ToleranceSettings& tolerances);

// NetlistText in code page 1252, replacing the file at path; on any failure
// the file is left as it was and the status says why.
engine::Status WriteNetlist(const std::string& path, const circuit::Ladder& ladder,
                            const circuit::LadderSettings& settings, const ToleranceSettings& tolerances);

// The optimisation deck; the sweeps run from the lower to the higher of
// fmin and fmax (the dialog exchanges them first, OrderFrequencyLimits). An
// empty ladder gives a deck without variables and statements.
engine::Read<std::string> OptimisationDeckText(const circuit::Ladder& ladder, const circuit::LadderSettings& settings,
                                               const OptimisationSettings& optimisation);

engine::Status WriteOptimisationDeck(const std::string& path, const circuit::Ladder& ladder,
                                     const circuit::LadderSettings& settings,
                                     const OptimisationSettings& optimisation);

}  // namespace gammaplot
