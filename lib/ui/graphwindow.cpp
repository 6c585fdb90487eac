/*
 * Provides the main window shared by the graph forms: menus, a tool bar, a status label and a
 * GraphView child that shows the offscreen image image_ and hands mouse events back to the window.
 * The window owns the axis state graph_ and the curve list. redraw repaints image_ through a
 * GraphCanvas and the virtual paint hooks, while recomputeAndRedraw first calls the owner's
 * recompute callback so curves can be resampled over a changed x range. Scaling actions change
 * graph_ and then call one of the two. File, clipboard and printer output work from image_ or from
 * a grab of the window.
 */
#include "ui/graphwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRubberBand>
#include <QSaveFile>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>

#include "engine/codepage.h"
#include "engine/numeric.h"
#include "ui/graphcanvas.h"
#include "ui/hint.h"
#include "ui/hilfebox.h"
#include "ui/xmaxdlg.h"

namespace ui {
namespace {

// Menu items are named after their captions: "&Save as BMP" -> SaveasBMP1.
QString NameFor(const QString& caption) {
  // Keeps letters and digits only, so captions with the same letters map to the same name and
  // action() returns the first.
  QString name;
  for (const QChar c : caption) {
    if (c.isLetterOrNumber()) name += c;
  }
  return name + "1";
}

enum class IconKind { Close, Increase, Decrease, Standard, Dots };

// Small tool-bar pictures drawn here, so no bitmap resources are needed.
QIcon MakeIcon(IconKind kind) {
  // 20 x 20 transparent pixmap, one picture per IconKind.
  QPixmap pixmap(20, 20);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.5));
  switch (kind) {
    case IconKind::Close:
      p.setPen(QPen(QColor(160, 0, 0), 2.5));
      p.drawLine(5, 5, 15, 15);
      p.drawLine(5, 15, 15, 5);
      break;
    case IconKind::Increase:
      p.drawRect(2, 2, 16, 16);
      p.drawLine(6, 10, 14, 10);
      p.drawLine(10, 6, 10, 14);
      break;
    case IconKind::Decrease:
      p.drawRect(5, 5, 10, 10);
      p.drawLine(7, 10, 13, 10);
      break;
    case IconKind::Standard:
      p.drawRect(3, 5, 14, 10);
      p.drawLine(6, 9, 14, 9);
      p.drawLine(6, 12, 14, 12);
      break;
    case IconKind::Dots:
      p.setPen(QPen(QColor(0, 128, 0), 1.5));
      p.drawPolyline(QPolygon({QPoint(2, 16), QPoint(7, 8), QPoint(12, 12), QPoint(18, 4)}));
      p.setPen(QPen(Qt::blue, 1.5));
      for (const QPoint& c : {QPoint(7, 8), QPoint(12, 12)}) {
        p.drawLine(c + QPoint(-2, -2), c + QPoint(2, 2));
        p.drawLine(c + QPoint(-2, 2), c + QPoint(2, -2));
      }
      break;
  }
  return QIcon(pixmap);
}

}  // namespace

GraphView::GraphView(GraphWindow* owner) : QWidget(owner), owner_(owner) {
  setObjectName("Image1");
  setMouseTracking(true);
  setCursor(Qt::CrossCursor);
  // The paint event covers the whole widget itself, filling white first so any area beyond a
  // smaller image is blank.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.drawImage(0, 0, owner_->image_);
}

// Every resize of the view redraws the image at the new size.
void GraphView::resizeEvent(QResizeEvent*) { owner_->imageResized(size()); }

void GraphView::mouseMoveEvent(QMouseEvent* event) { owner_->mouseMovedTo(event->position().toPoint()); }

void GraphView::mousePressEvent(QMouseEvent* event) {
  const QPoint pixel = event->position().toPoint();
  if (event->button() == Qt::LeftButton) owner_->leftPressedAt(pixel, event->globalPosition().toPoint());
  if (event->button() == Qt::RightButton) owner_->rightPressedAt(pixel);
}

void GraphView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) owner_->rightReleasedAt(event->position().toPoint());
}

void GraphView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    owner_->doubleClickedAt(event->position().toPoint(), event->globalPosition().toPoint());
  }
}

