/*
 * Paints the calculator's circuit sketches and program icon with QPainter onto fixed-size pixmaps
 * instead of loading images. Three local helpers do the drawing: one draws a boxed two-terminal
 * element along any line, one draws a filled junction dot, and one draws a centred label.
 * StarDeltaPicture and SeriesParallelPicture combine these helpers at fixed pixel coordinates, so
 * their sizes and coordinates must be changed together. Each public function creates, fills,
 * paints and returns its own pixmap.
 */
#include "rcombo/ui/pictures.h"

#include <QPainter>
#include <QTransform>

#include <cmath>

#include "engine/constants.h"

namespace rcombo {

namespace {

const QColor kElementFill(255, 255, 232);

// A two-terminal element as a box on the line from a to b, with its name
// beside the box on the side given by `side` (+1 or −1 of the normal).
void Element(QPainter& p, QPointF a, QPointF b, const QString& name, double side = 1) {
  const QPointF d = b - a;
  const double length = std::hypot(d.x(), d.y());
  const QPointF u = d / length;
  // n is u turned a quarter turn. For a=(0,0), b=(10,0): u=(1,0), n=(0,1), which points down in
  // Qt's y-down coordinates, so side +1 puts the name below a horizontal element and −1 above it.
  const QPointF n(-u.y(), u.x());
  const QPointF mid = (a + b) / 2;
  const double half = 14;
  // The two leads stop 14 px either side of the midpoint, leaving exactly the gap that the 28 px
  // box fills.
  p.drawLine(a, mid - half * u);
  p.drawLine(mid + half * u, b);
  p.save();
  p.translate(mid);
  // QPainter::rotate takes degrees while atan2 returns radians; the rotation lines the box's long
  // side up with the a–b line.
  p.rotate(std::atan2(d.y(), d.x()) * 180 / engine::kPi);
  p.setBrush(kElementFill);
  p.drawRect(QRectF(-half, -6, 2 * half, 12));
  p.restore();
  // The label centre sits 17 px out along the normal, clear of the box's 6 px half-height; its
  // 28×18 rectangle is centred on that point.
  const QPointF at = mid + side * 17 * n;
  p.drawText(QRectF(at.x() - 14, at.y() - 9, 28, 18), Qt::AlignCenter, name);
}

void Node(QPainter& p, QPointF at) {
  // save/restore keeps the black brush from leaking into element boxes drawn afterwards.
  p.save();
  p.setBrush(Qt::black);
  p.drawEllipse(at, 2.5, 2.5);
  p.restore();
}

void NodeName(QPainter& p, QPointF at, const QString& name) {
  p.drawText(QRectF(at.x() - 10, at.y() - 10, 20, 20), Qt::AlignCenter, name);
}

}  // namespace

QPixmap StarDeltaPicture() {
  QPixmap pixmap(250, 150);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.2));
  // Nodes 1 (top), 2 (bottom left), 3 (bottom right) of both networks.
  const QPointF s1(60, 18), s2(12, 125), s3(108, 125), centre(60, 82);
  Element(p, centre, s1, QStringLiteral("S1"), -1);
  Element(p, centre, s2, QStringLiteral("S2"), -1);
  Element(p, centre, s3, QStringLiteral("S3"), 1);
  for (QPointF node : {s1, s2, s3, centre}) Node(p, node);
  NodeName(p, s1 + QPointF(12, -6), QStringLiteral("1"));
  NodeName(p, s2 + QPointF(0, 14), QStringLiteral("2"));
  NodeName(p, s3 + QPointF(0, 14), QStringLiteral("3"));

  const QPointF d1(190, 18), d2(140, 125), d3(240, 125);
  Element(p, d2, d3, QStringLiteral("D1"), -1);  // opposite node 1
  Element(p, d1, d3, QStringLiteral("D2"), -1);  // opposite node 2
  Element(p, d1, d2, QStringLiteral("D3"), 1);   // opposite node 3
  for (QPointF node : {d1, d2, d3}) Node(p, node);
  NodeName(p, d1 + QPointF(12, -6), QStringLiteral("1"));
  NodeName(p, d2 + QPointF(0, 14), QStringLiteral("2"));
  NodeName(p, d3 + QPointF(-6, 14), QStringLiteral("3"));
  return pixmap;
}

QPixmap SeriesParallelPicture() {
  QPixmap pixmap(300, 80);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.2));
  // Series: X1 then X2.
  Element(p, {6, 35}, {72, 35}, QStringLiteral("X1"), -1);
  Element(p, {72, 35}, {138, 35}, QStringLiteral("X2"), -1);
  for (QPointF node : {QPointF(6, 35), QPointF(138, 35)}) Node(p, node);
  p.drawText(QRectF(6, 50, 132, 18), Qt::AlignCenter, QStringLiteral("Xs"));
  // Parallel: X1 over X2.
  const double left = 165, right = 290;
  // Short leads from the two terminals reach vertical bars at left+15 and right−15; the bars run
  // from y 14 to y 50 so both branches end on them.
  p.drawLine(QPointF(left, 35), QPointF(left + 15, 35));
  p.drawLine(QPointF(right - 15, 35), QPointF(right, 35));
  p.drawLine(QPointF(left + 15, 14), QPointF(left + 15, 50));
  p.drawLine(QPointF(right - 15, 14), QPointF(right - 15, 50));
  Element(p, {left + 15, 14}, {right - 15, 14}, QStringLiteral("X1"), 1);
  Element(p, {left + 15, 50}, {right - 15, 50}, QStringLiteral("X2"), 1);
  for (QPointF node : {QPointF(left, 35), QPointF(right, 35)}) Node(p, node);
  p.drawText(QRectF(right - 10, 52, 20, 18), Qt::AlignCenter, QStringLiteral("Xp"));
  return pixmap;
}

QIcon ProgramIcon() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(kElementFill);
  // Two boxes joined at both ends by side lines: the top box sits on the y=9 line and the bottom
  // box is centred on the y=26 line, giving two elements in parallel.
  p.drawLine(2, 9, 30, 9);
  p.drawRect(QRectF(9, 5, 14, 8));
  p.drawLine(4, 9, 4, 26);
  p.drawLine(28, 9, 28, 26);
  p.drawLine(4, 26, 28, 26);
  p.drawRect(QRectF(9, 22, 14, 8));
  return QIcon(pixmap);
}

}  // namespace rcombo
