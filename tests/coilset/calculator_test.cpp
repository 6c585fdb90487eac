/*
 * Tests the coil-set calculator core without a window. Each test starts from a default
 * CoilsetState, changes it through StoreTyped, SetInput, Spin or TakeFourWindingValues, and runs
 * recalculate with a trigger; StoreTyped returns the trigger to pass on. The state is changed in
 * place, so the tests check the numbers left in it. They also check the Texts that FormatResults
 * builds: the edits list holds the input fields a change rewrote, and the page members hold the
 * output strings.
 */
#include "coilset/core/calculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/valuetext.h"

namespace coilset {
namespace {

// Expected text for most engineering outputs: a leading space and then EngFormatAligned with 7 and
// 3, so E73(10) is what U1 shows after a refresh.
std::string E73(double v) { return " " + engine::EngFormatAligned(7, 3, v); }

// One recalculation as the window sees it: the texts of the results.
Texts Shown(CoilsetState& s, Trigger trigger) { return FormatResults(s, recalculate(s, trigger), trigger); }

// Keeps the inputs in the order they appear in edits, so one comparison checks both which fields
// were rewritten and their order.
std::vector<Input> RewrittenInputs(const Texts& out) {
  std::vector<Input> inputs;
  for (const auto& e : out.edits) inputs.push_back(e.input);
  return inputs;
}

// Returns a marker that no formatted number looks like, so a field that was not rewritten fails
// with a readable mismatch rather than an empty string.
std::string TextOf(const Texts& out, Input input) {
  for (const auto& e : out.edits) {
    if (e.input == input) return e.text;
  }
  return "<not rewritten>";
}

TEST(IdealTransformer, DefaultTenToOneTransformer) {
  CoilsetState s;
  // With U1 = 10, I1 = 1, R1 = 1, N1 = 100 and N2 = 10 the refresh must rebuild U2 = 10·10/100 =
  // 1, I2 = 1·100/10 = 10 and R2 = 1·(10/100)² = 0.01.
  s.u2 = s.i2 = s.r2 = 0;  // derived by the refresh
  const Texts out = Shown(s, Trigger::Refresh);
  EXPECT_DOUBLE_EQ(s.u2, 1);
  EXPECT_DOUBLE_EQ(s.i2, 10);
  EXPECT_DOUBLE_EQ(s.r2, 0.01);
  EXPECT_DOUBLE_EQ(s.p, 10);
  EXPECT_DOUBLE_EQ(s.v, 0.1);
  EXPECT_EQ(TextOf(out, Input::U2), "   1.0000");
  EXPECT_EQ(TextOf(out, Input::I2), "  10.0000");
  EXPECT_EQ(TextOf(out, Input::R2), "  10.000m");
  EXPECT_EQ(out.ideal.p, "  10.0000");
  EXPECT_EQ(out.ideal.v, "   0.100");
  EXPECT_EQ(out.ideal.crossSectionText, "    2.389");  // 0.6·10^0.6
  EXPECT_EQ(out.ideal.efficiencyText, "     61.9");   // percent
}

TEST(IdealTransformer, RefreshRewritesEveryInputInItsFormat) {
  CoilsetState s;
  const Texts out = Shown(s, Trigger::Refresh);
  // At the defaults the refresh writes 25 edits. The checks below sample each format: E73 for
  // engineering values, one decimal for turns, four decimals for couplings.
  EXPECT_EQ(out.edits.size(), 25u);
  EXPECT_EQ(TextOf(out, Input::U1), E73(10));
  EXPECT_EQ(TextOf(out, Input::N1), "   100.0");
  EXPECT_EQ(TextOf(out, Input::N2), "    10.0");
  EXPECT_EQ(TextOf(out, Input::L1), E73(1e-6));
  EXPECT_EQ(TextOf(out, Input::K), "   0.5000");
  EXPECT_EQ(TextOf(out, Input::L33), "   1.00u");
  EXPECT_EQ(TextOf(out, Input::K24), "  0.5000");
  EXPECT_EQ(TextOf(out, Input::LBc), E73(1e-6));
  EXPECT_EQ(TextOf(out, Input::KABc), "   0.9000");
}

// N2 from 10 to 20 on the default transformer (U1 = 10 V, I1 = 1 A, R1 = 1 Ω,
// U2 = 1 V, I2 = 10 A, R2 = 0.01 Ω), by hand: secondary follows with
// U2 = N2·U1/N1, I2 = N1·I1/N2, R2 = v²·R1; primary follows with U1 = N1·U2/N2,
// I1 = N2·I2/N1, R1 = R2/v². Either way the power stays 10 W.
TEST(IdealTransformer, TurnsChangeMovesTheChosenSide) {
  struct Case { Side side; double u1, i1, r1, u2, i2, r2; std::vector<Input> rewritten; };
  const Case cases[] = {
      {Side::Secondary, 10, 1, 1, 2, 5, 0.04, {Input::U2, Input::I2, Input::R2}},
      {Side::Primary, 5, 2, 0.25, 1, 10, 0.01, {Input::U1, Input::I1, Input::R1}},
  };
  for (const auto& c : cases) {
    CoilsetState s;
    // The refresh first makes both sides agree with the 100:10 ratio, so the turns edit starts
    // from the values listed in the comment above.
    recalculate(s, Trigger::Refresh);
    s.side = c.side;
    const Texts out = Shown(s, StoreTyped(s, Input::N2, "20"));
    EXPECT_DOUBLE_EQ(s.v, 0.2);
    EXPECT_NEAR(s.u1, c.u1, 1e-12);
    EXPECT_NEAR(s.i1, c.i1, 1e-12);
    EXPECT_NEAR(s.r1, c.r1, 1e-12);
    EXPECT_NEAR(s.u2, c.u2, 1e-12);
    EXPECT_NEAR(s.i2, c.i2, 1e-12);
    EXPECT_NEAR(s.r2, c.r2, 1e-12);
    EXPECT_NEAR(s.p, 10, 1e-12);
    EXPECT_EQ(RewrittenInputs(out), c.rewritten);
  }
}

// Each field of the default 100:10 transformer, typed, by hand.
TEST(IdealTransformer, EachTypedFieldDerivesItsPartner) {
  struct Case { Input typed; const char* text; Input derived; double value; double power; };
  const Case cases[] = {
      {Input::U1, "20", Input::U2, 2, 20},    {Input::U2, "2", Input::U1, 20, 20},
      {Input::I1, "2", Input::I2, 20, 20},    {Input::I2, "5", Input::I1, 0.5, 5},
      {Input::R1, "4", Input::R2, 0.04, 10},  {Input::R2, "1", Input::R1, 100, 10},
  };
  for (const auto& c : cases) {
    CoilsetState s;
    recalculate(s, Trigger::Refresh);
    // For example, R2 = 1 with v = 0.1 gives R1 = 1/0.1² = 100 and the power stays 10 W. I2 = 5
    // gives I1 = 0.5 and P = 10 V·0.5 A = 5 W.
    const Texts out = Shown(s, StoreTyped(s, c.typed, c.text));
    EXPECT_NEAR(InputValue(s, c.derived), c.value, 1e-12) << c.text;
    // Only the partner is rewritten; the typed field is absent from edits, so its text stays as
    // typed.
    EXPECT_EQ(RewrittenInputs(out), std::vector<Input>{c.derived});
    EXPECT_NEAR(s.p, c.power, 1e-12) << c.text;
    EXPECT_EQ(out.ideal.p, E73(c.power));
  }
}

TEST(IdealTransformer, AsksForTheSideOncePerEditingRunOfATurnsField) {
  CoilsetState s;
  // AskSide is true at the start of an editing run in a turns field and false for later keystrokes
  // in the same field. Moving to the other turns field, or storing another input in between,
  // starts a new run.
  EXPECT_TRUE(AskSide(s, Input::N1));
  StoreTyped(s, Input::N1, "2");
  EXPECT_FALSE(AskSide(s, Input::N1));  // the next keystroke
  EXPECT_TRUE(AskSide(s, Input::N2));
  StoreTyped(s, Input::N2, "5");
  StoreTyped(s, Input::U1, "5");
  EXPECT_TRUE(AskSide(s, Input::N2));
  // U1 is not a turns field, so it never asks.
  EXPECT_FALSE(AskSide(s, Input::U1));
}

TEST(OtherPages, OutputsOfTheDefaultValues) {
  CoilsetState s;
  // Trigger::Other fills the four other pages from the default 1 µH inductances and couplings of
  // 0.5, and rewrites no inputs, as the last check shows.
  const Texts out = Shown(s, Trigger::Other);

  EXPECT_EQ(out.strayFlux.m, E73(0.5e-6));
  EXPECT_EQ(out.strayFlux.sigma, E73(0.75));
  EXPECT_EQ(out.strayFlux.ls1, E73(0.75e-6));
  EXPECT_EQ(out.strayFlux.lines[0], "V2/V1 | I2=0 = M/L1 =   0.500");
  EXPECT_EQ(out.strayFlux.lines[1], "I2/I1 | V2=0 = M/L2 =   0.500");
  EXPECT_EQ(out.strayFlux.lines[2], "v(ideal) =    L2/L1 =   1.000");
  EXPECT_EQ(out.strayFlux.labels[0], "=" + engine::EngFormat(2, 0.5e-6) + "H");

  EXPECT_EQ(out.fourWindings.la, E73(3e-6));
  EXPECT_EQ(out.fourWindings.m, E73(2e-6));
  EXPECT_EQ(out.fourWindings.k, "   0.6667");
  EXPECT_EQ(out.fourWindings.lines[0], "M12 = " + engine::EngFormat(2, 0.5e-6) + "H");
  EXPECT_EQ(out.fourWindings.lines[5].substr(0, 6), "M34 = ");

  EXPECT_EQ(out.autoTransformer.lsec, E73(0.25e-6));
  EXPECT_EQ(out.autoTransformer.lpri, E73(3e-6));
  EXPECT_EQ(out.autoTransformer.keff, "   0.866");
  EXPECT_EQ(out.autoTransformer.labels[1], "=" + engine::EngFormat(2, 1.5e-6) + "H");

  EXPECT_EQ(out.centerTap.halfA, E73(1e-6 / 3));
  EXPECT_EQ(out.centerTap.halfB, E73(1e-6 / 3));
  EXPECT_EQ(out.centerTap.cross13, "   0.675");
  EXPECT_EQ(out.centerTap.cross23, "   0.675");
  EXPECT_TRUE(out.edits.empty());
}

TEST(OtherPages, TakeValuesCarriesSideAAndBToTheTwoWindingPages) {
  CoilsetState s;
  // Copies LA = LB = 3 µH and kAB = 2/3 from the four-windings page into l1, l2 and k, the values
  // the two-winding pages read.
  TakeFourWindingValues(s);
  EXPECT_NEAR(s.l1, 3e-6, 1e-18);
  EXPECT_NEAR(s.l2, 3e-6, 1e-18);
  EXPECT_NEAR(s.k, 2.0 / 3, 1e-12);
  const Texts out = Shown(s, Trigger::Refresh);
  EXPECT_EQ(TextOf(out, Input::K), "   0.6667");
  // Stray M = 2/3·√(3 µH·3 µH) = 2 µH.
  EXPECT_EQ(out.strayFlux.m, E73(2e-6));
}

// Couplings that describe no physical arrangement give |kAB| > 1; taken over
// unlimited, the stray factor and the auto transformer's input inductance
// L1 + L2 + 2M would turn negative.
TEST(OtherPages, TakeValuesKeepsAnUnphysicalCouplingInRange) {
  CoilsetState s;
  s.k12 = s.k34 = -0.99999;  // each pair nearly cancels ...
  s.k13 = s.k14 = s.k23 = s.k24 = -0.99999;  // ... yet couples strongly to the other
  // Makes sure these couplings really give kAB below −1 before the take, so the clamp below is
  // exercised.
  ASSERT_LT(recalculate(s, Trigger::Other).fourWindings.kab, -1);
  TakeFourWindingValues(s);
  // The taken coupling is limited to −0.99999, the same bound a typed −1 gets, which keeps σ = 1 −
  // k² and L1 + L2 + 2M positive.
  EXPECT_EQ(s.k, -0.99999);
  const Results r = recalculate(s, Trigger::Refresh);
  EXPECT_GT(r.strayFlux.sigma, 0);
  EXPECT_GT(r.autoTransformer.lpri, 0);
  EXPECT_GE(r.autoTransformer.lsec, 0);
}

TEST(Inputs, TypedValuesAreLimitedToTheirRange) {
  struct Case { Input input; const char* text; double stored; };
  const Case cases[] = {
      {Input::K, "1", 0.99999},     {Input::K12c, "-1", -0.99999}, {Input::N1, "0", 0.1},
      {Input::N2, "2M", 1e6},       {Input::U1, "abc", 1e-6},      {Input::I2, "5G", 1e9},
      {Input::R2, "-3", 1e-6},      {Input::L11, "1e-15", 1e-12},  {Input::LAc, "2G", 1e9},
      {Input::U2, "12k", 12000},
  };
  // An unreadable text such as "abc" ends up at 1e-6 for U1, as −3 does for R2. Suffixes scale the
  // value: 12k is 12000 and 2M is 1e6.
  for (const auto& c : cases) {
    CoilsetState s;
    StoreTyped(s, c.input, c.text);
    EXPECT_DOUBLE_EQ(InputValue(s, c.input), c.stored) << c.text;
  }
}

TEST(Inputs, SpinsStepAndStayInsideTheRange) {
  struct Case { Input input; double start; SpinDirection direction; double expected; const char* text; };
  const Case cases[] = {
      {Input::U1, 1e12, SpinDirection::Up, 1e12, nullptr},
      {Input::L1, 1e9, SpinDirection::Up, 1e9, nullptr},
      {Input::L44, 1e-12, SpinDirection::Down, 1e-12, nullptr},
      {Input::K, 0.99999, SpinDirection::Up, 0.99999, "   1.0000"},
      {Input::K13, -0.99999, SpinDirection::Down, -0.99999, "  -1.0000"},
      {Input::K12c, 0.5, SpinDirection::Up, 0.52, "   0.5200"},  // ±(sweep − 1), sweep 1.02
      {Input::KABc, 0.5, SpinDirection::Down, 0.48, "   0.4800"},
  };
  // Spinning at a range end leaves the value there. Couplings step by adding or subtracting sweep
  // − 1 = 0.02. The returned text is the field's own format, so 0.99999 shows as 1.0000.
  for (const auto& c : cases) {
    CoilsetState s;
    SetInput(s, c.input, c.start);
    const auto text = Spin(s, c.input, c.direction);
    ASSERT_TRUE(text);
    EXPECT_NEAR(InputValue(s, c.input), c.expected, 1e-15) << c.start;
    if (c.text) {
      EXPECT_EQ(*text, c.text);
    }
  }
  CoilsetState s;
  const auto text = Spin(s, Input::U1, SpinDirection::Up);
  EXPECT_GT(s.u1, 10);
  // From the default 10 the spin moves U1 upwards, and the text uses two decimals, unlike the
  // three of a refresh.
  EXPECT_EQ(*text, " " + engine::EngFormatAligned(7, 2, s.u1));
  // An input without a spin button makes Spin return an empty result.
  EXPECT_FALSE(Spin(s, Input::N1, SpinDirection::Up));  // no spin button there
}

TEST(Inputs, OnlyTheIdealTransformerFieldsHaveTriggersOfTheirOwn) {
  EXPECT_EQ(TriggerOf(Input::U1), Trigger::U1);
  EXPECT_EQ(TriggerOf(Input::R2), Trigger::R2);
  EXPECT_EQ(TriggerOf(Input::L1), Trigger::Other);
  EXPECT_EQ(TriggerOf(Input::K12c), Trigger::Other);
  // Another page's input leaves the ideal transformer as it is.
  CoilsetState s;
  // U2 is set without a refresh, so only an ideal-transformer trigger could change it; the L2 edit
  // yields Trigger::Other and leaves it at 7.
  s.u2 = 7;
  recalculate(s, StoreTyped(s, Input::L2, "4u"));
  EXPECT_EQ(s.u2, 7);
}

}  // namespace
}  // namespace coilset
