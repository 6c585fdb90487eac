#include "engine/numeric.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace engine {

namespace {

// 10^n as the correctly rounded decimal literal "1eN" (std::pow misses some,
// 1e23 among them); 0 and infinity beyond the double range.
double Pow10(int n) {
  constexpr int kLowest = -323, kHighest = 308;
  static const auto table = [] {
    std::array<double, kHighest - kLowest + 1> powers{};
    for (int k = kLowest; k <= kHighest; ++k) {
      const std::string literal = "1e" + std::to_string(k);
      std::from_chars(literal.data(), literal.data() + literal.size(), powers[k - kLowest]);
    }
    return powers;
  }();
  if (n < kLowest) return 0.0;
  if (n > kHighest) return std::numeric_limits<double>::infinity();
  return table[n - kLowest];
}

// v × 10^n with a single correctly rounded operation while 10^|n| is exact
// (|n| <= 22); larger |n| go in steps so that subnormal values do not overflow.
double ScaleByPow10(double v, int n) {
  for (; n > 22; n -= 22) v *= 1e22;
  for (; n < -22; n += 22) v /= 1e22;
  return n >= 0 ? v * Pow10(n) : v / Pow10(-n);
}

// Splits |x| into a mantissa and a power of ten: mantissa in [1, upper) for
// |x| >= 1, in (lower, lower × 10] for |x| < 1.
struct Mantissa {
  double m;
  int exponent;
};

Mantissa SplitMantissa(double ax, double upper, double lower) {
  int k = 0;
  if (ax >= upper) {
    while (ScaleByPow10(ax, -k) >= upper) ++k;
    return {ScaleByPow10(ax, -k), k};
  }
  if (ax >= 1.0) return {ax, 0};
  while (ScaleByPow10(ax, k) <= lower) ++k;
  return {ScaleByPow10(ax, k), -k};
}

// Rounds |x| via its mantissa with `round` and gives back the sign of x.
template <typename Rounder>
double RoundViaMantissa(double x, double upper, double lower, Rounder round) {
  if (x == 0.0 || !std::isfinite(x)) return x;
  const Mantissa split = SplitMantissa(std::fabs(x), upper, lower);
  const double r = ScaleByPow10(round(split.m), split.exponent);
  return x < 0 ? -r : r;
}

// Nearest integer with halves to even (the default rounding mode).
double RoundHalfEven(double v) { return std::nearbyint(v); }

// Angle reduced to one turn so that whole multiples of 90 degrees give exact
// sines and cosines.
// fmod returns an angle inside one turn unchanged; the test spares the call.
double ReduceDegrees(double degrees) {
  return std::fabs(degrees) < 360.0 ? degrees : std::fmod(degrees, 360.0);
}

}  // namespace

double Log10Guarded(double x) {
  const double ax = std::fabs(x);
  return ax < 2e-308 ? kLogOfZero : std::log10(ax);
}

double Log10(double x) { return x == 0.0 ? kLogOfZero : std::log10(std::fabs(x)); }

double Power(double base, double exponent) {
  if (base == 0.0) return 0.0;
  const double b = std::fabs(base);
  if (b == 10.0 && exponent == std::trunc(exponent) && std::fabs(exponent) <= 400) {
    return Pow10(static_cast<int>(exponent));
  }
  return std::pow(b, exponent);
}

double ExpLimited(double x) {
  if (x < -100.0) return 0.0;
  if (x > 100.0) return std::exp(100.0) + (x - 100.0);
  return std::exp(x);
}

double SinDeg(double degrees) {
  const double a = ReduceDegrees(degrees);
  if (a == 0.0 || std::fabs(a) == 180.0) return 0.0;
  if (a == 90.0 || a == -270.0) return 1.0;
  if (a == -90.0 || a == 270.0) return -1.0;
  return std::sin(a * kPi / 180.0);
}

double CosDeg(double degrees) {
  const double a = std::fabs(ReduceDegrees(degrees));
  if (a == 90.0 || a == 270.0) return 0.0;
  if (a == 0.0) return 1.0;
  if (a == 180.0) return -1.0;
  return std::cos(a * kPi / 180.0);
}

