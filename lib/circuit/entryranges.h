// The entry ranges of the ladder's values, as data, and the setters that
// keep every value that reaches the model inside them: typed, stepped or
// read from a file, no frequency, inductance, capacitance, line impedance,
// fT or Q of zero or below gets to the formulas.
#pragma once

#include <optional>

#include "circuit/ladder.h"
#include "engine/range.h"

namespace circuit {

// The four value fields of the element input area, by kind.
inline constexpr int kElementFields = 4;

// The range of value field 1 to 4 of a kind; none where the kind has no such
// numeric field (an SBlock, field 4 of a resistor, ...).
std::optional<engine::Range> FieldRange(ElementKind kind, int field);

// Value field 1 to 4 of the element as its kind reads it (0 where none).
double FieldValue(const LadderElement& element, int field);

// Stores a value into field 1 to 4, replaced by the nearer bound when it is
// outside the range (a NaN becomes the lower bound); a line length of
// exactly 0.25 becomes 0.24999 so that an open quarter-wave stub stays finite.
void SetFieldValue(LadderElement& element, int field, double value);

// One click of the spin button of field 1 to 4 with the sweep factor: the
// step rule of the value fields, a line length by ±0.1·(factor − 1); the
// result is stored inside the range like a typed value.
void StepFieldValue(LadderElement& element, int field, bool up, double sweepFactor);

// Ranges of the transistor's equivalent circuit and of the global settings.
inline constexpr engine::Range kEquivalentResistanceRange{1e-6, 1e6};   // ohm
inline constexpr engine::Range kEquivalentInductanceRange{1e-15, 1};    // H
inline constexpr engine::Range kEquivalentCapacitanceRange{1e-18, 1};   // F
inline constexpr engine::Range kLineLengthRange{0.001, 0.4999};         // wavelengths
inline constexpr engine::Range kFrequencyRange{1e-6, 1e15};             // Hz
inline constexpr engine::Range kHarmonicRange{1, 255};
inline constexpr engine::Range kReferenceImpedanceRange{1e-6, 1e12};    // ohm
inline constexpr engine::Range kGeneratorResistanceRange{0.001, 1e6};   // ohm
inline constexpr engine::Range kEreffRange{1, 1000};
inline constexpr engine::Range kBetaRange{1, 1e12};
inline constexpr engine::Range kEarlyVoltageRange{0.1, 1e6};            // V
inline constexpr engine::Range kBlockMultiplierRange{engine::kMinFrequencyMultiplier,
                                                     engine::kMaxFrequencyMultiplier};

// Every value of the element inside its range (the equivalent circuit too).
LadderElement ClampedElement(const LadderElement& element);
void ClampElement(LadderElement& element);

// Every setting inside its range; n rounded to a whole number.
LadderSettings ClampedSettings(const LadderSettings& settings);

// Count and position inside 0..10 and 1..N + 1; every element clamped.
void ClampLadder(Ladder& ladder);

}  // namespace circuit
