#include "gammaplot/core/ladderediting.h"

#include <gtest/gtest.h>

#include "circuit/ladder_support.h"
#include "gammaplot/core/ladderstrip.h"

namespace gammaplot {

using namespace circuit;
namespace {

using test::Element;

// Resistors of 1, 2, 3 ... ohm, so the order of the elements reads off Rx.
LadderEditor WithResistors(int count) {
  LadderEditor e;
  for (int k = 1; k <= count; ++k) e.ladder.At(k) = Element(ElementKind::Resistor, true, k);
  e.ladder.count = count;
  e.ladder.current = std::min(count + 1, kMaxElements);
  return e;
}

std::vector<double> Order(const LadderEditor& e) {
  std::vector<double> r;
  for (int k = 1; k <= e.ladder.count; ++k) r.push_back(e.ladder.At(k).Rx);
  return r;
}

TEST(LadderEditing, AppendAddsTheInputsAndStopsAtTen) {
  LadderEditor e;
  ChooseKind(e, KindChoice::Capacitor);
  TypeValue(e, 1, 4.7e-12);
  EXPECT_EQ(AppendBlock(e), "");
  EXPECT_EQ(e.ladder.count, 1);
  EXPECT_DOUBLE_EQ(e.ladder.At(1).Cx, 4.7e-12);
  EXPECT_EQ(e.ladder.current, 2);
  for (int k = 2; k <= kMaxElements; ++k) ASSERT_EQ(AppendBlock(e), "") << k;
  EXPECT_EQ(e.ladder.count, kMaxElements);
  EXPECT_EQ(e.ladder.current, kMaxElements);  // never 11
  EXPECT_EQ(AppendBlock(e), kMsgNoMoreThanTen);
  EXPECT_EQ(e.ladder.count, kMaxElements);
}

TEST(LadderEditing, AppendOnlyAtTheEnd) {
  LadderEditor e = WithResistors(3);
  e.ladder.current = 2;
  EXPECT_EQ(AppendBlock(e), kMsgGoToLast);
  EXPECT_EQ(e.ladder.count, 3);
}

TEST(LadderEditing, InsertMovesLaterElementsUp) {
  LadderEditor e = WithResistors(3);
  e.ladder.At(4) = Element(ElementKind::Resistor, true, 9);  // the inputs at N + 1
  EXPECT_EQ(InsertBlock(e, 2), "");
  EXPECT_EQ(Order(e), (std::vector<double>{1, 9, 2, 3}));
  EXPECT_EQ(e.ladder.current, 5);
}

TEST(LadderEditing, InsertIntoAnEmptyLadderAppends) {
  LadderEditor e;
  ChooseKind(e, KindChoice::Inductor);
  TypeValue(e, 1, 1e-6);
  EXPECT_EQ(InsertBlockCheck(e), "");
  EXPECT_EQ(InsertBlock(e, 1), "");
  EXPECT_EQ(e.ladder.count, 1);
  EXPECT_EQ(e.ladder.At(1).kind, ElementKind::Inductor);
  EXPECT_EQ(e.ladder.current, 2);
}

TEST(LadderEditing, InsertRefusals) {
  LadderEditor full = WithResistors(10);
  EXPECT_EQ(InsertBlock(full, 3), kMsgNoMoreThanTen);
  LadderEditor inside = WithResistors(3);
  inside.ladder.current = 1;
  EXPECT_EQ(InsertBlock(inside, 1), kMsgGoToLast);
  EXPECT_EQ(inside.ladder.count, 3);
  // A position outside 1..N from a careless caller lands inside it.
  LadderEditor e = WithResistors(2);
  e.ladder.At(3) = Element(ElementKind::Resistor, true, 7);
  InsertBlock(e, 99);
  EXPECT_EQ(Order(e), (std::vector<double>{1, 7, 2}));
}

TEST(LadderEditing, DeleteActualLastAllAndUndo) {
  struct Case {
    const char* name;
    void (*command)(LadderEditor&);
    int current;
    std::vector<double> after;
    int currentAfter;
  } cases[] = {
      {"actual", DeleteActual, 2, {1, 3, 4}, 2},
      {"actual at N+1 removes N", DeleteActual, 5, {1, 2, 3}, 4},
      {"last at N+1", DeleteLast, 5, {1, 2, 3}, 4},  // min(5, N + 1)
      {"last", DeleteLast, 2, {1, 2, 3}, 2},
      {"all", DeleteAll, 3, {}, 1},
  };
  for (const Case& c : cases) {
    LadderEditor e = WithResistors(4);
    e.ladder.current = c.current;
    c.command(e);
    EXPECT_EQ(Order(e), c.after) << c.name;
    EXPECT_EQ(e.ladder.current, c.currentAfter) << c.name;
    EXPECT_TRUE(e.undoEnabled) << c.name;
    UndoDelete(e);
    EXPECT_EQ(Order(e), (std::vector<double>{1, 2, 3, 4})) << c.name;
    EXPECT_FALSE(e.undoEnabled) << c.name;
  }
}

TEST(LadderEditing, DeletingAnEmptyLadderKeepsCountAtZero) {
  LadderEditor e;
  DeleteActual(e);
  DeleteLast(e);
  DeleteAll(e);
  EXPECT_EQ(e.ladder.count, 0);
  EXPECT_EQ(e.ladder.current, 1);
  EXPECT_FALSE(e.undoEnabled);
}

TEST(LadderEditing, UndoAfterDeletingAtPositionTenKeepsPositionValid) {
  LadderEditor e = WithResistors(10);
  e.ladder.current = 10;
  DeleteAll(e);
  UndoDelete(e);
  EXPECT_EQ(e.ladder.count, 10);
  EXPECT_EQ(e.ladder.current, 1);
  // A position left out of range by anything is brought back.
  e.ladder.current = 11;
  KeepPosition(e.ladder);
  EXPECT_EQ(e.ladder.current, 10);
}

TEST(LadderEditing, BufferCopyCutReplaceInsert) {
  LadderEditor e = WithResistors(3);
  e.ladder.current = 1;
  CopyToBuffer(e);
  e.ladder.current = 3;
  EXPECT_TRUE(ReplaceFromBuffer(e));
  EXPECT_EQ(Order(e), (std::vector<double>{1, 2, 1}));
  e.ladder.current = 2;
  EXPECT_EQ(InsertFromBuffer(e), "");
  EXPECT_EQ(Order(e), (std::vector<double>{1, 1, 2, 1}));
  // Cut at N + 1 takes the unsaved inputs there, then removes element N.
  e.ladder.current = 5;
  e.ladder.At(5) = Element(ElementKind::Resistor, true, 8);
  CutToBuffer(e);
  ASSERT_TRUE(e.buffer.has_value());
  EXPECT_DOUBLE_EQ(e.buffer->Rx, 8);
  EXPECT_EQ(Order(e), (std::vector<double>{1, 1, 2}));
  EXPECT_EQ(e.ladder.current, 4);
  // At N + 1 insert-from-buffer only overwrites the inputs.
  EXPECT_EQ(InsertFromBuffer(e), "");
  EXPECT_EQ(e.ladder.count, 3);
  EXPECT_DOUBLE_EQ(e.ladder.At(4).Rx, 8);
  LadderEditor full = WithResistors(10);
  full.buffer = full.ladder.At(1);
  EXPECT_EQ(InsertFromBuffer(full), kMsgOnlyTen);
  EXPECT_FALSE(LadderEditor{}.buffer.has_value());
  LadderEditor empty;
  EXPECT_FALSE(ReplaceFromBuffer(empty));
}

// The inputs at N + 1 are the user's own or the new-element defaults, never
// a slot nobody filled: inserting the buffer before them carries them along,
// and a circuit just read offers the defaults (Capacitor: up(1/(300·f)) =
// 4 pF at 1 GHz, 100 pH, 0.1 Ω; a series inductor: up(3/f) = 3 nH).
TEST(LadderEditing, NewElementInputsAreTheUsersOrTheDefaults) {
  LadderEditor e = WithResistors(2);
  e.ladder.At(3) = Element(ElementKind::Resistor, true, 47);  // typed, not yet appended
  e.ladder.current = 1;
  CopyToBuffer(e);
  EXPECT_EQ(InsertFromBuffer(e), "");
  JumpToEnd(e);
  EXPECT_EQ(e.ladder.current, 4);
  EXPECT_DOUBLE_EQ(CurrentInputs(e).Rx, 47);

  LadderEditor read;
  read.settings.f = 1e9;
  OfferNewElement(read);  // an empty ladder: a series capacitor
  EXPECT_EQ(read.ladder.At(1).kind, ElementKind::Capacitor);
  EXPECT_TRUE(read.ladder.At(1).series);
  EXPECT_DOUBLE_EQ(read.ladder.At(1).Cx, 4e-12);
  EXPECT_DOUBLE_EQ(read.ladder.At(1).Lx, 1e-10);
  EXPECT_DOUBLE_EQ(read.ladder.At(1).Rx, 0.1);
  read.ladder.At(1) = Element(ElementKind::Inductor, true, 1);
  read.ladder.count = 1;
  OfferNewElement(read);
  EXPECT_EQ(read.ladder.At(2).kind, ElementKind::Inductor);
  EXPECT_DOUBLE_EQ(read.ladder.At(2).Lx, 3e-9);
}

TEST(LadderEditing, InterchangeReversesAndLeavesTheMiddle) {
  LadderEditor e = WithResistors(5);
  e.settings.RG = 100;
  e.settings.Zo = 50;
  Interchange(e);
  EXPECT_EQ(Order(e), (std::vector<double>{5, 4, 3, 2, 1}));
  EXPECT_TRUE(e.ladder.interchanged);
  EXPECT_DOUBLE_EQ(e.settings.RG, 50);
  EXPECT_DOUBLE_EQ(e.settings.Zo, 100);
  LadderEditor empty;
  Interchange(empty);
  EXPECT_FALSE(empty.ladder.interchanged);
}

TEST(LadderEditing, Navigation) {
  LadderEditor e = WithResistors(3);
  EXPECT_EQ(PositionUp(e), kMsgInsertWithButton);  // at N + 1
  PositionDown(e);
  PositionDown(e);
  PositionDown(e);
  PositionDown(e);
  EXPECT_EQ(e.ladder.current, 1);
  EXPECT_EQ(PositionUp(e), "");
  EXPECT_EQ(e.ladder.current, 2);
  JumpToEnd(e);
  EXPECT_EQ(e.ladder.current, 4);
  // Strip cells: the generator goes to 1, an element to itself, the load or
  // a blank cell to the end.
  struct Click {
    int x, current;
  } clicks[] = {{5, 1}, {2 * 32 + 3, 2}, {3 * 32, 3}, {4 * 32 + 1, 4}, {13 * 32, 4}};
  for (const Click& c : clicks) {
    e.ladder.current = 1;
    ClickStrip(e, c.x);
    EXPECT_EQ(e.ladder.current, c.current) << c.x;
  }
  LadderEditor empty;
  PositionDown(empty);
  EXPECT_EQ(empty.ladder.current, 1);
  // Ten elements: up walks to the last one and refuses a step beyond it.
  LadderEditor full = WithResistors(10);
  full.ladder.current = 9;
  EXPECT_EQ(PositionUp(full), "");
  EXPECT_EQ(full.ladder.current, 10);
  EXPECT_EQ(PositionUp(full), kMsgOnlyTen);
  EXPECT_EQ(full.ladder.current, 10);
}

TEST(LadderEditing, KindAndConnectionChoices) {
  LadderEditor e;
  ChooseConnection(e, false);
  ChooseKind(e, KindChoice::OpenLine);
  EXPECT_EQ(CurrentInputs(e).kind, ElementKind::Line);
  EXPECT_FALSE(CurrentInputs(e).series);
  EXPECT_TRUE(CurrentInputs(e).line.open);
  ChooseConnection(e, true);  // a stub becomes a series line
  EXPECT_EQ(ChoiceOf(CurrentInputs(e)), KindChoice::TransmissionLine);
  ChooseConnection(e, false);
  EXPECT_EQ(ChoiceOf(CurrentInputs(e)), KindChoice::ShortedLine);
  EXPECT_FALSE(ChoiceEnabled(KindChoice::Transistor, true));
  EXPECT_FALSE(ChoiceEnabled(KindChoice::TransmissionLine, false));
  // On an existing element the kind changes and its values stay.
  LadderEditor r = WithResistors(1);
  r.ladder.current = 1;
  ChooseKind(r, KindChoice::Inductor);
  EXPECT_EQ(r.ladder.At(1).kind, ElementKind::Inductor);
  EXPECT_DOUBLE_EQ(r.ladder.At(1).Rx, 1);
  // A block stays constant.
  ChooseConnection(r, false);
  ChooseKind(r, KindChoice::SParameter);
  EXPECT_EQ(SetConstant(r, false), kMsgBlockConstant);
  EXPECT_TRUE(r.ladder.At(1).constant);
}

TEST(LadderEditing, SteppedValuesStayInsideTheirRanges) {
  // Transition frequency, line impedance and Q stepped down many times must
  // never reach zero (the evaluation divides by them).
  LadderEditor t;
  ChooseConnection(t, false);
  ChooseKind(t, KindChoice::Transistor);
  LadderEditor line;
  ChooseKind(line, KindChoice::TransmissionLine);
  for (int i = 0; i < 2000; ++i) {
    StepValue(t, 2, false, 1.5);
    StepValue(line, 2, false, 1.5);
    StepValue(line, 3, false, 1.5);
  }
  EXPECT_DOUBLE_EQ(CurrentInputs(t).transistor.fT, FieldRange(ElementKind::Transistor, 2)->lo);
  EXPECT_DOUBLE_EQ(CurrentInputs(line).line.Zo, FieldRange(ElementKind::Line, 2)->lo);
  EXPECT_DOUBLE_EQ(CurrentInputs(line).line.Q, FieldRange(ElementKind::Line, 3)->lo);
}

TEST(LadderStrip, HoverTextsAndLabels) {
  Ladder l = test::MakeLadder({Element(ElementKind::Capacitor, false, 15.9155e-12), Element(ElementKind::IdealXformer, false, 2)});
  const LadderSettings s = test::Settings(100e6, 50, 100);
  EXPECT_EQ(StripHoverText(l, s, 2, engine::CMake(100, 0), ""), "N1/N2=2.00:1");
  EXPECT_EQ(StripHoverText(l, s, 3, engine::CMake(100, 0), ""), "Load : Z=50.00Ohms");
  EXPECT_EQ(StripHoverText(l, s, 0, engine::CMake(100, 0), "g.s2p"), "Generator : |Z|=100.00Ohms, phi=0.0°, File:g.s2p");
  EXPECT_EQ(StripLabel(l.At(2)), "2.0:1");
  EXPECT_EQ(InsertPositionText(l, 1), "now directly after the generator");
  EXPECT_EQ(InsertPositionText(l, 3), "now after the ideal 2.0:1 transformer");
}

}  // namespace
}  // namespace gammaplot