SinCos SinCosDeg(double degrees) {
  const double a = ReduceDegrees(degrees);
  const double x = a * kPi / 180.0;
  // One argument for both, so the compiler can take them in one call.
  SinCos r{std::sin(x), std::cos(x)};
  const double m = std::fabs(a);
  if (m != 0.0 && m != 90.0 && m != 180.0 && m != 270.0) return r;
  // Whole quarter turns, as SinDeg and CosDeg give them.
  if (m == 0.0 || m == 180.0) r.sin = 0.0;
  if (a == 90.0 || a == -270.0) r.sin = 1.0;
  if (a == -90.0 || a == 270.0) r.sin = -1.0;
  if (m == 90.0 || m == 270.0) r.cos = 0.0;
  if (m == 0.0) r.cos = 1.0;
  if (m == 180.0) r.cos = -1.0;
  return r;
}

// Stays finite at odd multiples of 90 degrees (about 1.6e16), as callers expect.
double TanDeg(double degrees) { return std::tan(ReduceDegrees(degrees) * kPi / 180.0); }

double TanRad(double radians) { return std::sin(radians) / std::cos(radians); }

double ArcTanDeg(double ratio) { return std::atan(ratio) * kDegPerRad; }

double Sinh(double x) { return std::sinh(x); }

double Tanh(double x) {
  if (std::fabs(x) >= 110.0) return Sign(x);
  return std::tanh(x);
}

double Coth(double x) { return x == 0.0 ? 1e100 : 1.0 / Tanh(x); }

int Sign(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }
double MinD(double a, double b) { return a < b ? a : b; }
double MaxD(double a, double b) { return a > b ? a : b; }
int MinI(int a, int b) { return a < b ? a : b; }
int MaxI(int a, int b) { return a > b ? a : b; }
std::uint8_t MaxByte(std::uint8_t a, std::uint8_t b) { return a > b ? a : b; }

int ClampI(int x, int lo, int hi) {
  if (lo < x && x < hi) return x;
  return x < hi ? lo : hi;
}

double ClampD(double x, double lo, double hi) {
  if (std::isnan(x) || x <= lo) return lo;
  if (x >= hi) return hi;
  return x;
}

double ClampSym(double x, double lo, double hi) {
  if (std::isnan(x)) return lo;
  return x >= 0 ? ClampD(x, lo, hi) : -ClampD(-x, lo, hi);
}

void SwapD(double& a, double& b) { std::swap(a, b); }

double Snap125(double m) {
  if (m <= 1) return 1;
  if (m <= 2) return 2;
  if (m <= 5) return 5;
  return 10;
}

double Round125(double x) { return RoundViaMantissa(x, 10.0, 1.0, Snap125); }

double CeilOneDigit(double x) {
  return RoundViaMantissa(x, 10.0, 1.0, [](double m) { return RoundHalfEven(m + 0.49999); });
}

double FloorOneDigit(double x) {
  return RoundViaMantissa(x, 10.0, 1.0, [](double m) { return RoundHalfEven(m - 0.5001); });
}

double CeilTwoDigits(double x) {
  return RoundViaMantissa(x, 100.0, 10.0, [](double m) { return RoundHalfEven(m + 0.49999); });
}

double FloorTwoDigits(double x) {
  return RoundViaMantissa(x, 100.0, 10.0, [](double m) { return RoundHalfEven(m - 0.49999); });
}

// With a factor between 1 and 2 the value walks in 1-2-5 sized steps and lands
// on one-digit numbers; otherwise it multiplies or divides geometrically.
double StepUp(double value, double factor) {
  if (!std::isfinite(value) || !std::isfinite(factor)) return value;
  if (value == 0) return factor - 1;
  if (factor >= 2 || factor <= 1) return value * factor;
  const double step = Round125(value * (factor - 1));
  const double candidate = CeilOneDigit(value);
  const double diff = candidate - value;
  if (diff >= step || std::fabs(diff / value) <= 1e-10) return value + step;
  return candidate;
}

double StepDown(double value, double factor) {
  if (!std::isfinite(value) || !std::isfinite(factor)) return value;
  if (value == 0) return -(factor - 1);
  if (factor >= 2 || factor <= 1) return value / factor;
  const double step = Round125(value * (factor - 1));
  const double candidate = FloorOneDigit(value);
  const double diff = value - candidate;
  if (diff >= step || std::fabs(diff / value) <= 1e-10) return value - step;
  return candidate;
}

double StepAddLinear(double value, double factor) { return value + (factor - 1) * 5; }
double StepSubLinear(double value, double factor) { return value - (factor - 1) * 5; }

}  // namespace engine
