/*
 * Draws the calculator's pictures with QPainter instead of loading them: the four line
 * cross-sections, the per-length section in parallel or series form, the shorted quarter-wave line
 * with its tank, and a small program icon. Each picture function makes a white canvas, turns on
 * antialiasing and shrinks the font, then calls file-local helpers. Each helper sets its own pen
 * and brush before it draws, so the helpers can be called in any order. All coordinates are fixed
 * pixel values fitted to the canvas size that picture uses.
 */
#include "lineparm/ui/pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "ui/drawing.h"

namespace lineparm {

namespace {

// Fill colours shared by all pictures; kDimension is the pen for dimension lines and their names.
const QColor kConductor(184, 115, 51);  // copper
const QColor kDielectric(255, 255, 200);
const QColor kGround(120, 120, 120);
const QColor kDimension(0, 0, 140);

// The default size fits the cross-sections; SectionPicture asks for 190×96 and ResonatorPicture
// for 190×64.
QPixmap Canvas(int width = kPictureWidth, int height = kPictureHeight) {
  QPixmap pixmap(width, height);
  pixmap.fill(Qt::white);
  return pixmap;
}

void SmallFont(QPainter& p) {
  QFont f = p.font();
  f.setPointSizeF(f.pointSizeF() * 0.85);
  p.setFont(f);
}

// A dimension line with arrow heads at both ends and its name beside it.
void Dimension(QPainter& p, QPointF from, QPointF to, const QString& name, QPointF textAt) {
  // Two arrows drawn outward from the midpoint make one line with a head at each end; the name is
  // centred in a 30×16 box around textAt, wherever the line itself lies.
  p.setPen(QPen(kDimension, 1));
  p.setBrush(Qt::NoBrush);
  const QPointF mid = (from + to) / 2;
  ui::Arrow(p, mid, from, 5);
  ui::Arrow(p, mid, to, 5);
  p.drawText(QRectF(textAt.x() - 15, textAt.y() - 8, 30, 16), Qt::AlignCenter, name);
}

void Coax(QPainter& p) {
  // Three discs painted largest first, each covering the middle of the one before: a conductor
  // ring from radius 44 to 38, then the dielectric, then the inner conductor of radius 11. So di
  // spans 44 to 66, the 22-pixel inner diameter, and do spans 17 to 93, the 76-pixel dielectric
  // diameter.
  const QPointF c(55, 55);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(kConductor);
  p.drawEllipse(c, 44, 44);
  p.setBrush(kDielectric);
  p.drawEllipse(c, 38, 38);
  p.setBrush(kConductor);
  p.drawEllipse(c, 11, 11);
  Dimension(p, {44, 55}, {66, 55}, QStringLiteral("di"), {124, 55});
  // Leader line from the dimension's end out to its name at x 124.
  p.drawLine(QPointF(66, 55), QPointF(110, 55));
  Dimension(p, {17, 92}, {93, 92}, QStringLiteral("do"), {124, 92});
  p.drawLine(QPointF(93, 92), QPointF(110, 92));
}

void Wires(QPainter& p) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(kConductor);
  // Wire centres are 90 apart with radius 16, so D spans one diameter (14 to 46) and a spans the
  // gap between the inner edges (46 to 104).
  p.drawEllipse(QPointF(30, 50), 16, 16);
  p.drawEllipse(QPointF(120, 50), 16, 16);
  Dimension(p, {14, 82}, {46, 82}, QStringLiteral("D"), {30, 98});
  // Dotted extension lines run from the wire edges down to the two dimension lines.
  p.setPen(QPen(kDimension, 1, Qt::DotLine));
  p.drawLine(QPointF(46, 50), QPointF(46, 78));
  p.drawLine(QPointF(104, 50), QPointF(104, 78));
  p.drawLine(QPointF(14, 66), QPointF(14, 86));
  Dimension(p, {46, 74}, {104, 74}, QStringLiteral("a"), {75, 64});
}

// Substrate between y0 and y1 over the full width, strip of the given width
// centred on it.
void Strip(QPainter& p, double top, double bottom, double stripY) {
  // The substrate is 130 wide from x 10; the strip runs from x 50 to 100, is 6 high centred on
  // stripY, and w is dimensioned 10 above that centre.
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(kDielectric);
  p.drawRect(QRectF(10, top, 130, bottom - top));
  p.setBrush(kConductor);
  p.drawRect(QRectF(50, stripY - 3, 50, 6));
  Dimension(p, {50, stripY - 10}, {100, stripY - 10}, QStringLiteral("w"), {75, stripY - 20});
}

void Microstrip(QPainter& p) {
  // A strip centred at 47 spans 44 to 50, so it sits on the substrate top at 50; the ground plane
  // follows below from 90 to 96.
  Strip(p, 50, 90, 47);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(kGround);
  p.drawRect(QRectF(10, 90, 130, 6));
  Dimension(p, {128, 50}, {128, 90}, QStringLiteral("h"), {116, 70});
  // Dimension left the blue pen set; this makes the εr label black.
  p.setPen(QPen(Qt::black, 1));
  p.drawText(QRectF(12, 96, 126, 14), Qt::AlignCenter, QStringLiteral("εr"));
}

void Triplate(QPainter& p) {
  // Ground planes span 20 to 26 and 96 to 102, the substrate fills 26 to 96 between them, and the
  // strip at 61 lies midway.
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(kGround);
  p.drawRect(QRectF(10, 20, 130, 6));
  p.drawRect(QRectF(10, 96, 130, 6));
  Strip(p, 26, 96, 61);
  Dimension(p, {128, 26}, {128, 96}, QStringLiteral("h"), {116, 82});
  p.setPen(QPen(Qt::black, 1));
  p.drawText(QRectF(14, 78, 40, 16), Qt::AlignCenter, QStringLiteral("εr"));
}

// A resistor or capacitor or inductor as a small symbol between two points,
// with its name beside it.
enum class Part { R, L, C };

// The larger component of b − a picks the orientation. Leads stop half a body length short of the
// midpoint on each side: 10 for R and L, 3 for C. Example: a (8,26), b (48,26) is horizontal with
// m (28,26), giving leads 8–18 and 38–48 and a body from 18 to 38.
void Symbol(QPainter& p, Part part, QPointF a, QPointF b, const QString& name, QPointF textAt) {
  p.setPen(QPen(Qt::black, 1.3));
  p.setBrush(Qt::NoBrush);
  const QPointF d = b - a;
  const bool vertical = std::abs(d.y()) > std::abs(d.x());
  const QPointF m = (a + b) / 2;
  const QPointF along = vertical ? QPointF(0, 1) : QPointF(1, 0);
  const QPointF across = vertical ? QPointF(1, 0) : QPointF(0, 1);
  const double half = part == Part::C ? 3 : 10;
  p.drawLine(a, m - along * half);
  p.drawLine(m + along * half, b);
  switch (part) {
    case Part::R: {
      // R and L use the same 20×8 box; only the fill tells them apart, the dielectric colour for R
      // and black for L.
      const QRectF box = vertical ? QRectF(m.x() - 4, m.y() - 10, 8, 20) : QRectF(m.x() - 10, m.y() - 4, 20, 8);
      p.setBrush(kDielectric);
      p.drawRect(box);
      p.setBrush(Qt::NoBrush);
      break;
    }
    case Part::L: {
      const QRectF box = vertical ? QRectF(m.x() - 4, m.y() - 10, 8, 20) : QRectF(m.x() - 10, m.y() - 4, 20, 8);
      p.setBrush(Qt::black);
      p.drawRect(box);
      p.setBrush(Qt::NoBrush);
      break;
    }
    case Part::C:
      // Plates 16 long across the lead, at ±3 along it, so they meet the lead ends.
      p.drawLine(m - along * 3 - across * 8, m - along * 3 + across * 8);
      p.drawLine(m + along * 3 - across * 8, m + along * 3 + across * 8);
      break;
  }
  p.drawText(QRectF(textAt.x() - 14, textAt.y() - 8, 28, 16), Qt::AlignCenter, name);
}

}  // namespace

