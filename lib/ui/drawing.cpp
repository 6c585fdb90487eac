#include "ui/drawing.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace ui {

void Arrow(QPainter& p, QPointF from, QPointF to, double headLength) {
  p.drawLine(from, to);
  const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
  // A zero-length arrow has no direction, so only the line is drawn and the division below is
  // never reached.
  if (length == 0) return;
  const QPointF d = (to - from) / length;
  const QPointF n(-d.y(), d.x());
  QPolygonF head;
  // d is the unit direction and n its normal; the head's base lies headLength behind the tip,
  // headLength/2 to each side.
  head << to << to - headLength * d + headLength / 2 * n << to - headLength * d - headLength / 2 * n;
  // save and restore keep the brush change from reaching the caller's painter.
  p.save();
  p.setBrush(p.pen().color());
  p.drawPolygon(head);
  p.restore();
}

}  // namespace ui
