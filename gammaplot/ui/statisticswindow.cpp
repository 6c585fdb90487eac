/*
 * Shows the Monte-Carlo statistics dialog: two groups of five read-only fields (mean, sigma, span,
 * maximum and minimum, all in dB) for transducer gain and return loss, each group beside a
 * HistogramView. TStatisticsForm::Show fills the fields and passes each series, with its own axis,
 * to its histogram. The histogram redraws into an off-screen image that paintEvent only copies to
 * the widget. Draw leaves the graph frame and scaling in graph_, and mouseMoveEvent reads them to
 * turn a cursor position back into axis values.
 */
#include "gammaplot/ui/statisticswindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "engine/numeric.h"
#include "engine/valuetext.h"
#include "ui/graphcanvas.h"

namespace gammaplot {

namespace {

// The widget and its image share this size, so paintEvent copies the image pixel for pixel.
constexpr int kGraphWidth = 330, kGraphHeight = 210;
// The y axis holds up to half the runs in one bin; a fuller bin is drawn to the top.
constexpr double kPercentTop = 50;

// All ten output fields format their numbers through here.
QString FieldText(double v) { return QString::fromStdString(engine::FieldFormat(7, 3, v)); }

}  // namespace

HistogramView::HistogramView(const QString& title, const QString& xTitle, QWidget* parent)
    : QWidget(parent), title_(title), xTitle_(xTitle), image_(kGraphWidth, kGraphHeight, QImage::Format_RGB32) {
  setFixedSize(kGraphWidth, kGraphHeight);
  // Tracking makes mouseMoveEvent fire without a button held, so the readout follows the cursor.
  setMouseTracking(true);
  setCursor(Qt::CrossCursor);
  readout_ = new QLabel(QStringLiteral("- , -"), this);
  readout_->setObjectName(QStringLiteral("HistogramReadout"));
  // Top right, clear of the centred title and of the plot.
  QFont small = readout_->font();
  small.setPointSize(8);
  readout_->setFont(small);
  // 82 pixels wide and starting 84 from the right edge, the label spans x 246 to 328 of 330,
  // leaving a 2 pixel margin.
  readout_->setGeometry(kGraphWidth - 84, 2, 82, 14);
  readout_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Drawing here means the image holds an empty chart before the first Show.
  Draw();
}

QString HistogramView::readout() const { return readout_->text(); }

void HistogramView::Show(const SeriesStatistics& series, const HistogramAxis& axis) {
  series_ = series;
  axis_ = axis;
  // The old readout belongs to the previous axis, so it is reset until the mouse moves again.
  readout_->setText(QStringLiteral("- , -"));
  Draw();
  // Draw only changes the image; update schedules the repaint that shows it.
  update();
}

void HistogramView::Draw() {
  engine::GraphSetModes(graph_, engine::AxisMode::Linear, engine::AxisMode::Linear);
  ui::GraphCanvas c(graph_, image_);
  // The y range is always 0 to kPercentTop percent, and the x range comes from the series' axis.
  c.GraphSetup(axis_.max, axis_.min, kPercentTop, 0);
  engine::GraphSetOrigin(graph_, 0, axis_.min);
  graph_.x.labelEvery = 5;
  graph_.y.labelEvery = 5;
  c.GraphClear(Qt::white);
  QFont font(QStringLiteral("MS Sans Serif"), 8);
  c.GraphSetFont(font);
  c.GraphSetColour(QColor(128, 128, 128));
  c.GraphXGrid(5);
  c.GraphYGrid(5);
  // Bars one bin wide (at least a few pixels, so equal runs still show).
  if (series_.runs > 0) {
    // d is one bin's width. For example, a span of 2 dB over 10 bins gives bars 0.2 dB wide,
    // centred on each bin centre.
    const double d = series_.span / kHistogramBins;
    c.painter().setPen(Qt::darkBlue);
    c.painter().setBrush(QColor(80, 120, 220));
    for (int k = 0; k < kHistogramBins; ++k) {
      const double percent = series_.binPercent[static_cast<std::size_t>(k)];
      // Written as a negation so that NaN is skipped along with empty bins.
      if (!(percent > 0)) continue;
      const double centre = series_.binCentre[static_cast<std::size_t>(k)];
      int left = engine::GraphXToPixel(graph_, centre - d / 2);
      int right = engine::GraphXToPixel(graph_, centre + d / 2);
      // A bar narrower than 4 pixels is widened to 4 around its midpoint: left 100 and right 101
      // become 98 and 102.
      if (right - left < 4) left = (left + right) / 2 - 2, right = left + 4;
      // Percentages above kPercentTop are cut to the top of the plot.
      const int top = engine::GraphYToPixel(graph_, std::min(percent, kPercentTop));
      const int bottom = engine::GraphYToPixel(graph_, 0);
      c.painter().drawRect(QRect(QPoint(left, top), QPoint(right, bottom)));
    }
    // Clearing the brush keeps the axes and texts drawn afterwards unfilled.
    c.painter().setBrush(Qt::NoBrush);
  }
  c.GraphSetColour(Qt::black);
  c.GraphXAxis(false, axis_.tick);
  // kPercentTop * 0.02 is 1 before Round125 picks the y tick.
  c.GraphYAxis(false, engine::Round125(kPercentTop * 0.02));
  c.GraphXLabels(5, false);
  c.GraphYLabels(5, false);
  c.GraphSetColour(QColor(0, 128, 0));
  c.GraphTitle(title_);
  c.GraphSetColour(QColor(255, 0, 0));
  c.GraphXTitle(xTitle_, false);
  // The unit above the y axis: a rotated title would run into the labels.
  c.TextOut(graph_.frame.left - 16, std::max(graph_.frame.top - 16, 0), QStringLiteral("%"));
}

void HistogramView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, image_);
}