// Order matters: menus look their actions up by name, so createActions runs first. setAxes checks
// the x-log action, so it follows both. standardSize last gives the first size.
GraphWindow::GraphWindow(const GraphWindowTexts& texts, QWidget* parent)
    : QMainWindow(parent), texts_(texts) {
  view_ = new GraphView(this);
  setCentralWidget(view_);
  rubberBand_ = new QRubberBand(QRubberBand::Rectangle, view_);
  createActions();
  createMenus();
  createToolBar();
  createStatusBar();
  setMinimumSize(400, 350);
  setAxes(engine::AxisMode::Linear, 0, 100, 0, 10, engine::AxisMode::Linear, -40, 10, 0, 1, 10);
  standardSize();
}

GraphWindow::~GraphWindow() = default;

// Stored in actions_ so action() can find it by object name; an empty key sequence sets no
// shortcut.
QAction* GraphWindow::makeAction(const QString& objectName, const QString& text, const QKeySequence& key) {
  auto* a = new QAction(text, this);
  a->setObjectName(objectName);
  if (!key.isEmpty()) a->setShortcut(key);
  actions_.push_back(a);
  return a;
}

void GraphWindow::createActions() {
  connect(makeAction("SaveasBMP1", "&Save as BMP", QKeySequence(Qt::CTRL | Qt::Key_S)), &QAction::triggered,
          this, &GraphWindow::saveImageDialog);
  connect(makeAction("Print1", "&Print", QKeySequence(Qt::CTRL | Qt::Key_P)), &QAction::triggered, this,
          &GraphWindow::printDialog);
  QAction* table = makeAction("SaveasTable1", "Save as &Table", {});
  // Stays disabled until setTableSource supplies a source.
  table->setEnabled(false);
  connect(table, &QAction::triggered, this, &GraphWindow::saveTableDialog);
  connect(makeAction("Exit1", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_F4)), &QAction::triggered, this,
          &QWidget::close);
  connect(makeAction("Draw1", "&Draw", QKeySequence(Qt::CTRL | Qt::Key_A)), &QAction::triggered, this,
          &GraphWindow::recomputeAndRedraw);
  connect(makeAction("Copy1", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C)), &QAction::triggered, this,
          &GraphWindow::copyToClipboard);
  connect(makeAction(NameFor(texts_.increase), texts_.increase, {}), &QAction::triggered, this,
          &GraphWindow::increaseSize);
  connect(makeAction(NameFor(texts_.decrease), texts_.decrease, {}), &QAction::triggered, this,
          &GraphWindow::decreaseSize);
  connect(makeAction(NameFor(texts_.standard), texts_.standard, QKeySequence(Qt::CTRL | Qt::Key_N)),
          &QAction::triggered, this, &GraphWindow::standardSize);
  if (texts_.highResolution) {
    QAction* high = makeAction("HighResolution1", "&High Resolution", {});
    high->setCheckable(true);
    connect(high, &QAction::toggled, this, [this](bool on) {
      // Switches the sample count between 511 and 100 and resamples at once.
      curvePoints_ = on ? 511 : 100;
      recomputeAndRedraw();
    });
  }
  connect(makeAction("xAutoscale1", "&x-Autoscale", {}), &QAction::triggered, this, &GraphWindow::autoscaleX);
  connect(makeAction("yAutoscale1", "&y-Autoscale", {}), &QAction::triggered, this, &GraphWindow::autoscaleY);
  connect(makeAction("xyAutoscale1", "xy-&Autoscale", {}), &QAction::triggered, this,
          &GraphWindow::autoscaleXY);
  QAction* xlog = makeAction(NameFor(texts_.xLog), texts_.xLog, {});
  xlog->setCheckable(true);
  connect(xlog, &QAction::triggered, this, &GraphWindow::toggleXLogarithmic);
  connect(makeAction(NameFor(texts_.defineOrigin), texts_.defineOrigin, {}), &QAction::triggered, this,
          [this] { defineOriginDialog(QCursor::pos()); });
  connect(makeAction(NameFor(texts_.help), texts_.help, QKeySequence(Qt::Key_F1)), &QAction::triggered, this,
          [this] {
            helpBox()->show();
            helpBox()->raise();
          });
}

// Linear search over actions_; null when no action has that name.
QAction* GraphWindow::action(const QString& objectName) const {
  for (QAction* a : actions_) {
    if (a->objectName() == objectName) return a;
  }
  return nullptr;
}

