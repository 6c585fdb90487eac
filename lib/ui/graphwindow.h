// The common graph window: a tool bar, the graph image filling the client
// area and a status panel with the mouse read-out. It owns its GraphState,
// so two windows of one program keep their own axes. The owner supplies the
// curves: it installs a recompute function that samples its quantity over
// the window's current x range (graph().x, curvePoints()) and hands the
// result back with setCurves(); the window calls it whenever the x range or
// the resolution changed, and on "Draw".
#pragma once

#include <QColor>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "engine/graphscale.h"

class QAction;
class QLabel;
class QMenu;
class QPrinter;
class QRubberBand;
class QToolBar;
class QToolButton;

namespace ui {

class GraphCanvas;
class THilfeBox;
class GraphWindow;

struct GraphCurveData {
  std::vector<double> x;
  std::vector<double> y;
  QColor line = Qt::darkGreen;
  QColor marker = Qt::blue;
  QColor bar = Qt::red;
};

// Line only, line with cross markers, bars only: the dots button's cycle.
enum class CurveStyle { Line, LineMarkers, Bars };

enum class AxisEnd { XMax, XMin, YMin, YMax };

// Texts that differ between the programs' windows.
struct GraphWindowTexts {
  QString graphicMenu = "&Graphik";
  QString increase = "&Increase Window Size";
  QString decrease = "&Decrease Window Size";
  QString standard = "&Standard Window Size";
  QString xLog = "&x-logarithmic";
  QString defineOrigin = "&Define Origin";
  QString help = "&Help for Graphic Usage";
  QString closeHint = "Close graphic";
  QString standardHint = "Standard size";
  QString dotsHint = "Dots On/Off";
  bool highResolution = true;  // the "&High Resolution" item
};

// The image widget: paints the window's image and hands mouse events back.
class GraphView : public QWidget {
 public:
  explicit GraphView(GraphWindow* owner);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  GraphWindow* owner_;
};

class GraphWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit GraphWindow(const GraphWindowTexts& texts, QWidget* parent = nullptr);
  ~GraphWindow() override;

  engine::GraphState& graph() { return graph_; }
  const engine::GraphState& graph() const { return graph_; }
  const QImage& image() const { return image_; }

  // The owner's side of the data supply.
  void setRecompute(std::function<void()> recompute);
  void setCurves(std::vector<GraphCurveData> curves);
  const std::vector<GraphCurveData>& curves() const { return curves_; }
  // A curve drawn over the present picture without clearing it (Monte-Carlo
  // runs); the next redraw shows the owner's curves only.
  void drawOverlayCurve(const std::vector<double>& x, const std::vector<double>& y, const QColor& colour);
  // Lines of the table file; the header line first. Without a source the
  // "Save as &Table" item is disabled.
  void setTableSource(std::function<std::vector<std::string>()> source);
  // The frequency the window's axis-limit dialogs are scaled from.
  void setDesignFrequency(double f0);
  double designFrequency() const { return designFrequency_; }
  void setYLimitRange(double lower, double upper);

  int curvePoints() const { return curvePoints_; }  // intervals of a curve
  void setCurvePoints(int intervals) { curvePoints_ = intervals; }
  CurveStyle curveStyle() const { return curveStyle_; }

  // Axes in one call: modes, limits, origins, steps, label spacing.
  void setAxes(engine::AxisMode xmode, double xmin, double xmax, double xo, double xstep,
               engine::AxisMode ymode, double ymin, double ymax, double yo, double ystep, int labelEvery);

  void redraw();             // blank the image and draw with the present curves
  void recomputeAndRedraw();  // ask the owner for new curves, then draw

  // The commands of the tool bar and the menus.
  void cycleCurveStyle();
  void zoomIn();
  void zoomOut();
  void autoscaleX();
  void autoscaleY();
  void autoscaleXY();
  void toggleXLogarithmic();
  void increaseSize();
  void decreaseSize();
  void standardSize();
  void copyToClipboard();
  // A new limit for one axis end; a maximum at or below the minimum (or the
  // reverse) beeps and keeps the old value. Returns whether it was taken.
  bool applyAxisLimit(AxisEnd end, double value);
  // The right-button rectangle, in data coordinates.
  bool applyZoomRectangle(double x1, double y1, double x2, double y2);
  void defineOrigin(double xo, double yo);

  // Output without dialogs (the menu items ask for the file first).
  bool saveImageTo(const QString& path);
  bool saveTableTo(const QString& path);
  void printTo(QPrinter& printer);

  QString statusText() const;
  QAction* action(const QString& objectName) const;
  QToolBar* toolBar() const { return toolBar_; }
  THilfeBox* helpBox();

  // Mouse handling of the image, in image pixels.
  void mouseMovedTo(QPoint pixel);
  void leftPressedAt(QPoint pixel, QPoint globalPos);
  void rightPressedAt(QPoint pixel);
  void rightReleasedAt(QPoint pixel);
  void doubleClickedAt(QPoint pixel, QPoint globalPos);
  void imageResized(QSize size);
  // Which axis end (if any) the pointer is near, tested in the order
  // xmax, xmin, ymin, ymax.
  bool nearAxisEnd(QPoint pixel, AxisEnd* end) const;

 Q_SIGNALS:
  void redrawn();

 protected:
  // Variant hooks.
  virtual void paintGraph(GraphCanvas& canvas);
  virtual QString readout(double x, double y) const;
  virtual QString graphTitle() const { return {}; }
  virtual QString legendText() const { return {}; }
  virtual QString xTitle() const { return QStringLiteral("f in Hz"); }
  virtual QString yTitle() const { return {}; }
  virtual QFont graphFont() const;
  // Under the grid (harmonic marks) and over it (level lines).
  virtual void paintUnderlay(GraphCanvas&) {}
  virtual void paintLevelLines(GraphCanvas&) {}
  // Over the axes and curves (texts that must stay readable).
  virtual void paintLevelLabels(GraphCanvas&) {}

  void paintCurves(GraphCanvas& canvas);
  void paintLegendSamples(GraphCanvas& canvas);
  QToolButton* addToolButton(const QString& objectName, const QString& text, const QString& hint);
  void addSeparatorToToolBar();
  QMenu* graphicMenu() const { return graphicMenu_; }
  void closeEvent(QCloseEvent* event) override;

 private:
  friend class GraphView;
  void createActions();
  void createMenus();
  void createToolBar();
  void createStatusBar();
  void saveImageDialog();
  void saveTableDialog();
  void printDialog();
  void editAxisLimit(AxisEnd end, QPoint globalPos);
  void defineOriginDialog(QPoint globalPos);
  QAction* makeAction(const QString& objectName, const QString& text, const QKeySequence& key);
  void reportFileError(const QString& path, const QString& reason);

  GraphWindowTexts texts_;
  engine::GraphState graph_;
  QImage image_;
  GraphView* view_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  QLabel* status_ = nullptr;
  QMenu* graphicMenu_ = nullptr;
  QRubberBand* rubberBand_ = nullptr;
  QPoint pressPixel_;
  QPointer<THilfeBox> helpBox_;
  std::vector<GraphCurveData> curves_;
  std::function<void()> recompute_;
  std::function<std::vector<std::string>()> tableSource_;
  CurveStyle curveStyle_ = CurveStyle::Line;
  int curvePoints_ = 254;
  double designFrequency_ = 0;
  double yLower_ = -100;
  double yUpper_ = 100;
  QString lastImagePath_;
  QString lastTablePath_;
  std::vector<QAction*> actions_;
};

}  // namespace ui
