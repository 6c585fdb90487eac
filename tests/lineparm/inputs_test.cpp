// Typing and spin steps into the state: every value lands inside its range,
// the coax and wire partners keep their limits, and no step reaches zero.
#include "lineparm/core/inputs.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/numeric.h"

namespace lineparm {
namespace {

TEST(Inputs, TypedValuesAreClampedIntoTheirRanges) {
  struct Case {
    Input input;
    const char* text;
    double expected;
    Trigger trigger;
  } cases[] = {
      {Input::Di, "9m", 0.999 * 5e-3, Trigger::Geometry},   // larger than da
      {Input::Da, "1m", 1.001 * 1.4e-3, Trigger::Geometry},  // smaller than di
      {Input::D, "20m", 0.999 * 10e-3, Trigger::Geometry},   // larger than the gap
      {Input::W, "0", 1e-7, Trigger::Geometry},
      {Input::H, "-3", 1e-6, Trigger::Geometry},
      {Input::F, "0", 1e-6, Trigger::Geometry},
      {Input::F, "1e99", 1e15, Trigger::Geometry},
      {Input::Er, "0.5", 1, Trigger::Geometry},
      {Input::TanD, "abc", 0, Trigger::Geometry},  // unreadable text reads 0
      {Input::TanD, "40u", 40e-6, Trigger::Geometry},
      {Input::S, "2,5", 2.5, Trigger::Geometry},
      {Input::Tpd, "0", 1e-15, Trigger::TpdEdited},
      {Input::Phase, "0", 0.01, Trigger::PhaseEdited},
      {Input::Gprime, "0", 1e-20, Trigger::PerLengthEdited},
      {Input::Cprime, "2", 1, Trigger::PerLengthEdited},
      {Input::Lprime, "250n", 250e-9, Trigger::PerLengthEdited},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    State st;
    EXPECT_EQ(StoreTyped(st, c.input, c.text), c.trigger);
    EXPECT_NEAR(st.*RowOf(c.input).field, c.expected, std::fabs(c.expected) * 1e-12);
  }
}

TEST(Inputs, SpinStepsStayInTheirRanges) {
  struct Case {
    Input input;
    double start;
    double sweep;
    bool up;
    double expected;
    const char* text;
  } cases[] = {
      // ±5·(sweep − 1): 0.1 degree at 1.02; down stops at 0.01, up has no limit.
      {Input::Phase, 45, 1.02, true, 45.1, "    45.1"},
      {Input::Phase, 0.05, 1.02, false, 0.01, "     0.0"},
      {Input::Phase, 999.95, 1.02, true, 1000.05, "  1000.1"},
      // StepDown(1, 1.9) is 0: the step divides by the factor instead.
      {Input::S, 1, 1.9, false, 1 / 1.9, " 526.316m"},
      // At the ends of the ranges the values stop.
      {Input::W, 1e-7, 1.9, false, 1e-7, " 100.000n"},
      {Input::S, 1e-9, 1.9, false, 1e-9, "   1.000n"},
      {Input::Tpd, 1e-15, 1.9, false, 1e-15, "   1.000f"},
      {Input::H, 10, 3, true, 10, "  10.0000"},
      // The coax inner diameter stops below the outer one and vice versa.
      {Input::Di, 4.99e-3, 1.5, true, 0.999 * 5e-3, "   4.995m"},
      {Input::Da, 1.401e-3, 1.5, false, 1.001 * 1.4e-3, "   1.401m"},
      // The wire gap keeps clear of the diameter (1 mm).
      {Input::A, 1.0005e-3, 1.5, false, 1.001e-3, "   1.001m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.input)) + " from " + std::to_string(c.start));
    State st;
    st.sweep = c.sweep;
    st.*RowOf(c.input).field = c.start;
    const std::optional<std::string> text = Spin(st, c.input, c.up);
    ASSERT_TRUE(text.has_value());
    EXPECT_NEAR(st.*RowOf(c.input).field, c.expected, c.expected * 1e-12);
    EXPECT_EQ(*text, c.text);
  }
  // The plain step really would have gone to zero.
  EXPECT_EQ(engine::StepDown(1, 1.9), 0);
  // Inside the range a step is the sweep rule with the state's factor.
  State stepped;
  stepped.sweep = 1.3;
  Spin(stepped, Input::Da, false);
  EXPECT_EQ(stepped.da, engine::StepDown(5e-3, 1.3));
  // Inputs without spin buttons are left alone.
  State st;
  EXPECT_FALSE(Spin(st, Input::F, true).has_value());
  EXPECT_EQ(st.f, 100e6);
}

TEST(Inputs, TypeSelectionAndItsTexts) {
  EXPECT_EQ(TypeFromSelectorText("Triplate Line"), LineType::Triplate);
  EXPECT_EQ(TypeFromSelectorText("Parallel Wires"), LineType::ParallelWires);
  // The text the program puts into the selector selects nothing.
  EXPECT_FALSE(TypeFromSelectorText(TextsOf(LineType::Triplate).selector).has_value());
  EXPECT_FALSE(TypeFromSelectorText("Coax").has_value());

  State st;
  EXPECT_EQ(SelectType(st, LineType::Microstrip), Trigger::Geometry);
  EXPECT_EQ(st.type, LineType::Microstrip);
  EXPECT_EQ(TextsOf(st.type).first, "Line width w");
  EXPECT_EQ(FirstGeometryInput(st.type), Input::W);
  EXPECT_EQ(SecondGeometryInput(LineType::Coaxial), Input::Da);
  // Every type keeps its own dimensions: the coax pair is untouched.
  EXPECT_EQ(st.di, 1.4e-3);
  EXPECT_EQ(st.da, 5e-3);
}

}  // namespace
}  // namespace lineparm
