/*
 * Draws the circuit pictures shown beside each tab's inputs, and the program icon, each into a
 * fresh pixmap with a painter on the stack. Small helpers give them one look: Begin sets
 * antialiasing, a 1.5 px wire pen and no brush, and Dot, Terminal, Core and Text save and restore
 * the painter so their pen or brush stays local. Each picture function returns its pixmap together
 * with the boxes, in pixmap pixels, where the window places labels for computed values. Pictures
 * whose text is all drawn in return no boxes.
 */
#include "coilset/ui/pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "ui/drawing.h"

namespace coilset {

using ui::Arrow;

namespace {

// Pale fill for the load resistor in the ideal picture.
const QColor kFill(255, 255, 232);
const QColor kWire(Qt::black);
const QColor kCore(Qt::darkGray);
const QColor kText(Qt::darkBlue);

// A QPixmap's contents are undefined until it is filled.
QPixmap Blank(int w, int h) {
  QPixmap pixmap(w, h);
  pixmap.fill(Qt::white);
  return pixmap;
}

void Begin(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kWire, 1.5));
  p.setBrush(Qt::NoBrush);
}

// A winding from `from` to `to` (vertical or horizontal) as a row of
// half-circle loops bulging to the side `bulge` (+1 right/down, −1 left/up).
void Coil(QPainter& p, QPointF from, QPointF to, int loops, int bulge) {
  // The longer extent picks the direction, and the coil runs straight along it.
  const bool vertical = std::abs(to.x() - from.x()) < std::abs(to.y() - from.y());
  const double length = vertical ? to.y() - from.y() : to.x() - from.x();
  // Each loop takes an equal share of the length. For example, y 40 to 110 with 5 loops gives a 14
  // px step, as in the ideal primary. Every call here runs top to bottom or left to right, so step
  // is positive.
  const double step = length / loops;
  QPainterPath path(from);
  for (int i = 0; i < loops; ++i) {
    if (vertical) {
      // A step-sized box centred on the wire. The arc starts at its top (90°) and sweeps to its
      // bottom: clockwise through the right side for bulge +1, counter-clockwise through the left
      // side for −1. Each arc ends where the next box's arc starts, so the loops join.
      const QRectF box(from.x() - std::abs(step) / 2, from.y() + i * step, std::abs(step), step);
      path.arcTo(box.normalized(), 90, bulge > 0 ? -180 : 180);
    } else {
      // Here the arc starts at the box's left side (180°): +180 runs through the bottom, −180
      // through the top.
      const QRectF box(from.x() + i * step, from.y() - std::abs(step) / 2, step, std::abs(step));
      path.arcTo(box.normalized(), 180, bulge > 0 ? 180 : -180);
    }
  }
  p.drawPath(path);
}

// A filled dot, used both for winding-start marks and for wire junctions.
void Dot(QPainter& p, QPointF at) {
  p.save();
  p.setBrush(kWire);
  p.drawEllipse(at, 2.5, 2.5);
  p.restore();
}

// An open connector ring, filled white so it hides the wire end beneath it; the pictures draw
// terminals after their wires.
void Terminal(QPainter& p, QPointF at) {
  p.save();
  p.setBrush(Qt::white);
  p.drawEllipse(at, 3, 3);
  p.restore();
}

void Core(QPainter& p, double x, double top, double bottom) {
  p.save();
  p.setPen(QPen(kCore, 2));
  p.drawLine(QPointF(x - 4, top), QPointF(x - 4, bottom));
  p.drawLine(QPointF(x + 4, top), QPointF(x + 4, bottom));
  p.restore();
}

void Text(QPainter& p, const QRectF& box, const QString& text, int align = Qt::AlignCenter) {
  p.save();
  p.setPen(kText);
  p.drawText(box, align, text);
  p.restore();
}

}  // namespace