QPixmap CrossSectionPicture(LineType type) {
  // Every LineType has a case; a value outside them leaves the canvas white.
  QPixmap pixmap = Canvas();
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  SmallFont(p);
  switch (type) {
    case LineType::Coaxial: Coax(p); break;
    case LineType::ParallelWires: Wires(p); break;
    case LineType::Microstrip: Microstrip(p); break;
    case LineType::Triplate: Triplate(p); break;
  }
  return pixmap;
}

QPixmap SectionPicture(Configuration configuration) {
  QPixmap pixmap = Canvas(190, 96);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  SmallFont(p);
  // R′ and L′ sit in series along the top rail from x 8 to 92, with the return along the bottom.
  // In parallel form C′ and G′ are each a full shunt (x 112 and 156); in series form one branch at
  // x 134 goes through C′ down to y 57, the midpoint, then through the resistor labelled 1/G′.
  const double top = 26;
  const double bottom = 88;
  p.setPen(QPen(Qt::black, 1.3));
  p.drawLine(QPointF(4, bottom), QPointF(186, bottom));
  p.drawLine(QPointF(4, top), QPointF(8, top));
  Symbol(p, Part::R, {8, top}, {48, top}, QStringLiteral("R´"), {28, top - 14});
  Symbol(p, Part::L, {48, top}, {92, top}, QStringLiteral("L´"), {70, top - 14});
  p.setPen(QPen(Qt::black, 1.3));
  p.drawLine(QPointF(92, top), QPointF(186, top));
  if (configuration == Configuration::Parallel) {
    Symbol(p, Part::C, {112, top}, {112, bottom}, QStringLiteral("C´"), {128, 57});
    Symbol(p, Part::R, {156, top}, {156, bottom}, QStringLiteral("G´"), {172, 57});
  } else {
    Symbol(p, Part::C, {134, top}, {134, 57}, QStringLiteral("C´"), {152, 41});
    Symbol(p, Part::R, {134, 57}, {134, bottom}, QStringLiteral("1/G´"), {160, 73});
  }
  return pixmap;
}