void HistogramView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const auto& f = graph_.frame;
  // Outside the frame, or with a frame of no width or height, the readout shows "- , -"; this also
  // avoids dividing by zero below.
  if (at.x() < f.left || at.x() > f.right || at.y() < f.top || at.y() > f.bottom || f.right <= f.left ||
      f.bottom <= f.top) {
    readout_->setText(QStringLiteral("- , -"));
    return;
  }
  // Linear mapping of the pixel column onto the axis: with a frame from 40 to 320, min -1 and max
  // 1, x = 180 gives -1 + 2 * 140 / 280 = 0.
  const double x = axis_.min + (axis_.max - axis_.min) * (at.x() - f.left) / (f.right - f.left);
  // Pixel rows grow downward, so the frame bottom reads 0 % and the top reads kPercentTop.
  const double y = kPercentTop * (f.bottom - at.y()) / (f.bottom - f.top);
  readout_->setText(QString::fromStdString(engine::FieldFormat(1, 2, x) + " , " + engine::FieldFormat(1, 1, y)));
}

TStatisticsForm::TStatisticsForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TStatisticsForm"));
  setWindowTitle(QStringLiteral("Statistics"));
  // Show replaces this tooltip with the actual number of runs.
  setToolTip(QStringLiteral("values valid for 150 runs at nominal frequency"));
  setModal(false);
  auto* column = new QVBoxLayout(this);
  auto* groups = new QHBoxLayout;
  // Captions and object-name stems pair by index; with the prefix this gives names such as
  // "GTMeanAusgabe" and "RLMinAusgabe".
  const char* const captions[5] = {"Mean", "Sigma", "Maximum-Minimum", "Maximum", "Minimum"};
  const char* const names[5] = {"Mean", "Sigma", "Span", "Max", "Min"};
  // Builds one group: five rows of caption, field and "dB", with the histogram spanning all five
  // rows in column 3. The fields are stored in caption order, which Show relies on.
  auto group = [&](const QString& title, const QString& prefix, std::array<QLineEdit*, 5>& fields,
                   HistogramView* histogram) {
    auto* box = new QGroupBox(title, this);
    auto* grid = new QGridLayout(box);
    for (int k = 0; k < 5; ++k) {
      auto* edit = new QLineEdit(box);
      edit->setObjectName(prefix + QString::fromLatin1(names[k]) + QStringLiteral("Ausgabe"));
      edit->setReadOnly(true);
      edit->setAlignment(Qt::AlignRight);
      // Wide enough for "-9999.999" plus 16 pixels of padding.
      edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-9999.999")) + 16);
      grid->addWidget(new QLabel(QString::fromLatin1(captions[k]), box), k, 0);
      grid->addWidget(edit, k, 1);
      grid->addWidget(new QLabel(QStringLiteral("dB"), box), k, 2);
      fields[static_cast<std::size_t>(k)] = edit;
    }
    grid->addWidget(histogram, 0, 3, 5, 1);
    groups->addWidget(box);
  };
  gain_ = new HistogramView(QStringLiteral("Power Gain"), QStringLiteral("GT in dB"), this);
  gain_->setObjectName(QStringLiteral("GTHistogram"));
  returnLoss_ = new HistogramView(QStringLiteral("Return Loss"), QStringLiteral("RL in dB"), this);
  returnLoss_->setObjectName(QStringLiteral("RLHistogram"));
  group(QStringLiteral("Power (Transducer) Gain"), QStringLiteral("GT"), gtFields_, gain_);
  column->addLayout(groups);
  // A fresh row layout puts the return-loss group below the gain group instead of beside it.
  groups = new QHBoxLayout;
  group(QStringLiteral("Return Loss"), QStringLiteral("RL"), rlFields_, returnLoss_);
  column->addLayout(groups);

  auto* buttons = new QHBoxLayout;
  auto button = [&](const QString& name, const QString& caption, const QString& hint) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setToolTip(hint);
    buttons->addWidget(b);
    return b;
  };
  connect(button(QStringLiteral("CloseBtn"), QStringLiteral("Close"), QString()), &QPushButton::clicked, this,
          &QDialog::close);
  connect(button(QStringLiteral("NewBtn"), QStringLiteral("New"), QStringLiteral("For recalculation")),
          &QPushButton::clicked, this, &TStatisticsForm::recalculationRequested);
  connect(button(QStringLiteral("HelpBtn"), QStringLiteral("Help"), QString()), &QPushButton::clicked, this, [this] {
    QMessageBox::information(
        this, QStringLiteral("Statistics"),
        QStringLiteral("Every run varies the components within their tolerances (Options, Tolerances for MC "
                       "Analysis) and evaluates the circuit at the nominal frequency. The histograms show the "
                       "share of the runs in ten equal bins between minimum and maximum."));
  });
  buttons->addStretch();
  column->addLayout(buttons);
  // The size is fixed once every child exists, so the layout cannot be resized.
  setFixedSize(sizeHint());
}

