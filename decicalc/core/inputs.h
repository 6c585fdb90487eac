// The calculator's input rows: where each value lives, its range, spin rule,
// text after a step and ini key. Written to the ini file in table order.
#pragma once

#include "decicalc/core/decibel.h"
#include "engine/inputtable.h"

namespace decicalc {

extern const engine::InputTable<State, Trigger> kInputs;

}  // namespace decicalc
