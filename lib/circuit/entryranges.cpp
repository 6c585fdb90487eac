/*
 * Holds each editable value field's entry range as data and routes every write through one clamp,
 * so typed, stepped and file-loaded values all end up inside range. FieldStorage maps a kind and
 * field number to the double it edits, and FieldRange gives that field's bounds. SetFieldValue
 * needs both before it stores, and StepFieldValue and ClampElement go through it. ClampedSettings
 * and ClampLadder apply the same rule to the global settings and the ladder's count and position.
 */
#include "circuit/entryranges.h"

#include <algorithm>
#include <cmath>

#include "engine/numeric.h"

namespace circuit {

namespace {

// Pairs a field's range with the member it edits; only the resistor, inductor and capacitor tables
// use the member pointer.
struct FieldSpec {
  engine::Range range;
  double LadderElement::*value;  // for the kinds whose fields are plain members
};

// Resistor, inductor and capacitor share Rx, Lx and Cx, with their own order
// and ranges.
constexpr FieldSpec kResistorFields[] = {
    {{1e-6, 1e12}, &LadderElement::Rx}, {{1e-15, 1e-9}, &LadderElement::Cx}, {{1e-12, 0.001}, &LadderElement::Lx}};
// Field 1 is always the kind's own value (Lx here), then the two parasitics.
constexpr FieldSpec kInductorFields[] = {
    {{1e-11, 1e6}, &LadderElement::Lx}, {{1e-15, 1e-9}, &LadderElement::Cx}, {{1e-6, 1000}, &LadderElement::Rx}};
constexpr FieldSpec kCapacitorFields[] = {
    {{1e-15, 1}, &LadderElement::Cx}, {{1e-12, 1e-6}, &LadderElement::Lx}, {{1e-6, 1000}, &LadderElement::Rx}};

// Indexed in the same order as FieldStorage's line fields: NL, Zo, Q, f.
constexpr engine::Range kLineRanges[] = {kLineLengthRange, {0.001, 1000}, {5, 1e9}, {50, 1e12}};
constexpr engine::Range kTurnsRatioRange{0.001, 1000};
// L1, L2, K, R1; the coupling factor alone may be negative.
constexpr engine::Range kRealXformerRanges[] = {{1e-12, 1000}, {1e-12, 1000}, {-1, 1}, {1e-6, 1e6}};
// Gm, fT, Cr; a transistor has no field 4.
constexpr engine::Range kTransistorRanges[] = {{1e-6, 50}, {1e4, 5e11}, {1e-15, 1e-7}};

// Returns nullptr for every other kind, which sends callers to their per-kind switch.
const FieldSpec* RlcFields(ElementKind kind) {
  switch (kind) {
    case ElementKind::Resistor: return kResistorFields;
    case ElementKind::Inductor: return kInductorFields;
    case ElementKind::Capacitor: return kCapacitorFields;
    default: return nullptr;
  }
}

// Indexes the arrays with field − 1 unchecked, so callers must first hold field to 1..4; nullptr
// means the kind has no such field.
double* FieldStorage(LadderElement& e, int field) {
  const int i = field - 1;
  if (const FieldSpec* rlc = RlcFields(e.kind)) return i < 3 ? &(e.*(rlc[i].value)) : nullptr;
  switch (e.kind) {
    case ElementKind::Line: {
      double* fields[] = {&e.line.NL, &e.line.Zo, &e.line.Q, &e.line.f};
      return fields[i];
    }
    case ElementKind::IdealXformer: return i == 0 ? &e.v : nullptr;
    case ElementKind::RealXformer: {
      double* fields[] = {&e.xformer.L1, &e.xformer.L2, &e.xformer.K, &e.xformer.R1};
      return fields[i];
    }
    case ElementKind::Transistor: {
      double* fields[] = {&e.transistor.Gm, &e.transistor.fT, &e.transistor.Cr, nullptr};
      return fields[i];
    }
    default: return nullptr;
  }
}

// The quarter-wave open stub has an infinite admittance; the entry steps
// just below it.
double LineLength(double nl) {
  // Clamps first, so 0.6 becomes 0.4999 and only an exact 0.25 is moved, to 0.24999.
  const double clamped = engine::Clamp(nl, kLineLengthRange);
  return clamped == 0.25 ? 0.24999 : clamped;
}

}  // namespace

// Must agree with FieldStorage field by field, since SetFieldValue stores only where both give an
// answer.
std::optional<engine::Range> FieldRange(ElementKind kind, int field) {
  if (field < 1 || field > kElementFields) return std::nullopt;
  const int i = field - 1;
  if (const FieldSpec* rlc = RlcFields(kind)) {
    if (i < 3) return rlc[i].range;
    return std::nullopt;
  }
  switch (kind) {
    case ElementKind::Line: return kLineRanges[i];
    case ElementKind::IdealXformer:
      if (i == 0) return kTurnsRatioRange;
      return std::nullopt;
    case ElementKind::RealXformer: return kRealXformerRanges[i];
    case ElementKind::Transistor:
      if (i < 3) return kTransistorRanges[i];
      return std::nullopt;
    default: return std::nullopt;
  }
}

// FieldStorage takes a non-const element only to share the mapping; this path only reads through
// the pointer.
double FieldValue(const LadderElement& element, int field) {
  if (field < 1 || field > kElementFields) return 0;
  double* storage = FieldStorage(const_cast<LadderElement&>(element), field);
  return storage ? *storage : 0;
}

void SetFieldValue(LadderElement& element, int field, double value) {
  if (field < 1 || field > kElementFields) return;
  double* storage = FieldStorage(element, field);
  const std::optional<engine::Range> range = FieldRange(element.kind, field);
  // A field without storage or without a range is left untouched.
  if (!storage || !range) return;
  *storage = (element.kind == ElementKind::Line && field == 1) ? LineLength(value) : engine::Clamp(value, *range);
}

// FieldRange rejects out-of-range field numbers, so the later reads and writes see only 1..4.
void StepFieldValue(LadderElement& element, int field, bool up, double sweepFactor) {
  if (!FieldRange(element.kind, field)) return;
  const double value = FieldValue(element, field);
  double stepped = 0;
  if (element.kind == ElementKind::Line && field == 1) {
    // Line lengths step linearly: a factor of 1.1 gives ±0.01, so 0.20 steps up to 0.21.
    const double step = 0.1 * (sweepFactor - 1);
    stepped = up ? value + step : value - step;
  } else {
    stepped = up ? engine::StepUp(value, sweepFactor) : engine::StepDown(value, sweepFactor);
  }
  // Storing through SetFieldValue clamps the stepped value and keeps a line length off 0.25.
  SetFieldValue(element, field, stepped);
}

void ClampElement(LadderElement& element) {
  // Resistor, inductor and capacitor share Rx, Lx and Cx with different
  // ranges, so only the current kind's ranges apply.
  for (int field = 1; field <= kElementFields; ++field) {
    // Writing each value back through SetFieldValue clamps it to the current kind's ranges.
    if (FieldRange(element.kind, field)) SetFieldValue(element, field, FieldValue(element, field));
  }
  // Every block kind is forced to a non-series element, and an SBlock is always constant.
  if (element.kind == ElementKind::SBlock) element.constant = true;
  if (IsBlock(element.kind)) element.series = false;

  // The transistor's equivalent circuit and the block multiplier are clamped whatever the kind, so
  // switching kinds never exposes an out-of-range value.
  TransistorValues& t = element.transistor;
  for (double* r : {&t.Rs, &t.Rp, &t.Rb, &t.Re, &t.Rc}) *r = engine::Clamp(*r, kEquivalentResistanceRange);
  for (double* l : {&t.Ls, &t.Lp, &t.Lb, &t.Le, &t.Lc}) *l = engine::Clamp(*l, kEquivalentInductanceRange);
  for (double* c : {&t.Cs, &t.Cp}) *c = engine::Clamp(*c, kEquivalentCapacitanceRange);
  element.block.multiplier = engine::Clamp(element.block.multiplier, kBlockMultiplierRange);
}

LadderElement ClampedElement(const LadderElement& element) {
  LadderElement copy = element;
  ClampElement(copy);
  return copy;
}

LadderSettings ClampedSettings(const LadderSettings& settings) {
  LadderSettings s = settings;
  s.f = engine::Clamp(s.f, kFrequencyRange);
  // The harmonic range is double-valued, so it is cast for the int clamp: n = 0 becomes 1.
  s.n = std::clamp(s.n, static_cast<int>(kHarmonicRange.lo), static_cast<int>(kHarmonicRange.hi));
  s.Zo = engine::Clamp(s.Zo, kReferenceImpedanceRange);
  s.RG = engine::Clamp(s.RG, kGeneratorResistanceRange);
  s.ereff = engine::Clamp(s.ereff, kEreffRange);
  s.Beta = engine::Clamp(s.Beta, kBetaRange);
  s.VAF = engine::Clamp(s.VAF, kEarlyVoltageRange);
  return s;
}

void ClampLadder(Ladder& ladder) {
  ladder.count = std::clamp(ladder.count, 0, kMaxElements);
  // The upper bound is capped at kMaxElements, so a full ladder of 10 allows position 10, not 11;
  // an empty one allows only 1.
  ladder.current = std::clamp(ladder.current, 1, std::min(ladder.count + 1, kMaxElements));
  // All ten slots are clamped, including those past count.
  for (LadderElement& e : ladder.elements) ClampElement(e);
}

}  // namespace circuit