// R1 is the load R2 referred to the primary; V1/I1 is another matter, as V1,
// I1 and R1 are entered independently.
QString IdealTransformerNote() { return QStringLiteral("R1 = (N1/N2)²·R2"); }

Picture IdealTransformerPicture() {
  QPixmap pixmap = Blank(250, 150);
  QPainter p(&pixmap);
  Begin(p);
  // Primary winding at x = 90, secondary at x = 160, the core between.
  Coil(p, {90, 40}, {90, 110}, 5, -1);
  Coil(p, {160, 40}, {160, 110}, 5, +1);
  Dot(p, {98, 40});
  Dot(p, {152, 40});
  Core(p, 125, 35, 115);
  p.drawPolyline(QPolygonF{{20, 25}, {90, 25}, {90, 40}});
  p.drawPolyline(QPolygonF{{20, 125}, {90, 125}, {90, 110}});
  p.drawPolyline(QPolygonF{{160, 40}, {160, 25}, {220, 25}, {220, 55}});
  p.drawPolyline(QPolygonF{{160, 110}, {160, 125}, {220, 125}, {220, 95}});
  // Only the load rectangle is filled. The brush is cleared again so that later drawing with the
  // painter's brush stays hollow.
  p.setBrush(kFill);
  p.drawRect(QRectF(212, 55, 16, 40));
  p.setBrush(Qt::NoBrush);
  Terminal(p, {20, 25});
  Terminal(p, {20, 125});
  p.save();
  p.setPen(QPen(kText, 1.2));
  Arrow(p, {35, 25}, {65, 25});    // I1 into the primary
  Arrow(p, {185, 25}, {208, 25});  // I2 out of the secondary
  Arrow(p, {20, 35}, {20, 115});   // V1
  p.restore();
  Text(p, {35, 5, 30, 18}, QStringLiteral("I1"));
  Text(p, {180, 5, 30, 18}, QStringLiteral("I2"));
  Text(p, {24, 65, 28, 20}, QStringLiteral("V1"), Qt::AlignLeft | Qt::AlignVCenter);
  Text(p, {50, 65, 32, 20}, QStringLiteral("N1"), Qt::AlignRight | Qt::AlignVCenter);
  Text(p, {168, 65, 32, 20}, QStringLiteral("N2"), Qt::AlignLeft | Qt::AlignVCenter);
  Text(p, {192, 65, 18, 20}, QStringLiteral("V2"), Qt::AlignRight | Qt::AlignVCenter);
  Text(p, {228, 65, 22, 20}, QStringLiteral("R2"), Qt::AlignLeft | Qt::AlignVCenter);
  // The whole bottom strip, 250 px wide, carries the R1 formula.
  Text(p, {0, 130, 250, 18}, IdealTransformerNote(), Qt::AlignLeft | Qt::AlignVCenter);
  return {pixmap, {}};
}

Picture StrayFluxPicture() {
  QPixmap pixmap = Blank(280, 150);
  QPainter p(&pixmap);
  Begin(p);
  // Series branches L1 − M and L2 − M, cross branch M.
  p.drawLine(QPointF(15, 60), QPointF(40, 60));
  Coil(p, {40, 60}, {100, 60}, 4, -1);
  p.drawLine(QPointF(100, 60), QPointF(180, 60));
  Coil(p, {180, 60}, {240, 60}, 4, -1);
  p.drawLine(QPointF(240, 60), QPointF(265, 60));
  Coil(p, {140, 60}, {140, 110}, 4, +1);
  p.drawLine(QPointF(140, 110), QPointF(140, 130));
  p.drawLine(QPointF(15, 130), QPointF(265, 130));
  Dot(p, {140, 60});
  Dot(p, {140, 130});
  for (QPointF t : {QPointF(15, 60), QPointF(15, 130), QPointF(265, 60), QPointF(265, 130)}) Terminal(p, t);
  Text(p, {40, 8, 60, 18}, QStringLiteral("L1-M"));
  Text(p, {180, 8, 60, 18}, QStringLiteral("L2-M"));
  Text(p, {150, 75, 20, 20}, QStringLiteral("M"), Qt::AlignLeft | Qt::AlignVCenter);
  Text(p, {2, 85, 24, 20}, QStringLiteral("V1"));
  Text(p, {254, 85, 24, 20}, QStringLiteral("V2"));
  // Values of the two series branches go right under their names.
  return {pixmap, {QRect(25, 24, 92, 18), QRect(165, 24, 92, 18)}};
}

