// The series/parallel calculator's input rows and the values it keeps in
// "rcombo.ini" (written in table order). Every input follows the element
// type (its range, and its unit in the file), so each row takes the custom
// rules: calculator.h stores and steps, elements are kept as their resistor
// equivalent (1 µH and 1 nF as 1 ohm).
#pragma once

#include "engine/inputtable.h"
#include "rcombo/core/state.h"

namespace rcombo {

extern const engine::InputTable<RcomboState, Trigger> kInputs;

}  // namespace rcombo
