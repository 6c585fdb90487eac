/*
 * Draws the schematic pictures shown on the topology pages, and the program icon, with QPainter
 * into pixmaps. TopologyPicture turns a topology and its dual flag into a list of parts. Ladder
 * lays out a source, the parts in equal slots and a load, and DrawPart draws each slot with the
 * element drawers. All of them share the layout constants, so the top rail and ground sit at the
 * same heights in every picture. A fill brush is set only for boxes and is reset to none right
 * after, so later shapes stay unfilled.
 */
#include "tunenet/ui/pictures.h"

#include <QPainter>

#include <vector>

namespace tunenet {

namespace {

// Fill for resistor bodies and the lattice box.
const QColor kBox(255, 255, 232);

// The kinds of part a ladder picture knows.
enum class Kind { L, C, R, Line, Transformer, TankLC, SeriesLC, Lattice, Switch };

// One ladder slot: series parts sit in the top rail with their label above, and shunt parts hang
// from the rail to ground with their label beside.
struct Part {
  Kind kind;
  bool shunt;
  QString label;
};

// Pixel layout: the y of the top rail and of ground, the width of one part slot, and the width of
// each end segment holding the source or the load.
constexpr double kTop = 28, kGround = 96, kPitch = 58, kEnd = 44;

// Only horizontal or vertical runs are drawn, chosen by equal x. Qt angles are in sixteenths of a
// degree. For example, a shunt coil from 40 to 84 gives length 44 and four half-arcs 11 px tall,
// bulging right.
void Inductor(QPainter& p, QPointF a, QPointF b) {
  // Four turns along the line from a to b.
  const bool vertical = a.x() == b.x();
  const double length = vertical ? b.y() - a.y() : b.x() - a.x();
  const double turn = length / 4;
  for (int i = 0; i < 4; ++i) {
    if (vertical) {
      p.drawArc(QRectF(a.x() - 6, a.y() + i * turn, 12, turn), 90 * 16, -180 * 16);
    } else {
      p.drawArc(QRectF(a.x() + i * turn, a.y() - 6, turn, 12), 0, 180 * 16);
    }
  }
}

// Leads stop 3 px either side of the middle, and two 18 px plates cross the run there.
void Capacitor(QPainter& p, QPointF a, QPointF b) {
  const QPointF m = (a + b) / 2;
  if (a.x() == b.x()) {
    p.drawLine(a, m - QPointF(0, 3));
    p.drawLine(m + QPointF(0, 3), b);
    p.drawLine(m + QPointF(-9, -3), m + QPointF(9, -3));
    p.drawLine(m + QPointF(-9, 3), m + QPointF(9, 3));
  } else {
    p.drawLine(a, m - QPointF(3, 0));
    p.drawLine(m + QPointF(3, 0), b);
    p.drawLine(m + QPointF(-3, -9), m + QPointF(-3, 9));
    p.drawLine(m + QPointF(3, -9), m + QPointF(3, 9));
  }
}

// A 24 by 10 box centred on the run, with leads from both ends to the box.
void Resistor(QPainter& p, QPointF a, QPointF b) {
  const QPointF m = (a + b) / 2;
  if (a.x() == b.x()) {
    p.drawLine(a, m - QPointF(0, 12));
    p.drawLine(m + QPointF(0, 12), b);
    p.setBrush(kBox);
    p.drawRect(QRectF(m.x() - 5, m.y() - 12, 10, 24));
  } else {
    p.drawLine(a, m - QPointF(12, 0));
    p.drawLine(m + QPointF(12, 0), b);
    p.setBrush(kBox);
    p.drawRect(QRectF(m.x() - 12, m.y() - 5, 24, 10));
  }
  p.setBrush(Qt::NoBrush);
}

// Any kind other than L or C is drawn as a resistor.
void Element(QPainter& p, Kind kind, QPointF a, QPointF b) {
  switch (kind) {
    case Kind::L: Inductor(p, a, b); break;
    case Kind::C: Capacitor(p, a, b); break;
    default: Resistor(p, a, b); break;
  }
}

// One part between x and x + kPitch: series in the top rail, shunt from the
// rail to ground at its middle.
void DrawPart(QPainter& p, const Part& part, double x) {
  // Middle of the slot, where shunt parts hang.
  const double m = x + kPitch / 2;
  if (!part.shunt) {
    switch (part.kind) {
      case Kind::Line:
        p.save();
        p.setPen(QPen(Qt::darkBlue, 3));
        p.drawLine(QPointF(x + 4, kTop), QPointF(x + kPitch - 4, kTop));
        p.drawLine(QPointF(x + 4, kTop + 10), QPointF(x + kPitch - 4, kTop + 10));
        p.restore();
        break;
      case Kind::SeriesLC:
        // Inductor in the left half of the slot, capacitor in the right.
        Inductor(p, {x, kTop}, {m, kTop});
        Capacitor(p, {m, kTop}, {x + kPitch, kTop});
        break;
      case Kind::Lattice:
        // The box reaches from above the rail almost to ground, with short rail stubs on each side
        // and two diagonals crossing inside it.
        p.setBrush(kBox);
        p.drawRect(QRectF(x + 6, kTop - 10, kPitch - 12, kGround - kTop + 4));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(x, kTop), QPointF(x + 6, kTop));
        p.drawLine(QPointF(x + kPitch - 6, kTop), QPointF(x + kPitch, kTop));
        p.drawLine(QPointF(x + 10, kTop), QPointF(x + kPitch - 10, kGround - 10));
        p.drawLine(QPointF(x + 10, kGround - 10), QPointF(x + kPitch - 10, kTop));
        break;
      default:
        Element(p, part.kind, {x, kTop}, {x + kPitch, kTop});
        break;
    }
    p.drawText(QRectF(x - 6, 0, kPitch + 12, kTop - 9), Qt::AlignCenter, part.label);
    return;
  }
  // For shunt parts the rail runs straight through the slot.
  p.drawLine(QPointF(x, kTop), QPointF(x + kPitch, kTop));
  switch (part.kind) {
    case Kind::Transformer:
      // Primary coil left of the middle, secondary right, with two core lines between them.
      Inductor(p, {m - 9, kTop + 12}, {m - 9, kGround - 12});
      Inductor(p, {m + 9, kTop + 12}, {m + 9, kGround - 12});
      p.drawLine(QPointF(m - 9, kTop), QPointF(m - 9, kTop + 12));
      p.drawLine(QPointF(m - 9, kGround - 12), QPointF(m - 9, kGround));
      p.drawLine(QPointF(m + 9, kTop + 12), QPointF(m + 9, kTop + 4));
      p.drawLine(QPointF(m + 9, kGround - 12), QPointF(m + 9, kGround));
      p.drawLine(QPointF(m - 2, kTop + 14), QPointF(m - 2, kGround - 14));
      p.drawLine(QPointF(m + 2, kTop + 14), QPointF(m + 2, kGround - 14));
      // The secondary is the rail beyond; the top line is broken between.
      p.save();
      // Painting white over the rail between the windings separates primary from secondary. This
      // works only because the rail was already drawn at the start of the shunt branch. The next
      // step joins the secondary back to the rail in black.
      p.setPen(QPen(Qt::white, 3));
      p.drawLine(QPointF(m - 6, kTop), QPointF(m + 6, kTop));
      p.restore();
      p.drawLine(QPointF(m + 9, kTop + 4), QPointF(m + 9, kTop));
      break;
    case Kind::TankLC:
      // Short rail pieces put the coil at m−10 and the capacitor at m+10 in parallel between rail
      // and ground.
      p.drawLine(QPointF(m - 10, kTop), QPointF(m + 10, kTop));
      p.drawLine(QPointF(m - 10, kGround), QPointF(m + 10, kGround));
      Inductor(p, {m - 10, kTop}, {m - 10, kGround});
      Capacitor(p, {m + 10, kTop}, {m + 10, kGround});
      break;
    case Kind::SeriesLC:
      // Splits at the rail gap midpoint, (28+96)/2 = 62: coil above, capacitor below.
      Inductor(p, {m, kTop}, {m, (kTop + kGround) / 2});
      Capacitor(p, {m, (kTop + kGround) / 2}, {m, kGround});
      break;
    case Kind::Switch:
      // An open switch: a lead down 20 px, a blade angled right, a gap, then a lead from 46 px
      // below the rail to ground.
      p.drawLine(QPointF(m, kTop), QPointF(m, kTop + 20));
      p.drawLine(QPointF(m, kTop + 20), QPointF(m + 10, kTop + 40));
      p.drawLine(QPointF(m, kTop + 46), QPointF(m, kGround));
      break;
    default:
      Element(p, part.kind, {m, kTop}, {m, kGround});
      break;
  }
  // Tanks and transformers reach further right of the middle, so their label moves 22 px out
  // instead of 12.
  const double beside = part.kind == Kind::TankLC || part.kind == Kind::Transformer ? 22 : 12;
  // The label box is kPitch/2+8 = 37 px wide and 32 px high, centred on y 62.
  p.drawText(QRectF(x + kPitch / 2 + beside, (kTop + kGround) / 2 - 16, kPitch / 2 + 8, 32),
             Qt::AlignLeft | Qt::AlignVCenter, part.label);
}

// A source behind R1 on the left, the parts, the load R2 on the right.
QPixmap Ladder(const std::vector<Part>& parts, const QString& source = QStringLiteral("R1"),
               const QString& load = QStringLiteral("R2")) {
  // Two end segments, one pitch per part, and 8 px spare; three parts give 88+174+8 = 270. The
  // height of 112 leaves room below ground at 96.
  const int width = static_cast<int>(2 * kEnd + kPitch * static_cast<double>(parts.size()) + 8);
  QPixmap pixmap(width, 112);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.4));
  QFont small = p.font();
  // Smaller font so the labels fit inside the slots.
  small.setPointSizeF(small.pointSizeF() * 0.85);
  p.setFont(small);
  // Source with R1.
  p.drawEllipse(QPointF(10, (kTop + kGround) / 2), 7, 7);
  p.drawLine(QPointF(10, kTop), QPointF(10, (kTop + kGround) / 2 - 7));
  p.drawLine(QPointF(10, (kTop + kGround) / 2 + 7), QPointF(10, kGround));
  // R1 lies in the rail from x 10 to kEnd, labelled above.
  Resistor(p, {10, kTop}, {kEnd, kTop});
  p.drawText(QRectF(8, 0, kEnd - 6, kTop - 9), Qt::AlignCenter, source);
  // Parts start after the source segment and move one pitch each.
  double x = kEnd;
  for (const Part& part : parts) {
    DrawPart(p, part, x);
    x += kPitch;
  }
  // Load resistor stands 32 px past the last part, with its label to its left.
  const double right = x + kEnd - 12;
  p.drawLine(QPointF(x, kTop), QPointF(right, kTop));
  Resistor(p, {right, kTop}, {right, kGround});
  p.drawText(QRectF(right - 34, (kTop + kGround) / 2 - 10, 28, 20), Qt::AlignRight | Qt::AlignVCenter, load);
  // One ground line spans the whole picture.
  p.drawLine(QPointF(10, kGround), QPointF(right, kGround));
  return pixmap;
}

}  // namespace

