/*
 * Builds the one input table the calculator's window uses and routes each typed value or spin
 * click to the core's setters. Rows below kSetInputs (8 sets × 4 elements × 2 fields = 64) are
 * parameter-set fields numbered by SetInput; the rows after them follow Input. Typed parses the
 * text and returns the Trigger that tells the window what to refresh. Spun applies a step and
 * returns the edit's new text. The table is built once, on the first call to Inputs.
 */
#include "quadnet/core/inputs.h"

#include <array>
#include <string_view>

#include "engine/valuetext.h"
#include "quadnet/core/matching.h"
#include "quadnet/core/readouts.h"
#include "quadnet/core/recalculate.h"

namespace quadnet {

namespace {

using Row = engine::InputRow<State, Trigger>;

// Indexed by ParamSet, so the order must match that enumeration.
constexpr std::array<const char*, kParamSets> kSetNames = {"S", "Y", "Z", "H", "Pi", "Tee", "T", "A"};
constexpr std::array<const char*, kElements> kMatrixElements = {"11", "21", "12", "22"};
constexpr std::array<const char*, kElements> kPiElements = {"Yi", "Ym", "Yr", "Yo"};
constexpr std::array<const char*, kElements> kTeeElements = {"Zi", "Zm", "Zr", "Zo"};
// Indexed by a row number minus kSetInputs, so the order must match the Input enumeration.
constexpr std::array<const char*, 11> kOtherNames = {"f",    "Z0",   "A",       "Gp1",     "Gp2",      "Winkel1",
                                                     "Winkel2", "ZGen1", "ZGen2", "ZLast1", "ZLast2"};
// 64 set fields plus these 11 give 75 rows.
constexpr int kInputCount = kSetInputs + static_cast<int>(kOtherNames.size());

// Meaningful only for rows at or past kSetInputs.
Input Other(const Row& row) { return static_cast<Input>(row.input - kSetInputs); }

Trigger Typed(State& st, const Row& row, std::string_view text) {
  const double value = engine::EngParse(text);
  if (row.input < kSetInputs) {
    // A set row decodes as set = row/8, element = (row/2) mod 4, part = row mod 2; e.g. row 17 is
    // Z, element 11, second field.
    const int element = (row.input / 2) % kElements;
    EnterValue(st, SetOf(row.input), element, static_cast<Part>(row.input % 2), value);
    return Trigger::SetEdited;
  }
  // The terminations are taken to polar first, so a typed magnitude keeps the old phase and a
  // typed phase keeps the old magnitude.
  const Complex zg = engine::CToPolar(st.two.ZS), zl = engine::CToPolar(st.two.ZL);
  switch (Other(row)) {
    case Input::Frequency: SetFrequency(st, value); break;
    case Input::Z0:
      // The window asked the question first where it was due.
      ChangeReference(st, value, st.referenceAnswer.value_or(ReferenceAnswer::Other));
      return Trigger::Reference;
    // DeviceChanged makes the window rewrite every set and the other inputs too.
    case Input::Area: SetAreaFactor(st, value); return Trigger::DeviceChanged;
    case Input::Gp1:
    // Both pages share one GainTarget, so either row sets the same value.
    case Input::Gp2: SetDesiredGain(st, value); break;
    case Input::Angle1:
    case Input::Angle2: SetPointAngle(st, Other(row) == Input::Angle1 ? 1 : 2, value); break;
    case Input::GenMagnitude: SetGenerator(st, engine::CMakePolar(value, zg.b)); break;
    case Input::GenPhase: SetGenerator(st, engine::CMakePolar(zg.a, value)); break;
    case Input::LoadMagnitude: SetLoad(st, engine::CMakePolar(value, zl.b)); break;
    case Input::LoadPhase: SetLoad(st, engine::CMakePolar(zl.a, value)); break;
  }
  return Trigger::ReadoutsOnly;
}

// Set rows get no spin, and frequency and Z0 are left to the window. For the rest, the returned
// text is read back from the state after the step, so the edit shows the clamped result.
std::optional<std::string> Spun(State& st, const Row& row, bool up, engine::SpinFactors) {
  if (row.input < kSetInputs) return std::nullopt;
  const Input input = Other(row);
  switch (input) {
    case Input::Area: StepAreaFactor(st, up); break;
    case Input::Gp1:
    case Input::Gp2: StepDesiredGain(st, up); break;
    case Input::Angle1: StepPointAngle(st, 1, up, false); break;
    case Input::Angle2: StepPointAngle(st, 2, up, false); break;
    case Input::GenMagnitude: StepTerminationMagnitude(st, Termination::Generator, up); break;
    case Input::GenPhase: StepTerminationPhase(st, Termination::Generator, up); break;
    case Input::LoadMagnitude: StepTerminationMagnitude(st, Termination::Load, up); break;
    case Input::LoadPhase: StepTerminationPhase(st, Termination::Load, up); break;
    case Input::Frequency:  // steps the file's rows: the window's business
    case Input::Z0: return std::nullopt;
  }
  return InputText(st, input);
}

struct Table {
  std::array<std::string, kInputCount> names;
  std::array<Row, kInputCount> rows;
  engine::InputTable<State, Trigger> table;

