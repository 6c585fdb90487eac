// The calculator's input rows: where each value lives, its range, spin rule
// and what a change recalculates; the values the window starts with; one
// recalculation for a changed input.
#pragma once

#include <string>

#include "engine/inputtable.h"
#include "tunenet/core/design.h"
#include "tunenet/core/designtopology.h"

namespace tunenet {

// What a changed input asks for. Everything (the value-initialised trigger)
// redesigns; an edited element of the transformer page only re-reads the
// response of the elements as they stand.
enum class Trigger { Everything = 0, Design, Elements };

extern const engine::InputTable<MatchDesign, Trigger> kInputs;

// The values a new window starts with.
MatchDesign StartValues();

// The text an input edit shows for its value when the window fills it.
std::string InputText(std::string_view name, double value);

// Designs (or, for Trigger::Elements, re-reads) the current topology.
DesignResult recalculate(MatchDesign& d, Trigger trigger);

}  // namespace tunenet
