/*
 * Checks the combination calculator page by page: each test builds an RcomboState, feeds it typed
 * text, spin steps or a trigger, runs recalculate, then compares the state's numbers and the texts
 * from FormatResults with values worked out by hand. Shown joins recalculate and FormatResults the
 * way the window does. RewrittenInputs and TextOf read back which edits a recalculation rewrote,
 * and with what text. StoreTyped must come first, because it returns the trigger that recalculate
 * needs; derived values change only once that call runs.
 */
#include "rcombo/core/calculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/valuetext.h"

namespace rcombo {
namespace {

// Expected text of a rewritten numeric edit: a leading space before EngFormatAligned(7, 3, v).
// Comparisons therefore match the field text exactly, alignment included.
std::string Edit(double v) { return " " + engine::EngFormatAligned(7, 3, v); }

// One recalculation as the window shows it.
Texts Shown(RcomboState& s, Trigger trigger) { return FormatResults(s, recalculate(s, trigger)); }

// The input edits a recalculation rewrites, in order.
std::vector<Input> RewrittenInputs(const Texts& out) {
  std::vector<Input> inputs;
  // Keeps the edits' order, so comparing against a vector also checks the order in which the
  // recalculation rewrites fields.
  for (const auto& e : out.edits) inputs.push_back(e.input);
  return inputs;
}

// Returns the text of the first edit for the input. The marker keeps a field rewritten to blank
// ("") apart from a field that was not rewritten at all.
std::string TextOf(const Texts& out, Input input) {
  for (const auto& e : out.edits) {
    if (e.input == input) return e.text;
  }
  return "<not rewritten>";
}

// State for the Series-Parallel tests with only type, both elements and coupling set. k defaults
// to 0, so callers that omit it get uncoupled elements; every other field keeps its default.
RcomboState SeriesParallel(ElementType type, double x1, double x2, double k = 0) {
  RcomboState s;
  s.type = type;
  s.x1 = x1;
  s.x2 = x2;
  s.k = k;
  return s;
}

// --- Series-Parallel page ------------------------------------------------------

// Two elements in series and in parallel, by hand: resistors and inductors
// add in series, capacitors in parallel; coupled coils with M = k·√(L1·L2).
TEST(SeriesParallelPage, CombinesTwoElements) {
  // Worked inductor case 1 µH, 4 µH, k = 0.5: M = 0.5·√(4e-12) = 1 µH. Series is 1 + 4 + 2·1 = 7
  // µH. Parallel is (L1·L2 − M²)/(L1 + L2 − 2M) = (4 − 1)/(5 − 2) = 1 µH.
  struct Case { ElementType type; double x1, x2, k, xs, xp; };
  const Case cases[] = {
      {ElementType::Resistor, 1000, 1000, 0, 2000, 500},
      {ElementType::Resistor, 100, 300, 0, 400, 75},
      {ElementType::Inductor, 1e-6, 1e-6, 0.5, 3e-6, 0.75e-6},
      {ElementType::Inductor, 1e-6, 1e-6, 0, 2e-6, 0.5e-6},
      {ElementType::Inductor, 1e-6, 4e-6, 0.5, 7e-6, 1e-6},
      {ElementType::Capacitor, 1e-9, 1e-9, 0, 0.5e-9, 2e-9},
      {ElementType::Capacitor, 1e-9, 3e-9, 0, 0.75e-9, 4e-9},
  };
  for (const auto& c : cases) {
    // Every trigger that touches an element or k must yield the same combinations, so the result
    // does not depend on which input changed last.
    for (Trigger trigger : {Trigger::Full, Trigger::X1, Trigger::X2, Trigger::K}) {
      RcomboState s = SeriesParallel(c.type, c.x1, c.x2, c.k);
      const Texts out = Shown(s, trigger);
      // Relative error, because values range from nanofarads to kilohms and one absolute tolerance
      // would not fit both.
      EXPECT_NEAR(s.xs / c.xs, 1, 1e-12) << c.x1 << " " << c.x2 << " trigger " << static_cast<int>(trigger);
      EXPECT_NEAR(s.xp / c.xp, 1, 1e-12) << c.x1 << " " << c.x2 << " trigger " << static_cast<int>(trigger);
      // The rewritten edits must show exactly the formatted state values, so display and state
      // agree.
      EXPECT_EQ(TextOf(out, Input::Xs), Edit(s.xs));
      EXPECT_EQ(TextOf(out, Input::Xp), Edit(s.xp));
    }
  }
}

TEST(SeriesParallelPage, FullRecalculationRewritesAllFourEditsAndTypingOnlyTheDerived) {
  RcomboState s;
  // A full pass rewrites both elements and both combinations, in field order. Typing an element
  // rewrites only the combinations. Typing one combination rewrites both elements and the other
  // combination, never the field being typed.
  EXPECT_EQ(RewrittenInputs(Shown(s, Trigger::Full)),
            (std::vector<Input>{Input::X1, Input::X2, Input::Xs, Input::Xp}));
  EXPECT_EQ(RewrittenInputs(Shown(s, Trigger::X2)), (std::vector<Input>{Input::Xs, Input::Xp}));
  EXPECT_EQ(RewrittenInputs(Shown(s, Trigger::Xs)), (std::vector<Input>{Input::X1, Input::X2, Input::Xp}));
  EXPECT_EQ(RewrittenInputs(Shown(s, Trigger::Xp)), (std::vector<Input>{Input::X1, Input::X2, Input::Xs}));
}

// Typing the combination: the chosen element follows; expected values by
// hand, and the new pair must combine back to the typed value.
TEST(SeriesParallelPage, TypedCombinationMovesTheChosenElement) {
  struct Case { ElementType type; Input typed; double value; ModifyChoice choice; double x1, x2, otherCombination; };
  const Case cases[] = {
      {ElementType::Resistor, Input::Xs, 3000, ModifyChoice::Element2, 1000, 2000, 2000.0 / 3},
      {ElementType::Resistor, Input::Xp, 400, ModifyChoice::Element1, 2000.0 / 3, 1000, 5000.0 / 3},
      {ElementType::Capacitor, Input::Xs, 0.4e-9, ModifyChoice::Element1, 2e-9 / 3, 1e-9, 5e-9 / 3},
      {ElementType::Capacitor, Input::Xp, 3e-9, ModifyChoice::Element2, 1e-9, 2e-9, 2e-9 / 3},
      {ElementType::Inductor, Input::Xs, 3e-6, ModifyChoice::Element1, 2e-6, 1e-6, 2e-6 / 3},
  };
  for (const auto& c : cases) {
    // Both elements start equal at the type's default scale, 1000 Ω, 1 nF or 1 µH, which the
    // expected pairs assume.
    const double start = c.type == ElementType::Resistor ? 1000 : (c.type == ElementType::Capacitor ? 1e-9 : 1e-6);
    RcomboState s = SeriesParallel(c.type, start, start);
    s.modify = c.choice;
    // The value goes in as text through StoreTyped, which parses it and returns the trigger handed
    // on to recalculate.
    const Trigger trigger = StoreTyped(s, c.typed, engine::EngFormat(6, c.value));
    recalculate(s, trigger);
    EXPECT_NEAR(s.x1 / c.x1, 1, 1e-9);
    EXPECT_NEAR(s.x2 / c.x2, 1, 1e-9);
    EXPECT_NEAR((c.typed == Input::Xs ? s.xp : s.xs) / c.otherCombination, 1, 1e-9);

    // Round trip: a fresh state holding the derived pair, recalculated forward, must give back the
    // typed combination. This checks the inverse against the forward formulas.
    RcomboState forward = SeriesParallel(c.type, s.x1, s.x2);
    recalculate(forward, Trigger::X1);
    EXPECT_NEAR((c.typed == Input::Xs ? forward.xs : forward.xp) / c.value, 1, 1e-9);
  }
}

TEST(SeriesParallelPage, CoupledInductorsCannotFollowATypedCombination) {
  RcomboState s = SeriesParallel(ElementType::Inductor, 1e-6, 1e-6, 0.5);
  recalculate(s, Trigger::Full);
  for (Input typed : {Input::Xs, Input::Xp}) {
    // With k ≠ 0 one combination cannot decide the pair. The recalculation only reports the
    // message, rewrites no edit and leaves both elements, but the typed value is still stored.
    const Trigger trigger = StoreTyped(s, typed, "5u");
    const Texts out = Shown(s, trigger);
    EXPECT_EQ(out.message, "Only possible for k=0");
    EXPECT_TRUE(out.edits.empty());
    EXPECT_EQ(s.x1, 1e-6);
    EXPECT_EQ(s.x2, 1e-6);
    EXPECT_EQ(InputValue(s, typed), 5e-6);  // the typed value stays
  }
}

TEST(SeriesParallelPage, VanishingReciprocalSumGivesTheSentinel) {
  // 1/Xp − 1/X2 = 0: the element would have to be infinite.
  RcomboState s = SeriesParallel(ElementType::Resistor, 1000, 1000);
  s.modify = ModifyChoice::Element1;
  // Typing Xp = 1k with R2 = 1k makes 1/Xp − 1/R2 zero. R1 then becomes the finite sentinel 1e18
  // and Rs follows as 1e18 + 1000, not infinity.
  recalculate(s, StoreTyped(s, Input::Xp, "1k"));
  EXPECT_EQ(s.x1, 1e18);
  EXPECT_EQ(s.xs, 1e18 + 1000);
}

TEST(SeriesParallelPage, CoupledInductorWithoutPositiveValueLeavesTheCombinationBlank) {
  RcomboState s = SeriesParallel(ElementType::Inductor, 1e-6, 1e-6, 0.5);
  // A negative element in a coupled pair leaves no valid combination, so both combinations are
  // rewritten to blank rather than left untouched.
  const Texts out = Shown(s, StoreTyped(s, Input::X1, "-1u"));
  EXPECT_EQ(s.x1, -1e-6);
  EXPECT_EQ(TextOf(out, Input::Xs), "");
  EXPECT_EQ(TextOf(out, Input::Xp), "");
  // The element's own standard values still show, with its sign; -1 µH is
  // itself a standard value, so it is the upper one, above -820 nH.
  EXPECT_EQ(out.standard->x1Upper, " " + engine::EngFormatAligned(6, 2, -1e-6));
  EXPECT_EQ(out.standard->x1Lower, " " + engine::EngFormatAligned(6, 2, -820e-9));
  // Uncoupled, the same pair has a sum of zero and a sentinel in parallel.
  const Texts uncoupled = Shown(s, StoreTyped(s, Input::K, "0"));
  // With k = 0, −1 µH + 1 µH sums to 0 in series, and the parallel value, a product over that zero
  // sum, shows the 1e18 sentinel.
  EXPECT_EQ(TextOf(uncoupled, Input::Xs), Edit(0));
  EXPECT_EQ(TextOf(uncoupled, Input::Xp), Edit(1e18));
}

// No input that the ranges admit, and no derived element, may put NaN or
// infinity into a field.
TEST(SeriesParallelPage, NoFieldEverShowsNaNOrInfinity) {
  // Flags any text that contains a NaN or infinity spelling, or the given UTF-8 byte sequence.
  const auto bad = [](const std::string& text) {
    return text.find("NaN") != std::string::npos || text.find("nan") != std::string::npos ||
           text.find("inf") != std::string::npos || text.find("\xE2\x88\x9E") != std::string::npos;
  };
  for (ElementType type : {ElementType::Resistor, ElementType::Inductor, ElementType::Capacitor}) {
    const InputRange r = RangeOf(type, Input::X1);
    // Both range ends, their negatives, ±1 and zero, so the pairs cover the limits, sign changes
    // and sums of zero.
    const double values[] = {r.lo, r.hi, -r.lo, -r.hi, 1, -1, 0};
    // Coupling at zero, at a middle value and just inside both limits.
    for (double k : {0.0, 0.5, -0.99999, 0.99999}) {
      for (double x1 : values) {
        for (double x2 : values) {
          for (Input typed : {Input::X1, Input::Xs, Input::Xp}) {
            for (ModifyChoice choice : {ModifyChoice::Element1, ModifyChoice::Element2}) {
              RcomboState s = SeriesParallel(type, x1, x2, k);
              s.modify = choice;
              recalculate(s, Trigger::Full);
              // The typed text is always Edit(x2), so a typed combination often equals an element.
              // That produces the vanishing-reciprocal and zero-element cases.
              const Texts out = Shown(s, StoreTyped(s, typed, Edit(x2)));
              for (const auto& e : out.edits) EXPECT_FALSE(bad(e.text)) << e.text;
              for (const std::string& t : {out.standard->x1Lower, out.standard->x1Upper, out.standard->x2Lower,
                                           out.standard->x2Upper}) {
                EXPECT_FALSE(bad(t)) << t;
              }
              EXPECT_TRUE(std::isfinite(s.x1) && std::isfinite(s.x2));
              // Derived forward, a combination is blank only where it does not
              // exist (a typed one stays as typed when it cannot be used).
              if (typed == Input::X1) {
                // Forward combinations exist except for coupled inductors with a non-positive
                // element. Finiteness must match this exactly: sentinels stay finite, and blank
                // combinations are non-finite in the state.
                const bool exists = !(type == ElementType::Inductor && k != 0 && (s.x1 <= 0 || s.x2 <= 0));
                EXPECT_EQ(std::isfinite(s.xs), exists) << s.x1 << " " << s.x2 << " " << k;
                EXPECT_EQ(std::isfinite(s.xp), exists) << s.x1 << " " << s.x2 << " " << k;
              }
            }
          }
        }
      }
    }
  }
}

TEST(SeriesParallelPage, StandardValuesFollowEachElementsSeries) {
  RcomboState s = SeriesParallel(ElementType::Resistor, 500, 5000);
  // Each element has its own E series: 500 lies between E24's 470 and 510, and 5000 between E48's
  // 4.87k and 5.11k.
  SetSeries(s, 1, engine::ESeries::E24);
  SetSeries(s, 2, engine::ESeries::E48);
  const Texts out = Shown(s, Trigger::X1);
  ASSERT_TRUE(out.standard);
  EXPECT_EQ(out.standard->x1Lower, " 470.000");
  EXPECT_EQ(out.standard->x1Upper, " 510.000");
  EXPECT_EQ(out.standard->x2Lower, "   4.87k");
  EXPECT_EQ(out.standard->x2Upper, "   5.11k");
}

TEST(SeriesParallelPage, StandardValuesOfDecadeStartsAndOfNoValue) {
  RcomboState s = SeriesParallel(ElementType::Resistor, 100, 1000);
  // A value that is itself standard counts as the upper neighbour, so 100 gives 82 and 100 rather
  // than 100 and the next value up.
  Texts out = Shown(s, Trigger::Full);
  // On a decade start, as on every standard value, the value is the upper one.
  EXPECT_EQ(out.standard->x1Lower, "  82.000");
  EXPECT_EQ(out.standard->x1Upper, " 100.000");
  EXPECT_EQ(out.standard->x2Lower, " 820.000");
  EXPECT_EQ(out.standard->x2Upper, "   1.00k");

  // Typing Rs = R2 leaves R1 = 0, which has no standard neighbours.
  s = SeriesParallel(ElementType::Resistor, 1000, 1000);
  s.modify = ModifyChoice::Element1;
  // Results is kept so the empty results.standard->x1 is checked directly, not only the blank
  // texts.
  const Results results = recalculate(s, StoreTyped(s, Input::Xs, "1k"));
  out = FormatResults(s, results);
  EXPECT_EQ(s.x1, 0);
  EXPECT_FALSE(results.standard->x1);
  EXPECT_EQ(out.standard->x1Lower, "");
  EXPECT_EQ(out.standard->x1Upper, "");
}

TEST(SeriesParallelPage, DoubleClickedStandardValueBecomesTheElement) {
  RcomboState s = SeriesParallel(ElementType::Resistor, 500, 150);
  // 500 Ω takes its lower neighbour 470. 150 is itself standard, so by the rule above its upper
  // neighbour is 150 again.
  ASSERT_TRUE(TakeStandardValue(s, StandardField::X1Lower));
  ASSERT_TRUE(TakeStandardValue(s, StandardField::X2Upper));
  EXPECT_DOUBLE_EQ(s.x1, 470);
  EXPECT_DOUBLE_EQ(s.x2, 150);
  // With x1 = 0 there are no neighbours, so TakeStandardValue returns false and the element stays
  // 0.
  s.x1 = 0;
  EXPECT_FALSE(TakeStandardValue(s, StandardField::X1Upper));
  EXPECT_EQ(s.x1, 0);
}

TEST(SeriesParallelPage, AsksForTheFollowingElementOncePerEditingRun) {
  RcomboState s;
  // AskModifyChoice tells whether to ask which element follows. It asks at the first keystroke or
  // spin in a combination field. Typing or spinning in the same field continues the run, and an
  // edit in another field starts a new one.
  EXPECT_TRUE(AskModifyChoice(s, Input::Xs));
  StoreTyped(s, Input::Xs, "3");
  EXPECT_FALSE(AskModifyChoice(s, Input::Xs));  // the next keystroke
  EXPECT_TRUE(AskModifyChoice(s, Input::Xp));   // another field
  Spin(s, Input::Xp, SpinDirection::Up);
  EXPECT_FALSE(AskModifyChoice(s, Input::Xp));  // spun before: the same run
  StoreTyped(s, Input::X1, "1k");
  EXPECT_TRUE(AskModifyChoice(s, Input::Xp));
  EXPECT_FALSE(AskModifyChoice(s, Input::X1));  // only the combinations ask
  s.type = ElementType::Inductor;
  s.k = 0.5;
  EXPECT_FALSE(AskModifyChoice(s, Input::Xp));  // nothing can follow then
}

// --- Inputs ----------------------------------------------------------------------

TEST(Inputs, TypedValuesAreLimitedToTheirRange) {
  struct Case { ElementType type; Input input; const char* text; double stored; };
  // Expected stored values after clamping. Zero for X1 becomes 1e-6, and −2e16 keeps its sign and
  // becomes −1e15. K stays within ±0.99999. 0.1a for Xs rises to 1e-18, like 1a. Unparsable "xyz"
  // for L stores 1e-10.
  const Case cases[] = {
      {ElementType::Resistor, Input::X1, "0", 1e-6},       {ElementType::Resistor, Input::X1, "-2e16", -1e15},
      {ElementType::Resistor, Input::X1, "-4k7", -4000},   {ElementType::Inductor, Input::X2, "1e20", 1e12},
      {ElementType::Capacitor, Input::Xs, "1a", 1e-18},   {ElementType::Capacitor, Input::Xs, "0.1a", 1e-18},
      {ElementType::Resistor, Input::D1, "-5", 1e-6},      {ElementType::Resistor, Input::K, "1", 0.99999},
      {ElementType::Resistor, Input::K, "-3", -0.99999},   {ElementType::Resistor, Input::Ca, "1p", 1e-12},
      {ElementType::Resistor, Input::L, "xyz", 1e-10},     {ElementType::Resistor, Input::Zo, "10M", 1e6},
      {ElementType::Resistor, Input::Rtp, "0", 0.001},     {ElementType::Resistor, Input::Qtp, "0.01", 0.1},
      {ElementType::Resistor, Input::Ftp, "2T", 1e12},     {ElementType::Resistor, Input::Ltp, "1f", 1e-12},
  };
  for (const auto& c : cases) {
    RcomboState s;
    s.type = c.type;
    StoreTyped(s, c.input, c.text);
    EXPECT_DOUBLE_EQ(InputValue(s, c.input), c.stored) << c.text;
  }
}

TEST(Inputs, SpinStepsStayInsideTheRange) {
  struct Case { ElementType type; Input input; double start; SpinDirection direction; double expected; };
  // Spinning past a range end leaves the value at that end, including the negative end for Xs. The
  // returned text must equal Edit of the clamped value.
  const Case cases[] = {
      {ElementType::Resistor, Input::X1, 1e15, SpinDirection::Up, 1e15},
      {ElementType::Resistor, Input::X2, 1e-6, SpinDirection::Down, 1e-6},
      {ElementType::Capacitor, Input::Xp, 1e-18, SpinDirection::Down, 1e-18},
      {ElementType::Inductor, Input::Xs, -1e12, SpinDirection::Up, -1e12},
      {ElementType::Resistor, Input::Ftp, 1e12, SpinDirection::Up, 1e12},
  };
  for (const auto& c : cases) {
    RcomboState s;
    s.type = c.type;
    SetInput(s, c.input, c.start);
    const auto text = Spin(s, c.input, c.direction);
    ASSERT_TRUE(text);
    EXPECT_DOUBLE_EQ(InputValue(s, c.input), c.expected) << c.start;
    EXPECT_EQ(*text, Edit(c.expected));
  }
  RcomboState s;
  EXPECT_FALSE(Spin(s, Input::K, SpinDirection::Up));  // no spin button there
  // Away from the ends, spinning moves the value in the given direction: X1 rises above 1000 and
  // Ftp falls below 4000.
  Spin(s, Input::X1, SpinDirection::Up);
  EXPECT_GT(s.x1, 1000);
  Spin(s, Input::Ftp, SpinDirection::Down);
  EXPECT_LT(s.ftp, 4000);
}

TEST(Inputs, ElementTypeSwitchRescalesOneOhmToOneMicrohenryAndOneNanofarad) {
  struct Case { ElementType from, to; double before, after; };
  // The switch rescales every element field so that 1 Ω, 1 µH and 1 nF correspond, so 470 Ω
  // becomes 470 µH or 470 nF. 1e-18 F would scale to 1e-9 Ω, below the resistor range, and is
  // raised to 1e-6.
  const Case cases[] = {
      {ElementType::Resistor, ElementType::Inductor, 470, 470e-6},
      {ElementType::Resistor, ElementType::Capacitor, 470, 470e-9},
      {ElementType::Inductor, ElementType::Resistor, 2.2e-6, 2.2},
      {ElementType::Inductor, ElementType::Capacitor, 2.2e-6, 2.2e-9},
      {ElementType::Capacitor, ElementType::Resistor, 10e-9, 10},
      {ElementType::Capacitor, ElementType::Inductor, 10e-9, 10e-6},
      {ElementType::Capacitor, ElementType::Resistor, 1e-18, 1e-6},  // below the resistor range
  };
  for (const auto& c : cases) {
    RcomboState s;
    s.type = c.from;
    s.x1 = s.x2 = s.s1 = s.s2 = s.s3 = c.before;
    ASSERT_TRUE(SetElementType(s, c.to));
    EXPECT_EQ(s.type, c.to);
    for (double v : {s.x1, s.x2, s.s1, s.s2, s.s3}) EXPECT_NEAR(v / c.after, 1, 1e-12) << c.before;
  }
  // In the default state, selecting Resistor returns false and leaves x1 at 1000, so re-selecting
  // the current type changes nothing.
  RcomboState s;
  EXPECT_FALSE(SetElementType(s, ElementType::Resistor));
  EXPECT_EQ(s.x1, 1000);
}

TEST(Inputs, CaptionsFollowTheElementType) {
  // Captions, short names, unit and whether the coupling input shows are all looked up from the
  // element type alone.
  EXPECT_EQ(CaptionsFor(ElementType::Resistor).series, "Series Resistance Rs");
  EXPECT_EQ(CaptionsFor(ElementType::Capacitor).parallel, "Parallel Capacitance Cp");
  EXPECT_EQ(CaptionsFor(ElementType::Inductor).element3, "Inductor L3");
  EXPECT_EQ(CaptionsFor(ElementType::Capacitor).short2, "C2");
  EXPECT_EQ(CaptionsFor(ElementType::Resistor).unit, "\xCE\xA9");
  EXPECT_TRUE(CaptionsFor(ElementType::Inductor).showCoupling);
  EXPECT_FALSE(CaptionsFor(ElementType::Capacitor).showCoupling);
}

TEST(Inputs, PageArgument) {
  EXPECT_EQ(PageFromArgument("1"), Page::StarDelta);
  EXPECT_EQ(PageFromArgument("2"), Page::SeriesParallel);
  EXPECT_EQ(PageFromArgument("5"), Page::ParallelSeries);
  EXPECT_EQ(PageFromArgument("6"), Page::Filter);
  // A page number maps to its page. "0", "7", "12", empty text, a letter and a leading space give
  // no page.
  for (const char* other : {"0", "7", "12", "", "x", " 3"}) EXPECT_FALSE(PageFromArgument(other)) << other;
}

// --- The other pages -----------------------------------------------------------------

TEST(StarDeltaPage, ConvertsInTheDirectionTyped) {
  RcomboState s;
  s.page = Page::StarDelta;
  s.s1 = 1;
  s.s2 = 2;
  s.s3 = 3;
  // Star 1, 2, 3 Ω gives g = 1·2 + 2·3 + 3·1 = 11, so the delta elements are g/S1 = 11, g/S2 = 5.5
  // and g/S3 = 11/3.
  Texts out = Shown(s, Trigger::Full);
  EXPECT_EQ(RewrittenInputs(out),
            (std::vector<Input>{Input::S1, Input::S2, Input::S3, Input::D1, Input::D2, Input::D3}));
  EXPECT_EQ(TextOf(out, Input::D1), Edit(11));
  EXPECT_EQ(TextOf(out, Input::D2), Edit(5.5));
  EXPECT_EQ(TextOf(out, Input::D3), "   3.667" + std::string("0"));

  out = Shown(s, StoreTyped(s, Input::D3, "11"));  // delta 11, 5.5, 11: star 2.2, 4.4, 2.2
  // The delta sum is 27.5, so S1 = 5.5·11/27.5 = 2.2 and S2 = 11·11/27.5 = 4.4. Typing a delta
  // element rewrites only the star elements.
  EXPECT_EQ(RewrittenInputs(out), (std::vector<Input>{Input::S1, Input::S2, Input::S3}));
  EXPECT_NEAR(s.s1, 2.2, 1e-12);
  EXPECT_NEAR(s.s2, 4.4, 1e-12);
  EXPECT_NEAR(s.s3, 2.2, 1e-12);

  out = Shown(s, StoreTyped(s, Input::S2, "1"));
  // Typing a star element rewrites only the three delta elements.
  EXPECT_EQ(RewrittenInputs(out), (std::vector<Input>{Input::D1, Input::D2, Input::D3}));
}

TEST(StarDeltaPage, CapacitorsUseReciprocals) {
  RcomboState s;
  s.page = Page::StarDelta;
  SetElementType(s, ElementType::Capacitor);  // 1000 Ω become 1 µF
  recalculate(s, Trigger::Full);
  // Three equal 1 µF star capacitors give 1/3 µF per delta element, because 1/C takes the place of
  // resistance: star 1e6 each becomes delta 3e6.
  EXPECT_NEAR(s.d1, 1e-6 / 3, 1e-18);
}

TEST(NortonPage, ShowsTheTransformedElements) {
  RcomboState s;
  s.page = Page::Norton;
  StoreTyped(s, Input::Cb, "3n");
  // Changing Cb rewrites no edit and only fills the Norton result texts. A full pass rewrites Ca,
  // Cb and L.
  Texts out = Shown(s, Trigger::Cb);
  EXPECT_TRUE(out.edits.empty());
  ASSERT_TRUE(out.norton);
  EXPECT_EQ(out.norton->c1, Edit(0.25e-9));
  EXPECT_EQ(out.norton->c2, Edit(0.75e-9));
  EXPECT_EQ(out.norton->kL, Edit(16e-6));
  out = Shown(s, Trigger::Full);
  EXPECT_EQ(RewrittenInputs(out), (std::vector<Input>{Input::Ca, Input::Cb, Input::L}));
}

TEST(KurodaPage, DerivesThePairNotTyped) {
  RcomboState s;
  s.page = Page::Kuroda;
  Texts out = Shown(s, StoreTyped(s, Input::Z1, "50"));
  EXPECT_EQ(RewrittenInputs(out), (std::vector<Input>{Input::ZoPrime, Input::Z1Prime}));
  // Typing Z1 rewrites only the primed pair. The reverse direction below rebuilds Zo = Zo′ + Z1′
  // and Z1 = Zo′·Zo/Z1′, as its expectations show.
  EXPECT_NEAR(s.zoPrime, 100.0 / 3, 1e-12);
  EXPECT_NEAR(s.z1Prime, 200.0 / 3, 1e-12);
  out = Shown(s, StoreTyped(s, Input::ZoPrime, "50"));
  EXPECT_EQ(RewrittenInputs(out), (std::vector<Input>{Input::Zo, Input::Z1}));
  EXPECT_NEAR(s.zo, 50 + 200.0 / 3, 1e-12);
  EXPECT_NEAR(s.z1, 50 * (50 + 200.0 / 3) / (200.0 / 3), 1e-12);
  EXPECT_EQ(Shown(s, Trigger::Full).edits.size(), 4u);
}

TEST(ParallelSeriesPage, SumsTheGridAndMarksInfiniteResults) {
  RcomboState s;
  s.page = Page::ParallelSeries;
  StoreGridText(s, 1, "1k");
  // Rows 1k, 1k, 2k: series 4k, conductance 1 + 1 + 0.5 = 2.5 mS, so Rp = 400 Ω, and Gs = 1/Rs =
  // 0.25 mS.
  StoreGridText(s, 2, "2k");  // 1k, 1k, 2k: series 4k, parallel 400 Ω
  Texts out = Shown(s, Trigger::Full);
  ASSERT_TRUE(out.parallelSeries);
  EXPECT_EQ(out.parallelSeries->rs, Edit(4000));
  EXPECT_EQ(out.parallelSeries->gs, Edit(0.25e-3));
  EXPECT_EQ(out.parallelSeries->gp, Edit(2.5e-3));
  EXPECT_EQ(out.parallelSeries->rp, Edit(400));
  // Grid cells carry no leading space, unlike the edits.
  EXPECT_EQ(out.parallelSeries->grid[2], engine::EngFormatAligned(7, 3, 2000));

  // With every row zero, Rs = 0, so Gs and Rp show the infinity text instead of a number.
  for (int row = 0; row < kGridRows; ++row) StoreGridText(s, row, "0");
  out = Shown(s, Trigger::Full);
  EXPECT_EQ(out.parallelSeries->gs, " unendlich");
  EXPECT_EQ(out.parallelSeries->rp, " unendlich");
  EXPECT_EQ(out.parallelSeries->rs, Edit(0));

  ResetGrid(s);
  EXPECT_EQ(s.r[0], 1000);
  for (int row = 1; row < kGridRows; ++row) EXPECT_EQ(s.r[row], 0);
}

TEST(ParallelSeriesPage, HugeRowsCannotOverflowTheSum) {
  RcomboState s;
  s.page = Page::ParallelSeries;
  // Summing rows of 1e308 in a double would overflow. The series sum must stay finite, and its
  // text must read 8e15.
  for (int row = 0; row < kGridRows; ++row) StoreGridText(s, row, "1e308");
  const Results results = recalculate(s, Trigger::Full);
  const Texts out = FormatResults(s, results);
  EXPECT_TRUE(std::isfinite(results.sums->seriesR));
  EXPECT_EQ(out.parallelSeries->rs, Edit(8e15));
}

TEST(FilterPage, WritesTheFourElementLines) {
  RcomboState s;
  s.page = Page::Filter;
  StoreTyped(s, Input::Ctp, "2");
  StoreTyped(s, Input::Ltp, "0.25");
  StoreTyped(s, Input::Rtp, "50");
  // Choosing ftp = 1000/(2π) makes ω0 = 2π·ftp = 1000 rad/s.
  s.ftp = 1000 / (2 * std::numbers::pi);  // ω0 = 1000 rad/s
  StoreTyped(s, Input::Qtp, "10");
  // An Ftp trigger fills only the four element lines and rewrites no edit. A full pass rewrites
  // five edits.
  const Texts out = Shown(s, Trigger::Ftp);
  ASSERT_TRUE(out.filter);
  using engine::EngFormat;
  // Element values by hand as in the network test.
  EXPECT_EQ(out.filter->lines[0], "L=12.500mH, C=40.000uF");
  EXPECT_EQ(out.filter->lines[1], "L=25.000mH, C=80.000uF");
  EXPECT_EQ(out.filter->lines[2], "Ls=" + EngFormat(2, 0.125) + "H, Cs=8.00uF, Lp=2.50mH, Cp=" +
                                      EngFormat(2, 400e-6) + "F");
  EXPECT_EQ(out.filter->lines[3], "Ls=" + EngFormat(2, 0.25) + "H, Cs=4.00uF, Lp=1.25mH, Cp=" +
                                      EngFormat(2, 800e-6) + "F");
  EXPECT_TRUE(out.edits.empty());
  EXPECT_EQ(Shown(s, Trigger::Full).edits.size(), 5u);
}

TEST(Recalculate, OnlyTheCurrentPageChanges) {
  RcomboState s;
  s.page = Page::Norton;
  s.s1 = 1;
  // Only the current page is recalculated: no standard values or filter lines appear, and d1 keeps
  // its value although s1 changed.
  const Texts out = Shown(s, Trigger::Full);
  EXPECT_EQ(out.page, Page::Norton);
  EXPECT_FALSE(out.standard);
  EXPECT_FALSE(out.filter);
  EXPECT_EQ(s.d1, 3000);  // the star-delta page keeps its last state
}

// Delta element i lies opposite star node i, so it joins the other two
// nodes: with star 1, 2, 3 Ω the element joining nodes 1 and 2 is
// g/S3 = 11/3 Ω (hand calculation, g = 1·2 + 2·3 + 3·1 = 11).
TEST(Inputs, DeltaCaptionsNameTheNodesTheirElementJoins) {
  const ElementCaptions r = CaptionsFor(ElementType::Resistor);
  EXPECT_EQ(r.delta1, "Resistor R23");
  EXPECT_EQ(r.delta3, "Resistor R12");
  // StarToDelta returns the elements in delta order, so index 2 is the third element, the one
  // joining nodes 1 and 2.
  EXPECT_NEAR(StarToDelta({1, 2, 3}, false)[2], 11.0 / 3, 1e-12);
  EXPECT_EQ(CaptionsFor(ElementType::Capacitor).delta2, "Capacitor C13");
  EXPECT_EQ(CaptionsFor(ElementType::Inductor).delta1, "Inductor L23");
}

}  // namespace
}  // namespace rcombo

