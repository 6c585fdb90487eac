/*
 * Binds the calculator's input rows to fields of MatchDesign and supplies the handlers for rows
 * without a field: Q, the supply voltage and the saturation voltage. Typed text, spin steps and
 * set values of those rows are clamped by ranges computed from the current design, so Ub and Usat
 * limit each other. StartValues gives the defaults of a new window, InputText formats a value for
 * its edit, and recalculate either designs afresh or re-reads the current elements, depending on
 * the trigger.
 */
#include "tunenet/core/inputs.h"

#include <algorithm>

#include "engine/numeric.h"
#include "engine/valuetext.h"

namespace tunenet {

namespace {

using engine::SpinRule;
using Row = engine::InputRow<MatchDesign, Trigger>;

// Element values of the transformer page typed by hand.
constexpr engine::Range kElementRange{1e-18, 1e6};

// Rows without a field: Q, whose typed and stepped ranges differ, and the
// supply and saturation voltages, whose ranges follow each other. The
// class-E page has its own edits of Ub, Usat and P.
constexpr Row kRows[] = {
    {.name = "R1", .field = &MatchDesign::R1, .range = kResistanceRange, .spin = SpinRule::Sweep,
     .trigger = Trigger::Design},
    {.name = "R2", .field = &MatchDesign::R2, .range = kResistanceRange, .spin = SpinRule::Sweep,
     .trigger = Trigger::Design},
    {.name = "fo", .field = &MatchDesign::fo, .range = kFrequencyRange, .spin = SpinRule::Sweep,
     .trigger = Trigger::Design},
    {.name = "Q", .spin = SpinRule::Sweep, .trigger = Trigger::Design},
    {.name = "QL", .field = &MatchDesign::QL, .range = kElementQRange, .spin = SpinRule::Sweep,
     .trigger = Trigger::Design},
    {.name = "QC", .field = &MatchDesign::QC, .range = kElementQRange, .spin = SpinRule::Sweep,
     .trigger = Trigger::Design},
    {.name = "k", .field = &MatchDesign::k, .range = kCouplingRange, .spin = SpinRule::Sweep,
     .trigger = Trigger::Design},
    {.name = "L1T", .field = &MatchDesign::L1, .range = kElementRange, .trigger = Trigger::Elements},
    {.name = "L2T", .field = &MatchDesign::L2, .range = kElementRange, .trigger = Trigger::Elements},
    {.name = "C1T", .field = &MatchDesign::C1, .range = kElementRange, .trigger = Trigger::Elements},
    {.name = "C2T", .field = &MatchDesign::C2, .range = kElementRange, .trigger = Trigger::Elements},
    {.name = "er", .field = &MatchDesign::er, .range = kErRange, .spin = SpinRule::Sweep,
     .trigger = Trigger::Design},
    {.name = "v", .field = &MatchDesign::v, .range = kPadVRange, .spin = SpinRule::Sweep,
     .trigger = Trigger::Design},
    {.name = "Ub", .spin = SpinRule::Sweep, .trigger = Trigger::Design},
    {.name = "Usat", .spin = SpinRule::Sweep, .trigger = Trigger::Design},
    {.name = "P", .field = &MatchDesign::P, .range = kPowerRange, .spin = SpinRule::Sweep,
     .trigger = Trigger::Design},
    {.name = "UbE", .spin = SpinRule::Sweep, .trigger = Trigger::Design},
    {.name = "UsatE", .spin = SpinRule::Sweep, .trigger = Trigger::Design},
    {.name = "PE", .field = &MatchDesign::P, .range = kPowerRange, .spin = SpinRule::Sweep,
     .trigger = Trigger::Design},
    {.name = "L", .field = &MatchDesign::effL, .range = kEffLRange, .spin = SpinRule::Sweep,
     .trigger = Trigger::Design},
    {.name = "C", .field = &MatchDesign::effC, .range = kEffCRange, .spin = SpinRule::Sweep,
     .trigger = Trigger::Design},
    {.name = "Rs", .field = &MatchDesign::effRs, .range = kEffRsRange, .spin = SpinRule::Sweep,
     .trigger = Trigger::Design},
    {.name = "L1K", .field = &MatchDesign::kombL1, .range = kKombLRange, .spin = SpinRule::Sweep,
     .trigger = Trigger::Design},
    {.name = "L2K", .field = &MatchDesign::kombL2, .range = kKombLRange, .spin = SpinRule::Sweep,
     .trigger = Trigger::Design},
    {.name = "CK", .field = &MatchDesign::kombC, .range = kKombCRange, .spin = SpinRule::Sweep,
     .trigger = Trigger::Design},
    {.name = "LBP", .field = &MatchDesign::bpL, .range = kBandPassLRange, .spin = SpinRule::Sweep,
     .trigger = Trigger::Design},
    {.name = "Ripple", .field = &MatchDesign::ripple, .range = kRippleRange, .spin = SpinRule::Sweep,
     .trigger = Trigger::Design},
};

// Ub and UbE both count as the supply row; every other fieldless row that is not Q is treated as a
// saturation row (Usat or UsatE), so both pages share d.Ub and d.Usat.
bool IsSupply(const Row& row) { return row.name == "Ub" || row.name == "UbE"; }

// The ranges of the rows without a field, for the state as it is.
engine::Range CustomRange(const MatchDesign& d, const Row& row, bool spun) {
  // A stepped Q uses kQSpinRange whatever the topology; a typed Q uses the class-E range on the
  // class-E page and kQTypedRange elsewhere.
  if (row.name == "Q") {
    if (spun) return kQSpinRange;
    return d.topology == MatchTopology::ClassE ? kQClassERange : kQTypedRange;
  }
  // The supply must stay above 1.1·Usat + 0.01; e.g. Usat 0.5 forces Ub to at least 0.56.
  if (IsSupply(row)) return {1.1 * d.Usat + 0.01, 1e6};
  // Usat may reach at most 0.9·Ub; the max keeps the upper bound non-negative, so a zero or
  // negative Ub still gives the range [0, 0]; e.g. Ub 3 allows Usat up to 2.7.
  return {0, std::max(0.0, 0.9 * d.Ub)};  // Usat
}

// Returns a reference so that Typed, Spun and SetIniValue write the clamped value straight into
// the design; the dispatch mirrors the tests in CustomRange.
double& CustomField(MatchDesign& d, const Row& row) {
  if (row.name == "Q") return d.Q;
  if (IsSupply(row)) return d.Ub;
  return d.Usat;
}

Trigger Typed(MatchDesign& d, const Row& row, std::string_view text) {
  // Parses the engineering text and clamps it with the typed range; the returned trigger tells the
  // caller what to recalculate.
  CustomField(d, row) = engine::Clamp(engine::EngParse(text), CustomRange(d, row, false));
  return row.trigger;
}

std::optional<std::string> Spun(MatchDesign& d, const Row& row, bool up, engine::SpinFactors factors) {
  double& value = CustomField(d, row);
  // Steps by the sweep factor, then clamps with the spun range, which for Q differs from the typed
  // one; the returned text is what the edit shows after the step.
  const double next = up ? engine::StepUp(value, factors.sweep) : engine::StepDown(value, factors.sweep);
  value = engine::Clamp(next, CustomRange(d, row, true));
  return " " + engine::EngFormatAligned(7, 3, value);
}

// The const_cast only lets CustomField be shared between reading and writing; this path only reads
// through the reference.
double IniValue(const MatchDesign& d, const Row& row) { return CustomField(const_cast<MatchDesign&>(d), row); }

void SetIniValue(MatchDesign& d, const Row& row, double value) {
  // A value set this way goes through the typed range, so an out-of-range value is clamped before
  // it reaches the design.
  CustomField(d, row) = engine::Clamp(value, CustomRange(d, row, false));
}

}  // namespace

// The four handlers only touch the fieldless rows through CustomField.
const engine::InputTable<MatchDesign, Trigger> kInputs{kRows, {Typed, Spun, IniValue, SetIniValue}};

MatchDesign StartValues() {
  MatchDesign d;
  d.fo = 1e8;
  d.Q = 1;
  d.QL = d.QC = 1000;
  d.R1 = 20;
  d.R2 = 50;
  d.k = 0.9;
  d.er = 2;
  // v starts at the lowest value its row allows.
  d.v = kPadVRange.lo;
  d.Ub = 3;
  // Ub 3 and Usat 0.5 satisfy both cross ranges: 0.5 ≤ 0.9·3 and 3 ≥ 1.1·0.5 + 0.01.
  d.Usat = 0.5;
  d.P = 0.5;
  d.effL = 1e-9;
  d.effC = 1e-12;
  d.effRs = 0.1;
  d.kombL1 = d.kombL2 = 1e-9;
  d.kombC = 1e-12;
  d.bpL = 1e-8;
  d.bpN = 3;
  d.ripple = 0.1;
  d.topology = MatchTopology::SeriesTank;
  d.dual = false;
  // With qByPhase set, Objective matches Q through the phase slope instead of the drop at fo +
  // fo/(8Q).
  d.qByPhase = true;
  d.equalL = d.c1Zero = false;
  d.equalLWeight = d.c1ZeroWeight = 10;
  return d;
}

std::string InputText(std::string_view name, double value) {
  using engine::EngFormatAligned;
  using engine::FieldFormat;
  // Q values and k, er, Ripple and v get fixed-point fields with their own widths and decimals;
  // every other name, the element values included, gets engineering notation.
  if (name == "Q" || name == "QL" || name == "QC") return " " + FieldFormat(8, 2, value);
  if (name == "k") return " " + FieldFormat(7, 3, value);
  if (name == "er" || name == "Ripple") return " " + FieldFormat(7, 2, value);
  if (name == "v") return " " + FieldFormat(8, 4, value);
  return " " + EngFormatAligned(7, 2, value);
}

DesignResult recalculate(MatchDesign& d, Trigger trigger) {
  // An edited transformer element keeps the current values and only re-reads them; every other
  // trigger, Everything included, designs the topology anew.
  if (trigger == Trigger::Elements) return CurrentElementReadouts(d);
  return DesignTopology(d);
}

}  // namespace tunenet
