/*
 * Paints the ladder as a row of cells: cell 0 holds the generator, cells 1 to count the elements
 * and cell count + 1 the load. Each symbol helper draws in cell-local coordinates after paintEvent
 * translates the painter to the cell. SetLadder keeps its own copy and repaints. Mouse presses are
 * passed on as a raw x coordinate and moves as a cell index.
 */
#include "gammaplot/ui/circuitstrip.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "gammaplot/core/ladderediting.h"
#include "gammaplot/core/ladderstrip.h"

namespace gammaplot {

using namespace circuit;

namespace {

constexpr int kCell = kStripCell;
constexpr int kHeight = 112;
constexpr int kRail = 40;     // the signal path, two label rows above
constexpr int kGround = 76;   // the return path, two label rows below
// (40 + 76) / 2 = 58, the centre height of shunt symbols.
constexpr int kMid = (kRail + kGround) / 2;

// Symbols are drawn in cell coordinates: x from 0 to 32.
void SeriesResistor(QPainter& p) {
  p.drawLine(0, kRail, 7, kRail);
  p.drawRect(7, kRail - 4, 18, 8);
  p.drawLine(25, kRail, 32, kRail);
}

void ShuntResistor(QPainter& p) {
  p.drawLine(0, kRail, 32, kRail);
  p.drawLine(16, kRail, 16, kMid - 10);
  p.drawRect(12, kMid - 10, 8, 20);
  p.drawLine(16, kMid + 10, 16, kGround);
}

// Angles are in sixteenths of a degree. Vertically, arcs at kMid - 12, - 4 and + 4, each 8 high,
// span kMid ± 12, where shunt leads stop. Horizontally, arcs at x 4, 12 and 20 span 4 to 28, where
// series leads meet.
void Coil(QPainter& p, bool vertical, int at) {
  // Three half-turns.
  for (int k = 0; k < 3; ++k) {
    if (vertical) {
      p.drawArc(at - 5, kMid - 12 + 8 * k, 10, 8, 90 * 16, -180 * 16);
    } else {
      p.drawArc(4 + 8 * k, kRail - 5, 8, 10, 0, 180 * 16);
    }
  }
}

void SeriesInductor(QPainter& p) {
  p.drawLine(0, kRail, 4, kRail);
  Coil(p, false, 0);
  p.drawLine(28, kRail, 32, kRail);
}

void ShuntInductor(QPainter& p) {
  p.drawLine(0, kRail, 32, kRail);
  p.drawLine(16, kRail, 16, kMid - 12);
  Coil(p, true, 16);
  p.drawLine(16, kMid + 12, 16, kGround);
}

void SeriesCapacitor(QPainter& p) {
  p.drawLine(0, kRail, 14, kRail);
  p.drawLine(14, kRail - 8, 14, kRail + 8);
  p.drawLine(18, kRail - 8, 18, kRail + 8);
  p.drawLine(18, kRail, 32, kRail);
}

void ShuntCapacitor(QPainter& p) {
  p.drawLine(0, kRail, 32, kRail);
  p.drawLine(16, kRail, 16, kMid - 2);
  p.drawLine(8, kMid - 2, 24, kMid - 2);
  p.drawLine(8, kMid + 2, 24, kMid + 2);
  p.drawLine(16, kMid + 2, 16, kGround);
}

void SeriesLine(QPainter& p) {
  p.drawLine(0, kRail, 4, kRail);
  p.drawRect(4, kRail - 3, 24, 6);
  p.drawLine(28, kRail, 32, kRail);
  p.drawLine(4, kGround - 4, 28, kGround - 4);  // the line's return conductor
}

void Stub(QPainter& p, bool open) {
  p.drawLine(0, kRail, 32, kRail);
  p.drawRect(13, kRail + 4, 6, 24);
  p.drawLine(16, kRail, 16, kRail + 4);
  // The stub body ends at kRail + 28 = 68. Only a shorted stub joins it to the return path at 76;
  // an open stub leaves the gap.
  if (!open) p.drawLine(16, kRail + 28, 16, kGround);
}

void Transformer(QPainter& p, bool ideal) {
  p.drawLine(0, kRail, 8, kRail);
  p.drawLine(24, kRail, 32, kRail);
  p.drawLine(8, kRail, 8, kMid - 12);
  p.drawLine(24, kRail, 24, kMid - 12);
  Coil(p, true, 10);
  Coil(p, true, 22);
  p.drawLine(8, kMid + 12, 8, kGround);
  p.drawLine(24, kMid + 12, 24, kGround);
  // An ideal transformer adds two core lines between the coils.
  if (ideal) {
    p.drawLine(15, kMid - 12, 15, kMid + 12);
    p.drawLine(17, kMid - 12, 17, kMid + 12);
  }
}

void Block(QPainter& p) {
  p.drawLine(0, kRail, 5, kRail);
  p.drawLine(27, kRail, 32, kRail);
  // The box runs from y 34 to 72, kGround - kRail + 2 = 38 high.
  p.drawRect(5, kRail - 6, 22, kGround - kRail + 2);
  p.drawText(QRect(5, kRail - 6, 22, kGround - kRail + 2), Qt::AlignCenter, QStringLiteral("S"));
}

void Transistor(QPainter& p, bool mirrored) {
  p.save();
  // Translating by 32 and scaling x by -1 maps x to 32 - x, mirroring the symbol about the cell
  // centre; restore() undoes it.
  if (mirrored) {
    p.translate(32, 0);
    p.scale(-1, 1);
  }
  // Common emitter: base from the left, collector to the right, emitter to ground.
  p.drawLine(0, kRail, 10, kRail);
  p.drawLine(10, kRail - 8, 10, kRail + 8);
  p.drawLine(10, kRail - 4, 20, kRail - 10);
  p.drawLine(20, kRail - 10, 32, kRail - 10);
  p.drawLine(32, kRail - 10, 32, kRail);
  p.drawLine(10, kRail + 4, 20, kRail + 10);
  p.drawLine(20, kRail + 10, 20, kGround);
  p.drawEllipse(QPoint(14, kRail), 10, 12);
  p.restore();
}

void Generator(QPainter& p) {
  p.drawLine(16, kRail, 32, kRail);
  p.drawLine(16, kRail, 16, kMid - 9);
  p.drawEllipse(QPoint(16, kMid), 9, 9);
  QPainterPath wave;
  wave.moveTo(10, kMid);
  wave.cubicTo(13, kMid - 7, 16, kMid - 7, 16, kMid);
  wave.cubicTo(16, kMid + 7, 19, kMid + 7, 22, kMid);
  p.drawPath(wave);
  p.drawLine(16, kMid + 9, 16, kGround);
  p.drawLine(16, kGround, 32, kGround);
}

void Load(QPainter& p) {
  p.drawLine(0, kRail, 16, kRail);
  p.drawLine(16, kRail, 16, kMid - 10);
  p.drawRect(12, kMid - 10, 8, 20);
  p.drawLine(16, kMid + 10, 16, kGround);
  p.drawLine(0, kGround, 16, kGround);
}

void DrawElement(QPainter& p, const LadderElement& e, bool interchanged) {
  switch (e.kind) {
    case ElementKind::Resistor: e.series ? SeriesResistor(p) : ShuntResistor(p); break;
    case ElementKind::Inductor: e.series ? SeriesInductor(p) : ShuntInductor(p); break;
    case ElementKind::Capacitor: e.series ? SeriesCapacitor(p) : ShuntCapacitor(p); break;
    // A series line is drawn as a line with its return conductor, a shunt line as an open or
    // shorted stub.
    case ElementKind::Line: e.series ? SeriesLine(p) : Stub(p, e.line.open); break;
    case ElementKind::IdealXformer: Transformer(p, true); break;
    case ElementKind::RealXformer: Transformer(p, false); break;
    case ElementKind::SBlock: Block(p); break;
    // The transistor is mirrored when the ladder is interchanged.
    case ElementKind::Transistor: Transistor(p, interchanged); break;
  }
}

}  // namespace

CircuitStrip::CircuitStrip(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("CircuitStrip"));
  setMouseTracking(true);
  // Fixed to kStripCells cells wide and 112 pixels high.
  setFixedSize(sizeHint());
}

