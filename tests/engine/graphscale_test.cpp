/*
 * Tests graph scaling. GraphSetModes and GraphSetup place a plot frame inside an image and fix
 * each axis's limits. GraphXToPixel and GraphYToPixel then map values to pixels, and GraphPixelToX
 * and GraphPixelToY map pixels back. GraphSetOrigin and the recentre, zoom and autoscale calls
 * change the limits, origin and step held in the shared GraphState, and the mapping follows each
 * change. The cases are worked by hand on a 1000 x 600 image. They cover clamping of out-of-range
 * and non-finite values, decade rounding on logarithmic axes, and the edge zones that tell which
 * axis end a point lies near.
 */
#include "engine/graphscale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace engine {
namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// A 1000 x 600 image: frame Left 78, Right 936, Top 42, Bottom 548 by hand
// (0.05*1000+28, 0.95*1000-14, 0.05*600+12, 0.95*600-22).
GraphState Graph(AxisMode xmode, double xmin, double xmax, AxisMode ymode, double ymin, double ymax) {
  GraphState g;
  GraphSetModes(g, xmode, ymode);
  // GraphSetup takes each axis's maximum before its minimum. GraphSetOrigin takes the y origin
  // first and the x origin second.
  GraphSetup(g, 1000, 600, xmax, xmin, ymax, ymin);
  GraphSetOrigin(g, 0, 0);
  return g;
}

// Linear axes x 0..100 and y -40..10 with both origins at 0. Most cases start from this graph.
GraphState Linear() { return Graph(AxisMode::Linear, 0, 100, AxisMode::Linear, -40, 10); }

TEST(GraphFrame, FollowsTheImageSize) {
  const GraphFrame f = GraphFrameFor(1000, 600);
  EXPECT_EQ(f.left, 78);
  EXPECT_EQ(f.right, 936);
  EXPECT_EQ(f.top, 42);
  EXPECT_EQ(f.bottom, 548);
  // 768 x 576: 66.4 -> 66, 715.6 -> 716, 40.8 -> 41, 525.2 -> 525.
  const GraphFrame s = GraphFrameFor(768, 576);
  EXPECT_EQ(s.left, 66);
  EXPECT_EQ(s.right, 716);
  EXPECT_EQ(s.top, 41);
  EXPECT_EQ(s.bottom, 525);
}

TEST(GraphMapping, ValuesToPixelsWorkedByHand) {
  const GraphState lin = Linear();
  EXPECT_EQ(GraphXToPixel(lin, 50), 507);   // 0.5 * 858 + 78
  EXPECT_EQ(GraphYToPixel(lin, 0), 143);    // 548 - 0.8 * 506 = 143.2
  EXPECT_EQ(GraphYToPixel(lin, -40), 548);
  const GraphState log = Graph(AxisMode::Logarithmic, 1e6, 1e9, AxisMode::Linear, -40, 10);
  EXPECT_EQ(GraphXToPixel(log, 1e7), 364);  // (7 - 6) / 3 * 858 + 78
  EXPECT_EQ(GraphXToPixel(log, 1e8), 650);  // 2 / 3 * 858 + 78
}

TEST(GraphMapping, ValuesBeyondTheLimitsLandOnTheFrameEdge) {
  const GraphState lin = Linear();
  const GraphState log = Graph(AxisMode::Logarithmic, 1e6, 1e9, AxisMode::Logarithmic, 1e-3, 1);
  struct Case { const GraphState* g; double x, y; int px, py; };
  // Values past the limits, huge values and NaN all land on a frame edge, with NaN at the left and
  // bottom. On a logarithmic axis, zero, negative values and values below the minimum go to the
  // minimum edge.
  const Case cases[] = {
      {&lin, 150, 100, 936, 42},   {&lin, -5, -1e300, 78, 548}, {&lin, kNaN, kNaN, 78, 548},
      {&lin, 1e308, -1e308, 936, 548}, {&log, 1e12, 10, 936, 42}, {&log, 0, -1, 78, 548},
      {&log, 1e3, 1e-9, 78, 548},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GraphXToPixel(*c.g, c.x), c.px) << c.x;
    EXPECT_EQ(GraphYToPixel(*c.g, c.y), c.py) << c.y;
  }
}

