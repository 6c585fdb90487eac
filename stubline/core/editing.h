// What typing, the spin buttons, the mode switch and the generator dialog do
// to the state. Each edit returns the trigger the window then recalculates
// with; a field's new text is InputText(state, input).
#pragma once

#include <string>
#include <string_view>

#include "stubline/core/linetransform.h"
#include "stubline/core/state.h"

namespace stubline {

// Reads typed text (engineering notation) into the input, clamped to its range.
Trigger ApplyTyped(State& state, Input input, std::string_view text);

// One spin-button step up or down, clamped to the input's range. The
// dielectric constant has no spin button and is left as it is.
Trigger ApplySpin(State& state, Input input, bool up);

// Switches the display mode; Za is converted to the mode's form so the two
// Za fields keep editing its two stored components.
void SetDisplayMode(State& state, bool polar);

// The generator impedance dialog: real or imaginary part of ZG.
void ApplyGeneratorTyped(State& state, bool imaginary, std::string_view text);
std::string GeneratorText(const State& state, bool imaginary);

}  // namespace stubline
