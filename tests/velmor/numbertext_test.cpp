#include "velmor/core/numbertext.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace velmor {
namespace {

std::string LibraryText(double x) {
  char buffer[64];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, x).ptr);
}

std::string OwnText(double x) {
  char buffer[kLongestNumber];
  return std::string(buffer, WriteShortestNumber(buffer, x));
}

// The standard library's shortest text is the reference: every character
// must agree, so the tables keep reading as they did.
TEST(WriteShortestNumber, WritesWhatToCharsWrites) {
  constexpr double kMax = std::numeric_limits<double>::max();
  constexpr double kMinNormal = std::numeric_limits<double>::min();
  constexpr double kTrueMin = std::numeric_limits<double>::denorm_min();
  const double cases[] = {
      0.0, -0.0, 1, -1, 0.1, 0.2, 0.3, 1.0 / 3, 2.0 / 3, 100000000, 1e8 + 1, 4e9, 1e15, 1e16, 1e17, 1e21, 1e22,
      1e23, 9007199254740993.0, 123456789012345680000.0, 1.2345678901234567e-5, 0.0001, 0.00012345, 1e-5, 5e-324,
      kMax, -kMax, kMinNormal, std::nextafter(kMinNormal, 1), kTrueMin, 2.2250738585072009e-308, 1e-300, 1e300,
      1e100, 1e-100, 0.5, 0.25, 0.125, 1.5, 1e-7, 1.7976931348623157e308, 299792458, 79.5775e-9, 31.831e-12,
      std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
      std::numeric_limits<double>::quiet_NaN(), -2.2250738585072014e-308, 1e20, 1e19, 12345678901234567890.0,
      0.30000000000000004, 9.999999999999999e22, 5e-310,
  };
  for (const double x : cases) EXPECT_EQ(OwnText(x), LibraryText(x)) << LibraryText(x);
}

// Every binary exponent with small significands (ties between two shortest
// candidates and the gaps below powers of two live there), every decimal
// power with its neighbours, and random bit patterns and table-like values.
TEST(WriteShortestNumber, WritesWhatToCharsWritesAcrossTheRange) {
  int mismatches = 0;
  const auto check = [&](double x) {
    if (OwnText(x) != LibraryText(x) && ++mismatches <= 10) {
      ADD_FAILURE() << LibraryText(x) << " written as " << OwnText(x);
    }
  };
  for (int exponent = -1074; exponent <= 971; ++exponent) {
    for (int m = 1; m <= 40; ++m) check(std::ldexp(m, exponent));
    check(std::ldexp((std::uint64_t{1} << 53) - 1, exponent));
  }
  for (int n = -323; n <= 308; ++n) {
    const double p = std::strtod(("1e" + std::to_string(n)).c_str(), nullptr);
    check(p);
    check(std::nextafter(p, 0.0));
    check(std::nextafter(p, std::numeric_limits<double>::infinity()));
  }
  std::mt19937_64 random(20261213);
  std::uniform_real_distribution<double> reflection(-1, 1);
  for (int i = 0; i < 200000; ++i) {
    check(std::bit_cast<double>(random()));
    check(reflection(random));
    check(static_cast<double>(random() % 1000000000) * 1e3);  // frequencies in Hz
    check(static_cast<double>(random() >> (random() % 64)));   // integers of every size
    check(10 * std::log10(std::fabs(reflection(random))));
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace velmor
