/*
 * Turns a GraphAxis into the values where ticks, grid lines and labels go, and into the x values a
 * curve is sampled at. Linear axes step outward from the origin through LinearMarks. Logarithmic
 * axes list 1 to 9 times each decade through LogMarks. Both give nothing unless the limits are
 * finite with max > min.
 */
#include "engine/graphticks.h"

#include <algorithm>
#include <cmath>

#include "engine/valuetext.h"

namespace engine {
namespace {

bool Usable(const GraphAxis& a) {
  return std::isfinite(a.min) && std::isfinite(a.max) && a.max > a.min;
}

// origin + k * spacing, with a rounding residue next to zero shown as zero
// (so a label never reads "27.00a" where 0 is meant).
double Mark(double origin, int k, double spacing) {
  const double v = origin + k * spacing;
  return std::fabs(v) < std::fabs(spacing) * 1e-9 ? 0.0 : v;
}

// Values origin + k * spacing within [min, max] (or strictly inside), k from
// `first` upward in both directions.
std::vector<double> LinearMarks(const GraphAxis& a, double spacing, int first, bool strict) {
  std::vector<double> out;
  if (!Usable(a) || !std::isfinite(spacing) || !(spacing > 0) || !std::isfinite(a.origin)) return out;
  // Strict marks get a negative slack that pulls the limits inward, so a label exactly on a frame
  // edge is dropped. Otherwise the slack widens them, so a mark missing a limit by a rounding
  // residue stays. Example: origin 0, step 0.1 and limits -0.25..0.3 give -0.2, -0.1, 0, 0.1, 0.2
  // and 0.3, the last computed as 0.30000000000000004.
  const double slack = strict ? -spacing * 1e-9 : spacing * 1e-9;
  if (first == 0 && a.origin >= a.min - slack && a.origin <= a.max + slack) out.push_back(a.origin);
  const int start = std::max(first, 1);
  for (int k = start; k <= kGraphMaxMarks; ++k) {
    const double v = Mark(a.origin, k, spacing);
    // A mark above max ends the upward walk, but a mark below min is only skipped, since an origin
    // below min must still walk up into the range.
    if (v > a.max + slack) break;
    if (v >= a.min - slack) out.push_back(v);
  }
  for (int k = start; k <= kGraphMaxMarks; ++k) {
    const double v = Mark(a.origin, -k, spacing);
    if (v < a.min - slack) break;
    if (v <= a.max + slack) out.push_back(v);
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<double> LogMarks(const GraphAxis& a) {
  std::vector<double> out;
  if (!Usable(a) || !(a.min > 0)) return out;
  const double slack = 1e-9;
  // Limits 10 and 1000 give decades 1 to 3: 10, 20 ... 90, 100 ... 900 and 1000.
  const int first = static_cast<int>(std::floor(std::log10(a.min) + slack));
  const int last = static_cast<int>(std::ceil(std::log10(a.max) - slack));
  for (int e = first; e <= last && e - first <= kGraphMaxMarks; ++e) {
    const double decade = std::pow(10.0, e);
    for (int m = 1; m <= 9; ++m) {
      const double v = m * decade;
      if (v >= a.min * (1 - slack) && v <= a.max * (1 + slack)) out.push_back(v);
    }
  }
  return out;
}

}  // namespace

std::vector<double> GraphTickValues(const GraphAxis& a) {
  if (a.mode == AxisMode::Logarithmic) return LogMarks(a);
  return LinearMarks(a, a.step, 0, false);
}

std::vector<double> GraphGridValues(const GraphAxis& a, int every) {
  if (a.mode == AxisMode::Logarithmic) return LogMarks(a);
  // Grid starts at k = 1, so the origin, which carries the axis line, gets none; an `every` below
  // 1 counts as 1.
  return LinearMarks(a, a.step * std::max(every, 1), 1, false);
}

int GraphLabelDecimals(const GraphAxis& a) {
  const double size = std::max(std::fabs(a.min), std::fabs(a.max));
  if (!(size > 0)) return 1;
  // Limits 100 and 101 give a ratio of 1/101, below 0.02, so 3 decimals; limits 0 and 1 give 1.
  const double ratio = std::fabs(a.max - a.min) / size;
  if (ratio < 0.02) return 3;
  if (ratio < 0.2) return 2;
  return 1;
}

std::vector<GraphLabel> GraphLabels(const GraphAxis& a, int every) {
  std::vector<GraphLabel> out;
  if (a.mode == AxisMode::Logarithmic) {
    if (!Usable(a) || !(a.min > 0)) return out;
    const int first = static_cast<int>(std::lround(std::log10(a.min)));
    const int last = static_cast<int>(std::lround(std::log10(a.max)));
    // The decades are rounded and the top one is skipped: limits 1 and 1000 are labelled 1, 10 and
    // 100.
    for (int e = first; e < last && e - first <= kGraphMaxMarks; ++e) {
      const double v = std::pow(10.0, e);
      out.push_back({v, EngFormat(1, v)});
    }
    return out;
  }
  const int decimals = GraphLabelDecimals(a) + 1;
  for (const double v : LinearMarks(a, a.step * std::max(every, 1), 1, true)) {
    out.push_back({v, EngFormat(decimals, v)});
  }
  return out;
}

std::vector<double> GraphSampleX(const GraphAxis& x, int intervals) {
  std::vector<double> out;
  const int n = std::clamp(intervals, 1, 100000);
  out.reserve(static_cast<std::size_t>(n) + 1);
  if (x.mode == AxisMode::Logarithmic && x.min > 0 && x.max > 0) {
    // q is the n-th root of max/min, so limits 10 and 1000 with two intervals give 10, 100 and
    // 1000.
    const double q = std::pow(x.max / x.min, 1.0 / n);
    double f = x.min;
    for (int i = 0; i <= n; ++i) {
      out.push_back(f);
      f *= q;
    }
  } else {
    const double s = (x.max - x.min) / n;
    for (int i = 1; i <= n + 1; ++i) out.push_back(x.min + i * s);
  }
  return out;
}

}  // namespace engine
