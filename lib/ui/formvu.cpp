/*
 * Builds the frequency-response window in two variants on top of GraphWindow. The variant chosen
 * at construction decides which tool-bar controls exist: GT and RL check boxes for the gain
 * variant, a V/GT radio pair for the transfer variant. Queries such as showGT or gtMode return a
 * fixed answer when their control is null. Curve data arrives through setGainCurves or
 * setTransferCurve, and rebuildCurves turns it into GraphCurveData; it also runs whenever the
 * shown set changes. The paint hooks add harmonic bars under the grid, plus level lines and labels
 * taken from the maximum of the GT curve.
 */
#include "ui/formvu.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>

#include "engine/graphreadout.h"
#include "engine/numeric.h"
#include "ui/graphcanvas.h"

namespace ui {
namespace {

// Only the transfer variant replaces these four texts; the gain variant keeps every
// GraphWindowTexts default.
GraphWindowTexts TextsFor(TFormVu::Variant variant) {
  GraphWindowTexts t;
  if (variant == TFormVu::Variant::TransferFunction) {
    t.graphicMenu = "&Graphic";
    t.closeHint = "Close graphic window";
    t.standardHint = "Restore standard size";
    t.dotsHint = "Dots on/off";
  }
  return t;
}

const QColor kGreen(0, 128, 0);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kSilver(192, 192, 192);
const QColor kHarmonic(128, 255, 255);

}  // namespace

// variant_ is set in the initialiser list, before the body, because createVariantControls and
// updateCaption both branch on it; the caption reads the controls, so it comes after them.
TFormVu::TFormVu(Variant variant, QWidget* parent) : GraphWindow(TextsFor(variant), parent), variant_(variant) {
  setObjectName("FormVu");
  createVariantControls();
  updateCaption();
}

void TFormVu::createVariantControls() {
  const bool gain = variant_ == Variant::GainReturnLoss;
  toolBar()->addSeparator();
  if (gain) {
    QToolButton* swap = addToolButton("InterchangeBtn", "In/Out", "Interchange input and output");
    connect(swap, &QToolButton::clicked, this, &TFormVu::interchangeRequested);
  }
  // Captured by value in the MCx lambda, so the gain variant asks for 5 runs and the transfer
  // variant for 10.
  const int many = gain ? 5 : 10;
  connect(addToolButton("MC1Btn", "MC1", gain ? "One Monte-Carlo Analysis" : "1 Monte-Carlo analysis"),
          &QToolButton::clicked, this, [this] { emit monteCarloRequested(1); });
  connect(addToolButton("MCxBtn", "MCx", gain ? "5 Monte-Carlo Runs" : "10 Monte-Carlo runs"),
          &QToolButton::clicked, this, [this, many] { emit monteCarloRequested(many); });
  toolBar()->addSeparator();
  if (gain) {
    gtBox_ = new QCheckBox("GT(f)", this);
    gtBox_->setObjectName("GTCheckBox");
    gtBox_->setToolTip("Power Gain");
    gtBox_->setChecked(true);
    rlBox_ = new QCheckBox("RL(f)", this);
    rlBox_->setObjectName("RLCheckBox");
    rlBox_->setToolTip("Return Loss 20log|r|");
    toolBar()->addWidget(gtBox_);
    toolBar()->addWidget(rlBox_);
    connect(gtBox_, &QCheckBox::toggled, this, &TFormVu::showChanged);
    connect(rlBox_, &QCheckBox::toggled, this, &TFormVu::showChanged);
  } else {
    vRadio_ = new QRadioButton("V(f)", this);
    vRadio_->setObjectName("VRadioButton");
    vRadio_->setChecked(true);
    gtRadio_ = new QRadioButton("GT(f)", this);
    gtRadio_->setObjectName("GTRadioButton");
    auto* group = new QButtonGroup(this);
    group->addButton(vRadio_);
    group->addButton(gtRadio_);
    toolBar()->addWidget(vRadio_);
    toolBar()->addWidget(gtRadio_);
    // Only gtRadio_ is connected: in the exclusive group each switch toggles both buttons, so this
    // one connection fires exactly once per switch.
    connect(gtRadio_, &QRadioButton::toggled, this, [this] {
      updateCaption();
      recomputeAndRedraw();
    });
  }
}

// With no check boxes (transfer variant) GT counts as shown and RL as hidden, so rebuildCurves and
// levelCurve treat the transfer curve kept in gt_ like a GT curve.
bool TFormVu::showGT() const { return gtBox_ ? gtBox_->isChecked() : true; }
bool TFormVu::showRL() const { return rlBox_ ? rlBox_->isChecked() : false; }

// Does nothing in the transfer variant. The blockers stop both toggled signals from calling
// showChanged, which then runs once at the end. Asking for neither curve shows GT: setShown(false,
// false) checks GT(f) only.
void TFormVu::setShown(bool gt, bool rl) {
  if (!gtBox_) return;
  const QSignalBlocker a(gtBox_);
  const QSignalBlocker b(rlBox_);
  gtBox_->setChecked(gt || !rl);
  rlBox_->setChecked(rl);
  showChanged();
}

// Dereferences both boxes, so it is reached only from their toggled signals and from setShown
// after its null check.
void TFormVu::showChanged() {
  // One curve at least: clearing both brings "GT(f)" back.
  if (!gtBox_->isChecked() && !rlBox_->isChecked()) {
    // Blocked so that re-checking does not re-enter showChanged through the toggled connection.
    const QSignalBlocker block(gtBox_);
    gtBox_->setChecked(true);
  }
  updateCaption();
  rebuildCurves();
  recomputeAndRedraw();
}

bool TFormVu::gtMode() const { return gtRadio_ && gtRadio_->isChecked(); }

// Checking a radio emits toggled only when its state changes, which updates the caption and
// recomputes; checking the button already on does nothing.
void TFormVu::setGtMode(bool gt) {
  if (!gtRadio_) return;
  (gt ? gtRadio_ : vRadio_)->setChecked(true);
}

void TFormVu::updateCaption() {
  if (variant_ == Variant::TransferFunction) {
    setWindowTitle("Transfer Function");
    return;
  }
  if (showGT() && showRL()) setWindowTitle("Power Gain GT and Return Loss RL");
  else if (showRL()) setWindowTitle("Return Loss RL");
  else setWindowTitle("Power Gain GT");
}

void TFormVu::setGainCurves(std::vector<double> f, std::vector<double> gtDb, std::vector<double> rlDb) {
  f_ = std::move(f);
  gt_ = std::move(gtDb);
  rl_ = std::move(rlDb);
  rebuildCurves();
}

// The transfer curve is kept in gt_ and rl_ is emptied, so rebuildCurves yields at most one curve.
void TFormVu::setTransferCurve(std::vector<double> f, std::vector<double> yDb) {
  f_ = std::move(f);
  gt_ = std::move(yDb);
  rl_.clear();
  rebuildCurves();
}

// Only a shown, non-empty series becomes a curve. Nothing is redrawn here; callers redraw
// afterwards.
void TFormVu::rebuildCurves() {
  std::vector<GraphCurveData> curves;
  if (showGT() && !gt_.empty()) curves.push_back({f_, gt_, kGreen, kBlue, kRed});
  if (variant_ == Variant::GainReturnLoss && showRL() && !rl_.empty()) {
    curves.push_back({f_, rl_, kBlue, kRed, kGreen});
  }
  setCurves(std::move(curves));
}

void TFormVu::setTransferReference(double v, double vt) {
  v_ = v;
  vt_ = vt;
}

// The x axis is logarithmic from xmax/1000 to xmax, three decades, where xmax is 10 * f0 passed
// through Round125. Its step is Round125 of 2 % of xmax. The y axis is linear from -40 to 10 dB
// with step 1 and label spacing 10.
void TFormVu::startGainAxes(double f0) {
  setDesignFrequency(f0);
  setCurvePoints(254);
  const double xmax = engine::Round125(10 * f0);
  setAxes(engine::AxisMode::Logarithmic, xmax * 0.001, xmax, xmax * 0.001, engine::Round125(xmax * 0.02),
          engine::AxisMode::Linear, -40, 10, 0, 1, 10);
}

// Returns unchanged when GraphMinMax finds no valid value. Otherwise the top becomes 5 *
// CeilOneDigit(0.2 * max), never below 10 dB, so a peak near 0 dB keeps the default top.
void TFormVu::fitGainMaximum() {
  const engine::MinMax mm = engine::GraphMinMax(gt_);
  if (!mm.valid) return;
  graph().y.max = std::max(10.0, 5 * engine::CeilOneDigit(0.2 * mm.max));
  redraw();
}

// Like startGainAxes, but over 30 * fo with 511 points, and y from -40 to 20 dB with label spacing
// 5.
void TFormVu::startTransferAxes(double fo) {
  setDesignFrequency(fo);
  setCurvePoints(511);
  const double xmax = engine::Round125(30 * fo);
  setAxes(engine::AxisMode::Logarithmic, xmax * 0.001, xmax, xmax * 0.001, engine::Round125(xmax * 0.02),
          engine::AxisMode::Linear, -40, 20, 0, 1, 5);
}

QString TFormVu::readout(double x, double y) const {
  if (variant_ == Variant::TransferFunction) {
    return QString::fromStdString(engine::TransferReadout(x, y, gtMode(), v_, vt_));
  }
  return QString::fromStdString(engine::GainReadout(x, y, showGT(), showRL()));
}

QString TFormVu::graphTitle() const {
  if (variant_ == Variant::TransferFunction) return gtMode() ? "Power Gain GT(f)" : "Voltage Gain V(f)";
  if (showGT() && showRL()) return "Power Gain GT(f) and Return Loss RL(f)";
  return showRL() ? "Return Loss RL(f)" : "Power Gain GT(f)";
}

QString TFormVu::legendText() const {
  if (variant_ == Variant::TransferFunction) return gtMode() ? "GT(f) :" : "V(f) :";
  if (showGT() && showRL()) return "GT(f) and RL(f) :";
  return showRL() ? "RL(f) :" : "GT(f) :";
}

QString TFormVu::yTitle() const {
  if (variant_ == Variant::TransferFunction) return gtMode() ? "GT in dB" : "V in dB";
  if (showGT() && showRL()) return "GT and RL in dB";
  return showRL() ? "RL in dB" : "GT in dB";
}

QFont TFormVu::graphFont() const {
  if (variant_ == Variant::GainReturnLoss) return GraphWindow::graphFont();
  QFont font("MS Sans Serif", 8);
  font.setBold(true);
  return font;
}

// Light bars at the harmonics of the design frequency, from near the top
// and near the bottom of the plot to the x axis, under everything else.
void TFormVu::paintUnderlay(GraphCanvas& c) {
  // The negated test also rejects a NaN frequency.
  const double f0 = designFrequency();
  if (!(f0 > 0)) return;
  const auto& g = graph();
  // delta pulls the bar ends just inside the y limits so that GraphWithinLimits keeps them: for y
  // from -40 to 10 it is 0.2, giving tops at 9.8 and bottoms at -39.8.
  const double delta = 0.002 * std::fabs(g.y.max - g.y.min) + 0.1;
  std::vector<double> xs;
  // Harmonics strictly below x.max, at most 50 of them: f0 = 10e6 with x.max = 100e6 gives 1 to 9
  // times f0.
  for (int n = 1; n <= 50 && n * f0 < g.x.max; ++n) xs.push_back(n * f0);
  if (xs.empty()) return;
  // GraphBars draws from each point to the x-axis row, so one set reaching up and one reaching
  // down together span the plot through the axis.
  const std::vector<double> top(xs.size(), g.y.max - delta);
  const std::vector<double> bottom(xs.size(), g.y.min + delta);
  const int last = static_cast<int>(xs.size()) - 1;
  c.GraphBars(xs, top, last, kHarmonic);
  c.GraphBars(xs, bottom, last, kHarmonic);
}

// Level marks follow only gt_; RL never gets them, and null means none are drawn.
const std::vector<double>* TFormVu::levelCurve() const {
  if (!showGT() || gt_.empty()) return nullptr;
  return &gt_;
}

namespace {

struct LevelMark {
  double below;  // dB under the maximum
  const char* text;
};
// paintLevelLabels indexes entries 0 and 1 and pairs them with the two boxes of LevelLabelBoxes,
// so exactly two entries in this order are needed.
constexpr LevelMark kLevelMarks[] = {{1, "-1dB"}, {3, "-3dB"}};

}  // namespace

// Example: lines at rows 100 and 108 with 13-pixel text give box tops at 84 and 92. These overlap,
// so the -3dB box moves to row 111, under its line.
std::array<QRect, 2> LevelLabelBoxes(int right, int py1, int py3, QSize text1, QSize text3) {
  const QRect one(QPoint(right - 21, py1 - 3 - text1.height()), text1);
  QRect three(QPoint(right - 21, py3 - 3 - text3.height()), text3);
  // On a tall y range the two lines lie closer than a line of text.
  if (three.intersects(one)) three.moveTop(py3 + 3);
  return {one, three};
}

void TFormVu::paintLevelLines(GraphCanvas& c) {
  const std::vector<double>* curve = levelCurve();
  if (!curve) return;
  const engine::MinMax mm = engine::GraphMinMax(*curve);
  if (!mm.valid) return;
  const auto& g = graph();
  const int from = engine::GraphXToPixel(g, g.x.min);
  const int to = engine::GraphXToPixel(g, g.x.max);
  c.HorizontalLine(mm.max, from, to, kSilver);
  // The -1 and -3 dB lines stop 22 pixels short of the right end, just left of the labels placed
  // 21 pixels in. The maximum line runs the full width.
  for (const auto& m : kLevelMarks) c.HorizontalLine(mm.max - m.below, from, to - 22, kSilver);
}

// The labels sit where the x axis usually ends (a passive circuit peaks near
// 0 dB), so they get a white ground of their own to stay readable.
void TFormVu::paintLevelLabels(GraphCanvas& c) {
  const std::vector<double>* curve = levelCurve();
  if (!curve) return;
  const engine::MinMax mm = engine::GraphMinMax(*curve);
  if (!mm.valid) return;
  const auto& g = graph();
  const int to = engine::GraphXToPixel(g, g.x.max);
  const QFontMetrics fm(c.painter().font());
  c.GraphSetColour(Qt::black);
  // Measured with the painter's current font, the one TextOut draws with.
  const auto size = [&fm](const char* text) { return QSize(fm.horizontalAdvance(text), fm.height()); };
  const std::array<QRect, 2> boxes =
      LevelLabelBoxes(to, engine::GraphYToPixel(g, mm.max - kLevelMarks[0].below),
                      engine::GraphYToPixel(g, mm.max - kLevelMarks[1].below), size(kLevelMarks[0].text),
                      size(kLevelMarks[1].text));
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    c.painter().fillRect(boxes[k], Qt::white);
    // TextOut takes the top left corner, so the text lands inside the white box just filled.
    c.TextOut(boxes[k].left(), boxes[k].top(), kLevelMarks[k].text);
  }
}

}  // namespace ui
