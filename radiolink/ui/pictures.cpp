#include "radiolink/ui/pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

#include "ui/drawing.h"

namespace radiolink {

namespace {

const QColor kLobe(0, 0, 200);
const QColor kLobeFill(120, 160, 255, 90);
const QColor kGrid(150, 150, 150);
const QColor kConductor(184, 115, 51);  // copper
const QColor kGround(110, 110, 110);
const QColor kSignal(0, 0, 160);
const QColor kBlocker(200, 0, 0);
const QColor kNoise(200, 0, 0, 70);

constexpr double kPi = std::numbers::pi;

bool IsMonopole(std::string_view name) { return name == "hmono" || name == "kmono" || name == "l4mono"; }

void SmallFont(QPainter& p, double factor = 0.85) {
  QFont f = p.font();
  f.setPointSizeF(f.pointSizeF() * factor);
  p.setFont(f);
}

// A vertical rod from y0 to y1 at x, with its end points at the feed.
void Rod(QPainter& p, double x, double y0, double y1) {
  p.setPen(QPen(kConductor, 3, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(x, y0), QPointF(x, y1));
}

void FeedPoints(QPainter& p, double x, double yTop, double yBottom) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(x, yTop), 1.5, 1.5);
  p.drawEllipse(QPointF(x, yBottom), 1.5, 1.5);
  p.setBrush(Qt::NoBrush);
}

// The antenna itself, drawn small at the centre of its diagram.
void AntennaSymbol(QPainter& p, std::string_view name, QPointF c) {
  const double x = c.x();
  const double y = c.y();
  auto dipole = [&](double half) {
    Rod(p, x, y - half, y - 2);
    Rod(p, x, y + 2, y + half);
    FeedPoints(p, x, y - 2, y + 2);
  };
  if (name == "hdip" || name == "kdip") {
    dipole(9);
    if (name == "hdip") {  // the ideal dipole: its current is held up by end plates
      p.setPen(QPen(kConductor, 2));
      p.drawLine(QPointF(x - 5, y - 9), QPointF(x + 5, y - 9));
      p.drawLine(QPointF(x - 5, y + 9), QPointF(x + 5, y + 9));
    }
  } else if (name == "l2dip") {
    dipole(22);
  } else if (name == "ldip") {
    dipole(40);
  } else if (name == "l2sdip") {
    // Folded: the two halves closed by a second conductor.
    p.setPen(QPen(kConductor, 2));
    p.drawLine(QPointF(x - 3, y - 2), QPointF(x - 3, y - 22));
    p.drawLine(QPointF(x - 3, y + 2), QPointF(x - 3, y + 22));
    p.drawLine(QPointF(x + 3, y - 22), QPointF(x + 3, y + 22));
    p.drawLine(QPointF(x - 3, y - 22), QPointF(x + 3, y - 22));
    p.drawLine(QPointF(x - 3, y + 22), QPointF(x + 3, y + 22));
    FeedPoints(p, x - 3, y - 2, y + 2);
  } else if (IsMonopole(name)) {
    const double height = name == "l4mono" ? 22 : 10;
    Rod(p, x, y - height, y - 2);
    if (name == "hmono") {
      p.setPen(QPen(kConductor, 2));
      p.drawLine(QPointF(x - 6, y - height), QPointF(x + 6, y - height));
    }
    FeedPoints(p, x, y - 2, y);
  } else if (name == "krahm") {
    // A horizontal loop seen from the side at a slant.
    p.setPen(QPen(kConductor, 2));
    p.drawEllipse(c, 10, 4);
    FeedPoints(p, x - 1, y + 4, y + 4);
  } else {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::black);
    p.drawEllipse(c, 2.5, 2.5);
    p.setBrush(Qt::NoBrush);
  }
}

}  // namespace

double DiagramField(std::string_view name, double theta) {
  const double s = std::sin(theta);
  const double c = std::cos(theta);
  if (IsMonopole(name) && c < 0) return 0;  // below the ground plane
  if (name == "iso") return 1;
  // Along the axis the linear antennas radiate nothing.
  if (std::abs(s) < 1e-9) return 0;
  if (name == "l2dip" || name == "l2sdip" || name == "l4mono") return std::abs(std::cos(kPi / 2 * c) / s);
  if (name == "ldip") return std::abs((std::cos(kPi * c) + 1) / (2 * s));
  // The short dipoles and monopoles, and the small loop (a magnetic dipole
  // along the same axis), all follow sin θ.
  if (name == "hdip" || name == "hmono" || name == "kmono" || name == "kdip" || name == "krahm")
    return std::abs(s);
  return 1;
}