QPixmap ResonatorPicture() {
  QPixmap pixmap = Canvas(190, 64);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  SmallFont(p);
  // The shorted line on the left, its tank on the right.
  p.setPen(QPen(Qt::darkBlue, 3));
  p.drawLine(QPointF(10, 14), QPointF(80, 14));
  p.drawLine(QPointF(10, 50), QPointF(80, 50));
  p.setPen(QPen(Qt::black, 2));
  p.drawLine(QPointF(80, 14), QPointF(80, 50));
  p.setPen(Qt::black);
  p.drawText(QRectF(10, 18, 70, 28), Qt::AlignCenter, QStringLiteral("λ/4"));
  p.setPen(QPen(Qt::black, 1.3));
  p.drawLine(QPointF(88, 32), QPointF(104, 32));
  ui::Arrow(p, {96, 32}, {106, 32}, 6);
  p.drawLine(QPointF(120, 8), QPointF(176, 8));
  p.drawLine(QPointF(120, 56), QPointF(176, 56));
  Symbol(p, Part::L, {136, 8}, {136, 56}, QStringLiteral("L"), {124, 32});
  Symbol(p, Part::C, {166, 8}, {166, 56}, QStringLiteral("C"), {180, 32});
  return pixmap;
}

QIcon ProgramIcon() {
  // Built without Canvas so the background stays transparent; the coax rings shrink to radii 15,
  // 12 and 4.
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(kConductor);
  p.drawEllipse(QPointF(16, 16), 15, 15);
  p.setBrush(kDielectric);
  p.drawEllipse(QPointF(16, 16), 12, 12);
  p.setBrush(kConductor);
  p.drawEllipse(QPointF(16, 16), 4, 4);
  return QIcon(pixmap);
}

}  // namespace lineparm
