/*
 * Describes each input and each ini value as one row of the engine's input table: its bound State
 * field, range, spin rule, ini key, trigger and Input index. The two Za rows bind no field, and
 * kZaRules gives their handling: typing and spinning go to ApplyTyped and ApplySpin, and ini
 * values to IniValue and SetIniValue.
 */
#include "stubline/core/inputs.h"

#include "stubline/core/editing.h"
#include "stubline/core/linetransform.h"
#include "stubline/core/settings.h"

namespace stubline {

namespace {

using engine::SpinRule;
using Row = engine::InputRow<State, Trigger>;

// Rows store the Input as an int, and kZaRules turns it back with Input(row.input).
constexpr int In(Input input) { return static_cast<int>(input); }

// The two Ze rows carry only an ini key. The Sweep row binds state.sweep with no name or trigger.
// The tpd row has no ini key. The key "ZL" is the one stored for Zo.
constexpr Row kRows[] = {
    {.name = "s", .field = &State::s, .range = kSRange, .spin = SpinRule::Sweep, .iniKey = "s",
     .trigger = Trigger::SChanged, .input = In(Input::S)},
    {.name = "eeff", .field = &State::eeff, .range = kEeffRange, .iniKey = "eeff", .trigger = Trigger::EeffChanged,
     .input = In(Input::Eeff)},
    {.name = "f", .field = &State::f, .range = kFRange, .spin = SpinRule::Sweep, .iniKey = "f",
     .trigger = Trigger::FChanged, .input = In(Input::F)},
    {.name = "Zo", .field = &State::Zo, .range = kZoRange, .spin = SpinRule::Sweep, .iniKey = "ZL",
     .trigger = Trigger::ZoChanged, .input = In(Input::Zo)},
    {.name = "Za1", .spin = SpinRule::Sweep, .iniKey = "r(Za)", .trigger = Trigger::ZaChanged,
     .input = In(Input::Za1)},
    {.name = "Za2", .spin = SpinRule::Sweep, .iniKey = "fstr(Za)", .trigger = Trigger::ZaChanged,
     .input = In(Input::Za2)},
    {.iniKey = "r(Ze)"},
    {.iniKey = "fstr(Ze)"},
    {.field = &State::sweep, .range = kSweepRange, .iniKey = "Sweep"},
    {.name = "tpd", .field = &State::tpd, .range = kTpdRange, .spin = SpinRule::Sweep,
     .trigger = Trigger::TpdChanged, .input = In(Input::Tpd)},
};

// Za's rows follow the display mode; Ze is kept in polar form.
constexpr engine::CustomRules<State, Trigger> kZaRules{
    .typed = [](State& st, const Row& row, std::string_view text) {
      // ApplyTyped's trigger, ZaChanged for these rows, is passed on for the recalculation.
      return ApplyTyped(st, Input(row.input), text);
    },
    .spun = [](State& st, const Row& row, bool up, engine::SpinFactors) -> std::optional<std::string> {
      // ApplySpin's trigger is dropped, and the field's new text from InputText is returned
      // instead. The engine's spin factors are ignored, because ApplySpin steps with state.sweep.
      ApplySpin(st, Input(row.input), up);
      return InputText(st, Input(row.input));
    },
    .iniValue = [](const State& st, const Row& row) { return IniValue(st, row.iniKey); },
    .setIniValue = [](State& st, const Row& row, double value) { SetIniValue(st, row.iniKey, value); },
};

}  // namespace

const engine::InputTable<State, Trigger> kInputs{kRows, kZaRules};

}  // namespace stubline