void GraphWindow::createMenus() {
  QMenu* file = menuBar()->addMenu("&File");
  file->addAction(action("SaveasBMP1"));
  file->addAction(action("Print1"));
  file->addAction(action("SaveasTable1"));
  file->addSeparator();
  file->addAction(action("Exit1"));
  graphicMenu_ = menuBar()->addMenu(texts_.graphicMenu);
  graphicMenu_->addAction(action("Draw1"));
  graphicMenu_->addAction(action("Copy1"));
  graphicMenu_->addSeparator();
  graphicMenu_->addAction(action(NameFor(texts_.increase)));
  graphicMenu_->addAction(action(NameFor(texts_.decrease)));
  graphicMenu_->addAction(action(NameFor(texts_.standard)));
  // Added only when the action was created in createActions.
  if (texts_.highResolution) graphicMenu_->addAction(action("HighResolution1"));
  QMenu* scales = menuBar()->addMenu("&Scales");
  scales->addAction(action("xAutoscale1"));
  scales->addAction(action("yAutoscale1"));
  scales->addAction(action("xyAutoscale1"));
  scales->addSeparator();
  scales->addAction(action(NameFor(texts_.xLog)));
  scales->addAction(action(NameFor(texts_.defineOrigin)));
  QMenu* help = menuBar()->addMenu("&Help");
  help->addAction(action(NameFor(texts_.help)));
}

QToolButton* GraphWindow::addToolButton(const QString& objectName, const QString& text, const QString& hint) {
  auto* b = new QToolButton(toolBar_);
  b->setObjectName(objectName);
  b->setText(text);
  SetHint(b, hint);
  b->setAutoRaise(true);
  b->setMinimumWidth(28);
  toolBar_->addWidget(b);
  return b;
}

void GraphWindow::addSeparatorToToolBar() { toolBar_->addSeparator(); }

void GraphWindow::createToolBar() {
  toolBar_ = addToolBar("Tools");
  toolBar_->setObjectName("ToolBar1");
  toolBar_->setMovable(false);
  QToolButton* close = addToolButton("CloseBtn", {}, texts_.closeHint);
  close->setIcon(MakeIcon(IconKind::Close));
  connect(close, &QToolButton::clicked, this, &QWidget::close);
  addSeparatorToToolBar();
  QToolButton* increase = addToolButton("IncreaseBtn", {}, "Increase");
  increase->setIcon(MakeIcon(IconKind::Increase));
  connect(increase, &QToolButton::clicked, this, &GraphWindow::increaseSize);
  QToolButton* decrease = addToolButton("DecreaseBtn", {}, "Decrease");
  decrease->setIcon(MakeIcon(IconKind::Decrease));
  connect(decrease, &QToolButton::clicked, this, &GraphWindow::decreaseSize);
  QToolButton* standard = addToolButton("StandardBtn", {}, texts_.standardHint);
  standard->setIcon(MakeIcon(IconKind::Standard));
  connect(standard, &QToolButton::clicked, this, &GraphWindow::standardSize);
  addSeparatorToToolBar();
  connect(addToolButton("XLogBtn", "x-log", "Switch between linear and logarithmic"), &QToolButton::clicked,
          this, &GraphWindow::toggleXLogarithmic);
  connect(addToolButton("AutoBtn", "Auto", "xy-Autoscale"), &QToolButton::clicked, this,
          &GraphWindow::autoscaleXY);
  QToolButton* dots = addToolButton("DotsBtn", {}, texts_.dotsHint);
  dots->setIcon(MakeIcon(IconKind::Dots));
  connect(dots, &QToolButton::clicked, this, &GraphWindow::cycleCurveStyle);
  connect(addToolButton("ZoomInBtn", "+", "Zoom In"), &QToolButton::clicked, this, &GraphWindow::zoomIn);
  connect(addToolButton("ZoomOutBtn", "-", "Zoom Out"), &QToolButton::clicked, this, &GraphWindow::zoomOut);
}

void GraphWindow::createStatusBar() {
  status_ = new QLabel(this);
  status_->setObjectName("StatusPanel");
  statusBar()->addWidget(status_, 1);
}

QString GraphWindow::statusText() const { return status_->text(); }

// Created on first use and kept; closeEvent hides it together with the window.
THilfeBox* GraphWindow::helpBox() {
  if (!helpBox_) {
    helpBox_ = new THilfeBox(
        this, QStringLiteral("Help for Graphics"),
        {QStringLiteral("If the mouse pointer is near the end of an axis you may press the left mouse button. "
                        "The other way is to define a rectangle while pressing the right mouse button."),
         QStringLiteral("An auto scale is implemented and also you may switch between linear and logarithmic."),
         QStringLiteral("You may use either the mouse or the special buttons."),
         QStringLiteral("By double-clicking you may define the origin. There is also a copy function available.")});
  }
  return helpBox_;
}