QPixmap AntennaPicture(std::string_view name) {
  QPixmap pixmap(kDiagramSize, kDiagramSize);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(kDiagramSize / 2.0, kDiagramSize / 2.0);
  const double radius = kDiagramSize / 2.0 - 8;

  // Polar grid: rings at a quarter of the field each, the axes, and the
  // half-power ring dashed.
  p.setPen(QPen(kGrid, 1, Qt::DotLine));
  for (int i = 1; i <= 4; ++i) p.drawEllipse(c, radius * i / 4, radius * i / 4);
  p.drawLine(QPointF(c.x() - radius, c.y()), QPointF(c.x() + radius, c.y()));
  p.drawLine(QPointF(c.x(), c.y() - radius), QPointF(c.x(), c.y() + radius));
  p.setPen(QPen(kGrid, 1, Qt::DashLine));
  p.drawEllipse(c, radius * std::sqrt(0.5), radius * std::sqrt(0.5));

  // θ runs from the antenna's axis (up); the diagram is symmetric about it.
  QPainterPath lobe;
  const int steps = 360;
  for (int i = 0; i <= steps; ++i) {
    const double angle = 2 * kPi * i / steps;
    const double theta = angle <= kPi ? angle : 2 * kPi - angle;
    const double r = radius * DiagramField(name, theta);
    const QPointF at(c.x() + r * std::sin(angle), c.y() - r * std::cos(angle));
    if (i == 0) {
      lobe.moveTo(at);
    } else {
      lobe.lineTo(at);
    }
  }
  lobe.closeSubpath();
  p.setPen(QPen(kLobe, 1.6));
  p.setBrush(kLobeFill);
  p.drawPath(lobe);
  p.setBrush(Qt::NoBrush);

  if (IsMonopole(name)) {
    // The ground plane, hatched below.
    p.setPen(QPen(kGround, 2));
    p.drawLine(QPointF(4, c.y()), QPointF(kDiagramSize - 4, c.y()));
    p.setPen(QPen(kGround, 1));
    for (double x = 8; x < kDiagramSize - 4; x += 8) p.drawLine(QPointF(x, c.y()), QPointF(x - 6, c.y() + 6));
  }
  AntennaSymbol(p, name, c);
  return pixmap;
}

