/*
 * Checks the numeric helpers against exact expected bits wherever the results are defined exactly:
 * powers of ten, logarithms guarded against zero, a limited exponential, trigonometry in degrees,
 * the hyperbolic functions, clamps, rounding to 1-2-5 or to one or two digits, and spin-button
 * stepping. Most tests are tables of cases, each run through one helper, and no state is shared
 * between them.
 */
#include "engine/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace engine {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(Power, IntegerPowersOfTenAreTheDecimalLiterals) {
  // The literal "1eN" is the correctly rounded decimal; Power must agree.
  for (int n = -300; n <= 300; ++n) {
    // strtod gives the correctly rounded value of "1eN". ASSERT_EQ demands the same bits and stops
    // at the first mismatch rather than reporting hundreds.
    const double literal = std::strtod(("1e" + std::to_string(n)).c_str(), nullptr);
    ASSERT_EQ(Power(10, n), literal) << "n = " << n;
  }
}

TEST(Power, SignOfBaseIgnoredAndZeroBaseGivesZero) {
  struct Case { double base, exponent, expected; };
  const Case cases[] = {
      {0, 2, 0}, {0, 0, 0}, {0, -1, 0}, {-10, 2, 100}, {-10, 3, 1000}, {2, 10, 1024}, {4, 0.5, 2}, {7, 0, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Power(c.base, c.exponent), c.expected) << c.base << "^" << c.exponent;
  }
  // Non-integer exponents are only held to within 1e-15.
  EXPECT_NEAR(Power(2, 0.5), std::sqrt(2.0), 1e-15);
}

TEST(Logarithms, ZeroGivesTheSentinelInsteadOfFailing) {
  // Zero gives the kLogOfZero sentinel instead of -infinity.
  EXPECT_EQ(Log10Guarded(0), kLogOfZero);
  EXPECT_EQ(Log10Guarded(1e-310), kLogOfZero);  // below 2e-308 counts as zero
  EXPECT_NEAR(Log10(1e-310), -310, 1e-9);       // only exactly 0 is guarded here
  EXPECT_EQ(Log10(0), kLogOfZero);
  // -1000 is taken as 1000, so the result is 3.
  EXPECT_EQ(Log10Guarded(-1000), 3);            // the magnitude is taken
}

TEST(ExpLimited, ContinuesLinearlyAboveAndStopsBelow) {
  // Above 100 the curve continues as a straight line: 101 gives exp(100) + 1.
  EXPECT_EQ(ExpLimited(101), std::exp(100.0) + 1);
  // Below -100 the result is exactly 0.
  EXPECT_EQ(ExpLimited(-101), 0);
  EXPECT_EQ(ExpLimited(0), 1);
}