TEST(GraphMapping, PixelsToValuesStayInsideTheFrame) {
  const GraphState lin = Linear();
  EXPECT_DOUBLE_EQ(GraphPixelToX(lin, 507), 50);
  EXPECT_DOUBLE_EQ(GraphPixelToX(lin, 0), 100.0 / 858);      // held at Left + 1
  EXPECT_DOUBLE_EQ(GraphPixelToX(lin, 5000), 100.0 * 857 / 858);  // held at Right - 1
  // 548-143 = 405 pixels up out of 506, not 0.8 of the height, because the pixel was rounded from
  // 143.2.
  EXPECT_NEAR(GraphPixelToY(lin, 143), -40 + 50 * 405.0 / 506, 1e-12);
  const GraphState log = Graph(AxisMode::Logarithmic, 1e6, 1e9, AxisMode::Linear, -40, 10);
  EXPECT_NEAR(GraphPixelToX(log, 364), 1e7, 1e-6);
}

TEST(GraphSetup, LogarithmicLimitsGoToDecades) {
  struct Case { double max, min, wantMax, wantMin; };
  const Case cases[] = {
      {1e9, 1e6, 1e9, 1e6},     // exact decades stay (the 0.999 factor)
      {2e9, 3e6, 1e10, 1e7},    // log10(1.998e9) + 0.5 = 9.80 -> 10
      {1e6, 1e6, 1e6, 1e5},     // max <= min: min a decade lower
      {1e9, 0, 1e9, 1e6},       // no logarithm of zero: three decades, as autoscale
      {1e9, -5, 1e9, 1e6},
  };
  for (const auto& c : cases) {
    GraphState g;
    GraphSetModes(g, AxisMode::Logarithmic, AxisMode::Linear);
    // The y axis runs 0..1 here; only the x limits are under test.
    GraphSetup(g, 1000, 600, c.max, c.min, 1, 0);
    EXPECT_DOUBLE_EQ(g.x.max, c.wantMax) << c.max << " " << c.min;
    EXPECT_DOUBLE_EQ(g.x.min, c.wantMin) << c.max << " " << c.min;
    // After rounding, the decade limits map exactly onto the frame edges 78 and 936.
    EXPECT_EQ(GraphXToPixel(g, c.wantMin), 78);
    EXPECT_EQ(GraphXToPixel(g, c.wantMax), 936);
  }
}

TEST(GraphOrigin, InsideTheRangeOrAtTheMinimum) {
  GraphState g = Linear();
  // Both origins lie inside their ranges, so they stay as given.
  GraphSetOrigin(g, 5, 30);
  EXPECT_EQ(g.y.origin, 5);
  EXPECT_EQ(g.x.origin, 30);
  // An origin outside its range moves to the minimum: 20 is above y's 10, so y gets -40, and -1 is
  // below x's 0, so x gets 0.
  GraphSetOrigin(g, 20, -1);
  EXPECT_EQ(g.y.origin, -40);
  EXPECT_EQ(g.x.origin, 0);
  GraphState log = Graph(AxisMode::Logarithmic, 1e6, 1e9, AxisMode::Linear, -40, 10);
  // On a logarithmic axis even 1e8, which is inside 1e6..1e9, moves to the minimum 1e6.
  GraphSetOrigin(log, 0, 1e8);
  EXPECT_EQ(log.x.origin, 1e6);
}