void GraphWindow::setRecompute(std::function<void()> recompute) { recompute_ = std::move(recompute); }

void GraphWindow::setCurves(std::vector<GraphCurveData> curves) { curves_ = std::move(curves); }

void GraphWindow::setTableSource(std::function<std::vector<std::string>()> source) {
  tableSource_ = std::move(source);
  // Enabled exactly when the function is non-empty; an empty function disables the entry again.
  action("SaveasTable1")->setEnabled(static_cast<bool>(tableSource_));
}

void GraphWindow::setDesignFrequency(double f0) { designFrequency_ = f0; }

// Used only as the bounds offered by the y-limit dialog in editAxisLimit.
void GraphWindow::setYLimitRange(double lower, double upper) {
  yLower_ = lower;
  yUpper_ = upper;
}

void GraphWindow::setAxes(engine::AxisMode xmode, double xmin, double xmax, double xo, double xstep,
                          engine::AxisMode ymode, double ymin, double ymax, double yo, double ystep,
                          int labelEvery) {
  // Can run before any image exists, from the constructor, so the setup below uses at least 1 x 1
  // pixels.
  engine::GraphSetModes(graph_, xmode, ymode);
  // The state holds at once what will be drawn (decades on a log axis), so
  // the owner samples its curves over the range the reader sees.
  engine::GraphSetup(graph_, std::max(image_.width(), 1), std::max(image_.height(), 1), xmax, xmin, ymax, ymin);
  // Both axes get the same label spacing; separate values are possible only through the state
  // afterwards.
  engine::GraphSetOrigin(graph_, yo, xo);
  graph_.x.step = xstep;
  graph_.y.step = ystep;
  graph_.x.labelEvery = labelEvery;
  graph_.y.labelEvery = labelEvery;
  // Keeps the x-log menu check in line with the mode; the null test covers a missing action.
  if (QAction* xlog = action(NameFor(texts_.xLog))) xlog->setChecked(xmode == engine::AxisMode::Logarithmic);
}

void GraphWindow::redraw() {
  const QSize size = view_->size();
  // Skipped while the view has no area, so no null image is painted.
  if (size.width() < 1 || size.height() < 1) return;
  // A new image only on a size change; its contents are undefined until paintGraph clears it.
  if (image_.size() != size) image_ = QImage(size, QImage::Format_RGB32);
  {
    // The canvas and its QPainter live only in this block, so painting on image_ has ended before
    // the view repaints.
    GraphCanvas canvas(graph_, image_);
    canvas.GraphSetup(graph_.x.max, graph_.x.min, graph_.y.max, graph_.y.min);
    // Re-applies the stored origins after GraphSetup has recomputed the scale for the current
    // image size.
    engine::GraphSetOrigin(graph_, graph_.y.origin, graph_.x.origin);
    paintGraph(canvas);
  }
  view_->update();
  emit redrawn();
}

void GraphWindow::recomputeAndRedraw() {
  // Without a callback the curves stay as they are and only the picture is redrawn.
  if (recompute_) recompute_();
  redraw();
}

QFont GraphWindow::graphFont() const {
  QFont font("Arial", 8);
  font.setBold(true);
  return font;
}

void GraphWindow::paintGraph(GraphCanvas& c) {
  c.GraphClear(Qt::white);
  c.GraphSetFont(graphFont());
  paintUnderlay(c);
  c.GraphSetColour(QColor(128, 128, 128));
  c.GraphXGrid(graph_.x.labelEvery);
  c.GraphYGrid(graph_.y.labelEvery);
  paintLevelLines(c);
  c.GraphSetColour(Qt::black);
  c.GraphXAxis(false, graph_.x.step);
  c.GraphYAxis(false, graph_.y.step);
  c.GraphXLabels(graph_.x.labelEvery, false);
  c.GraphYLabels(graph_.y.labelEvery, false);
  c.GraphSetColour(QColor(0, 128, 0));
  c.GraphTitle(graphTitle());
  c.GraphSetColour(QColor(255, 0, 0));
  c.GraphXTitle(xTitle(), false);
  c.GraphYTitle(yTitle(), false);
  paintCurves(c);
  paintLevelLabels(c);
  c.GraphSetColour(QColor(0, 0, 255));
  c.GraphText(legendText(), 12, 12);
  paintLegendSamples(c);
}

