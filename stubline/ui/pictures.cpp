/*
 * Paints the program's pictures with QPainter instead of loading image files: the line diagram,
 * the π equivalent circuit and the 32-pixel program icon. Each function makes its own pixmap,
 * fills its background, draws on it with antialiasing and returns it by value. Box is the one
 * shared helper; it draws a pale filled rectangle for any impedance or component.
 */
#include "stubline/ui/pictures.h"

#include <QPainter>

#include <cmath>

#include "ui/drawing.h"

namespace stubline {

using ui::Arrow;

namespace {

// The same pale fill the generator dialog gives its edit fields, so boxes and inputs match.
const QColor kBox(255, 255, 232);

void Box(QPainter& p, const QRectF& r) {
  p.setBrush(kBox);
  p.drawRect(r);
  // Resetting the brush keeps shapes drawn after a box as outlines only.
  p.setBrush(Qt::NoBrush);
}

}  // namespace

QPixmap LinePicture() {
  QPixmap pixmap(250, 96);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.5));
  // Generator with its impedance, the line as two conductors, the load.
  p.drawEllipse(QPointF(16, 48), 10, 10);
  p.drawLine(16, 38, 16, 20);
  p.drawLine(16, 58, 16, 76);
  p.drawLine(16, 20, 30, 20);
  Box(p, QRectF(30, 13, 26, 14));
  p.drawLine(56, 20, 80, 20);
  p.drawLine(16, 76, 80, 76);
  // Thick blue conductors mark the line itself, from x 80 to 200; the pen goes back to thin black
  // afterwards.
  p.setPen(QPen(Qt::darkBlue, 3));
  p.drawLine(80, 20, 200, 20);
  p.drawLine(80, 76, 200, 76);
  p.setPen(QPen(Qt::black, 1.5));
  p.drawLine(200, 20, 226, 20);
  p.drawLine(200, 76, 226, 76);
  p.drawLine(226, 20, 226, 34);
  p.drawLine(226, 62, 226, 76);
  // A 14 by 28 box centred on x 226 spans y 34 to 62, where the load leads end.
  Box(p, QRectF(219, 34, 14, 28));
  p.setPen(QPen(Qt::darkRed, 1.2));
  // Two outward arrows joined by a shaft mark the line length s.
  Arrow(p, {96, 48}, {84, 48});
  Arrow(p, {184, 48}, {196, 48});
  p.drawLine(96, 48, 184, 48);
  p.setPen(Qt::black);
  QFont small = p.font();
  // Labels are drawn at 85 % of the painter's default font size.
  small.setPointSizeF(small.pointSizeF() * 0.85);
  p.setFont(small);
  p.drawText(QRectF(30, 0, 30, 13), Qt::AlignCenter, QStringLiteral("ZG"));
  p.drawText(QRectF(110, 2, 60, 16), Qt::AlignCenter, QStringLiteral("Zo, εr eff"));
  p.drawText(QRectF(120, 50, 40, 16), Qt::AlignCenter, QStringLiteral("s"));
  p.drawText(QRectF(76, 78, 40, 16), Qt::AlignCenter, QStringLiteral("Ze"));
  p.drawText(QRectF(206, 78, 40, 16), Qt::AlignCenter, QStringLiteral("Za"));
  return pixmap;
}

QPixmap PiPicture() {
  QPixmap pixmap(170, 70);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.5));
  p.drawLine(5, 15, 60, 15);
  Box(p, QRectF(60, 8, 50, 14));
  p.drawLine(110, 15, 165, 15);
  p.drawLine(5, 62, 165, 62);
  // The same shunt branch at x 35 and 135: a box from y 26 to 52 joined to the top rail at 15 and
  // the bottom rail at 62.
  for (double x : {35.0, 135.0}) {
    p.drawLine(QPointF(x, 15), QPointF(x, 26));
    Box(p, QRectF(x - 7, 26, 14, 26));
    p.drawLine(QPointF(x, 52), QPointF(x, 62));
  }
  QFont small = p.font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  p.setFont(small);
  p.drawText(QRectF(60, 24, 50, 16), Qt::AlignCenter, QStringLiteral("series"));
  p.drawText(QRectF(0, 28, 27, 16), Qt::AlignCenter, QStringLiteral("sh."));
  p.drawText(QRectF(143, 28, 27, 16), Qt::AlignCenter, QStringLiteral("sh."));
  return pixmap;
}

QIcon ProgramIcon() {
  QPixmap pixmap(32, 32);
  // A transparent background lets the icon sit on any title bar or taskbar colour.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::darkBlue, 3));
  p.drawLine(3, 9, 24, 9);
  p.drawLine(3, 23, 24, 23);
  p.setPen(QPen(Qt::black, 1.5));
  Box(p, QRectF(24, 6, 6, 20));
  return QIcon(pixmap);
}

}  // namespace stubline