TEST(GraphOrigin, RecentreBringsALostOriginBack) {
  struct Case { double min, max, origin, want; };
  const Case cases[] = {
      {10, 50, 0, 30},            // CeilOneDigit(60) / 2
      {12, 14, 0, 13},            // CeilOneDigit(26) / 2 = 15 is outside; CeilTwoDigits(26) / 2
      {1.001, 1.002, 0, 1.001},   // both halves outside: the minimum
      {0, 100, 40, 40},           // an origin inside stays
  };
  // Both axes get the same limits and origin, so the x and y recentring are checked against the
  // same expected value.
  for (const auto& c : cases) {
    GraphState g = Linear();
    g.x.min = c.min;
    g.x.max = c.max;
    g.x.origin = c.origin;
    g.y.min = c.min;
    g.y.max = c.max;
    g.y.origin = c.origin;
    GraphRecentreX(g);
    GraphRecentreY(g);
    EXPECT_DOUBLE_EQ(g.x.origin, c.want) << c.min << ".." << c.max;
    EXPECT_DOUBLE_EQ(g.y.origin, c.want) << c.min << ".." << c.max;
  }
}

TEST(GraphZoom, LogarithmicAxisByDecades) {
  GraphState one = Graph(AxisMode::Logarithmic, 1e6, 1e7, AxisMode::Linear, -40, 10);
  // Zooming in on a one-decade logarithmic axis changes nothing.
  GraphZoomIn(one);
  EXPECT_DOUBLE_EQ(one.x.min, 1e6);  // one decade is as narrow as it gets
  EXPECT_DOUBLE_EQ(one.x.max, 1e7);

  GraphState three = Graph(AxisMode::Logarithmic, 1e6, 1e9, AxisMode::Linear, -40, 10);
  // Three decades zoom in to the middle one, 1e7..1e8. Zooming out restores 1e6..1e9 with the
  // origin back at the minimum.
  GraphZoomIn(three);
  EXPECT_DOUBLE_EQ(three.x.min, 1e7);
  EXPECT_DOUBLE_EQ(three.x.max, 1e8);
  GraphZoomOut(three);
  EXPECT_DOUBLE_EQ(three.x.min, 1e6);
  EXPECT_DOUBLE_EQ(three.x.max, 1e9);
  EXPECT_DOUBLE_EQ(three.x.origin, 1e6);
  EXPECT_EQ(GraphXToPixel(three, 1e7), 364);  // the mapping follows the new limits
}

TEST(GraphZoom, LinearAxisAboutTheOrigin) {
  GraphState g = Linear();
  GraphSetOrigin(g, 0, 50);
  // Zooming in keeps the origins fixed and scales each limit's distance from them by 2/3. On x
  // that is 50 plus or minus 33.3; on y, -40..10 about origin 0 becomes -26.7..6.7.
  GraphZoomIn(g);
  EXPECT_NEAR(g.x.min, 50 - 50 * 2.0 / 3, 1e-12);
  EXPECT_NEAR(g.x.max, 50 + 50 * 2.0 / 3, 1e-12);
  EXPECT_EQ(g.x.step, 5);  // Round125(66.7 / 30 = 2.2)
  EXPECT_NEAR(g.y.min, -40 * 2.0 / 3, 1e-12);
  EXPECT_NEAR(g.y.max, 10 * 2.0 / 3, 1e-12);

  GraphState out = Linear();
  // Zooming out scales by 3/2 about the origin 0: x 0..100 becomes 0..150 and y -40..10 becomes
  // -60..15.
  GraphZoomOut(out);
  EXPECT_EQ(out.x.min, 0);
  EXPECT_EQ(out.x.max, 150);
  EXPECT_EQ(out.x.step, 5);   // Round125(150 / 30)
  EXPECT_EQ(out.y.min, -60);
  EXPECT_EQ(out.y.max, 15);
}

TEST(GraphMinMax, IgnoresNonFiniteValues) {
  const std::vector<double> v = {3, kNaN, -2, std::numeric_limits<double>::infinity(), 7};
  // NaN and infinity are skipped. A vector with no finite value, or no values at all, gives an
  // invalid result.
  const MinMax mm = GraphMinMax(v);
  EXPECT_TRUE(mm.valid);
  EXPECT_EQ(mm.min, -2);
  EXPECT_EQ(mm.max, 7);
  EXPECT_FALSE(GraphMinMax(std::vector<double>{kNaN}).valid);
  EXPECT_FALSE(GraphMinMax({}).valid);
}

