/*
 * Interpolates an S-parameter table linearly at one frequency, returning the end points at or
 * outside the table's range.
 */
#include "circuit/tableinterpolation.h"

#include <algorithm>

#include "engine/complex.h"

namespace circuit {

using namespace engine;

ScatterParams InterpolateTable(const SparTable& table, double fe) {
  if (table.empty()) return {CMake(0, 0), CMake(1, 0), CMake(1, 0), CMake(0, 0)};
  if (!(fe > table.front().f)) return table.front().s;
  if (!(fe < table.back().f)) return table.back().s;
  // This lookup assumes points sorted by f. The checks above ensure some point lies above fe and
  // the first point does not, so upper - 1 is valid.
  const auto upper =
      std::upper_bound(table.begin(), table.end(), fe, [](double f, const SparPoint& p) { return f < p.f; });
  const SparPoint& b = *upper;
  const SparPoint& a = *(upper - 1);
  const double span = b.f - a.f;
  // Two points sharing one frequency would give a zero span, so the upper one is returned instead
  // of dividing by it.
  if (!(span > 0)) return b.s;
  const double t = (fe - a.f) / span;
  const auto lerp = [t](Complex x, Complex y) { return CAdd(x, CScale(CSub(y, x), t)); };
  return {lerp(a.s.S11, b.s.S11), lerp(a.s.S12, b.s.S12), lerp(a.s.S21, b.s.S21), lerp(a.s.S22, b.s.S22)};
}

}  // namespace circuit
