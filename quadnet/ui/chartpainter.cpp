/*
 * Paints the two-port chart page's plan onto the small Smith chart grid picture. It maps the
 * plan's colour and hatch enums onto Qt colours and brushes, then draws each element kind in a
 * fixed order.
 */
#include "quadnet/ui/chartpainter.h"

#include <QFont>
#include <QPainter>
#include <QPolygon>

#include "ui/smithchart.h"

namespace quadnet {

namespace {

// Black and any value not listed fall through to black.
QColor ColourOf(ChartColour c) {
  switch (c) {
    case ChartColour::Red: return Qt::red;
    case ChartColour::Yellow: return Qt::yellow;
    case ChartColour::Green: return Qt::green;
    case ChartColour::White: return Qt::white;
    case ChartColour::Black: break;
  }
  return Qt::black;
}

// The backslash hatch maps to Qt's forward-diagonal pattern and the slash hatch to the backward
// one. With no hatch the circle is drawn as an outline only.
QBrush BrushOf(const ChartCircle& c) {
  switch (c.hatch) {
    case Hatch::Backslash: return {ColourOf(c.colour), Qt::FDiagPattern};
    case Hatch::Slash: return {ColourOf(c.colour), Qt::BDiagPattern};
    case Hatch::None: break;
  }
  return Qt::NoBrush;
}

}  // namespace

// Items are drawn in the plan's order, so later ones cover earlier ones: the grid first, then
// circles, dots and markers on top.
QImage PaintTwoPortChart(const ChartPlan& plan, bool admittance) {
  QImage image = ui::SmallChartGrid(admittance);
  QPainter p(&image);
  // Pure colours, pixel for pixel where the mapping puts them.
  p.setRenderHint(QPainter::Antialiasing, false);
  for (const ChartCircle& c : plan.circles) {
    p.setPen(QPen(ColourOf(c.colour), 1));
    p.setBrush(BrushOf(c));
    const CircleShape& s = c.shape;
    // A shape of any other kind draws nothing, though its pen and brush are still set.
    if (s.kind == ShapeKind::Ellipse) {
      p.drawEllipse(QRectF(s.left, s.top, s.right - s.left, s.bottom - s.top));
    } else if (s.kind == ShapeKind::Polygon) {
      QPolygon polygon;
      for (const circuit::Pixel& at : s.polygon) polygon << QPoint(at.x, at.y);
      p.drawPolygon(polygon);
    }
  }
  // Each dot is a 3×3 square centred on its pixel.
  for (const ChartDot& d : plan.dots) p.fillRect(QRect(d.at.x - 1, d.at.y - 1, 3, 3), ColourOf(d.colour));
  p.setFont(QFont(QStringLiteral("Arial"), 7));
  for (const ChartMarker& m : plan.markers) {
    const QColor colour = ColourOf(m.colour);
    // The marker square runs from two pixels left of and above its point to one pixel right of and
    // below it.
    p.fillRect(QRect(m.at.x - 2, m.at.y - 2, 4, 4), colour);
    if (m.label.empty()) continue;
    p.setPen(colour);
    // The label box is 40×12 pixels, starting labelDx left of the marker and 9 pixels above it.
    p.drawText(QRect(m.at.x - m.labelDx, m.at.y - 9, 40, 12), Qt::AlignLeft | Qt::AlignTop,
               QString::fromStdString(m.label));
  }
  return image;
}

}  // namespace quadnet