void GraphWindow::paintCurves(GraphCanvas& c) {
  for (const GraphCurveData& curve : curves_) {
    const int last = static_cast<int>(std::min(curve.x.size(), curve.y.size())) - 1;
    // Line draws the line only, LineMarkers adds diagonal crosses (shape 4), and Bars draws bars
    // instead of the line.
    if (curveStyle_ != CurveStyle::Bars) c.GraphCurve(curve.x, curve.y, last, curve.line, Qt::SolidLine);
    if (curveStyle_ == CurveStyle::LineMarkers) c.GraphMarkers(curve.x, curve.y, last, curve.marker, 4);
    if (curveStyle_ == CurveStyle::Bars) c.GraphBars(curve.x, curve.y, last, curve.bar);
  }
}

// A short stroke of each curve's colour after the legend text.
void GraphWindow::paintLegendSamples(GraphCanvas& c) {
  const QString legend = legendText();
  if (legend.isEmpty()) return;
  const QFontMetrics fm(c.painter().font());
  // Starts where the legend text placed by GraphText at 12 per mille ends, plus 6 pixels.
  int x = static_cast<int>(std::lround(image_.width() * 0.012)) + fm.horizontalAdvance(legend) + 6;
  // Baseline row of that text moved up a third of the ascent, so the stroke lies through the
  // letters' middle.
  const int y = static_cast<int>(std::lround(image_.height() * 0.988)) - fm.descent() - fm.ascent() / 3;
  for (const GraphCurveData& curve : curves_) {
    const QColor colour = curveStyle_ == CurveStyle::Bars ? curve.bar : curve.line;
    c.painter().setPen(QPen(colour, 2));
    c.painter().drawLine(x, y, x + 24, y);
    // Each stroke is 24 pixels long and the next one starts 32 pixels on.
    x += 32;
  }
}

void GraphWindow::drawOverlayCurve(const std::vector<double>& x, const std::vector<double>& y,
                                   const QColor& colour) {
  // Draws straight onto the current picture without clearing; the next redraw erases it.
  if (image_.isNull()) return;
  GraphCanvas canvas(graph_, image_);
  canvas.GraphCurve(x, y, static_cast<int>(std::min(x.size(), y.size())) - 1, colour, Qt::SolidLine);
  view_->update();
}

// Cycles Line, LineMarkers, Bars and back; only redraws, since the samples do not change.
void GraphWindow::cycleCurveStyle() {
  switch (curveStyle_) {
    case CurveStyle::Line: curveStyle_ = CurveStyle::LineMarkers; break;
    case CurveStyle::LineMarkers: curveStyle_ = CurveStyle::Bars; break;
    case CurveStyle::Bars: curveStyle_ = CurveStyle::Line; break;
  }
  redraw();
}

void GraphWindow::zoomIn() {
  engine::GraphZoomIn(graph_);
  recomputeAndRedraw();
}

void GraphWindow::zoomOut() {
  engine::GraphZoomOut(graph_);
  recomputeAndRedraw();
}

namespace {

// Concatenates the x or y values of every curve for the autoscale functions; empty when there are
// no curves.
std::vector<double> Joined(const std::vector<GraphCurveData>& curves, bool alongY) {
  std::vector<double> all;
  for (const auto& c : curves) {
    const auto& v = alongY ? c.y : c.x;
    all.insert(all.end(), v.begin(), v.end());
  }
  return all;
}

}  // namespace

void GraphWindow::autoscaleX() {
  // A new x range needs new samples, so this recomputes, while autoscaleY only redraws.
  engine::GraphAutoscaleX(graph_, Joined(curves_, false));
  recomputeAndRedraw();
}

void GraphWindow::autoscaleY() {
  engine::GraphAutoscaleY(graph_, Joined(curves_, true));
  redraw();
}

void GraphWindow::autoscaleXY() {
  engine::GraphAutoscaleX(graph_, Joined(curves_, false));
  // The curves are resampled over the new x range before y is fitted to them.
  if (recompute_) recompute_();
  engine::GraphAutoscaleY(graph_, Joined(curves_, true));
  redraw();
}

