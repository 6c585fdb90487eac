// What the element input area offers and shows besides the values: the
// defaults of a new element, its Q read-out and a line's length hint.
#pragma once

#include <string>

#include "circuit/ladder.h"

namespace gammaplot {

// The inputs offered for a new element of the kind at the setting f; open
// chooses an open rather than a shorted stub. Every value inside its range.
circuit::LadderElement NewElementDefaults(circuit::ElementKind kind, bool series,
                                          const circuit::LadderSettings& settings, bool open = false);

// The line under the element inputs at f·n; empty for kinds without one.
std::string ElementQReadout(const circuit::LadderElement& element, const circuit::LadderSettings& settings);

// Electrical length in degrees and the geometric length at the line's
// nominal frequency.
std::string LineLengthHint(const circuit::LadderElement& element, double ereff);

}  // namespace gammaplot
