// A page's graph drawn by the graph engine from the core's plain plot data.
#pragma once

#include "radiolink/core/plot.h"

namespace radiolink {

class GraphImage;

// Clears the image, sets the scale and draws frame, grids, axes, labels, the
// x title and the series in their order.
void DrawPlot(GraphImage& target, const Plot& plot);

}  // namespace radiolink