void GraphWindow::toggleXLogarithmic() {
  const bool toLog = graph_.x.mode == engine::AxisMode::Linear;
  engine::GraphSetModes(graph_, toLog ? engine::AxisMode::Logarithmic : engine::AxisMode::Linear, graph_.y.mode);
  // Sets up again with the current limits under the new mode before autoscaling x.
  engine::GraphSetup(graph_, graph_.width, graph_.height, graph_.x.max, graph_.x.min, graph_.y.max, graph_.y.min);
  if (QAction* xlog = action(NameFor(texts_.xLog))) xlog->setChecked(toLog);
  autoscaleX();
}

void GraphWindow::increaseSize() {
  // 4/3 and 0.75 are inverses: 768 x 576 grows to 1024 x 768 and shrinks back, up to rounding.
  resize(static_cast<int>(std::lround(width() * 4.0 / 3)), static_cast<int>(std::lround(height() * 4.0 / 3)));
}

void GraphWindow::decreaseSize() {
  resize(static_cast<int>(std::lround(width() * 0.75)), static_cast<int>(std::lround(height() * 0.75)));
}

void GraphWindow::standardSize() {
  // Falls back to the primary screen, and to an assumed width of 1024 (so 768 x 576) when there is
  // no screen at all.
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  const int screenWidth = s ? s->geometry().width() : 1024;
  if (screenWidth >= 999) resize(768, 576);
  else if (screenWidth >= 799) resize(640, 480);
  else resize(533, 400);
}

void GraphWindow::copyToClipboard() { QGuiApplication::clipboard()->setImage(image_); }

bool GraphWindow::applyAxisLimit(AxisEnd end, double value) {
  const bool alongX = end == AxisEnd::XMax || end == AxisEnd::XMin;
  const bool isMax = end == AxisEnd::XMax || end == AxisEnd::YMax;
  engine::GraphAxis& a = alongX ? graph_.x : graph_.y;
  // Rejects non-finite values, a maximum not above the minimum, a minimum not below the maximum,
  // and a minimum of zero or less on a log axis; each rejection beeps and changes nothing.
  bool ok = std::isfinite(value);
  if (ok && isMax) ok = value > a.min;
  if (ok && !isMax) ok = value < a.max && (a.mode == engine::AxisMode::Linear || value > 0);
  if (!ok) {
    QApplication::beep();
    return false;
  }
  (isMax ? a.max : a.min) = value;
  engine::GraphSetup(graph_, graph_.width, graph_.height, graph_.x.max, graph_.x.min, graph_.y.max,
                     graph_.y.min);
  // The step becomes Round125 of 2 % of the range, about fifty steps: y from -40 to 20 gives
  // Round125(1.2).
  a.step = engine::Round125((a.max - a.min) * 0.02);
  if (alongX) {
    engine::GraphRecentreX(graph_);
    // An x change needs new samples, so it recomputes; a y change only redraws.
    recomputeAndRedraw();
  } else {
    engine::GraphRecentreY(graph_);
    redraw();
  }
  return true;
}

bool GraphWindow::applyZoomRectangle(double x1, double y1, double x2, double y2) {
  // The press must be the top left corner: x2 above x1, and y1 above y2 because values fall as
  // rows go down. Otherwise the picture is redrawn to remove the band.
  if (!(x2 > x1) || !(y1 > y2)) {
    redraw();
    return false;
  }
  engine::GraphSetup(graph_, graph_.width, graph_.height, x2, x1, y1, y2);
  graph_.x.step = engine::Round125((graph_.x.max - graph_.x.min) * 0.02);
  graph_.y.step = engine::Round125((graph_.y.max - graph_.y.min) * 0.02);
  engine::GraphRecentreX(graph_);
  engine::GraphRecentreY(graph_);
  recomputeAndRedraw();
  return true;
}

void GraphWindow::defineOrigin(double xo, double yo) {
  engine::GraphSetOrigin(graph_, yo, xo);
  redraw();
}

bool GraphWindow::nearAxisEnd(QPoint pixel, AxisEnd* end) const {
  if (!engine::GraphInsideFrame(graph_, pixel.x(), pixel.y())) return false;
  const double x = engine::GraphPixelToX(graph_, pixel.x());
  const double y = engine::GraphPixelToY(graph_, pixel.y());
  // Tested in this order and the first hit wins, so near a corner XMax beats the others; end may
  // be null when only the yes/no answer is needed.
  const struct {
    AxisEnd end;
    bool near;
  } tests[] = {{AxisEnd::XMax, engine::GraphNearXMax(graph_, x, y)},
               {AxisEnd::XMin, engine::GraphNearXMin(graph_, x, y)},
               {AxisEnd::YMin, engine::GraphNearYMin(graph_, x, y)},
               {AxisEnd::YMax, engine::GraphNearYMax(graph_, x, y)}};
  for (const auto& t : tests) {
    if (t.near) {
      if (end) *end = t.end;
      return true;
    }
  }
  return false;
}

