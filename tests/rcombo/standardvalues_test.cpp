#include "rcombo/core/standardvalues.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rcombo {
namespace {

using engine::ESeries;

// Expected neighbours read off the IEC 60063 tables by hand.
TEST(StandardNeighbours, LieAroundTheValueInItsSeries) {
  struct Case { double x; ESeries series; double lower, upper; };
  const Case cases[] = {
      {500, ESeries::E24, 470, 510},     {2.65, ESeries::E24, 2.4, 2.7},   {3.25, ESeries::E24, 3.0, 3.3},
      {5000, ESeries::E48, 4870, 5110},  {5000, ESeries::E96, 4990, 5110}, {500, ESeries::E6, 470, 680},
      {500, ESeries::E12, 470, 560},     {150, ESeries::E12, 120, 150},    {470, ESeries::E12, 390, 470},
      {9.5, ESeries::E12, 8.2, 10},      {1.05, ESeries::E6, 1.0, 1.5},    {7.2e-12, ESeries::E24, 6.8e-12, 7.5e-12},
  };
  for (const auto& c : cases) {
    const auto n = FindStandardNeighbours(c.x, c.series);
    ASSERT_TRUE(n) << c.x;
    EXPECT_DOUBLE_EQ(n->lower, c.lower) << c.x << " in " << engine::ESeriesCaption(c.series);
    EXPECT_DOUBLE_EQ(n->upper, c.upper) << c.x << " in " << engine::ESeriesCaption(c.series);
  }
}

// The same mantissa must give the same neighbours in every decade, including
// decade starts and values whose quotient by a power of ten is inexact.
TEST(StandardNeighbours, BehaveAlikeInEveryDecade) {
  struct Case { double mantissa; double lower, upper; };
  const Case cases[] = {{1.0, 1.0, 1.2}, {4.7, 3.9, 4.7}, {5.0, 4.7, 5.6}, {8.2, 6.8, 8.2}, {1.2, 1.0, 1.2}};
  for (const auto& c : cases) {
    for (int decade = -18; decade <= 15; ++decade) {
      const double scale = std::pow(10.0, decade);
      const auto n = FindStandardNeighbours(c.mantissa * scale, ESeries::E12);
      ASSERT_TRUE(n) << c.mantissa << "e" << decade;
      EXPECT_NEAR(n->lower / scale, c.lower, 1e-12) << c.mantissa << "e" << decade;
      EXPECT_NEAR(n->upper / scale, c.upper, 1e-12) << c.mantissa << "e" << decade;
    }
  }
}

TEST(StandardNeighbours, NegativeValuesKeepTheirSign) {
  const auto n = FindStandardNeighbours(-500, ESeries::E12);
  ASSERT_TRUE(n);
  EXPECT_DOUBLE_EQ(n->lower, -470);
  EXPECT_DOUBLE_EQ(n->upper, -560);
}

TEST(StandardNeighbours, ZeroAndNonFiniteValuesHaveNone) {
  EXPECT_FALSE(FindStandardNeighbours(0.0, ESeries::E12));
  EXPECT_FALSE(FindStandardNeighbours(-0.0, ESeries::E12));
  EXPECT_FALSE(FindStandardNeighbours(INFINITY, ESeries::E12));
  EXPECT_FALSE(FindStandardNeighbours(NAN, ESeries::E12));
}

}  // namespace
}  // namespace rcombo
