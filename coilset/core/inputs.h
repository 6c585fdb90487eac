// The transformer calculator's input rows and the values it keeps in
// "coilset.ini" (written in table order). L1, L2 and k have an edit on two
// pages: two rows share each of these values, the first one keeps it.
#pragma once

#include "coilset/core/state.h"
#include "engine/inputtable.h"

namespace coilset {

extern const engine::InputTable<CoilsetState, Trigger> kInputs;

}  // namespace coilset