QString GraphWindow::readout(double x, double y) const {
  return QString("x=%1, y=%2").arg(x).arg(y);
}

void GraphWindow::mouseMovedTo(QPoint pixel) {
  // Updates the read-out on each move, including while a rubber band is dragged.
  status_->setText(readout(engine::GraphPixelToX(graph_, pixel.x()), engine::GraphPixelToY(graph_, pixel.y())));
  if (rubberBand_->isVisible()) rubberBand_->setGeometry(QRect(pressPixel_, pixel).normalized());
  AxisEnd end;
  if (!engine::GraphInsideFrame(graph_, pixel.x(), pixel.y())) {
    view_->setCursor(Qt::ArrowCursor);
  } else if (nearAxisEnd(pixel, &end)) {
    view_->setCursor(end == AxisEnd::XMax || end == AxisEnd::XMin ? Qt::SizeHorCursor : Qt::SizeVerCursor);
  } else {
    view_->setCursor(Qt::CrossCursor);
  }
}

void GraphWindow::leftPressedAt(QPoint pixel, QPoint globalPos) {
  AxisEnd end;
  if (nearAxisEnd(pixel, &end)) editAxisLimit(end, globalPos);
}

void GraphWindow::rightPressedAt(QPoint pixel) {
  // The press is stored in graph_ in value units; a press outside the frame starts no band.
  graph_.pressValid = engine::GraphInsideFrame(graph_, pixel.x(), pixel.y());
  if (!graph_.pressValid) return;
  graph_.pressX = engine::GraphPixelToX(graph_, pixel.x());
  graph_.pressY = engine::GraphPixelToY(graph_, pixel.y());
  pressPixel_ = pixel;
  // The band starts with zero size and grows in mouseMovedTo.
  rubberBand_->setGeometry(QRect(pixel, QSize()));
  rubberBand_->show();
}

void GraphWindow::rightReleasedAt(QPoint pixel) {
  rubberBand_->hide();
  const bool valid = graph_.pressValid;
  // Cleared before the test so that a stray release cannot reuse an old press.
  graph_.pressValid = false;
  // Zooms only for a release inside the frame, below and to the right of the press; anything else
  // just redraws.
  if (valid && engine::GraphInsideFrame(graph_, pixel.x(), pixel.y()) && pixel.x() > pressPixel_.x() &&
      pixel.y() > pressPixel_.y()) {
    applyZoomRectangle(graph_.pressX, graph_.pressY, engine::GraphPixelToX(graph_, pixel.x()),
                       engine::GraphPixelToY(graph_, pixel.y()));
  } else {
    redraw();
  }
}

void GraphWindow::doubleClickedAt(QPoint, QPoint globalPos) { defineOriginDialog(globalPos); }

void GraphWindow::imageResized(QSize) {
  // Blank and redraw at the new size; the curves keep their samples.
  redraw();
}

void GraphWindow::editAxisLimit(AxisEnd end, QPoint globalPos) {
  // Indexed by the AxisEnd value, so this order must match the enum's XMax, XMin, YMin, YMax
  // order.
  static const char* const captions[] = {"xmax=", "xmin=", "ymin=", "ymax="};
  const bool alongX = end == AxisEnd::XMax || end == AxisEnd::XMin;
  const bool isMax = end == AxisEnd::XMax || end == AxisEnd::YMax;
  const engine::GraphAxis& a = alongX ? graph_.x : graph_.y;
  double lower = yLower_;
  double upper = yUpper_;
  if (alongX) {
    // Without a design frequency the x limits are open to the usual RF range.
    const double f0 = designFrequency_ > 0 ? designFrequency_ : 1e9;
    upper = f0 * 1000;
    lower = (!isMax && a.mode == engine::AxisMode::Logarithmic) ? f0 * 1e-6 : 0;
  }
  TXmaxDlg1 dialog(this);
  dialog.setup(captions[static_cast<int>(end)], isMax ? a.max : a.min, lower, upper);
  // Placed 8 pixels right of and below the click point.
  dialog.move(globalPos + QPoint(8, 8));
  if (dialog.exec() == QDialog::Accepted) {
    applyAxisLimit(end, dialog.value());
  } else {
    // Cancel redraws anyway, so cursor and status follow the unchanged graph.
    redraw();
  }
}

