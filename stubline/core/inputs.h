// The line transformer's input rows and the values it keeps in
// "stubline.ini" (written in table order). Za is edited in the display
// mode's form and kept as magnitude and phase; the Za rows and Ze's two
// ini-only rows follow editing.h and settings.h.
#pragma once

#include "engine/inputtable.h"
#include "stubline/core/state.h"

namespace stubline {

extern const engine::InputTable<State, Trigger> kInputs;

}  // namespace stubline
