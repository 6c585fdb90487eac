// Where the ticks, grid lines and labels of a graph axis go, and the
// frequency points a curve is sampled at. Every loop here stops after a fixed
// count, so a tiny or broken step can never hang a redraw.
#pragma once

#include <string>
#include <vector>

#include "engine/graphscale.h"

namespace engine {

// At most this many ticks, grid lines or labels each side of the origin.
inline constexpr int kGraphMaxMarks = 1000;

struct GraphLabel {
  double value = 0;
  std::string text;
};

// Linear: every step from the origin in both directions, within the limits.
// Logarithmic: 2 ... 9 times each decade and every decade within the limits.
std::vector<double> GraphTickValues(const GraphAxis& a);

// Linear: every `every` steps from the origin in both directions (the origin
// carries the axis line itself); logarithmic: as the ticks.
std::vector<double> GraphGridValues(const GraphAxis& a, int every);

// Decimals of the linear labels: more when the range is narrow against its size.
int GraphLabelDecimals(const GraphAxis& a);

// Linear: at origin +- k * every * step, strictly inside the limits, the
// origin itself unlabelled. Logarithmic: one per decade from min to max / 10.
std::vector<GraphLabel> GraphLabels(const GraphAxis& a, int every);

// Sample points over the x range: logarithmic axis xmin * q^i (i = 0..n);
// linear axis xmin + i * s (i = 1..n+1), so no point falls on xmin itself.
std::vector<double> GraphSampleX(const GraphAxis& x, int intervals);

}  // namespace engine
