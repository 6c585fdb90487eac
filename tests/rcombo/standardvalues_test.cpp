#include "rcombo/core/standardvalues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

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
      // A value on a standard value is the upper neighbour, decade starts too.
      {1000, ESeries::E12, 820, 1000},   {100, ESeries::E12, 82, 100},     {1, ESeries::E96, 0.976, 1},
      {10e-9, ESeries::E6, 6.8e-9, 10e-9}, {1.1, ESeries::E24, 1.0, 1.1},  {1.01, ESeries::E12, 1.0, 1.2},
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
  const Case cases[] = {{1.0, 0.82, 1.0}, {4.7, 3.9, 4.7}, {5.0, 4.7, 5.6}, {8.2, 6.8, 8.2}, {1.2, 1.0, 1.2}};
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

// One rule for every value: each standard value of each series, in decades
// from atto to tera, is its own upper neighbour and has the value before it
// (the previous decade's last value for a decade start) as the lower one;
// a value between two standard values lies between them.
TEST(StandardNeighbours, EveryStandardValueIsItsOwnUpperNeighbour) {
  // IEC 60063 first values and counts, read off the tables by hand.
  struct Series { ESeries series; int count; double second; double last; };
  const Series all[] = {{ESeries::E6, 6, 1.5, 6.8},     {ESeries::E12, 12, 1.2, 8.2},
                        {ESeries::E24, 24, 1.1, 9.1},   {ESeries::E48, 48, 1.05, 9.53},
                        {ESeries::E96, 96, 1.02, 9.76}};
  for (const Series& e : all) {
    const auto table = engine::ESeriesTable(e.series);
    const std::string name(engine::ESeriesCaption(e.series));
    ASSERT_EQ(table.size(), static_cast<std::size_t>(e.count + 1)) << name;
    ASSERT_EQ(table[1], e.second) << name;
    ASSERT_EQ(table[e.count - 1], e.last) << name;
    for (int decade = -18; decade <= 12; ++decade) {
      const double scale = std::pow(10.0, decade);
      for (int i = 0; i < e.count; ++i) {
        const double lower = i == 0 ? table[e.count - 1] / 10 : table[i - 1];
        const auto on = FindStandardNeighbours(table[i] * scale, e.series);
        ASSERT_TRUE(on);
        EXPECT_NEAR(on->upper / scale, table[i], 1e-12) << name << " " << table[i] << "e" << decade;
        EXPECT_NEAR(on->lower / scale, lower, 1e-12) << name << " " << table[i] << "e" << decade;

        const double between = std::sqrt(table[i] * table[i + 1]);
        const auto mid = FindStandardNeighbours(between * scale, e.series);
        ASSERT_TRUE(mid);
        EXPECT_NEAR(mid->lower / scale, table[i], 1e-12) << name << " " << between << "e" << decade;
        EXPECT_NEAR(mid->upper / scale, table[i + 1], 1e-12) << name << " " << between << "e" << decade;
      }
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