// Limits worked by hand from the rules: zero-based for positive data, the
// 1-2-5 value beyond a negative minimum, one digit outward at the top.
TEST(GraphAutoscale, LinearLimitsHoldTheData) {
  struct Case { const char* name; std::vector<double> data; double min, max, origin; };
  const std::vector<Case> cases = {
      {"all zero (0 dB through line)", {0, 0, 0}, -1, 1, 0},
      {"flat -3.2 .. -3.0 dB", {-3.2, -3.1, -3.0}, -5, -2, -2},
      {"single positive point", {7}, 0, 8, 0},             // CeilOneDigit(7.007)
      {"single negative point", {-3}, -5, -2, -2},
      {"all negative -30 .. -5", {-30, -12, -5}, -50, -4, -20},
      {"mixed sign", {-3.2, 1, 5}, -5, 6, 0},
      {"half minimum holds", {-4.5, 2}, -5, 3, 0},          // Round125(-2.25) = -5 reaches below
      // At least 2 % of the span stays above the data, rounded outward:
      // CeilOneDigit(0 + 0.02·50) = 1.
      {"return loss reaching -1e-10 dB", {-40, -1e-10}, -50, 1, -20},
      {"gain flat at 0 dB, return loss below", {-40, 0}, -50, 1, -20},
  };
  // Every case starts from the same Linear graph and autoscales only y. The label spacing must
  // come out as every 5th step each time.
  for (const auto& c : cases) {
    GraphState g = Linear();
    GraphAutoscaleY(g, c.data);
    EXPECT_DOUBLE_EQ(g.y.min, c.min) << c.name;
    EXPECT_DOUBLE_EQ(g.y.max, c.max) << c.name;
    EXPECT_DOUBLE_EQ(g.y.origin, c.origin) << c.name;
    EXPECT_EQ(g.y.labelEvery, 5) << c.name;
  }
}

TEST(GraphAutoscale, PropertiesOverManyShapes) {
  // The shapes include data near zero, flat data, single points, and tiny and huge spans. Each
  // shape is scaled once along x and once along y.
  const std::vector<std::vector<double>> shapes = {
      {-40, -1e-10}, {-40, 0}, {-0.03, -0.01}, {-10, -5},
      {0}, {0, 0, 0}, {-3.2, -3.0}, {-3.0, -3.0}, {5}, {-5}, {1e-9, 2e-9}, {-1e9, 1e9},
      {-0.999, -0.5}, {-2.999, -2.9}, {0, 0.3}, {-1.5, 2}, {99.9, 100}, {-100, -99.9}, {-40, 12.5},
  };
  for (const auto& data : shapes) {
    for (const bool alongY : {false, true}) {
      GraphState g = Linear();
      // a refers to whichever axis is being scaled, so the checks below apply to either.
      GraphAxis& a = alongY ? g.y : g.x;
      if (alongY) GraphAutoscaleY(g, data); else GraphAutoscaleX(g, data);
      const MinMax mm = GraphMinMax(data);
      SCOPED_TRACE(testing::Message() << (alongY ? "y " : "x ") << mm.min << " .. " << mm.max);
      EXPECT_LE(a.min, mm.min);
      EXPECT_GE(a.max, mm.max);
      // A curve never runs along the top of the frame.
      if (alongY) {
        // There must be headroom on y of at least 2 % of the span from the axis minimum to the
        // data maximum.
        EXPECT_GE(a.max - mm.max, 0.02 * (mm.max - a.min));
      }
      // Every result must be a range of nonzero width with a positive step and the origin inside
      // it.
      EXPECT_LT(a.min, a.max);
      EXPECT_GT(a.step, 0);
      EXPECT_GE(a.origin, a.min);
      EXPECT_LE(a.origin, a.max);
    }
  }
}

