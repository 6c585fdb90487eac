#include "tunenet/core/standardvalue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tunenet {
namespace {

using engine::ESeries;

TEST(StandardValue, RoundsDownOrToTheNearerValueOfEachSeries) {
  const struct {
    double x;
    ESeries series;
    Rounding rounding;
    double expected;
  } cases[] = {
      {2.3e-9, ESeries::E12, Rounding::Down, 2.2e-9},
      {1.1e-9, ESeries::E12, Rounding::Down, 1.0e-9},
      {1.19e-9, ESeries::E12, Rounding::Down, 1.0e-9},   // below the first step: 1
      {9.9e-12, ESeries::E12, Rounding::Down, 8.2e-12},  // the top of a decade
      {60, ESeries::E12, Rounding::Nearest, 56},
      {63, ESeries::E12, Rounding::Nearest, 68},
      {62, ESeries::E12, Rounding::Nearest, 68},  // 56 and 68 equally far: the upper
      {3.0e-6, ESeries::E6, Rounding::Down, 2.2e-6},
      {3.0e-6, ESeries::E6, Rounding::Nearest, 3.3e-6},
      {3.05e-12, ESeries::E24, Rounding::Down, 3.0e-12},
      {1.25e3, ESeries::E48, Rounding::Down, 1.21e3},
      {1.25e3, ESeries::E48, Rounding::Nearest, 1.27e3},
      {7.30e-9, ESeries::E96, Rounding::Down, 7.15e-9},
      {7.30e-9, ESeries::E96, Rounding::Nearest, 7.32e-9},
      {0.995, ESeries::E96, Rounding::Nearest, 1.0},  // rounds up into the next decade
      {99.9e6, ESeries::E96, Rounding::Down, 97.6e6},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(StandardValue(c.x, c.series, c.rounding), c.expected, 1e-12 * c.expected)
        << c.x << " E" << static_cast<int>(c.series);
  }
}

// A value already in the series is its own standard value, whatever the
// decade: 10n, 100n and 2.2n stay (the division by the decade must not
// push them one value down).
TEST(StandardValue, AValueOfTheSeriesStays) {
  for (const double x : {1e-9, 10e-9, 100e-9, 1e-6, 2.2e-9, 2.2e-12, 4.7e3, 8.2e-8, 10.0, 100.0}) {
    EXPECT_NEAR(StandardValue(x, ESeries::E12, Rounding::Down), x, 1e-12 * x) << x;
    EXPECT_NEAR(StandardValue(x, ESeries::E12, Rounding::Nearest), x, 1e-12 * x) << x;
  }
}

TEST(StandardValue, LeavesWhatIsNoPositiveNumber) {
  EXPECT_EQ(StandardValue(0, ESeries::E12, Rounding::Down), 0);
  EXPECT_EQ(StandardValue(-5, ESeries::E12, Rounding::Nearest), -5);
  EXPECT_TRUE(std::isnan(StandardValue(std::numeric_limits<double>::quiet_NaN(), ESeries::E12, Rounding::Down)));
  EXPECT_TRUE(std::isinf(StandardValue(std::numeric_limits<double>::infinity(), ESeries::E12, Rounding::Down)));
}

}  // namespace
}  // namespace tunenet
