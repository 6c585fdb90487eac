/*
 * Tests tick, grid and label placement on axes built by hand. Linear marks run both ways from the
 * origin in steps of the axis step, and logarithmic ticks fall at 1 to 9 times each decade. The
 * grid keeps every nth tick and the labels keep every nth value, leaving out the origin and the
 * limits. Every result stays bounded by kGraphMaxMarks when the step is zero, negative, not finite
 * or tiny. Label decimals and the x sample points are checked too.
 */
#include "engine/graphticks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/valuetext.h"

namespace engine {
namespace {

GraphAxis Axis(double min, double max, double origin, double step) {
  GraphAxis a;
  a.min = min;
  a.max = max;
  a.origin = origin;
  a.step = step;
  return a;
}

// A logarithmic axis also needs logMin and logMax, the base-10 logarithms of its limits, with the
// origin at the minimum.
GraphAxis LogAxis(double min, double max) {
  GraphAxis a = Axis(min, max, min, 1);
  a.mode = AxisMode::Logarithmic;
  a.logMin = std::log10(min);
  a.logMax = std::log10(max);
  return a;
}

std::vector<double> Values(const std::vector<GraphLabel>& labels) {
  std::vector<double> v;
  for (const auto& l : labels) v.push_back(l.value);
  return v;
}

TEST(GraphTicks, LinearTicksRunBothWaysFromTheOrigin) {
  // Origin 50 with step 20 gives ticks at 10, 30, 50, 70 and 90. The limits 0 and 100 fall off the
  // step pattern and get no tick.
  EXPECT_EQ(GraphTickValues(Axis(0, 100, 50, 20)), (std::vector<double>{10, 30, 50, 70, 90}));
  const auto ticks = GraphTickValues(Axis(-40, 10, 0, 1));
  // Step 1 over -40..10 gives 51 ticks, with both limits included.
  ASSERT_EQ(ticks.size(), 51u);
  EXPECT_EQ(ticks.front(), -40);
  EXPECT_EQ(ticks.back(), 10);
}

TEST(GraphTicks, LogarithmicTicksAtTwoToNineTimesEachDecade) {
  const auto ticks = GraphTickValues(LogAxis(1e6, 1e8));
  ASSERT_EQ(ticks.size(), 19u);  // 1..9e6, 1..9e7, 1e8
  EXPECT_DOUBLE_EQ(ticks[1], 2e6);
  EXPECT_DOUBLE_EQ(ticks[9], 1e7);
  EXPECT_DOUBLE_EQ(ticks.back(), 1e8);
}

TEST(GraphTicks, EveryLoopIsBoundedWhateverTheStep) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A step that is zero, negative, NaN or infinite gives no marks at all.
  const double bad[] = {0, -1, nan, inf};
  for (const double step : bad) {
    EXPECT_TRUE(GraphTickValues(Axis(0, 1, 0, step)).empty()) << step;
    EXPECT_TRUE(GraphGridValues(Axis(0, 1, 0, step), 10).empty()) << step;
    EXPECT_TRUE(GraphLabels(Axis(0, 1, 0, step), 5).empty()) << step;
  }
  // A step of 1e-300 would reach 1e300 marks. The count must stay within twice kGraphMaxMarks plus
  // one, however small the step.
  const std::size_t limit = 2 * kGraphMaxMarks + 1;
  EXPECT_LE(GraphTickValues(Axis(0, 1, 0.5, 1e-300)).size(), limit);
  EXPECT_LE(GraphGridValues(Axis(0, 1, 0.5, 1e-300), 1).size(), limit);
  EXPECT_LE(GraphLabels(Axis(0, 1, 0.5, 1e-300), 1).size(), limit);
  EXPECT_LE(GraphTickValues(LogAxis(1e-300, 1e300)).size(), 9u * (kGraphMaxMarks + 1));
  // An origin far outside the range cannot run away either.
  EXPECT_TRUE(GraphTickValues(Axis(0, 1, -1e12, 1)).empty());
}

TEST(GraphGrid, EveryNthTickFromTheOriginLeavingTheOriginToTheAxis) {
  // Every 10th tick is counted from the origin 0, and the origin itself is left out, so nothing
  // sits between -10 and 10.
  EXPECT_EQ(GraphGridValues(Axis(-40, 10, 0, 1), 10), (std::vector<double>{-40, -30, -20, -10, 10}));
  // One logarithmic decade, 1e6..1e7, gives 10 grid values.
  EXPECT_EQ(GraphGridValues(LogAxis(1e6, 1e7), 10).size(), 10u);
}

TEST(GraphLabels, LinearLabelsSkipTheOriginAndTheLimits) {
  // Every 10th value from the origin: -40 and 10 are the limits and 0 is the origin, so only -30,
  // -20 and -10 remain.
  const auto labels = GraphLabels(Axis(-40, 10, 0, 1), 10);
  EXPECT_EQ(Values(labels), (std::vector<double>{-30, -20, -10}));
  // Range 50 against size 40: ratio 1.25, so d = 1 and two decimals.
  EXPECT_EQ(labels.front().text, EngFormat(2, -30));
  // Rounding residue next to zero reads as zero: -0.3 + 3 * 0.1 is 5.6e-17.
  const auto nearZero = GraphLabels(Axis(-0.3, 0.5, -0.3, 0.1), 1);
  ASSERT_GE(nearZero.size(), 3u);
  EXPECT_EQ(nearZero[2].value, 0.0);
}

TEST(GraphLabels, DecimalsGrowAsTheRangeNarrows) {
  struct Case { double min, max; int decimals; };
  const Case cases[] = {
      {0, 100, 1},        // ratio 1
      {100, 110, 2},      // 10 / 110 = 0.091 < 0.2
      {1000, 1010, 3},    // 10 / 1010 = 0.0099 < 0.02
      {0, 0, 1},          // no size at all
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GraphLabelDecimals(Axis(c.min, c.max, c.min, 1)), c.decimals) << c.min << ".." << c.max;
  }
}

TEST(GraphLabels, LogarithmicOnePerDecadeBelowTheTop) {
  // One label per decade; 1e9 at the top is left out.
  const auto labels = GraphLabels(LogAxis(1e6, 1e9), 5);
  EXPECT_EQ(Values(labels), (std::vector<double>{1e6, 1e7, 1e8}));
  EXPECT_EQ(labels[1].text, EngFormat(1, 1e7));
}

TEST(GraphSampleX, LogarithmicFromMinToMaxLinearOneStepAbove) {
  // Three logarithmic steps give 4 points from min to max, one per decade here. The linear case
  // uses 4 steps of 25, starting one step above min and ending one step above max.
  const auto log = GraphSampleX(LogAxis(1e6, 1e9), 3);
  ASSERT_EQ(log.size(), 4u);
  EXPECT_DOUBLE_EQ(log[0], 1e6);
  EXPECT_NEAR(log[1], 1e7, 1e-3);
  EXPECT_NEAR(log[3], 1e9, 1e-1);
  EXPECT_EQ(GraphSampleX(Axis(0, 100, 0, 1), 4), (std::vector<double>{25, 50, 75, 100, 125}));
}

}  // namespace
}  // namespace engine
