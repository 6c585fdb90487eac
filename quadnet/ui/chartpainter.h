// Paints the two-port chart page's plan on the small Smith chart picture.
#pragma once

#include <QImage>

#include "quadnet/core/smithpage.h"

namespace quadnet {

// The impedance or admittance grid, then the circles, the gain-circle dots
// and the labelled markers of the plan.
QImage PaintTwoPortChart(const ChartPlan& plan, bool admittance);

}  // namespace quadnet
