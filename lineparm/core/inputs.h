// The calculator's input rows as one table: range, spin rule, ini key and
// the trigger each edit recalculates with. Typing, spin steps and type
// selection store into the state; the window then calls recalculate.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "lineparm/core/lineparameters.h"
#include "lineparm/core/state.h"

namespace lineparm {

// Sweep: StepUp/StepDown by the sweep factor; Linear: ±5·(sweep factor − 1).
enum class SpinRule { None, Sweep, Linear };

struct InputRow {
  Input input;
  std::string_view name;  // object-name stem of the edit ("<name>Eingabe")
  double State::*field;
  Range range;  // of a typed value; di, da and D are limited by their partner too
  SpinRule spin;
  std::string_view iniKey;  // empty: not kept
  Trigger trigger;          // what an edit of the row recalculates with
};

// In the order the ini keys are written.
const std::array<InputRow, 16>& InputRows();
const InputRow& RowOf(Input input);

// The range a typed value of the input is clamped into, with the partner
// limits di ≤ 0.999·da, da ≥ 1.001·di and D ≤ 0.999·a.
Range RangeOf(const State& state, Input input);

// Reads typed text (engineering notation; unreadable text reads 0) into the
// input, clamped into its range. Returns the trigger to recalculate with.
Trigger StoreTyped(State& state, Input input, std::string_view text);

// One spin-button step. Every stepped value stays inside the range of its
// typed value (a coarse factor that would step a width or length to zero
// divides it by the factor instead), the
// coax diameters and wire sizes keep their partner limits, and a phase step up
// has no upper limit. Returns the edit's new text, or nothing for an input
// without spin buttons; then recalculate with RowOf(input).trigger.
std::optional<std::string> Spin(State& state, Input input, bool up);

// The selector's items, the texts the program sets and the captions of the
// two geometry fields, by type.
struct TypeTexts {
  std::string_view item;      // "Coaxial Line": an item of the selector
  std::string_view selector;  // "Coaxial line": what the program shows in it
  std::string_view first;     // "Inner diameter di"
  std::string_view second;    // "Outer diameter do"
};
TypeTexts TextsOf(LineType type);
inline constexpr std::array<LineType, 4> kLineTypes{LineType::Coaxial, LineType::ParallelWires,
                                                    LineType::Microstrip, LineType::Triplate};

// The type named by a selector item; nothing for other text.
std::optional<LineType> TypeFromSelectorText(std::string_view text);

// Selects the type; then recalculate with the returned trigger and write the
// two geometry fields (InputText of First/SecondGeometryInput).
Trigger SelectType(State& state, LineType type);

}  // namespace lineparm
