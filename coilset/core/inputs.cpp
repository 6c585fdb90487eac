/*
 * Builds the table that engine's InputTable serves, one row per binding. Each row ties a name to a
 * CoilsetState field with its range, ini key and trigger. Inputs with spin buttons also get a step
 * rule and a SpinText format. Ranges, triggers and the spin choice all come from calculator, so
 * the table and recalculate agree.
 */
#include "coilset/core/inputs.h"

#include "coilset/core/calculator.h"
#include "coilset/core/settings.h"

namespace coilset {

namespace {

using engine::SpinRule;
using S = CoilsetState;
using Row = engine::InputRow<S, Trigger>;

std::string CouplingText(double v) { return SpinText(Input::K, v); }
std::string ValueText(double v) { return SpinText(Input::U1, v); }

// U1 and the inductances step by the sweep factor, couplings by ±(sweep − 1).
Row In(std::string_view name, Input input, double S::*field, std::string_view kept = {}) {
  // Only couplings have a negative lower bound (kCoupling starts at −0.99999), so this test picks
  // their Linear rule and coupling text.
  const bool coupling = RangeOf(input).lo < 0;
  Row row{.name = name, .field = field, .range = RangeOf(input), .iniKey = kept, .trigger = TriggerOf(input),
          .input = static_cast<int>(input)};
  if (HasSpin(input)) {
    row.spin = coupling ? SpinRule::Linear : SpinRule::Sweep;
    row.format = coupling ? CouplingText : ValueText;
  }
  return row;
}

// L1a, L2a and ka bind l1, l2 and k a second time under other names with no ini key, as do U2, I2
// and R2. The Sweep row has a field, range and key but no name or input.
const Row kRows[] = {
    In("U1", Input::U1, &S::u1, "U1"),       In("I1", Input::I1, &S::i1, "I1"),
    In("R1", Input::R1, &S::r1, "R1"),       In("N1", Input::N1, &S::n1, "w1"),
    In("N2", Input::N2, &S::n2, "w2"),       In("L1", Input::L1, &S::l1, "L1"),
    In("L2", Input::L2, &S::l2, "L2"),       In("L11", Input::L11, &S::l11, "L11"),
    In("L22", Input::L22, &S::l22, "L22"),   In("L33", Input::L33, &S::l33, "L33"),
    In("L44", Input::L44, &S::l44, "L44"),   In("k12", Input::K12, &S::k12, "k12"),
    In("k13", Input::K13, &S::k13, "k13"),   In("k14", Input::K14, &S::k14, "k14"),
    In("k23", Input::K23, &S::k23, "k23"),   In("k24", Input::K24, &S::k24, "k24"),
    In("k34", Input::K34, &S::k34, "k34"),   In("k", Input::K, &S::k, "k"),
    In("k12c", Input::K12c, &S::k12c, "k125"), In("kABc", Input::KABc, &S::kabc, "kAB"),
    In("LAc", Input::LAc, &S::lac, "LA"),    In("LBc", Input::LBc, &S::lbc, "LB"),
    {.field = &S::sweep, .range = {kSweepLo, kSweepHi}, .iniKey = "Sweep"},
    In("U2", Input::U2, &S::u2),             In("I2", Input::I2, &S::i2),
    In("R2", Input::R2, &S::r2),             In("L1a", Input::L1, &S::l1),
    In("L2a", Input::L2, &S::l2),            In("ka", Input::K, &S::k),
};

}  // namespace

const engine::InputTable<CoilsetState, Trigger> kInputs{kRows};

}  // namespace coilset
