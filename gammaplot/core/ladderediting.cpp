/*
 * Edits a ladder through a LadderEditor whose position current runs from 1 to count + 1, capped at
 * kMaxElements. Slot count + 1, where it exists, holds the inputs for the next element to add.
 * Most operations first pull count and current back into range with KeepPosition. Choosing a kind
 * or connection, typing or stepping values, and setting the constant flag act on the element at
 * the position, while append and insert move the inputs at count + 1 into the ladder. The delete
 * operations save the whole element array first, which UndoDelete restores once, and a one-element
 * buffer carries copy, cut and paste.
 */
#include "gammaplot/core/ladderediting.h"

#include <algorithm>

#include "circuit/entryranges.h"
#include "engine/numeric.h"
#include "gammaplot/core/elementinput.h"

namespace gammaplot {

using namespace circuit;

namespace {

// The element kind a menu choice stands for, with its connection and, for lines, whether the stub
// is open.
struct ChoiceKind {
  ElementKind kind;
  bool series;
  bool open;
};

ChoiceKind KindOfChoice(KindChoice choice, bool series) {
  // Resistor, inductor and capacitor keep the connection passed in, lines take theirs from the
  // choice, and every other kind gets series = false.
  switch (choice) {
    case KindChoice::Resistor: return {ElementKind::Resistor, series, false};
    case KindChoice::Inductor: return {ElementKind::Inductor, series, false};
    case KindChoice::Capacitor: return {ElementKind::Capacitor, series, false};
    case KindChoice::TransmissionLine: return {ElementKind::Line, true, false};
    case KindChoice::ShortedLine: return {ElementKind::Line, false, false};
    case KindChoice::OpenLine: return {ElementKind::Line, false, true};
    case KindChoice::IdealXformer: return {ElementKind::IdealXformer, false, false};
    case KindChoice::RealXformer: return {ElementKind::RealXformer, false, false};
    case KindChoice::SParameter: return {ElementKind::SBlock, false, false};
    case KindChoice::Transistor: return {ElementKind::Transistor, false, false};
  }
  return {ElementKind::Capacitor, series, false};
}

// The last allowed position; for example, count 3 gives 4, while count 10 gives 10, leaving no
// free input slot.
int SlotLimit(const Ladder& ladder) { return std::min(ladder.count + 1, kMaxElements); }

void TakeBackup(LadderEditor& editor) {
  // The copy includes the slots beyond count, and it allows one undo.
  editor.backupElements = editor.ladder.elements;
  editor.backupCount = editor.ladder.count;
  editor.undoEnabled = true;
}

// Removes element k (1..N); later elements move down.
void RemoveAt(Ladder& ladder, int k) {
  // k must lie in 1..count. The old last element stays in its slot, which becomes the new input
  // slot once count drops.
  for (int i = k; i < ladder.count; ++i) ladder.At(i) = ladder.At(i + 1);
  --ladder.count;
}

// Makes room at k (1..N + 1, N < 10) and puts the element there.
void InsertAt(Ladder& ladder, int k, const LadderElement& element) {
  // Copying from the top down moves each element before it is overwritten; slot count + 1 must
  // exist, so count must be below kMaxElements.
  for (int i = ladder.count; i >= k; --i) ladder.At(i + 1) = ladder.At(i);
  ladder.At(k) = element;
  ++ladder.count;
}

// After adding an element the position moves to the new end; the slot there
// starts as a copy of the element just added, ready to be added again.
void MoveToNewEnd(Ladder& ladder, const LadderElement& added) {
  // With a full ladder the position stays at kMaxElements and the last element is not overwritten.
  ladder.current = SlotLimit(ladder);
  if (ladder.current == ladder.count + 1) ladder.At(ladder.current) = added;
}

}  // namespace

void KeepPosition(Ladder& ladder) {
  // For example, count 3 with current 7 becomes current 4, the input slot.
  ladder.count = std::clamp(ladder.count, 0, kMaxElements);
  ladder.current = std::clamp(ladder.current, 1, SlotLimit(ladder));
}

LadderElement& CurrentInputs(LadderEditor& editor) {
  KeepPosition(editor.ladder);
  return editor.ladder.At(editor.ladder.current);
}

const LadderElement& CurrentInputs(const LadderEditor& editor) {
  const Ladder& l = editor.ladder;
  // The const overload clamps only a local copy of the position, since it cannot write the ladder.
  return l.At(std::clamp(l.current, 1, std::min(std::clamp(l.count, 0, kMaxElements) + 1, kMaxElements)));
}

KindChoice ChoiceOf(const LadderElement& element) {
  switch (element.kind) {
    case ElementKind::Resistor: return KindChoice::Resistor;
    case ElementKind::Inductor: return KindChoice::Inductor;
    case ElementKind::Capacitor: return KindChoice::Capacitor;
    case ElementKind::Line:
      // A series line is a transmission line whatever its open flag; a shunt line is an open or
      // shorted stub.
      if (element.series) return KindChoice::TransmissionLine;
      return element.line.open ? KindChoice::OpenLine : KindChoice::ShortedLine;
    case ElementKind::IdealXformer: return KindChoice::IdealXformer;
    case ElementKind::RealXformer: return KindChoice::RealXformer;
    case ElementKind::SBlock: return KindChoice::SParameter;
    case ElementKind::Transistor: return KindChoice::Transistor;
  }
  return KindChoice::Capacitor;
}

bool ChoiceEnabled(KindChoice choice, bool series) {
  // Resistor, inductor and capacitor fit both connections, a transmission line fits only series,
  // and every other choice fits only shunt.
  switch (choice) {
    case KindChoice::Resistor:
    case KindChoice::Inductor:
    case KindChoice::Capacitor: return true;
    case KindChoice::TransmissionLine: return series;
    default: return !series;
  }
}

KindChoice ChoiceForConnection(KindChoice choice, bool series) {
  if (ChoiceEnabled(choice, series)) return choice;
  // A choice that does not fit the connection becomes a transmission line for series or a shorted
  // stub for shunt.
  return series ? KindChoice::TransmissionLine : KindChoice::ShortedLine;
}

void ChooseKind(LadderEditor& editor, KindChoice choice) {
  LadderElement& inputs = CurrentInputs(editor);
  const bool seriesConnection = inputs.series;
  const ChoiceKind k = KindOfChoice(choice, seriesConnection);
  // In the input slot the element is rebuilt with defaults for the new kind; an element already in
  // the ladder keeps its values, and only kind, connection and, for lines, the open flag change.
  if (editor.ladder.current == editor.ladder.count + 1) {
    inputs = NewElementDefaults(k.kind, k.series, editor.settings, k.open);
    return;
  }
  inputs.kind = k.kind;
  inputs.series = k.series;
  if (k.kind == ElementKind::Line) inputs.line.open = k.open;
  // A block is always constant, and SetConstant refuses to clear that flag.
  if (k.kind == ElementKind::SBlock) inputs.constant = true;
}

void ChooseConnection(LadderEditor& editor, bool series) {
  LadderElement& inputs = CurrentInputs(editor);
  // The fitting choice is found before the series flag changes, and ChooseKind then reads the new
  // flag back from the element.
  const KindChoice choice = ChoiceForConnection(ChoiceOf(inputs), series);
  inputs.series = series;
  ChooseKind(editor, choice);
}

void TypeValue(LadderEditor& editor, int field, double value) {
  SetFieldValue(CurrentInputs(editor), field, value);
}

void StepValue(LadderEditor& editor, int field, bool up, double sweepFactor) {
  StepFieldValue(CurrentInputs(editor), field, up, sweepFactor);
}

std::string SetConstant(LadderEditor& editor, bool constant) {
  LadderElement& inputs = CurrentInputs(editor);
  if (inputs.kind == ElementKind::SBlock && !constant) {
    inputs.constant = true;
    return kMsgBlockConstant;
  }
  inputs.constant = constant;
  return {};
}

std::string PositionUp(LadderEditor& editor) {
  Ladder& l = editor.ladder;
  KeepPosition(l);
  // The input slot has nothing above it, so a message is returned instead of moving.
  if (l.current == l.count + 1) return kMsgInsertWithButton;
  // With ten elements the position still walks up to the last one; only a
  // step beyond it is refused.
  if (l.current >= kMaxElements) return kMsgOnlyTen;
  l.current = std::min(l.current + 1, kMaxElements);
  return {};
}

void PositionDown(LadderEditor& editor) {
  Ladder& l = editor.ladder;
  KeepPosition(l);
  // An empty ladder leaves the position at 1.
  if (l.count == 0) return;
  l.current = std::max(1, l.current - 1);
}

void JumpToEnd(LadderEditor& editor) {
  KeepPosition(editor.ladder);
  editor.ladder.current = SlotLimit(editor.ladder);
}

void ClickStrip(LadderEditor& editor, int x) {
  Ladder& l = editor.ladder;
  KeepPosition(l);
  // Cell 0 selects element 1, and any cell beyond count jumps to the input slot.
  const int cell = x / kStripCell;
  if (cell > l.count) {
    JumpToEnd(editor);
    return;
  }
  l.current = std::clamp(cell, 1, std::max(1, l.count));
}

void OfferNewElement(LadderEditor& editor) {
  Ladder& l = editor.ladder;
  KeepPosition(l);
  if (l.count >= kMaxElements) return;
  // The new inputs follow the last element's kind, connection and open flag but start from default
  // values; an empty ladder starts from a default element.
  const LadderElement model = l.count > 0 ? l.At(l.count) : LadderElement{};
  l.At(l.count + 1) = NewElementDefaults(model.kind, model.series, editor.settings,
                                         model.kind == ElementKind::Line && model.line.open);
}

std::string AppendBlock(LadderEditor& editor) {
  Ladder& l = editor.ladder;
  KeepPosition(l);
  if (l.count >= kMaxElements) return kMsgNoMoreThanTen;
  // Appending works only from the input slot, whose contents become the new last element.
  if (l.current != l.count + 1) return kMsgGoToLast;
  const LadderElement added = l.At(l.current);
  ++l.count;
  MoveToNewEnd(l, added);
  return {};
}

std::string InsertBlockCheck(const LadderEditor& editor) {
  const Ladder& l = editor.ladder;
  if (l.count >= kMaxElements) return kMsgNoMoreThanTen;
  if (l.current != l.count + 1) return kMsgGoToLast;
  return {};
}

std::string InsertBlock(LadderEditor& editor, int position) {
  Ladder& l = editor.ladder;
  KeepPosition(l);
  if (std::string refused = InsertBlockCheck(editor); !refused.empty()) return refused;
  // With an empty ladder, inserting is the same as appending.
  if (l.count == 0) return AppendBlock(editor);
  const LadderElement added = l.At(l.current);
  // The position is clamped to 1..count, so an insert always lands before an existing element.
  InsertAt(l, std::clamp(position, 1, l.count), added);
  // InsertAt's shift overwrote the input slot with the old last element; MoveToNewEnd puts the
  // added element back there when a slot remains.
  MoveToNewEnd(l, added);
  return {};
}

void CopyToBuffer(LadderEditor& editor) { editor.buffer = CurrentInputs(editor); }

void CutToBuffer(LadderEditor& editor) {
  CopyToBuffer(editor);
  // DeleteActual takes a backup, so after a cut both the buffer and UndoDelete can bring the
  // element back.
  DeleteActual(editor);
}

bool ReplaceFromBuffer(LadderEditor& editor) {
  if (!editor.buffer) return false;
  CurrentInputs(editor) = *editor.buffer;
  return true;
}

std::string InsertFromBuffer(LadderEditor& editor) {
  Ladder& l = editor.ladder;
  KeepPosition(l);
  if (l.count >= kMaxElements) return kMsgOnlyTen;
  if (!editor.buffer) return {};
  // At the input slot, pasting only replaces the inputs and adds nothing to the ladder.
  if (l.current == l.count + 1) {
    ReplaceFromBuffer(editor);
    return {};
  }
  // The inputs at N + 1 move up with the ladder's end.
  const LadderElement inputs = l.At(l.count + 1);
  InsertAt(l, l.current, *editor.buffer);
  // When the insert fills the ladder there is no input slot left, and the saved inputs are
  // dropped.
  if (l.count < kMaxElements) l.At(l.count + 1) = inputs;
  return {};
}

std::string BufferKindName(ElementKind kind) {
  switch (kind) {
    case ElementKind::Resistor: return "resistance";
    case ElementKind::Inductor: return "inductance";
    case ElementKind::Capacitor: return "capacitance";
    case ElementKind::Line: return "transmission line";
    case ElementKind::IdealXformer:
    case ElementKind::RealXformer: return "transformer";
    case ElementKind::SBlock: return "S-parameter block";
    case ElementKind::Transistor: return "transistor";
  }
  return {};
}

void DeleteActual(LadderEditor& editor) {
  Ladder& l = editor.ladder;
  KeepPosition(l);
  if (l.count == 0) return;
  TakeBackup(editor);
  // At the input slot, current exceeds count, so min removes the last element.
  RemoveAt(l, std::min(l.current, l.count));
  KeepPosition(l);
}

void DeleteLast(LadderEditor& editor) {
  Ladder& l = editor.ladder;
  KeepPosition(l);
  if (l.count == 0) return;
  TakeBackup(editor);
  // Only count drops, so the last element stays in its slot and becomes the input slot.
  --l.count;
  KeepPosition(l);
}

void DeleteAll(LadderEditor& editor) {
  Ladder& l = editor.ladder;
  KeepPosition(l);
  if (l.count == 0) return;
  TakeBackup(editor);
  // The elements stay stored; count 0 makes the first slot the input slot.
  l.count = 0;
  l.current = 1;
}

void UndoDelete(LadderEditor& editor) {
  if (!editor.undoEnabled) return;
  // Elements and count come back, but not the position, which KeepPosition clamps; the flag allows
  // only one undo per backup.
  editor.ladder.elements = editor.backupElements;
  editor.ladder.count = editor.backupCount;
  editor.undoEnabled = false;
  KeepPosition(editor.ladder);
}

void Interchange(LadderEditor& editor) {
  KeepPosition(editor.ladder);
  InterchangeLadder(editor.ladder, editor.settings);
}

std::string InterchangeLabel(bool interchanged) {
  return interchanged ? "Input and output have been interchanged" : "Input and output have not been interchanged";
}

Complex StepGeneratorGamma(Complex gamma, bool magnitude, bool up, double sweepFactor) {
  double mag = engine::CMag(gamma);
  double angle = engine::CToPolar(engine::CToCartesian(gamma)).b;
  if (magnitude) {
    mag = up ? mag * sweepFactor : mag / sweepFactor;
    // For example, a zero magnitude stepped up becomes 0.001, while stepped down it stays 0.
    if (mag < 1e-6) mag = up ? 1e-3 : mag;  // a zero magnitude would never grow
    // The cap at 0.9999 keeps |Γ| below 1.
    mag = std::clamp(mag, 0.0, 0.9999);
  } else {
    // The angle moves by 180·(factor − 1) degrees, so a factor of 1.1 moves it 18°; it is then
    // wrapped back into (−180, 180].
    angle += (up ? 1 : -1) * 180 * (sweepFactor - 1);
    if (angle > 180) angle -= 360;
    if (angle <= -180) angle += 360;
  }
  return engine::CMakePolar(mag, angle);
}

}  // namespace gammaplot
