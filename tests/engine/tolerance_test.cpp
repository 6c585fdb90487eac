/*
 * These tests cover RandomSource with GaussTol and UniformTol. They check that the same seed
 * repeats the same draws, that Seed also clears a cached normal deviate, that uniform draws fill
 * the band of plus or minus the tolerance percentage around the nominal value, and that Gaussian
 * draws have the nominal value as their mean and the tolerance as one standard deviation.
 */
#include "engine/tolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

TEST(Tolerance, SameSeedSameScatter) {
  // Both sources draw Gauss and then Uniform in the same order, so their streams stay in step.
  RandomSource a(42), b(42);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(GaussTol(5, 100, a), GaussTol(5, 100, b));
    EXPECT_EQ(UniformTol(5, 100, a), UniformTol(5, 100, b));
  }
}

TEST(Tolerance, ReseedingForgetsTheCachedDeviate) {
  RandomSource source(7);
  const double first = source.Normal();
  source.Seed(7);
  EXPECT_EQ(source.Normal(), first);  // not the cached second deviate
}

TEST(Tolerance, UniformStaysInsideTheBandAndGaussHasTheRightSpread) {
  RandomSource source(1234);
  constexpr int kDraws = 200000;
  double sum = 0, sumSquares = 0, lowest = 1e9, highest = -1e9;
  for (int i = 0; i < kDraws; ++i) {
    // A 10 % tolerance on 50 gives the band from 45 to 55.
    const double u = UniformTol(10, 50, source);
    lowest = std::min(lowest, u);
    highest = std::max(highest, u);
    const double g = GaussTol(10, 50, source);
    sum += g;
    sumSquares += g * g;
  }
  // The lower edge may be reached but the upper edge must not be.
  EXPECT_GE(lowest, 45.0);
  EXPECT_LT(highest, 55.0);
  EXPECT_LT(lowest, 45.01);   // the band is used to its edges
  EXPECT_GT(highest, 54.99);
  const double mean = sum / kDraws;
  // sigma is found as the square root of the mean of the squares minus the squared mean.
  const double sigma = std::sqrt(sumSquares / kDraws - mean * mean);
  EXPECT_NEAR(mean, 50.0, 0.05);   // standard error 5 / sqrt(2e5) ≈ 0.011
  EXPECT_NEAR(sigma, 5.0, 0.05);   // 10 % of 50 is one standard deviation
}

}  // namespace
}  // namespace engine