  // Each row's trigger matches what Typed returns for it. The frequency and Z0 rows get no spin
  // rule, matching Spun, which returns nothing for them.
  Table() {
    for (int i = 0; i < kInputCount; ++i) {
      // The names live in this object beside the rows that refer to them.
      names[i] = InputName(i);
      Row& r = rows[i];
      r.name = names[i];
      r.input = i;
      if (i < kSetInputs) {
        r.trigger = Trigger::SetEdited;
        continue;
      }
      const Input input = static_cast<Input>(i - kSetInputs);
      r.trigger = input == Input::Z0 ? Trigger::Reference : input == Input::Area ? Trigger::DeviceChanged
                                                                               : Trigger::ReadoutsOnly;
      // A custom row with a rule gets spin buttons; the rule itself is the core's.
      if (input != Input::Frequency && input != Input::Z0) r.spin = engine::SpinRule::Sweep;
    }
    table.rows = rows;
    table.custom.typed = Typed;
    table.custom.spun = Spun;
  }
};

}  // namespace

// Example: row 42 is set 42/8 = 5 (Tee), element (42/2) mod 4 = 1 (Zm), part a, giving "TeeZma".
// Row 64 is the first other name, "f".
std::string InputName(int input) {
  if (input >= kSetInputs) return kOtherNames[static_cast<std::size_t>(input - kSetInputs)];
  const ParamSet set = SetOf(input);
  const auto element = static_cast<std::size_t>((input / 2) % kElements);
  const auto& elements = set == ParamSet::Pi ? kPiElements : set == ParamSet::Tee ? kTeeElements : kMatrixElements;
  return std::string(kSetNames[static_cast<std::size_t>(set)]) + elements[element] + (input % 2 == 0 ? "a" : "b");
}

// Integer division by the eight fields of a set; meaningful only for rows below kSetInputs.
ParamSet SetOf(int input) { return static_cast<ParamSet>(input / (2 * kElements)); }

// A function-local static: built on first use, then shared by every caller.
const engine::InputTable<State, Trigger>& Inputs() {
  static const Table table;
  return table.table;
}

// Formats every read-out and picks the one for this input; the angles are formatted here with one
// decimal. LoadPhase and any unlisted value fall through to the load phase.
std::string InputText(const State& st, Input input) {
  const Texts t = FormatResults(st, false);
  switch (input) {
    case Input::Frequency: return t.f;
    case Input::Z0: return t.z0;
    case Input::Area: return t.area;
    case Input::Gp1:
    case Input::Gp2: return t.gp;
    case Input::Angle1: return " " + engine::FieldFormat(7, 1, st.angle1);
    case Input::Angle2: return " " + engine::FieldFormat(7, 1, st.angle2);
    case Input::GenMagnitude: return t.zGenMagnitude;
    case Input::GenPhase: return t.zGenPhase;
    case Input::LoadMagnitude: return t.zLoadMagnitude;
    case Input::LoadPhase: break;
  }
  return t.zLoadPhase;
}

void SetPointAngle(State& st, int which, double degrees) {
  // Finite and bounded as the ini file keeps it; the circle repeats every turn.
  (which == 1 ? st.angle1 : st.angle2) = engine::ClampD(degrees, -1e6, 1e6);
  // Recalculated as a frequency edit, the same kind the angle spin buttons use on the gain-circle
  // pages.
  Recalculate(st, ChangeKind::FrequencyEdited);
}

}  // namespace quadnet
