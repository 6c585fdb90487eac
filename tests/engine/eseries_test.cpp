/*
 * Checks the tables of preferred-value series. Each table covers one decade from 1 to 10 in rising
 * order. Where the standard nests them, a coarser series takes every other value of the next finer
 * one. E24 holds its customary values, and E96 stays close to the geometric series 10^(i/96).
 */
#include "engine/eseries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

TEST(ESeries, EachTableHoldsOneDecadeClosedByTen) {
  struct Case { ESeries series; std::size_t n; const char* caption; };
  const Case cases[] = {{ESeries::E6, 6, "E6"},   {ESeries::E12, 12, "E12"}, {ESeries::E24, 24, "E24"},
                        {ESeries::E48, 48, "E48"}, {ESeries::E96, 96, "E96"}};
  for (const auto& c : cases) {
    const auto table = ESeriesTable(c.series);
    // Each table has n values in the decade plus the 10 that closes it, so E6 has 7 entries.
    ASSERT_EQ(table.size(), c.n + 1) << c.caption;
    EXPECT_EQ(table.front(), 1.0);
    EXPECT_EQ(table.back(), 10.0);
    EXPECT_EQ(ESeriesCaption(c.series), c.caption);
    for (std::size_t i = 1; i < table.size(); ++i) EXPECT_LT(table[i - 1], table[i]) << c.caption << " at " << i;
  }
}

TEST(ESeries, EachSeriesIsEveryOtherValueOfTheNextFinerOneUpToE24) {
  // IEC 60063 builds E6 from E12 and E12 from E24, and E48 from E96; E24 is
  // not every other value of E48 (two digits against three).
  const std::pair<ESeries, ESeries> nested[] = {
      {ESeries::E6, ESeries::E12}, {ESeries::E12, ESeries::E24}, {ESeries::E48, ESeries::E96}};
  for (const auto& [coarse, fine] : nested) {
    const auto c = ESeriesTable(coarse);
    const auto f = ESeriesTable(fine);
    // Index i of the coarse table is index 2i of the fine one, so the closing 10 lines up as well.
    for (std::size_t i = 0; i < c.size(); ++i) EXPECT_EQ(c[i], f[2 * i]) << ESeriesCaption(coarse) << " " << i;
  }
}

TEST(ESeries, E24HasTheHistoricValuesThatNoFormulaGives) {
  const auto e24 = ESeriesTable(ESeries::E24);
  for (double v : {2.7, 3.0, 3.3, 3.6, 3.9, 4.3, 4.7, 8.2}) {
    EXPECT_NE(std::find(e24.begin(), e24.end(), v), e24.end()) << v;
  }
}

TEST(ESeries, E96StaysWithinHalfAPercentOfTheGeometricSeries) {
  const auto e96 = ESeriesTable(ESeries::E96);
  for (std::size_t i = 0; i < 96; ++i) {
    const double geometric = std::pow(10.0, i / 96.0);
    // The ratio to the geometric value must be within 0.005, so no entry may be more than half a
    // percent away.
    EXPECT_NEAR(e96[i] / geometric, 1.0, 0.005) << i;
  }
  EXPECT_EQ(e96[67], 4.99);  // a typed value, not the rounded geometric 5.00
}

}  // namespace
}  // namespace engine