QSize CircuitStrip::sizeHint() const { return {kStripCells * kCell, kHeight}; }

void CircuitStrip::SetLadder(const Ladder& ladder) {
  ladder_ = ladder;
  // KeepPosition is applied to the copy, not to the caller's ladder.
  KeepPosition(ladder_);
  update();
}

void CircuitStrip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setRenderHint(QPainter::Antialiasing, true);
  QFont small = font();
  small.setPointSizeF(7);
  p.setFont(small);
  const int count = ladder_.count;
  // Each cell draw is bracketed by save and restore, so the translation and pen never carry over
  // to the next cell or to the labels.
  auto inCell = [&](int cell, auto draw) {
    p.save();
    p.translate(cell * kCell, 0);
    p.setPen(QPen(Qt::black, 1.2));
    draw();
    p.restore();
  };
  inCell(0, [&] { Generator(p); });
  for (int k = 1; k <= count; ++k) {
    const LadderElement& e = ladder_.At(k);
    inCell(k, [&] {
      DrawElement(p, e, ladder_.interchanged);
      // The return path runs under every element except the block symbols.
      if (!IsBlock(e.kind)) p.drawLine(0, kGround, 32, kGround);
      else p.drawLine(0, kGround, 5, kGround), p.drawLine(27, kGround, 32, kGround);
    });
    // The value above a series element, below a shunt element or block.
    const QString label = QString::fromStdString(StripLabel(e));
    // Neighbouring labels alternate between two rows, so wide ones never collide.
    const int rowShift = (k % 2) * 12;
    // The box reaches 12 pixels into each neighbouring cell, so text wider than a cell is still
    // centred on it.
    const QRect box = e.series ? QRect(k * kCell - 12, rowShift, kCell + 24, 13)
                               : QRect(k * kCell - 12, kGround + 8 + rowShift, kCell + 24, 13);
    p.setPen(Qt::darkBlue);
    p.drawText(box, Qt::AlignCenter, label);
  }
  inCell(count + 1, [&] { Load(p); });
  p.setPen(Qt::darkBlue);
  // The load label uses the same two-row rule for cell count + 1.
  p.drawText(QRect((count + 1) * kCell, kGround + 8 + ((count + 1) % 2) * 12, kCell, 13), Qt::AlignCenter, QStringLiteral("Load"));
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(Qt::red, 2));
  p.setBrush(Qt::NoBrush);
  // The frame follows ladder_.current, which can be the cell after the last element.
  p.drawRect(ladder_.current * kCell + 1, kRail - 14, kCell - 2, kGround - kRail + 20);
}

void CircuitStrip::mousePressEvent(QMouseEvent* event) {
  // A press passes the raw x and a move passes the cell index; the receiver works out the cell for
  // clicks itself.
  if (event->button() == Qt::LeftButton) emit cellClicked(static_cast<int>(event->position().x()));
}

void CircuitStrip::mouseMoveEvent(QMouseEvent* event) {
  emit cellHovered(static_cast<int>(event->position().x()) / kCell);
}

}  // namespace gammaplot
