#include "tunenet/core/standardvalue.h"

#include <cmath>
#include <span>

namespace tunenet {

double StandardValue(double x, engine::ESeries series, Rounding rounding) {
  if (!(x > 0) || !std::isfinite(x)) return x;
  const std::span<const double> table = engine::ESeriesTable(series);
  const std::size_t m = table.size() - 1;  // table[m] is 10, the next decade's 1
  // The decade and the mantissa r in [1, 10), corrected where log10 of a
  // value just under a power of ten rounds up to it.
  double decade = std::pow(10.0, std::floor(std::log10(x)));
  double r = x / decade;
  if (r >= 10) {
    decade *= 10;
    r /= 10;
  } else if (r < 1) {
    decade /= 10;
    r *= 10;
  }
  constexpr double kSame = 1e-9;
  std::size_t k = 1;
  while (k < m && r > table[k] * (1 + kSame)) ++k;
  const double upper = table[k], lower = table[k - 1];
  if (std::fabs(r - upper) <= kSame * upper) return upper * decade;
  if (std::fabs(r - lower) <= kSame * lower) return lower * decade;
  if (rounding == Rounding::Down) return lower * decade;
  return (r - lower < upper - r ? lower : upper) * decade;
}

}  // namespace tunenet
