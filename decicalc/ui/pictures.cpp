/*
 * Paints the calculator's pictures in code onto white pixmaps through a local QPainter, each
 * function returning its own pixmap. The amplifier is a pale triangle with blue input and output
 * arrows on its centre line and a red arrow coming down from above; the attenuator is a boxed "d"
 * between two line pairs, with a box "r1" at the right end. The icon is a 32-pixel navy square
 * with bold white "dB" text. The arrows come from the shared Arrow helper.
 */
#include "decicalc/ui/pictures.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>

#include "ui/drawing.h"

namespace decicalc {

using ui::Arrow;

QPixmap AmplifierPicture() {
  QPixmap pixmap(200, 130);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.5));
  QPolygonF amp;
  // The triangle points right, with its input edge at x=70 spanning y 40..110 and its apex at
  // (130,75), so both signal arrows run along y=75.
  amp << QPointF(70, 40) << QPointF(70, 110) << QPointF(130, 75);
  p.setBrush(QColor(255, 255, 232));
  p.drawPolygon(amp);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::darkBlue, 1.5));
  // The input arrow stops at x=68, just short of the edge at x=70; the output arrow starts at
  // x=132, just past the apex at x=130.
  Arrow(p, {10, 75}, {68, 75}, 8);
  Arrow(p, {132, 75}, {190, 75}, 8);
  p.setPen(QPen(Qt::darkRed, 1.5));
  // The upper edge runs from (70,40) to (130,75), so at x=100 it lies at y=57.5, and the vertical
  // arrow ends just above it at y=55.
  Arrow(p, {100, 8}, {100, 55}, 8);
  p.setPen(Qt::black);
  p.drawText(QRectF(5, 80, 60, 20), Qt::AlignCenter, QStringLiteral("P1"));
  p.drawText(QRectF(135, 80, 60, 20), Qt::AlignCenter, QStringLiteral("P2"));
  p.drawText(QRectF(104, 2, 96, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("V, I (DC)"));
  return pixmap;
}

QPixmap AttenuatorPicture() {
  QPixmap pixmap(200, 110);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.5));
  p.drawLine(10, 45, 70, 45);
  p.drawLine(10, 75, 70, 75);
  p.drawLine(130, 45, 160, 45);
  p.drawLine(130, 75, 160, 75);
  p.setBrush(QColor(255, 255, 232));
  // The box spans x 70..130, where the left and right line pairs end; the load box at x=160 meets
  // the right pair's ends.
  p.drawRect(70, 35, 60, 50);
  p.drawRect(160, 40, 30, 40);
  p.setBrush(Qt::NoBrush);
  p.drawText(QRectF(70, 35, 60, 50), Qt::AlignCenter, QStringLiteral("d"));
  p.drawText(QRectF(160, 40, 30, 40), Qt::AlignCenter, QStringLiteral("r1"));
  p.drawText(QRectF(10, 48, 60, 24), Qt::AlignCenter, QStringLiteral("r2"));
  p.drawText(QRectF(60, 88, 80, 18), Qt::AlignCenter, QStringLiteral("S11=S22=0"));
  return pixmap;
}

QIcon ProgramIcon() {
  QPixmap pixmap(32, 32);
  pixmap.fill(QColor(0, 0, 128));
  QPainter p(&pixmap);
  QFont font = p.font();
  font.setBold(true);
  font.setPixelSize(15);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("dB"));
  return QIcon(pixmap);
}

}  // namespace decicalc
