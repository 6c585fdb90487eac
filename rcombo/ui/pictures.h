// The circuit sketches of the series/parallel calculator, drawn here rather
// than loaded.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace rcombo {

QPixmap StarDeltaPicture();       // star S1..S3 and delta D1..D3, delta element i opposite node i
QPixmap SeriesParallelPicture();  // X1 and X2 in series (Xs) and in parallel (Xp)
QIcon ProgramIcon();

}  // namespace rcombo
