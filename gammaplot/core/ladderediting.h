// The editing commands of the ladder page as plain functions over one
// record: what the input area shows, the position, the copy buffer and the
// delete backup. The window binds controls to them and recalculates after.
//
// The input area always edits the slot of the current position, also at
// position N + 1, where the slot holds the inputs of the next element that
// "Append" or "Insert" will add (the ladder's array has room for them
// whenever N < 10).
#pragma once

#include <optional>
#include <string>

#include "circuit/ladder.h"

namespace gammaplot {

// The kind radio buttons; lines come as three choices.
enum class KindChoice : std::uint8_t {
  Resistor,
  Inductor,
  Capacitor,
  TransmissionLine,
  ShortedLine,
  OpenLine,
  IdealXformer,
  RealXformer,
  SParameter,
  Transistor,
};
inline constexpr int kKindChoices = 10;

struct LadderEditor {
  circuit::Ladder ladder;
  circuit::LadderSettings settings;
  std::optional<circuit::LadderElement> buffer;  // the internal copy buffer
  std::array<circuit::LadderElement, circuit::kMaxElements> backupElements{};
  int backupCount = 0;
  bool undoEnabled = false;
};

// The messages the commands answer with (empty: done).
inline constexpr const char* kMsgInsertWithButton = "Insert new element with button.";
inline constexpr const char* kMsgOnlyTen = "Only 10 elements are possible.";
inline constexpr const char* kMsgGoToLast = "Go to last element please.";
inline constexpr const char* kMsgNoMoreThanTen = "No more than 10 elements possible.";
inline constexpr const char* kMsgBlockConstant = "S-Parameter blocks cannot be optimized!";

// Keeps the position inside 1..min(N + 1, 10) and N inside 0..10.
void KeepPosition(circuit::Ladder& ladder);

// The element the input area edits.
circuit::LadderElement& CurrentInputs(LadderEditor& editor);
const circuit::LadderElement& CurrentInputs(const LadderEditor& editor);

KindChoice ChoiceOf(const circuit::LadderElement& element);
bool ChoiceEnabled(KindChoice choice, bool series);
// The connection choice moves a kind that it disables to the nearest one.
KindChoice ChoiceForConnection(KindChoice choice, bool series);

// Kind or connection chosen: at N + 1 the inputs become the new-element
// defaults of the choice; on an element its kind changes, its values stay.
void ChooseKind(LadderEditor& editor, KindChoice choice);
void ChooseConnection(LadderEditor& editor, bool series);

// Typed value of field 1 to 4 (already parsed) and spin-button steps; both
// stay inside the entry ranges.
void TypeValue(LadderEditor& editor, int field, double value);
void StepValue(LadderEditor& editor, int field, bool up, double sweepFactor);
std::string SetConstant(LadderEditor& editor, bool constant);

// Navigation.
std::string PositionUp(LadderEditor& editor);
void PositionDown(LadderEditor& editor);
void JumpToEnd(LadderEditor& editor);
// A click into the circuit strip at x pixels (32-pixel cells, cell 0 the generator).
void ClickStrip(LadderEditor& editor, int x);
inline constexpr int kStripCell = 32;

// After a circuit was read (file, ini file or appended file) the slot at
// N + 1 holds nothing anybody entered: it gets the new-element defaults for
// the kind and connection of the last element (a series capacitor for an
// empty ladder).
void OfferNewElement(LadderEditor& editor);

// Append the inputs at N + 1 as element N + 1.
std::string AppendBlock(LadderEditor& editor);
// Checks before the position dialog of "Insert block"; empty when it may ask.
std::string InsertBlockCheck(const LadderEditor& editor);
// The inputs at N + 1 become element `position` (1..N, or 1 with an empty
// ladder, where insert acts as append); later elements move up.
std::string InsertBlock(LadderEditor& editor, int position);

// The buffer.
void CopyToBuffer(LadderEditor& editor);
void CutToBuffer(LadderEditor& editor);
bool ReplaceFromBuffer(LadderEditor& editor);  // false without a buffer
std::string InsertFromBuffer(LadderEditor& editor);
// "resistance", "inductance", ... for the buffer button hints.
std::string BufferKindName(circuit::ElementKind kind);

// Deleting: each takes the backup first and enables undo.
void DeleteActual(LadderEditor& editor);
void DeleteLast(LadderEditor& editor);
void DeleteAll(LadderEditor& editor);
void UndoDelete(LadderEditor& editor);

// Exchanges input and output (nothing with an empty ladder).
void Interchange(LadderEditor& editor);
std::string InterchangeLabel(bool interchanged);

// Generator from the first page: the reflection coefficient stepped in
// magnitude (times or divided by the factor, at most 0.9999) or in angle
// (±180·(factor − 1) degrees).
engine::Complex StepGeneratorGamma(engine::Complex gamma, bool magnitude, bool up, double sweepFactor);

}  // namespace gammaplot
