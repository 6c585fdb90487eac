/*
 * Paints the Smith chart pictures into QImages and shows them in a widget. SmithChart keeps a
 * background image (disk, impedance and/or admittance grid or a polar grid, axis labels, Q, VSWR
 * and return-loss circles) and rebuilds it only when the options or Zo differ from the last build;
 * each frame copies it into image_, and DrawLadderTraces and DrawGeneratorFilePoints then paint on
 * that copy, so DrawChartBackground has to run first in every frame. Every position goes through
 * ChartPoint or PixelOfGamma, which map a reflection coefficient to pixels of the chosen chart
 * geometry. SmallSmithChart does the same with a fixed impedance grid and one point.
 * SmithChartView shows an image and turns mouse moves into readout text.
 */
#include "ui/smithchart.h"

#include <QFont>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

#include "circuit/smithtraces.h"
#include "engine/numeric.h"
#include "engine/twoportterminations.h"

namespace ui {

using namespace circuit;

using namespace engine;

namespace {

const QColor kOutside(212, 208, 200);
const QColor kDisk(88, 104, 120);
const QColor kZGrid(170, 188, 204);
const QColor kYGrid(214, 170, 96);
const QColor kRim(20, 20, 20);
const QColor kSilver(192, 192, 192);
const QColor kAqua(0, 255, 255);
const QColor kTeal(0, 128, 128);

// Normalised resistances and reactances of the grid; the reactances are
// the ones the axis labels name.
constexpr double kGridValues[] = {0.25, 0.5, 1, 2, 5};

QPointF ToQt(PointF p) { return {p.x, p.y}; }

// Bounding box of a circle given in Γ units: the radius is scaled by chart.scale, so radius 1 at
// scale 100 gives a 200-pixel square around the centre's pixel.
QRectF CircleRect(const ChartGeometry& chart, Complex centre, double radius) {
  const QPointF c = ToQt(ChartPoint(chart, centre));
  const double r = radius * chart.scale;
  return {c.x() - r, c.y() - r, 2 * r, 2 * r};
}

QPainterPath UnitDisk(const ChartGeometry& chart) {
  QPainterPath path;
  path.addEllipse(CircleRect(chart, CMake(0, 0), 1));
  return path;
}

// Constant-resistance circles and constant-reactance arcs of the impedance
// chart; mirrored left to right they are the admittance chart's.
void DrawImmittanceGrid(QPainter& p, const ChartGeometry& chart, bool mirrored, const QColor& colour) {
  // side = −1 mirrors every centre about the imaginary axis, which turns the impedance grid into
  // the admittance grid.
  const double side = mirrored ? -1 : 1;
  p.save();
  // The clip keeps the parts of the reactance circles that lie outside the unit disk from being
  // drawn.
  p.setClipPath(UnitDisk(chart));
  p.setPen(QPen(colour, 1));
  p.setBrush(Qt::NoBrush);
  for (const double r : kGridValues) {
    // Constant-resistance circle with centre r/(1+r) and radius 1/(1+r): r = 1 gives centre 0.5
    // and radius 0.5, a circle through the disk's centre and Γ = 1.
    p.drawEllipse(CircleRect(chart, CMake(side * r / (1 + r), 0), 1 / (1 + r)));
  }
  for (const double x : kGridValues) {
    // Constant-reactance circles with centres 1 ± j/x and radius 1/x: x = 2 gives centre 1 + 0.5j
    // and radius 0.5.
    p.drawEllipse(CircleRect(chart, CMake(side, 1 / x), 1 / x));
    p.drawEllipse(CircleRect(chart, CMake(side, -1 / x), 1 / x));
  }
  // The real axis, the reactance-zero line.
  p.drawLine(ToQt(ChartPoint(chart, CMake(-1, 0))), ToQt(ChartPoint(chart, CMake(1, 0))));
  p.restore();
}

void DrawPolarGrid(QPainter& p, const ChartGeometry& chart) {
  p.save();
  p.setPen(QPen(kZGrid, 1));
  p.setBrush(Qt::NoBrush);
  for (const double r : {0.25, 0.5, 0.75}) p.drawEllipse(CircleRect(chart, CMake(0, 0), r));
  p.setFont(QFont("Arial", 7));
  for (int deg = 0; deg < 360; deg += 45) {
    const Complex rim = CMakePolar(1, deg);
    p.setPen(QPen(kZGrid, 1));
    p.drawLine(ToQt(ChartPoint(chart, CMake(0, 0))), ToQt(ChartPoint(chart, rim)));
    // The 0° and 180° spokes lie on the horizontal axis and get no label.
    if (deg == 0 || deg == 180) continue;
    // Angles above 180° are shown as negative ones: 225 becomes −135 and 315 becomes −45.
    const int shown = deg > 180 ? deg - 360 : deg;
    const QPointF at = ToQt(ChartPoint(chart, CMakePolar(0.86, deg)));
    p.setPen(Qt::white);
    p.drawText(QRectF(at.x() - 20, at.y() - 8, 40, 16), Qt::AlignCenter, QString::number(shown) + QChar(0x00B0));
  }
  p.restore();
}

// Text with its top-left corner at the pixel, on a silver background.
void DrawLabel(QPainter& p, int x, int y, const QString& text) {
  const QFontMetrics metrics(p.font());
  const QRect box(x, y, metrics.horizontalAdvance(text) + 2, metrics.height());
  p.fillRect(box, kSilver);
  p.drawText(box, Qt::AlignCenter, text);
}

void DrawAxisLabels(QPainter& p, const ChartGeometry& chart, const ChartOptions& options, double zo) {
  p.save();
  p.setFont(QFont("Arial", 7));
  p.setPen(Qt::black);
  const QFontMetrics metrics(p.font());
  for (const AxisLabel& label : AxisLabels(options.zChart, options.yChart, zo)) {
    const QString text = QString::fromStdString(label.text);
    // Just inside the rim, clear of the picture's edge.
    const QPointF at = ToQt(ChartPoint(chart, CScale(label.rimGamma, 0.86)));
    const int w = metrics.horizontalAdvance(text) + 2;
    const int h = metrics.height();
    // A label that would cross an edge is pushed back in, its left edge kept between 0 and width −
    // w.
    const int x = std::clamp(static_cast<int>(std::lround(at.x() - w / 2.0)), 0, chart.width - w);
    const int y = std::clamp(static_cast<int>(std::lround(at.y() - h / 2.0)), 0, chart.height - h);
    DrawLabel(p, x, y, text);
  }
  p.restore();
}

void DrawOverlayCircles(QPainter& p, const ChartGeometry& chart, const ChartOptions& options) {
  p.save();
  p.setFont(QFont("Arial", 7));
  p.setBrush(Qt::NoBrush);
  // Pixel column of the chart's centre; the Q and VSWR labels are placed relative to it.
  const int x0 = PixelOfGamma(chart, CMake(0, 0)).x;
  for (std::size_t i = 0; i < kQCircleValues.size(); ++i) {
    if (!options.qCircles[i]) continue;
    const QCircle q = QCircleGeometry(kQCircleValues[i]);
    p.setPen(QPen(kAqua, 1));
    // The upper arc runs from Γ = 1 over jb to Γ = −1; the lower one mirrors it.
    const double half = std::atan2(q.R - q.b, 1.0) * kDegPerRad;  // angle of Γ = 1 seen from the centre
    // Qt's drawArc takes sixteenths of a degree counter-clockwise from three o'clock; this circle,
    // centred at j(b − R) with radius R, has its top at jb, and the span from half to 180 − half
    // covers that top.
    p.drawArc(CircleRect(chart, CMake(0, q.b - q.R), q.R), static_cast<int>(std::lround(half * 16)),
              static_cast<int>(std::lround((180 - 2 * half) * 16)));
    p.drawArc(CircleRect(chart, CMake(0, q.R - q.b), q.R), static_cast<int>(std::lround(-half * 16)),
              static_cast<int>(std::lround(-(180 - 2 * half) * 16)));
    p.setPen(Qt::black);
    // The Q label sits just left of the centre column, at the height of jb.
    DrawLabel(p, x0 - 12, PixelOfGamma(chart, CMake(0, q.b)).y - 4,
              QString::fromStdString(QCircleLabel(kQCircleValues[i])));
  }
  // Draws a full white circle as two half arcs and hands back the label text; the caller switches
  // the pen to black for the label.
  const auto ring = [&](double radius, const std::string& text) {
    p.setPen(QPen(Qt::white, 1));
    p.drawArc(CircleRect(chart, CMake(0, 0), radius), 0, 180 * 16);
    p.drawArc(CircleRect(chart, CMake(0, 0), radius), 180 * 16, 180 * 16);
    return QString::fromStdString(text);
  };
  for (std::size_t i = 0; i < kVswrCircleValues.size(); ++i) {
    if (!options.vswrCircles[i]) continue;
    const double rho = VswrCircleRadius(kVswrCircleValues[i]);
    const QString text = ring(rho, VswrCircleLabel(kVswrCircleValues[i]));
    p.setPen(Qt::black);
    // The label sits at the height where the ring crosses the imaginary axis at −jρ.
    DrawLabel(p, x0 - 26, PixelOfGamma(chart, CMake(0, -rho)).y, text);
  }
  for (std::size_t i = 0; i < kRlCircleValues.size(); ++i) {
    if (!options.rlCircles[i]) continue;
    const double rho = ReturnLossCircleRadius(kRlCircleValues[i]);
    const QString text = ring(rho, ReturnLossCircleLabel(kRlCircleValues[i]));
    p.setPen(Qt::black);
    DrawLabel(p, x0 - 20, PixelOfGamma(chart, CMake(0, -rho)).y, text);
  }
  p.restore();
}

QColor TraceQColor(TraceColour colour) {
  switch (colour) {
    case TraceColour::White: return Qt::white;
    case TraceColour::Yellow: return Qt::yellow;
    case TraceColour::Red: return Qt::red;
    // Black and any colour not listed fall through to black.
    case TraceColour::Black: break;
  }
  return Qt::black;
}

void DrawMarker(QPainter& p, Pixel at, int halfSize, const QColor& colour) {
  // A filled square 2·halfSize + 1 pixels wide centred on the pixel: halfSize 1 gives 3 × 3.
  p.fillRect(QRect(at.x - halfSize, at.y - halfSize, 2 * halfSize + 1, 2 * halfSize + 1), colour);
}

void DrawNumber(QPainter& p, Pixel at, int number, const QColor& colour) {
  p.setPen(colour);
  p.setFont(QFont("Arial", 6));
  p.drawText(QRect(at.x - 9, at.y - 5, 40, 14), Qt::AlignLeft | Qt::AlignTop, QString::number(number));
}

void DrawLocus(QPainter& p, const ChartGeometry& chart, const Locus& locus) {
  switch (locus.kind) {
    case LocusKind::None: return;
    case LocusKind::Line:
      p.drawLine(ToQt(ChartPoint(chart, locus.from)), ToQt(ChartPoint(chart, locus.to)));
      return;
    case LocusKind::Polyline: {
      QPolygonF polygon;
      for (const Complex& g : locus.points) polygon << ToQt(ChartPoint(chart, g));
      p.drawPolyline(polygon);
      return;
    }
    case LocusKind::Arc: {
      QPainterPath path;
      const QRectF rect = CircleRect(chart, locus.centre, locus.radius);
      // arcMoveTo starts the path at the arc's first point, so no line is drawn from the path's
      // origin; QPainterPath takes angles in degrees.
      path.arcMoveTo(rect, locus.startDeg);
      path.arcTo(rect, locus.startDeg, locus.spanDeg);
      p.drawPath(path);
      return;
    }
  }
}

}  // namespace

SmithChart::SmithChart() : image_(kMainChart.width, kMainChart.height, QImage::Format_RGB32) {
  // Filled so the view shows the outside colour before anything is drawn.
  image_.fill(kOutside);
}

void SmithChart::DrawChartBackground(const ChartOptions& options, double Zo) {
  const BackgroundKey key{options, Zo};
  // BackgroundKey holds the options and Zo; only a change of either repaints the grids, labels and
  // circles.
  if (backgroundKey_ != key) {
    const ChartGeometry& chart = kMainChart;
    background_ = QImage(image_.size(), image_.format());
    background_.fill(kOutside);
    QPainter p(&background_);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(kDisk);
    p.drawPath(UnitDisk(chart));
    if (options.zChart) DrawImmittanceGrid(p, chart, false, kZGrid);
    if (options.yChart) DrawImmittanceGrid(p, chart, true, options.zChart ? kYGrid : kZGrid);
    if (!options.zChart && !options.yChart) DrawPolarGrid(p, chart);
    p.setPen(QPen(kRim, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(UnitDisk(chart));
    // Axis labels and overlay circles are drawn without antialiasing.
    p.setRenderHint(QPainter::Antialiasing, false);
    DrawAxisLabels(p, chart, options, Zo);
    DrawOverlayCircles(p, chart, options);
    backgroundKey_ = key;
  }
  image_ = background_;  // shared until the traces draw on it
}

void SmithChart::DrawLadderTraces(const Ladder& ladder, const LadderResult& result, const ChartOptions& options,
                                  int current, double Zo) {
  const ChartGeometry& chart = kMainChart;
  QPainter p(&image_);
  // Traces stay in their pure colours, so that overlaid runs remain distinct.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setBrush(Qt::NoBrush);
  // PlanLadderTraces decides the loci, markers, colours and labels; this loop only paints them.
  for (const TraceStep& step : PlanLadderTraces(ladder, result, options, current, Zo)) {
    const QColor colour = TraceQColor(step.colour);
    p.setPen(QPen(colour, 1));
    DrawLocus(p, chart, step.locus);
    const Pixel at = PixelOfGamma(chart, step.marker);
    DrawMarker(p, at, step.markerHalfSize, colour);
    if (step.label) DrawNumber(p, at, step.node, colour);
  }
}

void SmithChart::DrawGeneratorFilePoints(const GeneratorFile& file, const ChartOptions& options, double Zo) {
  // An unloaded file leaves the image as it is.
  if (!file.loaded) return;
  const ChartGeometry& chart = kMainChart;
  QPainter p(&image_);
  const engine::SparTable& table = file.table.working;
  // Only every step-th point gets its number, counted from 1: a step of 5 labels points 5, 10, 15
  // and so on.
  const int step = FilePointLabelStep(static_cast<int>(table.size()));
  // The file's stated reference impedance, else the chart's Zo, in which case no conversion is
  // done below.
  const double reference = file.table.referenceStated ? file.table.referenceImpedance : Zo;
  const auto draw = [&](bool output, const QColor& colour) {
    for (std::size_t i = 0; i < table.size(); ++i) {
      const Complex s = output ? table[i].s.S22 : table[i].s.S11;
      // Shown against the chart's Zo, whatever the file was measured against.
      const Complex gamma = reference == Zo ? s : GammaFromZ(Zo, ZFromGamma(reference, s));
      const Pixel at = PixelOfGamma(chart, gamma);
      DrawMarker(p, at, 1, colour);
      const int number = static_cast<int>(i) + 1;
      if (options.labelsFilePoints && number % step == 0) DrawNumber(p, at, number, colour);
    }
  };
  // S11 points in aqua and S22 points in teal; both sets are drawn when both are chosen.
  if (file.useS11) draw(false, kAqua);
  if (file.useS22) draw(true, kTeal);
}

// One bare impedance or admittance grid for the small chart, with no labels or overlay circles.
QImage SmallChartGrid(bool admittance) {
  const ChartGeometry& chart = kSmallChart;
  QImage grid(chart.width, chart.height, QImage::Format_RGB32);
  grid.fill(kOutside);
  QPainter p(&grid);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(kDisk);
  p.drawPath(UnitDisk(chart));
  DrawImmittanceGrid(p, chart, admittance, kZGrid);
  p.setPen(QPen(kRim, 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(UnitDisk(chart));
  return grid;
}

SmallSmithChart::SmallSmithChart() : image_(kSmallChart.width, kSmallChart.height, QImage::Format_RGB32) {
  image_.fill(kOutside);
}

void SmallSmithChart::DrawSmallChartPoint(Complex gamma) {
  const ChartGeometry& chart = kSmallChart;
  // Built on first use and kept; only the impedance grid is used here.
  if (grid_.isNull()) grid_ = SmallChartGrid(false);
  image_ = grid_;
  // When SmallChartMarks rejects gamma the small chart shows the grid alone.
  if (!SmallChartMarks(gamma)) return;
  QPainter p(&image_);
  const Pixel at = PixelOfGamma(chart, gamma);
  // QRect from two corners includes both, so the mark is 4 × 4 pixels, from (x − 2, y − 2) to (x +
  // 1, y + 1).
  p.fillRect(QRect(QPoint(at.x - 2, at.y - 2), QPoint(at.x + 1, at.y + 1)), Qt::black);
}

SmithChartView::SmithChartView(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
  const ChartGeometry& chart = kind == Kind::Main ? kMainChart : kSmallChart;
  // The widget is as large as the chart image, which paintEvent draws at the top-left corner.
  setFixedSize(chart.width, chart.height);
  // Mouse tracking makes moves without a pressed button produce readouts too.
  setMouseTracking(true);
  setCursor(Qt::CrossCursor);
}

void SmithChartView::SetImage(const QImage& image) {
  image_ = image;
  update();
}

// zo_ is used only by the built-in readouts in mouseMoveEvent.
void SmithChartView::SetReferenceImpedance(double Zo) { zo_ = Zo; }

void SmithChartView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Before the first SetImage nothing is painted.
  if (!image_.isNull()) p.drawImage(0, 0, image_);
}

void SmithChartView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // A set readout_ function replaces the built-in readouts completely.
  if (readout_) {
    emit readoutChanged(readout_(at.x(), at.y()));
    return;
  }
  const std::string text =
      kind_ == Kind::Main ? ChartReadout(at.x(), at.y(), zo_) : SmallChartReadout(at.x(), at.y(), zo_);
  emit readoutChanged(QString::fromStdString(text));
}

}  // namespace ui