// For topologies built from L and C, the dual flag swaps both the drawn kinds and the names. Parts
// given as fixed kinds ignore the flag.
QPixmap TopologyPicture(MatchTopology t, bool dual) {
  // L and C swap in the dual variant, and so do their names.
  const Kind L = dual ? Kind::C : Kind::L;
  const Kind C = dual ? Kind::L : Kind::C;
  auto name = [dual](const char* plain, const char* swapped) {
    return QString::fromUtf8(dual ? swapped : plain);
  };
  using K = Kind;
  switch (t) {
    case MatchTopology::SeriesTank:
      return Ladder({{L, false, name("L", "C")}, {C, false, name("C1", "L1")}, {C, true, name("C2", "L2")}});
    case MatchTopology::ParallelTank:
      return Ladder({{L, true, name("L", "C")}, {C, false, name("C1", "L1")}, {C, true, name("C2", "L2")}});
    case MatchTopology::PiSection:
      return Ladder({{C, true, name("C1", "L1")}, {L, false, name("L", "C")}, {C, true, name("C2", "L2")}});
    case MatchTopology::TSection:
      return Ladder({{L, false, name("L1", "C1")}, {C, true, name("C", "L")}, {L, false, name("L2", "C2")}});
    case MatchTopology::Transformer:
      return Ladder({{K::C, true, "C1"}, {K::Transformer, true, "k"}, {K::C, true, "C2"}});
    case MatchTopology::Trl:
      return Ladder({{K::Line, false, "ZL, λ/4"}});
    case MatchTopology::PassiveL:
      return Ladder({{K::R, false, "R1´"}, {K::R, true, "R2´"}});
    case MatchTopology::PassivePad:
      return Ladder({{K::R, true, "R1´"}, {K::R, false, "R3´"}, {K::R, true, "R2´"}});
    case MatchTopology::Balun:
      // The balun's source is labelled 2·R1, and a single lattice box stands for the network.
      return Ladder({{K::Lattice, false, "L, C"}}, QStringLiteral("2·R1"));
    case MatchTopology::RLopt:
      return Ladder({{K::Switch, true, "T"}, {K::L, false, "L"}}, QStringLiteral("Ub"), QStringLiteral("RL"));
    case MatchTopology::LeffCeff:
      // Empty strings leave the end resistors drawn but unlabelled.
      return Ladder({{K::L, false, "L"}, {K::C, false, "C"}, {K::R, false, "Rs"}}, QString(), QString());
    case MatchTopology::KombLC:
      return Ladder({{K::L, true, "L1"}, {K::SeriesLC, true, "L2, C"}}, QString(), QString());
    case MatchTopology::Gamma:
      return Ladder({{L, true, name("L", "C")}, {C, true, name("C1", "L1")}, {C, false, name("C2", "L2")}});
    case MatchTopology::Lccl:
      return Ladder({{L, true, name("L1", "C1")},
                     {C, false, name("C1", "L1")},
                     {C, true, name("C2", "L2")},
                     {L, false, name("L2", "C2")}});
    case MatchTopology::ClassE:
      return Ladder({{K::Switch, true, "T"}, {K::C, true, "C1"}, {K::C, false, "C2"}, {K::L, false, "L2"}},
                    QStringLiteral("L1"), QStringLiteral("R"));
    case MatchTopology::Broadband:
      return Ladder({{K::TankLC, true, "C3∥L3"},
                     {K::L, false, "L1"},
                     {K::C, true, "C1"},
                     {K::C, false, "C2"},
                     {K::L, true, "L2"},
                     {K::SeriesLC, false, "L4, C4"}});
    // Always three resonators, the last named CN, whatever count is set elsewhere.
    case MatchTopology::BandPass:
      return Ladder({{K::C, false, "C01"},
                     {K::TankLC, true, "C1"},
                     {K::C, false, "C12"},
                     {K::TankLC, true, "C2"},
                     {K::C, false, "C23"},
                     {K::TankLC, true, "CN"},
                     {K::C, false, "CN,N+1"}});
  }
  // Reached only for a value outside the listed topologies, giving a null pixmap.
  return {};
}

// A 32 px transparent icon: two rails, a three-turn coil on the top rail, and a capacitor at x 24
// bridging the rails.
QIcon ProgramIcon() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::darkBlue, 2));
  p.drawLine(2, 8, 30, 8);
  p.drawLine(2, 28, 30, 28);
  for (int i = 0; i < 3; ++i) p.drawArc(QRectF(4 + i * 5, 3, 5, 10), 0, 180 * 16);
  p.drawLine(24, 8, 24, 15);
  p.drawLine(19, 15, 29, 15);
  p.drawLine(19, 19, 29, 19);
  p.drawLine(24, 19, 24, 28);
  return QIcon(pixmap);
}

}  // namespace tunenet