TEST(DegreeTrigonometry, QuarterTurnsAreExact) {
  struct Case { double degrees, sine, cosine; };
  // Exact equality means 180 degrees must give a sine of exactly 0, not the 1.2e-16 that
  // std::sin(pi) gives. The same holds for negative angles and angles past 360.
  const Case cases[] = {{0, 0, 1}, {90, 1, 0}, {180, 0, -1}, {270, -1, 0}, {-90, -1, 0},
                        {360, 0, 1}, {450, 1, 0}, {-180, 0, -1}, {-270, 1, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(SinDeg(c.degrees), c.sine) << c.degrees;
    EXPECT_EQ(CosDeg(c.degrees), c.cosine) << c.degrees;
  }
  EXPECT_NEAR(SinDeg(30), 0.5, 1e-15);
  EXPECT_NEAR(CosDeg(60), 0.5, 1e-15);
  EXPECT_NEAR(TanDeg(45), 1, 1e-15);
  // At 90 degrees the tangent stays finite but exceeds 1e15.
  EXPECT_TRUE(std::isfinite(TanDeg(90)));
  EXPECT_GT(TanDeg(90), 1e15);
  EXPECT_NEAR(ArcTanDeg(1), 45, 1e-13);
  EXPECT_NEAR(TanRad(kPi / 4), 1, 1e-15);
}

TEST(DegreeTrigonometry, SineAndCosineTogetherAreTheSameBits) {
  // The values cover signed zeros, tiny and huge angles, and non-finite input.
  const double special[] = {0, -0.0, 90, 180, 270, 360, -90, -180, -270, -360, 450, 720, 30, -30, 1e-300, -1e-300,
                            359.99999999999994, 1e15, -1e15, 1e300, 123.456, -0.5, kInf, kNaN};
  const auto check = [](double degrees) {
    const SinCos both = SinCosDeg(degrees);
    // Infinity and NaN must give NaN for both parts.
    if (!std::isfinite(degrees)) {
      EXPECT_TRUE(std::isnan(both.sin) && std::isnan(both.cos)) << degrees;
      return;
    }
    // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign bit is compared on its own.
    EXPECT_EQ(std::signbit(both.sin), std::signbit(SinDeg(degrees))) << degrees;
    EXPECT_EQ(both.sin, SinDeg(degrees)) << degrees;
    EXPECT_EQ(both.cos, CosDeg(degrees)) << degrees;
  };
  for (const double degrees : special) check(degrees);
  // This sweeps 400001 angles from -2740 to 2740 degrees in steps of 0.0137.
  for (int i = -200000; i <= 200000; ++i) check(i * 0.0137);
}

TEST(Hyperbolic, SaturatesAndGuardsZero) {
  // Large arguments give exactly ±1.
  EXPECT_EQ(Tanh(110), 1);
  EXPECT_EQ(Tanh(-500), -1);
  EXPECT_NEAR(Tanh(0.5), 0.46211715726000974, 1e-15);
  // Coth(0) gives 1e100 instead of infinity.
  EXPECT_EQ(Coth(0), 1e100);
  EXPECT_NEAR(Coth(1), 1.3130352854993312, 1e-15);
  EXPECT_NEAR(Sinh(1), 1.1752011936438014, 1e-15);
}

TEST(Clamps, LimitAndKeepSign) {
  struct Case { double x, lo, hi, clamped, symmetric; };
  // ClampD puts every negative below lo at lo. ClampSym keeps the sign and clamps only the
  // magnitude, so -7 becomes -5 and -0.5 becomes -1. NaN becomes lo.
  const Case cases[] = {
      {3, 1, 5, 3, 3},     {0, 1, 5, 1, 1},       {9, 1, 5, 5, 5},      {-7, 1, 5, 1, -5},
      {-3, 1, 5, 1, -3},   {-0.5, 1, 5, 1, -1},   {kInf, 1, 5, 5, 5},   {-kInf, 1, 5, 1, -5},
      {kNaN, 1, 5, 1, 1},  // NaN must not slip through into a calculation
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ClampD(c.x, c.lo, c.hi), c.clamped) << c.x;
    EXPECT_EQ(ClampSym(c.x, c.lo, c.hi), c.symmetric) << c.x;
  }
  // Both bounds of ClampI are inclusive.
  EXPECT_EQ(ClampI(3, 1, 5), 3);
  EXPECT_EQ(ClampI(1, 1, 5), 1);
  EXPECT_EQ(ClampI(-4, 1, 5), 1);
  EXPECT_EQ(ClampI(5, 1, 5), 5);
  EXPECT_EQ(ClampI(8, 1, 5), 5);
}

TEST(Comparisons, SmallHelpers) {
  EXPECT_EQ(Sign(-0.1), -1);
  EXPECT_EQ(Sign(0.0), 0);
  EXPECT_EQ(Sign(2.0), 1);
  EXPECT_EQ(MinD(1, 2), 1);
  EXPECT_EQ(MaxD(1, 2), 2);
  EXPECT_EQ(MinI(-1, 2), -1);
  EXPECT_EQ(MaxI(-1, 2), 2);
  EXPECT_EQ(MaxByte(200, 7), 200);
  double a = 1, b = 2;
  SwapD(a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
}

TEST(RoundNumbers, OneTwoFiveAndSignificantDigits) {
  struct Case { const char* name; double (*f)(double); double x, expected; };
  // Round125 rounds the magnitude up to a 1, 2 or 5 times a power of ten and keeps the sign: 130
  // gives 200, 5.5 gives 10 and -3 gives -5. FloorOneDigit goes strictly below its input, so 2.0
  // gives 1, 10 gives 0 and 0.1 gives 0.09.
  const Case cases[] = {
      {"Round125", Round125, 130, 200},          {"Round125", Round125, 0.3, 0.5},
      {"Round125", Round125, 1, 1},              {"Round125", Round125, 5.5, 10},
      {"Round125", Round125, -3, -5},            {"Round125", Round125, 0, 0},
      {"Round125", Round125, 4e-9, 5e-9},
      {"CeilOneDigit", CeilOneDigit, 2.0, 2},    {"CeilOneDigit", CeilOneDigit, 2.3, 3},
      {"CeilOneDigit", CeilOneDigit, 230, 300},  {"CeilOneDigit", CeilOneDigit, -0.023, -0.03},
      {"FloorOneDigit", FloorOneDigit, 2.3, 2},  {"FloorOneDigit", FloorOneDigit, 2.0, 1},
      {"FloorOneDigit", FloorOneDigit, 1.0, 0},  {"FloorOneDigit", FloorOneDigit, 10, 0},
      {"FloorOneDigit", FloorOneDigit, 0.1, 0.09},
      {"CeilTwoDigits", CeilTwoDigits, 1234, 1300}, {"CeilTwoDigits", CeilTwoDigits, 12.3, 13},
      {"CeilTwoDigits", CeilTwoDigits, 2.3, 3},     {"CeilTwoDigits", CeilTwoDigits, 0.123, 0.13},
      {"FloorTwoDigits", FloorTwoDigits, 1.87e9, 1.8e9}, {"FloorTwoDigits", FloorTwoDigits, 18, 18},
      {"FloorTwoDigits", FloorTwoDigits, -0.0187, -0.018},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.f(c.x), c.expected) << c.name << "(" << c.x << ")";
  }
}

