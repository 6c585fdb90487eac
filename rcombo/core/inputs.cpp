/*
 * Builds the calculator's input table: one row per input with its edit name, spin rule, ini key
 * and recalculation trigger, plus one sweep-factor row bound directly to a state field. The custom
 * rules send typing and spinning through StoreTyped and Spin of calculator.h. When the ini file is
 * written or read, they convert X1, X2 and S1..S3 to and from their resistor equivalent, so a kept
 * value does not depend on the element type in use. Rows built without a key carry an empty ini
 * key.
 */
#include "rcombo/core/inputs.h"

#include "rcombo/core/calculator.h"

namespace rcombo {

namespace {

using engine::SpinRule;
using Row = engine::InputRow<RcomboState, Trigger>;

// An input row; `kept` names its ini key.
Row In(std::string_view name, Input input, std::string_view kept = {}) {
  // The spin rule comes from HasSpin. `input` keeps the Input as an int, which every rule below
  // casts back.
  return {.name = name, .spin = HasSpin(input) ? SpinRule::Sweep : SpinRule::None, .iniKey = kept,
          .trigger = TriggerOf(input), .input = static_cast<int>(input)};
}

// The sweep row is the only one without an Input. It binds RcomboState::sweep directly, and its
// range keeps the spin factor above 1.
const Row kRows[] = {
    In("X1", Input::X1, "R1"),   In("X2", Input::X2, "R2"),   In("k", Input::K, "k"),
    In("Ca", Input::Ca, "Ca"),   In("Cb", Input::Cb, "Cb"),   In("L", Input::L, "L"),
    In("Zo", Input::Zo, "Zo"),   In("Z1", Input::Z1, "Z1"),   In("Ctp", Input::Ctp, "Ctp"),
    In("Ltp", Input::Ltp, "Ltp"), In("Rtp", Input::Rtp, "Rtp"), In("ftp", Input::Ftp, "ftp"),
    In("Qtp", Input::Qtp, "Qtp"), In("S1", Input::S1, "S1"),   In("S2", Input::S2, "S2"),
    In("S3", Input::S3, "S3"),
    {.field = &RcomboState::sweep, .range = {1.0001, 10}, .iniKey = "Sweep"},
    In("Xs", Input::Xs),         In("Xp", Input::Xp),         In("D1", Input::D1),
    In("D2", Input::D2),         In("D3", Input::D3),         In("Zos", Input::ZoPrime),
    In("Z1s", Input::Z1Prime),
};

// Elements whose value the file keeps as the resistor equivalent.
bool KeptAsResistor(Input input) {
  // These are the same five inputs that SetElementType rescales; the delta values D1..D3 are not
  // among them.
  return input == Input::X1 || input == Input::X2 || input == Input::S1 || input == Input::S2 ||
         input == Input::S3;
}

// The engine's spin factors are ignored, because Spin steps by the state's own sweep factor.
constexpr engine::CustomRules<RcomboState, Trigger> kRules{
    .typed = [](RcomboState& s, const Row& row, std::string_view text) {
      return StoreTyped(s, Input(row.input), text);
    },
    .spun = [](RcomboState& s, const Row& row, bool up, engine::SpinFactors) {
      return Spin(s, Input(row.input), up ? SpinDirection::Up : SpinDirection::Down);
    },
    .iniValue = [](const RcomboState& s, const Row& row) {
      const double value = InputValue(s, Input(row.input));
      // Example: with capacitors, X1 = 4.7 nF is written as 4.7, since 1 nF stands for 1 ohm.
      return KeptAsResistor(Input(row.input)) ? RescaleElement(value, s.type, ElementType::Resistor) : value;
    },
    .setIniValue = [](RcomboState& s, const Row& row, double value) {
      // The value is rescaled before SetInput, so the range limit applies to the value in the
      // current type's unit.
      if (KeptAsResistor(Input(row.input))) value = RescaleElement(value, ElementType::Resistor, s.type);
      SetInput(s, Input(row.input), value);
    },
};

}  // namespace

const engine::InputTable<RcomboState, Trigger> kInputs{kRows, kRules};

}  // namespace rcombo