void GraphWindow::defineOriginDialog(QPoint globalPos) {
  TXmaxDlg1 xDialog(this);
  // Each origin is limited to its axis's current range; cancelling either dialog leaves both
  // origins unchanged.
  xDialog.setup("xo=", graph_.x.origin, graph_.x.min, graph_.x.max);
  xDialog.move(globalPos + QPoint(8, 8));
  if (xDialog.exec() != QDialog::Accepted) return;
  TXmaxDlg1 yDialog(this);
  yDialog.setup("yo=", graph_.y.origin, graph_.y.min, graph_.y.max);
  yDialog.move(globalPos + QPoint(8, 8));
  if (yDialog.exec() != QDialog::Accepted) return;
  defineOrigin(xDialog.value(), yDialog.value());
}

void GraphWindow::reportFileError(const QString& path, const QString& reason) {
  QApplication::beep();
  // Not blocking: the window stays usable and tests can look at the box.
  auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(),
                              QString("The file \"%1\" could not be written:\n%2").arg(path, reason),
                              QMessageBox::Ok, this);
  box->setObjectName("FileErrorBox");
  // WA_DeleteOnClose frees the box once it is dismissed.
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

bool GraphWindow::saveImageTo(const QString& path) {
  // The format comes from the suffix: plot.png is written as PNG if the writer supports it, and an
  // unknown suffix falls back to BMP.
  QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
  if (!QImageWriter::supportedImageFormats().contains(format)) format = "bmp";
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed save
  // leaves any earlier file as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    reportFileError(path, file.errorString());
    return false;
  }
  if (!image_.save(&file, format.constData())) {
    // Drops the partial temporary file before the error is reported.
    file.cancelWriting();
    reportFileError(path, "The picture could not be encoded.");
    return false;
  }
  if (!file.commit()) {
    reportFileError(path, file.errorString());
    return false;
  }
  // Remembered as the starting path of the next save dialog.
  lastImagePath_ = path;
  return true;
}

bool GraphWindow::saveTableTo(const QString& path) {
  // No source means no file and no message.
  if (!tableSource_) return false;
  QByteArray data;
  // Table files are read by other programs: code page 1252 with CR LF.
  for (const std::string& line : tableSource_()) {
    data += QByteArray::fromStdString(engine::Utf8ToCp1252(line));
    data += "\r\n";
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
    // Read before cancelWriting so the reported reason is the write failure.
    const QString reason = file.errorString();
    file.cancelWriting();
    reportFileError(path, reason);
    return false;
  }
  lastTablePath_ = path;
  return true;
}

void GraphWindow::saveImageDialog() {
  QFileDialog dialog(this, "Save as BMP", lastImagePath_, "Bitmap Dateien (*.bmp)");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("bmp");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  saveImageTo(dialog.selectedFiles().first());
}

void GraphWindow::saveTableDialog() {
  QFileDialog dialog(this, "Save Table", lastTablePath_, "Table File (*.tab)");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("TAB");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  saveTableTo(dialog.selectedFiles().first());
}

void GraphWindow::printDialog() {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  printTo(printer);
}

void GraphWindow::printTo(QPrinter& printer) {
  // The tool bar is no part of the printout.
  toolBar_->hide();
  // Activating the layout applies the hidden tool bar's geometry before grab, and after show
  // restores it.
  if (layout()) layout()->activate();
  const QPixmap picture = grab();
  toolBar_->show();
  if (layout()) layout()->activate();
  QPainter painter;
  if (!painter.begin(&printer)) {
    reportFileError(printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName(),
                    "The printer could not be started.");
    return;
  }
  const QRect page = painter.viewport();
  QSize size = picture.size();
  // Scaled to fit the page with its aspect ratio kept, drawn from the page's top left corner.
  size.scale(page.size(), Qt::KeepAspectRatio);
  // A window equal to the viewport maps painter coordinates one to one onto device pixels.
  painter.setWindow(page);
  painter.drawPixmap(QRect(page.topLeft(), size), picture);
  painter.end();
}

void GraphWindow::closeEvent(QCloseEvent* event) {
  // Hides the help box too, so it does not outlive the graph on screen; the window always closes.
  if (helpBox_) helpBox_->hide();
  event->accept();
}

}  // namespace ui
