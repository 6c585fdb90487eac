// Drawing of an x-y graph into an image: axes with arrow heads and ticks,
// numeric labels, dotted grids, titles, curves, markers and bars. The scale
// (limits, origins, steps, frame) is the GraphState the canvas is given, so
// each graph window, or each page image, draws with its own axes.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <span>

#include "engine/graphscale.h"

namespace ui {

class GraphCanvas {
 public:
  // The image must stay alive while the canvas draws into it.
  GraphCanvas(engine::GraphState& state, QImage& image);

  engine::GraphState& state() { return g_; }
  QPainter& painter() { return painter_; }

  // Limits and frame from the image size (logarithmic axes go to decades).
  void GraphSetup(double xmax, double xmin, double ymax, double ymin);
  void GraphClear(const QColor& colour);
  void GraphSetColour(const QColor& colour);  // pen and text colour
  void GraphSetFont(const QFont& font);

  // Axis line through the other axis's origin, arrow head at the positive
  // end and ticks every step; `side` turns the ticks to the other side.
  void GraphXAxis(bool side, double step);
  void GraphYAxis(bool side, double step);
  void GraphXLabels(int every, bool side);
  void GraphYLabels(int every, bool side);
  void GraphXGrid(int every);
  void GraphYGrid(int every);

  void GraphTitle(const QString& text);
  void GraphXTitle(const QString& text, bool side);
  void GraphYTitle(const QString& text, bool side);  // rotated by 90 degrees
  // Text at thousandths of the image size, y counted from the bottom; the
  // point is the text's lower left corner.
  void GraphText(const QString& text, int xPerMille, int yPerMille);

  // Points 0 ... last of the arrays (never beyond the shorter array).
  void GraphCurve(std::span<const double> xs, std::span<const double> ys, int last,
                  const QColor& colour, Qt::PenStyle style);
  // shape 2 square, 3 circle, 4 diagonal cross, anything else a 3 x 3 dot
  void GraphMarkers(std::span<const double> xs, std::span<const double> ys, int last,
                    const QColor& colour, int shape);
  // A bar from each point to the row of the y origin.
  void GraphBars(std::span<const double> xs, std::span<const double> ys, int last,
                 const QColor& colour);

  // A horizontal line between two pixel columns at value y (level marks).
  void HorizontalLine(double y, int fromPx, int toPx, const QColor& colour);
  // Text with its top left corner at the pixel given.
  void TextOut(int px, int py, const QString& text);

 private:
  int XAxisRow() const;
  int YAxisColumn() const;
  int LastIndex(std::span<const double> xs, std::span<const double> ys, int last) const;

  engine::GraphState& g_;
  QImage& image_;
  QPainter painter_;
  QColor colour_ = Qt::black;
};

}  // namespace ui
