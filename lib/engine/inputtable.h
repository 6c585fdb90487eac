// One description of a program's input rows, from which typing, spinning,
// ini reading and ini writing follow. Each program's core holds one table:
//
//   constexpr engine::InputRow<State, Trigger> kRows[] = {
//       {.name = "U", .field = &State::U, .range = {1e-12, 1e6}, .spin = engine::SpinRule::Sweep,
//        .iniKey = "Ueff", .trigger = Trigger::U},
//       {.field = &State::sweep, .range = {1.0001, 10}, .iniKey = "Sweep"},  // kept, not shown
//   };
//   constexpr engine::InputTable<State, Trigger> kInputs{kRows};
//
// A row with a field is handled here completely: typed text is read with
// EngParse and clamped into the range, a spin step moves the value by the
// rule and clamps it, the ini file keeps it under its key. A row without a
// field follows the program's own rules (`custom`): values held in another
// form (a complex number's parts), ranges that change with a setting, values
// kept in the file in another unit. The window (ui::InputForm) builds an
// edit "<name>Eingabe" and, for a spin rule, "SpinButton<name>" per named row.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/inifile.h"
#include "engine/numeric.h"
#include "engine/range.h"
#include "engine/valuetext.h"

namespace engine {

// Sweep: StepUp/StepDown by the sweep factor; FrequencySweep: the same by the
// frequency sweep factor; Linear: ±linearStep·(sweep factor − 1).
enum class SpinRule { None, Sweep, FrequencySweep, Linear };

struct SpinFactors {
  double sweep = 1.05;
  double frequencySweep = 1.05;
};

template <class State, class Trigger>
struct InputRow {
  std::string_view name{};         // object-name stem; empty: a value kept in the ini file only
  double State::*field = nullptr;  // null: the table's custom rules handle the row
  Range range{};
  SpinRule spin = SpinRule::None;  // a custom row with a rule gets spin buttons too
  double linearStep = 1;
  // Text an edit shows after a spin step; null: " " + EngFormatAligned(7, 3, v).
  std::string (*format)(double) = nullptr;
  std::string_view iniKey{};  // empty: not kept
  Trigger trigger{};
  int input = -1;  // the program's own number of the input, where it has one
};

template <class State, class Trigger>
struct CustomRules {
  using Row = InputRow<State, Trigger>;
  // Stores typed text and says what changed.
  Trigger (*typed)(State&, const Row&, std::string_view text) = nullptr;
  // One step; the text the edit then shows, or nothing when there was
  // nothing to step (the window beeps).
  std::optional<std::string> (*spun)(State&, const Row&, bool up, SpinFactors) = nullptr;
  // The number kept under the row's ini key, and storing one read back
  // (the rule clamps it).
  double (*iniValue)(const State&, const Row&) = nullptr;
  void (*setIniValue)(State&, const Row&, double) = nullptr;
};

template <class State, class Trigger>
struct InputTable {
  using Row = InputRow<State, Trigger>;
  std::span<const Row> rows;  // ini keys are written in this order
  CustomRules<State, Trigger> custom{};

  // The row of an object-name stem.
  std::optional<std::size_t> find(std::string_view name) const {
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (!rows[i].name.empty() && rows[i].name == name) return i;
    return std::nullopt;
  }
};

// Typed text into the row's value; returns the trigger to recalculate with.
template <class State, class Trigger>
Trigger StoreTypedRow(const InputTable<State, Trigger>& table, State& state, std::size_t index,
                      std::string_view text) {
  const auto& row = table.rows[index];
  if (!row.field) return table.custom.typed(state, row, text);
  // EngParse never yields NaN or infinity; the clamp keeps the formulas in range.
  state.*row.field = Clamp(EngParse(text), row.range);
  return row.trigger;
}

// One spin step of the row; the text its edit then shows, or nothing when
// nothing was stepped.
template <class State, class Trigger>
std::optional<std::string> StepRow(const InputTable<State, Trigger>& table, State& state, std::size_t index,
                                   bool up, SpinFactors factors) {
  const auto& row = table.rows[index];
  if (row.spin == SpinRule::None) return std::nullopt;
  if (!row.field) return table.custom.spun(state, row, up, factors);
  const double value = state.*row.field;
  double next = value;
  if (row.spin == SpinRule::Linear) {
    const double step = row.linearStep * (factors.sweep - 1);
    next = up ? value + step : value - step;
  } else {
    const double factor = row.spin == SpinRule::FrequencySweep ? factors.frequencySweep : factors.sweep;
    next = up ? StepUp(value, factor) : StepDown(value, factor);
  }
  // Clamped before it is stored: a coarse factor can step a value out of the
  // range its formulas are safe in (StepDown(10, 1.6) is 0).
  next = Clamp(next, row.range);
  state.*row.field = next;
  return row.format ? row.format(next) : " " + EngFormatAligned(7, 3, next);
}

// Reads every row with an ini key; `lookup(key)` gives the stored text or
// nothing. A missing, unreadable or non-finite entry keeps the value the
// state has.
template <class State, class Trigger, class Lookup>
void ReadIniRows(const InputTable<State, Trigger>& table, State& state, Lookup&& lookup) {
  for (const auto& row : table.rows) {
    if (row.iniKey.empty()) continue;
    const std::optional<std::string> text = lookup(row.iniKey);
    if (!text) continue;
    const std::optional<double> number = IniNumber(*text);
    if (!number) continue;
    if (row.field) {
      state.*row.field = Clamp(*number, row.range);
    } else {
      table.custom.setIniValue(state, row, *number);
    }
  }
}

// Calls `write(key, text)` for every row with an ini key, in table order.
template <class State, class Trigger, class Write>
void WriteIniRows(const InputTable<State, Trigger>& table, const State& state, Write&& write) {
  for (const auto& row : table.rows) {
    if (row.iniKey.empty()) continue;
    const double value = row.field ? state.*row.field : table.custom.iniValue(state, row);
    write(row.iniKey, IniNumberText(value));
  }
}

}  // namespace engine
