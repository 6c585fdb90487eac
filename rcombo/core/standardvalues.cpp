#include "rcombo/core/standardvalues.h"

#include <cmath>

#include "engine/numeric.h"

namespace rcombo {

namespace {

// Relative slack for values that are a standard value up to rounding, such
// as 4.7e-9 / 1e-9: without it the same value would fall in different
// intervals in different decades.
constexpr double kSlack = 1e-9;

// x × 10^decade without the error of an inexact negative power of ten.
double Scale(double x, int decade) {
  return decade >= 0 ? x * engine::Power(10, decade) : x / engine::Power(10, -decade);
}

}  // namespace

std::optional<StandardNeighbours> FindStandardNeighbours(double x, engine::ESeries series) {
  const double ax = std::fabs(x);
  if (ax == 0 || !std::isfinite(ax)) return std::nullopt;

  // Mantissa r in (1, 10] up to the slack, in every decade alike: a value on
  // a decade start is the top of the decade below, so it is the upper
  // neighbour like every other standard value (1k gives 820 / 1.00k).
  int decade = static_cast<int>(std::floor(std::log10(ax)));
  double r = Scale(ax, -decade);
  if (r <= 1 * (1 + kSlack)) {
    --decade;
    r = Scale(ax, -decade);
  } else if (r > 10 * (1 + kSlack)) {
    ++decade;
    r = Scale(ax, -decade);
  }

  const auto table = engine::ESeriesTable(series);
  const std::size_t n = table.size() - 1;
  std::size_t o = 1;
  while (o < n && r > table[o] * (1 + kSlack)) ++o;

  const double sign = x < 0 ? -1.0 : 1.0;
  return StandardNeighbours{sign * Scale(table[o - 1], decade), sign * Scale(table[o], decade)};
}

}  // namespace rcombo