void TStatisticsForm::Show(const StatisticsResult& r) {
  // Parallel arrays: index 0 is gain with gtFields_, and index 1 is return loss with rlFields_.
  const SeriesStatistics* series[2] = {&r.gt, &r.rl};
  std::array<QLineEdit*, 5>* fields[2] = {&gtFields_, &rlFields_};
  for (int s = 0; s < 2; ++s) {
    const SeriesStatistics& x = *series[s];
    // Same order as the captions: mean, sigma, span, maximum, minimum.
    const double values[5] = {x.mean, x.sigma, x.span, x.maximum, x.minimum};
    for (int k = 0; k < 5; ++k) (*fields[s])[static_cast<std::size_t>(k)]->setText(FieldText(values[k]));
  }
  // The run count is taken from the gain series and stands for both.
  setToolTip(QStringLiteral("values valid for %1 runs at nominal frequency").arg(r.gt.runs));
  gain_->Show(r.gt, GainHistogramAxis(r.gt));
  returnLoss_->Show(r.rl, ReturnLossHistogramAxis(r.rl));
}

QString TStatisticsForm::text(const QString& objectName) const {
  // Searches all descendants by object name; an unknown name gives an empty string.
  const auto* edit = findChild<QLineEdit*>(objectName);
  return edit ? edit->text() : QString();
}

}  // namespace gammaplot