TEST(RoundNumbers, NonFiniteInputComesBackUnchanged) {
  // Infinity and NaN come back unchanged from each rounding helper.
  for (auto f : {Round125, CeilOneDigit, FloorOneDigit, CeilTwoDigits, FloorTwoDigits}) {
    EXPECT_EQ(f(kInf), kInf);
    EXPECT_EQ(f(-kInf), -kInf);
    EXPECT_TRUE(std::isnan(f(kNaN)));
  }
  // The smallest subnormal still has a mantissa.
  EXPECT_GT(Round125(5e-324), 0);
}

TEST(Stepping, SpinButtonRule) {
  struct Case { double value, factor, up, down; };
  // From 0 a step moves by factor − 1, which is ±0.5 for a factor of 1.5. Otherwise the result
  // lands on round numbers: 47 steps up to 50, 50 to 100 and 9.7 down to 9. A factor of 1 leaves
  // 100 where it is.
  const Case cases[] = {
      {0, 1.5, 0.5, -0.5}, {0, 2, 1, -1},     {3, 2, 6, 1.5},   {9.7, 1.5, 10, 9},
      {10, 1.5, 15, 5},    {10, 1.3, 15, 5},  {47, 1.5, 50, 40}, {50, 1.5, 100, 40},
      {9.7, 1.1, 10, 9},   {10, 1.1, 12, 8},  {10, 1.05, 11, 9}, {10, 1.2, 12, 8},
      {100, 1, 100, 100},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(StepUp(c.value, c.factor), c.up) << "up from " << c.value << " by " << c.factor;
    EXPECT_DOUBLE_EQ(StepDown(c.value, c.factor), c.down) << "down from " << c.value << " by " << c.factor;
  }
}

TEST(Stepping, WalksRoundNumbersWithFactorOneAndAHalf) {
  double v = 9.7;
  // Starting from 9.7, upward steps visit 10, 15, 20, 30, 50, 100 and 150, while downward steps
  // fall by units.
  const double upward[] = {10, 15, 20, 30, 50, 100, 150};
  for (double expected : upward) {
    v = StepUp(v, 1.5);
    EXPECT_DOUBLE_EQ(v, expected);
  }
  v = 9.7;
  const double downward[] = {9, 8, 7, 6, 5, 4, 3};
  for (double expected : downward) {
    v = StepDown(v, 1.5);
    EXPECT_DOUBLE_EQ(v, expected);
  }
}

TEST(Stepping, NonFiniteValuesReturnAtOnce) {
  // Non-finite values come back at once, without a step.
  EXPECT_EQ(StepUp(kInf, 1.5), kInf);
  EXPECT_EQ(StepDown(-kInf, 1.5), -kInf);
  EXPECT_TRUE(std::isnan(StepUp(kNaN, 1.5)));
  EXPECT_TRUE(std::isnan(StepDown(kNaN, 2)));
}

TEST(Stepping, LinearSteps) {
  // With a factor of 1.2, 20 moves by 1 either way.
  EXPECT_DOUBLE_EQ(StepAddLinear(20, 1.2), 21);
  EXPECT_DOUBLE_EQ(StepSubLinear(20, 1.2), 19);
}

}  // namespace
}  // namespace engine