QPixmap MixerPicture() {
  QPixmap pixmap(250, 112);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(92, 42);
  const double r = 18;
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(QColor(255, 255, 232));
  p.drawEllipse(c, r, r);
  p.setBrush(Qt::NoBrush);
  const double d = r / std::sqrt(2.0);
  p.drawLine(c + QPointF(-d, -d), c + QPointF(d, d));
  p.drawLine(c + QPointF(-d, d), c + QPointF(d, -d));
  p.setPen(QPen(Qt::black, 1.2));
  ui::Arrow(p, QPointF(16, c.y()), QPointF(c.x() - r, c.y()));
  ui::Arrow(p, QPointF(c.x(), 96), QPointF(c.x(), c.y() + r));
  ui::Arrow(p, QPointF(c.x() + r, c.y()), QPointF(176, c.y()));
  p.setPen(Qt::black);
  p.drawText(QRectF(16, c.y() - 22, 40, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("RF"));
  p.drawText(QRectF(c.x() + 6, 80, 40, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("LO"));
  p.drawText(QRectF(c.x() + r + 6, c.y() - 22, 60, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("IF"));
  p.drawText(QRectF(c.x() + 8, c.y() + r + 2, 150, 18), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("IF = M·RF + N·LO"));
  return pixmap;
}

namespace {

// An arrow standing on the frequency axis at x, `height` pixels tall.
void Line(QPainter& p, double x, double base, double height, const QColor& colour) {
  p.setPen(QPen(colour, 2));
  p.setBrush(colour);
  ui::Arrow(p, QPointF(x, base), QPointF(x, base - height), 6);
  p.setBrush(Qt::NoBrush);
}

// The phase-noise skirt of a carrier at x: falling off to either side.
QPainterPath Skirt(double x, double base, double height, double halfWidth) {
  QPainterPath path;
  path.moveTo(x - halfWidth, base);
  const int steps = 40;
  for (int i = 0; i <= steps; ++i) {
    const double u = -1 + 2.0 * i / steps;
    const double level = height / (1 + 12 * u * u);
    path.lineTo(x + u * halfWidth, base - level);
  }
  path.lineTo(x + halfWidth, base);
  path.closeSubpath();
  return path;
}

void Dimension(QPainter& p, double x0, double x1, double y, const QString& text) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::black);
  const double mid = (x0 + x1) / 2;
  ui::Arrow(p, QPointF(mid, y), QPointF(x0, y), 5);
  ui::Arrow(p, QPointF(mid, y), QPointF(x1, y), 5);
  p.setBrush(Qt::NoBrush);
  const QRectF box(mid - 20, y - 9, 40, 18);
  p.fillRect(box.adjusted(8, 3, -8, -3), Qt::white);
  p.drawText(box, Qt::AlignCenter, text);
}

}  // namespace

QPixmap BlockingPicture() {
  QPixmap pixmap(420, 200);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  SmallFont(p, 0.9);
  const double top = 78;      // the RF spectrum's axis
  const double bottom = 172;  // the IF spectrum's axis
  const double lo = 70, wanted = 300, blocker = 340;

  // RF side: the LO with its noise skirt, the wanted signal and a strong
  // blocker beside it.
  p.setPen(Qt::NoPen);
  p.setBrush(kNoise);
  p.drawPath(Skirt(lo, top, 30, 60));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::black, 1));
  ui::Arrow(p, QPointF(8, top), QPointF(410, top), 6);
  Line(p, lo, top, 58, kBlocker);
  Line(p, wanted, top, 20, kSignal);
  Line(p, blocker, top, 52, Qt::black);
  p.setPen(Qt::black);
  p.drawText(QRectF(lo + 6, top - 62, 40, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("LO"));
  p.drawText(QRectF(wanted - 100, top - 34, 96, 16), Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("Desired Signal"));
  p.drawText(QRectF(blocker + 6, top - 56, 70, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Blocker"));
  Dimension(p, lo, wanted, top + 12, QStringLiteral(" IF "));

  // IF side: both mixed down; the LO's noise now lies around the blocker
  // and covers the wanted signal.
  const double shift = lo - 30;
  const double wantedIF = wanted - shift, blockerIF = blocker - shift;
  p.setPen(Qt::NoPen);
  p.setBrush(kNoise);
  p.drawPath(Skirt(blockerIF, bottom, 30, 60));
  p.setBrush(Qt::NoBrush);
  // The IF filter's passband.
  p.setPen(QPen(QColor(0, 128, 0), 1, Qt::DashLine));
  p.drawRect(QRectF(wantedIF - 16, bottom - 44, 32, 44));
  p.setPen(QPen(Qt::black, 1));
  ui::Arrow(p, QPointF(8, bottom), QPointF(410, bottom), 6);
  Line(p, wantedIF, bottom, 20, kSignal);
  Line(p, blockerIF, bottom, 52, Qt::black);
  p.setPen(QColor(0, 128, 0));
  p.drawText(QRectF(wantedIF - 20, bottom - 60, 40, 16), Qt::AlignCenter, QStringLiteral(" IF "));
  p.setPen(Qt::black);
  p.drawLine(QPointF(30, bottom - 4), QPointF(30, bottom + 4));
  Dimension(p, 30, wantedIF, bottom + 14, QStringLiteral(" IF "));
  return pixmap;
}

QIcon ProgramIcon() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // A mast with two wave fronts.
  p.setPen(QPen(kConductor, 3, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(16, 10), QPointF(16, 30));
  p.setPen(QPen(kLobe, 2));
  p.drawArc(QRectF(9, 3, 14, 14), -45 * 16, 90 * 16);
  p.drawArc(QRectF(9, 3, 14, 14), 135 * 16, 90 * 16);
  p.drawArc(QRectF(3, -3, 26, 26), -45 * 16, 90 * 16);
  p.drawArc(QRectF(3, -3, 26, 26), 135 * 16, 90 * 16);
  return QIcon(pixmap);
}

}  // namespace radiolink
