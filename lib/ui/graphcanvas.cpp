/*
 * Draws each graph element through one QPainter opened on the caller's image, converting values to
 * pixels with the engine functions over a GraphState held by reference. The constructor refreshes
 * the state's size and frame when the image size changed, so later conversions match the image.
 * Axis and label calls write their step and label spacing back into the state, where tick and grid
 * values are read. GraphSetColour sets colour_, which axes, grids and text use. Curves, markers,
 * bars and horizontal lines take their own colour and restore the previous pen afterwards.
 */
#include "ui/graphcanvas.h"

#include <QFontMetrics>
#include <QPolygon>

#include <algorithm>
#include <cmath>

#include "engine/graphticks.h"

namespace ui {
namespace {

// Rounds halves away from zero, as std::lround does, then narrows to int.
int Round(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

GraphCanvas::GraphCanvas(engine::GraphState& state, QImage& image)
    : g_(state), image_(image), painter_(&image) {
  painter_.setPen(QPen(colour_, 1));
  // Only on a size change: the frame is rebuilt from the new width and height, and limits and
  // origins stay as they are.
  if (g_.width != image.width() || g_.height != image.height()) {
    g_.width = image.width();
    g_.height = image.height();
    g_.frame = engine::GraphFrameFor(g_.width, g_.height);
  }
}

void GraphCanvas::GraphSetup(double xmax, double xmin, double ymax, double ymin) {
  engine::GraphSetup(g_, image_.width(), image_.height(), xmax, xmin, ymax, ymin);
}

void GraphCanvas::GraphClear(const QColor& colour) { image_.fill(colour); }

void GraphCanvas::GraphSetColour(const QColor& colour) {
  colour_ = colour;
  QPen pen = painter_.pen();
  pen.setColor(colour);
  painter_.setPen(pen);
}

void GraphCanvas::GraphSetFont(const QFont& font) { painter_.setFont(font); }

int GraphCanvas::XAxisRow() const { return engine::GraphYToPixel(g_, g_.y.origin); }
int GraphCanvas::YAxisColumn() const { return engine::GraphXToPixel(g_, g_.x.origin); }

void GraphCanvas::GraphXAxis(bool side, double step) {
  g_.x.step = step;
  const int row = XAxisRow();
  const auto& f = g_.frame;
  painter_.setPen(QPen(colour_, 1, Qt::SolidLine));
  painter_.drawLine(f.left, row, f.right, row);
  // On a 768 x 576 image the arrow half-height is round(2.728) = 3 and its length round(5.608) = 6
  // pixels.
  const int half = Round(0.003 * g_.height + 1);
  const int length = Round(0.006 * g_.width + 1);
  painter_.setBrush(colour_);
  painter_.drawPolygon(QPolygon({QPoint(f.right, row), QPoint(f.right - length, row - half),
                                 QPoint(f.right - length, row + half)}));
  painter_.setBrush(Qt::NoBrush);
  // With frame bottom 500 the ticks are round(sqrt(25)) = 5 pixels, never under 2; without side
  // they point upward, since pixel rows grow downward.
  const int tick = std::max(2, Round(std::sqrt(0.05 * f.bottom)));
  const int end = side ? row + tick : row - tick;
  for (const double v : engine::GraphTickValues(g_.x)) {
    const int px = engine::GraphXToPixel(g_, v);
    painter_.drawLine(px, row, px, end);
  }
}

void GraphCanvas::GraphYAxis(bool side, double step) {
  g_.y.step = step;
  const int column = YAxisColumn();
  const auto& f = g_.frame;
  painter_.setPen(QPen(colour_, 1, Qt::SolidLine));
  painter_.drawLine(column, f.bottom, column, f.top);
  const int half = Round(0.003 * g_.width + 1);
  const int length = Round(0.01 * g_.height + 1);
  painter_.setBrush(colour_);
  painter_.drawPolygon(QPolygon({QPoint(column, f.top), QPoint(column - half, f.top + length),
                                 QPoint(column + half, f.top + length)}));
  painter_.setBrush(Qt::NoBrush);
  // Sized from the frame's right edge: right 720 gives round(sqrt(24)) = 5 pixels.
  const int tick = std::max(2, Round(std::sqrt(f.right / 30.0)));
  const int end = side ? column - tick : column + tick;
  for (const double v : engine::GraphTickValues(g_.y)) {
    const int py = engine::GraphYToPixel(g_, v);
    painter_.drawLine(column, py, end, py);
  }
}

void GraphCanvas::TextOut(int px, int py, const QString& text) {
  const QFontMetrics fm(painter_.font());
  painter_.setPen(QPen(colour_, 1, Qt::SolidLine));
  // drawText takes the baseline, so adding the ascent puts the top of the text at py.
  painter_.drawText(QPoint(px, py + fm.ascent()), text);
}

void GraphCanvas::GraphXLabels(int every, bool side) {
  g_.x.labelEvery = every;
  const int row = XAxisRow();
  const int column = YAxisColumn();
  const QFontMetrics fm(painter_.font());
  for (const auto& label : engine::GraphLabels(g_.x, every)) {
    const int px = engine::GraphXToPixel(g_, label.value);
    const QString text = QString::fromStdString(label.text);
    // 11 pixels left of the tick roughly centres a short label under it.
    int left = px - 11;
    // The first decade of a logarithmic axis sits on the y axis: keep the
    // label clear of the axis line.
    if (left <= column && left + fm.horizontalAdvance(text) >= column) left = column + 3;
    TextOut(left, side ? row - 20 : row + 4, text);
  }
}

void GraphCanvas::GraphYLabels(int every, bool side) {
  g_.y.labelEvery = every;
  const int column = YAxisColumn();
  const QFontMetrics fm(painter_.font());
  for (const auto& label : engine::GraphLabels(g_.y, every)) {
    const int py = engine::GraphYToPixel(g_, label.value);
    const QString text = QString::fromStdString(label.text);
    // 40 pixels left of the axis, or further when a wide label would reach it.
    const int left = column - std::max(40, fm.horizontalAdvance(text) + 4);
    // py - 8 lifts the text about half a line so it sits level with its tick; with side set it
    // goes 8 pixels right of the axis.
    TextOut(side ? column + 8 : left, py - 8, text);
  }
}

void GraphCanvas::GraphXGrid(int every) {
  // Dotted in the current colour; the pen returns to solid afterwards so the axes drawn later are
  // not dotted.
  painter_.setPen(QPen(colour_, 1, Qt::DotLine));
  for (const double v : engine::GraphGridValues(g_.x, every)) {
    const int px = engine::GraphXToPixel(g_, v);
    painter_.drawLine(px, g_.frame.top, px, g_.frame.bottom);
  }
  painter_.setPen(QPen(colour_, 1, Qt::SolidLine));
}

void GraphCanvas::GraphYGrid(int every) {
  painter_.setPen(QPen(colour_, 1, Qt::DotLine));
  for (const double v : engine::GraphGridValues(g_.y, every)) {
    const int py = engine::GraphYToPixel(g_, v);
    painter_.drawLine(g_.frame.left, py, g_.frame.right, py);
  }
  painter_.setPen(QPen(colour_, 1, Qt::SolidLine));
}

namespace {

// Middle of an axis range: arithmetic, or geometric on a logarithmic axis.
double Middle(const engine::GraphAxis& a) {
  // A log axis puts the geometric mean at the pixel midpoint: 1e3 to 1e9 gives 1e6.
  if (a.mode == engine::AxisMode::Logarithmic) return std::sqrt(a.min * a.max);
  return 0.5 * (a.min + a.max);
}

}  // namespace

void GraphCanvas::GraphTitle(const QString& text) {
  const QFontMetrics fm(painter_.font());
  const int middle = engine::GraphXToPixel(g_, Middle(g_.x));
  // Row 1 at the top of the image, centred with the measured text width.
  TextOut(middle - fm.horizontalAdvance(text) / 2, 1, text);
}

void GraphCanvas::GraphXTitle(const QString& text, bool side) {
  const int middle = engine::GraphXToPixel(g_, Middle(g_.x));
  // Centring assumes about 6 pixels per character instead of measuring the text.
  TextOut(middle - 3 * static_cast<int>(text.size()), side ? g_.frame.top - 14 : g_.frame.bottom + 18,
          text);
}

void GraphCanvas::GraphYTitle(const QString& text, bool side) {
  const QFontMetrics fm(painter_.font());
  const int middle = engine::GraphYToPixel(g_, Middle(g_.y));
  // save and restore keep the translation and rotation from reaching later drawing.
  painter_.save();
  painter_.setPen(QPen(colour_, 1, Qt::SolidLine));
  // After the rotation the text's top edge faces the left image border.
  painter_.translate(side ? g_.frame.right + 4 : 2, middle);
  painter_.rotate(-90);
  painter_.drawText(QPoint(-fm.horizontalAdvance(text) / 2, fm.ascent()), text);
  painter_.restore();
}

void GraphCanvas::GraphText(const QString& text, int xPerMille, int yPerMille) {
  const QFontMetrics fm(painter_.font());
  // Example: yPerMille 12 on a 576-pixel image gives py = round(569.088) = 569, and the baseline
  // goes up by the font's descent.
  const int px = Round(image_.width() * xPerMille / 1000.0);
  const int py = Round(image_.height() * (1000 - yPerMille) / 1000.0);
  painter_.setPen(QPen(colour_, 1, Qt::SolidLine));
  painter_.drawText(QPoint(px, py - fm.descent()), text);
}

// Gives -1 for an empty array, which callers treat as nothing to draw.
int GraphCanvas::LastIndex(std::span<const double> xs, std::span<const double> ys, int last) const {
  const int available = static_cast<int>(std::min(xs.size(), ys.size())) - 1;
  return std::min(last, available);
}

void GraphCanvas::GraphCurve(std::span<const double> xs, std::span<const double> ys, int last,
                             const QColor& colour, Qt::PenStyle style) {
  const int n = LastIndex(xs, ys, last);
  // Guards xs[0]. Markers and bars need no such check because their loops start at 0 and do not
  // run for -1.
  if (n < 0) return;
  const QPen saved = painter_.pen();
  painter_.setPen(QPen(colour, 1, style));
  QPoint at(engine::GraphXToPixel(g_, xs[0]), engine::GraphYToPixel(g_, ys[0]));
  for (int i = 1; i <= n; ++i) {
    const QPoint next(engine::GraphXToPixel(g_, xs[i]), engine::GraphYToPixel(g_, ys[i]));
    // Points beyond the limits sit on the frame edge; the line resumes there.
    // A point on a limit is drawn, so a curve along the top stays visible.
    if (engine::GraphWithinLimits(g_, xs[i], ys[i])) painter_.drawLine(at, next);
    at = next;
  }
  painter_.setPen(saved);
}

void GraphCanvas::GraphMarkers(std::span<const double> xs, std::span<const double> ys, int last,
                               const QColor& colour, int shape) {
  const int n = LastIndex(xs, ys, last);
  const QPen saved = painter_.pen();
  painter_.setPen(QPen(colour, 1, Qt::SolidLine));
  painter_.setBrush(Qt::NoBrush);
  // Half-size from the frame: right 720 plus bottom 500 gives round(3.44) = 3 pixels.
  const int s = Round((g_.frame.right + g_.frame.bottom) * 0.002 + 1);
  for (int i = 0; i <= n; ++i) {
    const int px = engine::GraphXToPixel(g_, xs[i]);
    const int py = engine::GraphYToPixel(g_, ys[i]);
    // Tested in pixels, so any point whose pixel falls outside the frame gets no marker.
    if (!engine::GraphInsideFrame(g_, px, py)) continue;
    switch (shape) {
      case 2: painter_.drawRect(px - s, py - s, 2 * s, 2 * s); break;
      case 3: painter_.drawEllipse(QPoint(px, py), s, s); break;
      case 4:
        painter_.drawLine(px - s, py - s, px + s, py + s);
        painter_.drawLine(px - s, py + s, px + s, py - s);
        break;
      default: painter_.drawRect(px - 1, py - 1, 2, 2); break;
    }
  }
  painter_.setPen(saved);
}

void GraphCanvas::GraphBars(std::span<const double> xs, std::span<const double> ys, int last,
                            const QColor& colour) {
  const int n = LastIndex(xs, ys, last);
  const QPen saved = painter_.pen();
  const QBrush savedBrush = painter_.brush();
  painter_.setPen(QPen(colour, 1, Qt::SolidLine));
  painter_.setBrush(colour);
  // Half-width: right plus bottom 1220 gives round(1.244) = 1, so bars are about 3 pixels wide.
  const int w = Round(0.0004 * (g_.frame.right + g_.frame.bottom) * 0.5 + 1);
  const int base = XAxisRow();
  for (int i = 0; i <= n; ++i) {
    // As for curves, a point on a limit is drawn: a bar reaching exactly to
    // the top of the axis (a fundamental at the axis maximum) stays visible.
    if (!engine::GraphWithinLimits(g_, xs[i], ys[i])) continue;
    const int px = engine::GraphXToPixel(g_, xs[i]);
    const int py = engine::GraphYToPixel(g_, ys[i]);
    // min and max order the corners, so bars below the x axis are drawn like those above it.
    painter_.drawRect(QRect(QPoint(px - w, std::min(py, base)), QPoint(px + w, std::max(py, base))));
  }
  painter_.setBrush(savedBrush);
  painter_.setPen(saved);
}

void GraphCanvas::HorizontalLine(double y, int fromPx, int toPx, const QColor& colour) {
  const QPen saved = painter_.pen();
  painter_.setPen(QPen(colour, 1, Qt::SolidLine));
  // Only y is converted; the ends are pixel columns from the caller and are not clipped to the
  // frame.
  const int py = engine::GraphYToPixel(g_, y);
  painter_.drawLine(fromPx, py, toPx, py);
  painter_.setPen(saved);
}

}  // namespace ui