Picture FourWindingsPicture() {
  QPixmap pixmap = Blank(230, 175);
  QPainter p(&pixmap);
  Begin(p);
  // Side A: windings 1 and 2 in series at x = 80; side B: 3 and 4 at x = 150.
  Coil(p, {80, 25}, {80, 75}, 4, -1);
  Coil(p, {80, 100}, {80, 150}, 4, -1);
  p.drawLine(QPointF(80, 75), QPointF(80, 100));
  Coil(p, {150, 25}, {150, 75}, 4, +1);
  Coil(p, {150, 100}, {150, 150}, 4, +1);
  p.drawLine(QPointF(150, 75), QPointF(150, 100));
  Core(p, 115, 20, 155);
  // Dots at the top of each of the four windings, on the core side.
  for (QPointF d : {QPointF(88, 27), QPointF(88, 102), QPointF(142, 27), QPointF(142, 102)}) Dot(p, d);
  p.drawPolyline(QPolygonF{{30, 12}, {80, 12}, {80, 25}});
  p.drawPolyline(QPolygonF{{30, 163}, {80, 163}, {80, 150}});
  p.drawPolyline(QPolygonF{{200, 12}, {150, 12}, {150, 25}});
  p.drawPolyline(QPolygonF{{200, 163}, {150, 163}, {150, 150}});
  for (QPointF t : {QPointF(30, 12), QPointF(30, 163), QPointF(200, 12), QPointF(200, 163)}) Terminal(p, t);
  Text(p, {40, 40, 30, 20}, QStringLiteral("L1"), Qt::AlignRight | Qt::AlignVCenter);
  Text(p, {40, 115, 30, 20}, QStringLiteral("L2"), Qt::AlignRight | Qt::AlignVCenter);
  Text(p, {160, 40, 30, 20}, QStringLiteral("L3"), Qt::AlignLeft | Qt::AlignVCenter);
  Text(p, {160, 115, 30, 20}, QStringLiteral("L4"), Qt::AlignLeft | Qt::AlignVCenter);
  Text(p, {5, 78, 40, 20}, QStringLiteral("A"));
  Text(p, {185, 78, 40, 20}, QStringLiteral("B"));
  return {pixmap, {}};
}

Picture AutoTransformerPicture() {
  QPixmap pixmap = Blank(280, 175);
  QPainter p(&pixmap);
  Begin(p);
  // One winding from the top (input) over the tap (output) to the common end.
  Coil(p, {100, 25}, {100, 80}, 4, +1);
  Coil(p, {100, 95}, {100, 150}, 4, +1);
  p.drawLine(QPointF(100, 80), QPointF(100, 95));
  Core(p, 85, 20, 155);
  Dot(p, {108, 27});
  Dot(p, {108, 97});
  p.drawPolyline(QPolygonF{{20, 12}, {100, 12}, {100, 25}});
  p.drawPolyline(QPolygonF{{20, 163}, {100, 163}, {100, 150}});
  p.drawLine(QPointF(100, 163), QPointF(150, 163));
  p.drawPolyline(QPolygonF{{100, 87}, {130, 87}, {130, 70}, {150, 70}});
  Dot(p, {100, 87});
  Dot(p, {100, 163});
  for (QPointF t : {QPointF(20, 12), QPointF(20, 163), QPointF(150, 70), QPointF(150, 163)}) Terminal(p, t);
  Text(p, {24, 78, 30, 20}, QStringLiteral("V1"), Qt::AlignLeft | Qt::AlignVCenter);
  Text(p, {155, 110, 30, 20}, QStringLiteral("V2"), Qt::AlignLeft | Qt::AlignVCenter);
  Text(p, {125, 30, 40, 18}, QStringLiteral("L1+M"), Qt::AlignLeft | Qt::AlignVCenter);
  Text(p, {125, 125, 40, 18}, QStringLiteral("L2+M"), Qt::AlignLeft | Qt::AlignVCenter);
  // Values of the two parts of the winding, right of their names.
  return {pixmap, {QRect(162, 30, 112, 18), QRect(162, 125, 112, 18)}, Qt::AlignLeft | Qt::AlignVCenter};
}

