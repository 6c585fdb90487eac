/*
 * Lists each editable value as a row that binds a State member to its name, range, spin rule, text
 * after a step, ini key and the Trigger it raises, and kInputs wraps the list for the form. The
 * sweep row has no name, format or trigger, so it is only stored and restored.
 */
#include "decicalc/core/inputs.h"

namespace decicalc {

namespace {

using engine::SpinRule;
using Row = engine::InputRow<State, Trigger>;

// A field's own text format after a spin step.
template <Field f>
std::string Text(double v) {
  // Instantiating this per Field gives each row a plain function with its field fixed at compile
  // time, which a constexpr table can hold.
  return FieldText(f, v);
}

// The rows kept in the ini file come first, in the file's order.
constexpr Row kRows[] = {
    {.name = "U", .field = &State::U, .range = kRangeU, .spin = SpinRule::Sweep, .format = Text<Field::U>,
     .iniKey = "Ueff", .trigger = Trigger::U},
    {.name = "Rref", .field = &State::Rref, .range = kRangeRref, .format = Text<Field::Rref>, .iniKey = "Rref",
     .trigger = Trigger::Rref},
    {.name = "Uref", .field = &State::Uref, .range = kRangeU, .format = Text<Field::Uref>, .iniKey = "Uref",
     .trigger = Trigger::Uref},
    {.name = "Udc", .field = &State::Udc, .range = kRangeUdc, .spin = SpinRule::Sweep, .format = Text<Field::Udc>,
     .iniKey = "Udc", .trigger = Trigger::Udc},
    {.name = "Idc", .field = &State::Idc, .range = kRangeIdc, .spin = SpinRule::Sweep, .format = Text<Field::Idc>,
     .iniKey = "Idc", .trigger = Trigger::Idc},
    {.name = "P1", .field = &State::P1, .range = kRangeP1, .spin = SpinRule::Sweep, .format = Text<Field::P1>,
     .iniKey = "P1", .trigger = Trigger::P1},
    {.name = "P2", .field = &State::P2, .range = kRangeP2, .spin = SpinRule::Sweep, .format = Text<Field::P2>,
     .iniKey = "P2", .trigger = Trigger::P2},
    {.name = "r1", .field = &State::r1, .range = kRangeR1, .spin = SpinRule::Sweep, .format = Text<Field::r1>,
     .iniKey = "r1", .trigger = Trigger::r1},
    {.name = "d", .field = &State::d, .range = kRangeD, .spin = SpinRule::Sweep, .format = Text<Field::d>,
     .iniKey = "d", .trigger = Trigger::d},
    {.field = &State::sweep, .range = kRangeSweep, .iniKey = "Sweep"},
    {.name = "Up", .field = &State::Up, .range = kRangeU, .spin = SpinRule::Sweep, .format = Text<Field::Up>,
     .trigger = Trigger::Up},
    {.name = "I", .field = &State::I, .range = kRangeI, .spin = SpinRule::Sweep, .format = Text<Field::I>,
     .trigger = Trigger::I},
    {.name = "L", .field = &State::L, .range = kRangeLevel, .spin = SpinRule::Linear, .linearStep = 2,
     .format = Text<Field::L>, .trigger = Trigger::L},
    {.name = "Lm", .field = &State::Lm, .range = kRangeLevel, .spin = SpinRule::Linear, .linearStep = 2,
     .format = Text<Field::Lm>, .trigger = Trigger::Lm},
    {.name = "Lu", .field = &State::Lu, .range = kRangeLu, .format = Text<Field::Lu>, .trigger = Trigger::Lu},
    {.name = "pr", .field = &State::pr, .range = kRangePr, .format = Text<Field::pr>, .trigger = Trigger::pr},
    {.name = "L2", .field = &State::L2, .range = kRangeLevel, .spin = SpinRule::Linear, .linearStep = 1,
     .format = Text<Field::L2>, .trigger = Trigger::L2},
    {.name = "L1", .field = &State::L1, .range = kRangeL1, .spin = SpinRule::Linear, .linearStep = 1,
     .format = Text<Field::L1>, .trigger = Trigger::L1},
};

}  // namespace

// kRows stays internal to this file, and other files reach the rows only through kInputs.
const engine::InputTable<State, Trigger> kInputs{kRows};

}  // namespace decicalc
