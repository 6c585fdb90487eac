// Small drawing helpers shared by the programs' circuit pictures.
#pragma once

#include <QPointF>

class QPainter;

namespace ui {

// A line from `from` to `to` with a filled head at `to` in the pen's colour;
// `headLength` is the head's length, its width half of that each side.
void Arrow(QPainter& p, QPointF from, QPointF to, double headLength = 7);

}  // namespace ui