Picture CenterTapPicture() {
  QPixmap pixmap = Blank(240, 175);
  QPainter p(&pixmap);
  Begin(p);
  // Primary halves 1, 2 at x = 85 and secondary halves 3, 4 at x = 155,
  // each winding tapped in its middle.
  Coil(p, {85, 25}, {85, 80}, 4, -1);
  Coil(p, {85, 95}, {85, 150}, 4, -1);
  p.drawLine(QPointF(85, 80), QPointF(85, 95));
  Coil(p, {155, 25}, {155, 80}, 4, +1);
  Coil(p, {155, 95}, {155, 150}, 4, +1);
  p.drawLine(QPointF(155, 80), QPointF(155, 95));
  Core(p, 120, 20, 155);
  p.drawPolyline(QPolygonF{{25, 12}, {85, 12}, {85, 25}});
  p.drawPolyline(QPolygonF{{25, 163}, {85, 163}, {85, 150}});
  // The centre-tap leads at y = 87 leave the gap between each winding's halves, which runs from 80
  // to 95.
  p.drawLine(QPointF(25, 87), QPointF(85, 87));
  p.drawPolyline(QPolygonF{{215, 12}, {155, 12}, {155, 25}});
  p.drawPolyline(QPolygonF{{215, 163}, {155, 163}, {155, 150}});
  p.drawLine(QPointF(155, 87), QPointF(215, 87));
  for (QPointF t : {QPointF(25, 12), QPointF(25, 87), QPointF(25, 163), QPointF(215, 12), QPointF(215, 87),
                    QPointF(215, 163)}) {
    Terminal(p, t);
  }
  Text(p, {45, 40, 30, 20}, QStringLiteral("L1"), Qt::AlignRight | Qt::AlignVCenter);
  Text(p, {45, 113, 30, 20}, QStringLiteral("L2"), Qt::AlignRight | Qt::AlignVCenter);
  Text(p, {165, 40, 30, 20}, QStringLiteral("L3"), Qt::AlignLeft | Qt::AlignVCenter);
  Text(p, {165, 113, 30, 20}, QStringLiteral("L4"), Qt::AlignLeft | Qt::AlignVCenter);
  Text(p, {0, 40, 30, 20}, QStringLiteral("LA"));
  Text(p, {210, 40, 30, 20}, QStringLiteral("LB"));
  return {pixmap, {}};
}

QIcon ProgramIcon() {
  QPixmap pixmap(32, 32);
  // A dark blue ground with white coils. The icon paints without Begin because it needs its own
  // pen.
  pixmap.fill(QColor(0, 0, 128));
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::white, 2));
  Coil(p, {10, 4}, {10, 28}, 3, -1);
  Coil(p, {22, 4}, {22, 28}, 3, +1);
  p.setPen(QPen(QColor(255, 255, 232), 1.5));
  p.drawLine(QPointF(14.5, 3), QPointF(14.5, 29));
  p.drawLine(QPointF(17.5, 3), QPointF(17.5, 29));
  return QIcon(pixmap);
}

}  // namespace coilset