TEST(GraphAutoscale, LogarithmicAxis) {
  GraphState g = Graph(AxisMode::Logarithmic, 1e6, 1e9, AxisMode::Linear, -40, 10);
  GraphAutoscaleX(g, std::vector<double>{0, 5e8, 1e9});
  EXPECT_DOUBLE_EQ(g.x.min, 1e6);  // min 0: max * 0.001
  EXPECT_DOUBLE_EQ(g.x.max, 1e9);
  EXPECT_DOUBLE_EQ(g.x.origin, 1e6);
  // The maximum 5e8 rounds up to its decade, 1e9.
  GraphAutoscaleX(g, std::vector<double>{2e6, 5e8});
  EXPECT_DOUBLE_EQ(g.x.min, 1e6);  // 2e5 rounded to its decade
  EXPECT_DOUBLE_EQ(g.x.max, 1e9);
}

TEST(GraphAutoscale, NoDataLeavesTheAxis) {
  GraphState g = Linear();
  // With no finite data, x empty and y only NaN, both axes keep their limits.
  GraphAutoscaleXY(g, {}, std::vector<double>{kNaN});
  EXPECT_EQ(g.x.min, 0);
  EXPECT_EQ(g.x.max, 100);
  EXPECT_EQ(g.y.min, -40);
  EXPECT_EQ(g.y.max, 10);
}

TEST(GraphNearAxisEnd, LastTenthAlongAndFourPercentAcross) {
  const GraphState g = Linear();  // x 0..100, y -40..10, origins 0
  struct Case { double x, y; bool xmax, xmin, ymax, ymin; };
  const Case cases[] = {
      {95, 1, true, false, false, false},   // |1 - 0| <= 0.04 * 50
      {95, 3, false, false, false, false},  // too far from the x axis
      {85, 0, false, false, false, false},  // not in the last tenth
      {5, -2, false, true, false, false},
      {3, 6, false, false, true, false},    // y >= 10 - 5, |x| <= 4
      {-1, -38, false, false, false, true},
  };
  // A point is near an x end when it lies in the last tenth along x and within 4 % of the y span
  // of the y origin. It is near a y end when it lies in the top or bottom tenth of y and within 4
  // % of the x span of the x origin.
  for (const auto& c : cases) {
    EXPECT_EQ(GraphNearXMax(g, c.x, c.y), c.xmax) << c.x << "," << c.y;
    EXPECT_EQ(GraphNearXMin(g, c.x, c.y), c.xmin) << c.x << "," << c.y;
    EXPECT_EQ(GraphNearYMax(g, c.x, c.y), c.ymax) << c.x << "," << c.y;
    EXPECT_EQ(GraphNearYMin(g, c.x, c.y), c.ymin) << c.x << "," << c.y;
  }
  const GraphState log = Graph(AxisMode::Logarithmic, 1e6, 1e9, AxisMode::Linear, -40, 10);
  // A logarithmic axis uses factors instead: near the maximum means above half of it, near the
  // minimum means below twice it, and near the origin means within a factor of two of it.
  EXPECT_TRUE(GraphNearXMax(log, 6e8, 0));   // between max / 2 and max
  EXPECT_FALSE(GraphNearXMax(log, 4e8, 0));
  EXPECT_TRUE(GraphNearXMin(log, 1.5e6, 0)); // between min and 2 min
  EXPECT_TRUE(GraphNearYMax(log, 1.9e6, 9));  // x within half and twice the origin 1e6
  EXPECT_FALSE(GraphNearYMax(log, 2.1e6, 9));
}

TEST(GraphInsideFrame, StrictlyInside) {
  const GraphState g = Linear();
  EXPECT_TRUE(GraphInsideFrame(g, 79, 43));
  EXPECT_FALSE(GraphInsideFrame(g, 78, 300));
  EXPECT_FALSE(GraphInsideFrame(g, 500, 548));
}

}  // namespace
}  // namespace engine
