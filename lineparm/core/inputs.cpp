/*
 * Holds one constant row per input in kRows, and every operation finds its row by Input through
 * RowOf. StoreTyped and Spin write through the row's member pointer into the State, clamped into
 * RangeOf, which narrows the fixed ranges of di, da and D by the partner's current value. The type
 * texts map each line type to its selector strings, and TypeFromSelectorText searches them in
 * kLineTypes order. None of these functions recalculates; callers take the returned trigger or
 * text and call recalculate themselves.
 */
#include "lineparm/core/inputs.h"

#include <algorithm>

#include "engine/numeric.h"
#include "engine/valuetext.h"

namespace lineparm {

namespace {

// InputRows hands out the rows in this order. An empty iniKey keeps that input out of the saved
// settings.
constexpr std::array<InputRow, 16> kRows{{
    {Input::F, "f", &State::f, kFRange, SpinRule::None, "f", Trigger::Geometry},
    {Input::S, "s", &State::s, kSRange, SpinRule::Sweep, "s", Trigger::Geometry},
    {Input::Di, "di", &State::di, kDiRange, SpinRule::Sweep, "di", Trigger::Geometry},
    {Input::TanD, "tand", &State::tanD, kTanDRange, SpinRule::None, "tan(d)", Trigger::Geometry},
    {Input::Da, "da", &State::da, kDaRange, SpinRule::Sweep, "da", Trigger::Geometry},
    {Input::A, "a", &State::a, kARange, SpinRule::Sweep, "a", Trigger::Geometry},
    {Input::D, "D", &State::D, kDRange, SpinRule::Sweep, "d", Trigger::Geometry},
    {Input::W, "w", &State::w, kWRange, SpinRule::Sweep, "w", Trigger::Geometry},
    {Input::H, "h", &State::h, kHRange, SpinRule::Sweep, "h", Trigger::Geometry},
    {Input::Er, "er", &State::er, kErRange, SpinRule::None, "er", Trigger::Geometry},
    // "R´" and "G´": the acute accent is byte 0xB4 in the file.
    {Input::Rprime, "R", &State::Rprime, kRprimeRange, SpinRule::None, "R\u00B4", Trigger::PerLengthEdited},
    {Input::Gprime, "G", &State::Gprime, kGprimeRange, SpinRule::None, "G\u00B4", Trigger::PerLengthEdited},
    {Input::Lprime, "L", &State::Lprime, kLprimeRange, SpinRule::None, "", Trigger::PerLengthEdited},
    {Input::Cprime, "C", &State::Cprime, kCprimeRange, SpinRule::None, "", Trigger::PerLengthEdited},
    {Input::Tpd, "tpd", &State::tpd, kTpdRange, SpinRule::Sweep, "", Trigger::TpdEdited},
    {Input::Phase, "Phase", &State::phase, kPhaseRange, SpinRule::Linear, "", Trigger::PhaseEdited},
}};

constexpr TypeTexts kCoaxTexts{"Coaxial Line", "Coaxial line", "Inner diameter di", "Outer diameter do"};
constexpr TypeTexts kWireTexts{"Parallel Wires", "Parallel lines", "Line diameter D", "Line spacing a"};
constexpr TypeTexts kMicrostripTexts{"Microstrip Line", "Microstrip line", "Line width w", "Substrate height h>>t"};
constexpr TypeTexts kTriplateTexts{"Triplate Line", "Triplate line", "Line width w", "Substrate height h>>t"};

}  // namespace

const std::array<InputRow, 16>& InputRows() { return kRows; }

const InputRow& RowOf(Input input) {
  // Every Input must have a row in kRows, since the search result is dereferenced directly; the
  // first match wins.
  return *std::find_if(kRows.begin(), kRows.end(), [&](const InputRow& r) { return r.input == input; });
}

Range RangeOf(const State& st, Input input) {
  const Range r = RowOf(input).range;
  switch (input) {
    // Partner limits use the other field's current value; for example, with da = 10 mm, di may
    // reach at most 9.99 mm.
    case Input::Di: return {r.lo, std::min(r.hi, kInnerToOuter * st.da)};
    case Input::Da: return {std::max(r.lo, kOuterToInner * st.di), r.hi};
    case Input::D: return {r.lo, std::min(r.hi, kInnerToOuter * st.a)};
    default: return r;
  }
}

Trigger StoreTyped(State& st, Input input, std::string_view text) {
  const InputRow& row = RowOf(input);
  // The range is taken from the state before this store, so a typed di is checked against the da
  // already held.
  st.*row.field = engine::Clamp(engine::EngParse(text), RangeOf(st, input));
  return row.trigger;
}

std::optional<std::string> Spin(State& st, Input input, bool up) {
  const InputRow& row = RowOf(input);
  double& value = st.*row.field;
  if (row.spin == SpinRule::None) return std::nullopt;
  if (row.spin == SpinRule::Linear) {
    // With sweep 1.1 the phase moves by 5 * 0.1 = 0.5 degree per step. Only a step down is
    // clamped, so stepping up has no bound.
    const double step = 5 * (st.sweep - 1);
    value = up ? value + step : engine::Clamp(value - step, kPhaseRange);
    return " " + engine::FieldFormat(7, 1, value);
  }
  double stepped = up ? engine::StepUp(value, st.sweep) : engine::StepDown(value, st.sweep);
  // A coarse factor can step a value to zero (StepDown(1, 1.9) is 0): such a
  // step divides by the factor instead.
  if (stepped <= 0) stepped = value / st.sweep;
  // Beyond RangeOf, a stepped wire gap also gets a lower bound of kOuterToInner times D, which a
  // typed gap does not get.
  Range range = RangeOf(st, input);
  // A stepped gap of the wires keeps clear of their diameter.
  if (input == Input::A) range.lo = std::max(range.lo, kOuterToInner * st.D);
  value = engine::Clamp(stepped, range);
  // Sweep steps are shown in aligned engineering form with three decimals, while phase steps use
  // fixed form with one decimal.
  return " " + engine::EngFormatAligned(7, 3, value);
}

TypeTexts TextsOf(LineType type) {
  switch (type) {
    case LineType::Coaxial: return kCoaxTexts;
    case LineType::ParallelWires: return kWireTexts;
    case LineType::Microstrip: return kMicrostripTexts;
    case LineType::Triplate: return kTriplateTexts;
  }
  // Reached only for a value outside the four enumerators, which falls back to the coaxial texts.
  return kCoaxTexts;
}

std::optional<LineType> TypeFromSelectorText(std::string_view text) {
  for (LineType type : kLineTypes) {
    // Compares against the item text, not the selector text, and needs an exact match.
    if (TextsOf(type).item == text) return type;
  }
  return std::nullopt;
}

Trigger SelectType(State& st, LineType type) {
  st.type = type;
  // A type change always recalculates as a geometry change.
  return Trigger::Geometry;
}

}  // namespace lineparm
