/*
 * Turns the core's plain plot description into a picture on a graph image. The axis limits, origin
 * and steps go into the image's graph engine state, and a canvas over the image draws the frame,
 * grids, axes, labels and x title, then each series as bars or a curve. The canvas sits in its own
 * block, so it is destroyed before the image is asked to repaint.
 */
#include "radiolink/ui/plotdrawing.h"

#include <QColor>
#include <QFont>
#include <QPainter>

#include "radiolink/ui/graphimage.h"
#include "ui/graphcanvas.h"

namespace radiolink {

namespace {

QColor Colour(Rgb c) { return QColor(c.red, c.green, c.blue); }

// A label and a dotted grid line every fifth tick: the pages' steps are a
// thirtieth to a sixtieth of the axis, so this gives six to twelve labels.
constexpr int kLabelEvery = 5;

}  // namespace

void DrawPlot(GraphImage& target, const Plot& plot) {
  engine::GraphState& g = target.graph();
  const PlotAxes& a = plot.axes;
  {
    ui::GraphCanvas c(g, target.image());
    engine::GraphSetModes(g, engine::AxisMode::Linear, engine::AxisMode::Linear);
    // The limits go in maximum before minimum for each axis, while the origin below takes y before
    // x.
    c.GraphSetup(a.xmax, a.xmin, a.ymax, a.ymin);
    engine::GraphSetOrigin(g, a.yorigin, a.xorigin);
    g.x.step = a.xstep;
    g.y.step = a.ystep;
    c.GraphClear(Qt::white);
    QFont font(QStringLiteral("Arial"), 8);
    font.setBold(true);
    c.GraphSetFont(font);
    c.GraphSetColour(QColor(128, 128, 128));
    c.GraphXGrid(kLabelEvery);
    c.GraphYGrid(kLabelEvery);
    c.GraphSetColour(Qt::black);
    const engine::GraphFrame& f = g.frame;
    c.painter().drawRect(f.left, f.top, f.right - f.left, f.bottom - f.top);
    c.GraphXAxis(false, a.xstep);
    c.GraphYAxis(false, a.ystep);
    c.GraphXLabels(kLabelEvery, false);
    c.GraphYLabels(kLabelEvery, false);
    c.GraphSetColour(QColor(255, 0, 0));
    c.GraphXTitle(QString::fromStdString(plot.xTitle), false);
    for (const PlotSeries& s : plot.series) {
      // last is the index of the final point both arrays share. A series whose arrays differ in
      // length is drawn only up to the shorter one, and an empty one gives -1 and is skipped.
      const int last = static_cast<int>(std::min(s.xs.size(), s.ys.size())) - 1;
      if (last < 0) continue;
      if (s.kind == PlotSeries::Kind::Bars) {
        c.GraphBars(s.xs, s.ys, last, Colour(s.colour));
      } else {
        c.GraphCurve(s.xs, s.ys, last, Colour(s.colour), Qt::SolidLine);
      }
    }
  }
  target.update();
}

}  // namespace radiolink
