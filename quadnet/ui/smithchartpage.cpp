// The two-port window's Smith chart page: built, and drawn from the core's
// plan after every recalculation and every change of a chart option.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolButton>

#include "quadnet/core/matching.h"
#include "quadnet/ui/chartpainter.h"
#include "quadnet/ui/mainwindow.h"
#include "quadnet/ui/widgettext.h"
#include "ui/launcher.h"
#include "ui/smithchart.h"
#include "ui/spinbutton.h"

namespace quadnet {

// Lays the page out in a grid. The left column holds the chart, its three scale labels and the Z/Y
// selector; the options and stability box sit top right; the gain and point spins, the gain label
// and the noise button sit below them. Every control writes into chart_ or state_ and then redraws
// through showChart() or recalculate().
void TSDIAppForm::buildSmithChartPage() {
  QWidget* page = addPage(QStringLiteral("Smith Chart"));
  QGridLayout* g = grid(page);

  auto* chartColumn = new QGridLayout;
  chartView_ = new ui::SmithChartView(ui::SmithChartView::Kind::Small, page);
  chartView_->setObjectName(QStringLiteral("SmithChart"));
  // The readout reads chart_.admittance each time the pointer moves, so it follows the chart kind
  // currently chosen; its text goes to the status bar.
  chartView_->SetReadout([this](int x, int y) { return Text(TwoPortChartReadout(state_, x, y, chart_.admittance)); });
  connect(chartView_, &ui::SmithChartView::readoutChanged, this, [this](const QString& text) {
    statusBar()->showMessage(text);
  });
  chartColumn->addWidget(chartView_, 0, 0, 3, 1);
  // The scale beside the chart: the resistances of the circles at its top,
  // middle and bottom right.
  const char* const scaleNames[] = {"Skala1Label", "Skala2Label", "Skala3Label"};
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(page);
    label->setObjectName(QString::fromLatin1(scaleNames[i]));
    // The width is reserved for a sample as wide as the widest scale text, so the chart column
    // does not shift when the scale changes.
    ReserveWidth(label, {QStringLiteral("888.88M")});
    // Rows 0, 1 and 2 pin the labels to the top, middle and bottom of the three rows the chart
    // spans.
    chartColumn->addWidget(label, i, 1, i == 0 ? Qt::AlignTop : i == 1 ? Qt::AlignVCenter : Qt::AlignBottom);
    scaleLabels_[static_cast<std::size_t>(i)] = label;
  }
  auto* kinds = new QHBoxLayout;
  auto* kindGroup = new QButtonGroup(page);
  auto* zChart = new QRadioButton(QStringLiteral("Z-Diagram"), page);
  zChart->setObjectName(QStringLiteral("ZDiagrammBtn"));
  auto* yChart = new QRadioButton(QStringLiteral("Y-Diagram"), page);
  yChart->setObjectName(QStringLiteral("YDiagrammBtn"));
  zChart->setChecked(true);
  for (QRadioButton* b : {zChart, yChart}) {
    kindGroup->addButton(b);
    kinds->addWidget(b);
    // Both buttons share a handler that reads yChart, so after either click admittance equals
    // whether the Y chart is checked.
    connect(b, &QRadioButton::clicked, this, [this, yChart] {
      chart_.admittance = yChart->isChecked();
      showChart();
    });
  }
  setHint(zChart, QStringLiteral("Impedance chart"));
  setHint(yChart, QStringLiteral("Admittance chart"));
  chartColumn->addLayout(kinds, 3, 0, 1, 2);
  g->addLayout(chartColumn, 0, 0, Qt::AlignTop | Qt::AlignLeft);

  const struct {
    const char* name;
    const char* caption;
    const char* hint;
  } options[kChartOptions] = {
      {"SParameterOption", "S-Parameters", "Reflections S11 and S22"},
      {"YParameterOption", "Y-Parameters", "Reflections of 1/Y11 and 1/Y22"},
      {"ZParameterOption", "Z-Parameters", "Reflections of Z11 and Z22"},
      {"GTOption", "GT(rG,rL)", ""},
      {"GewinnBtn2", "Gain Circles 2", ""},
      {"GewinnBtn1", "Gain Circles 1", ""},
      {"OptimumBtn", "rGopt and rLopt", "Terminations for simultaneous conjugate match"},
      {"ESBOption", "Equiv. Circuit", "Equivalent circuit values"},
      {"ImpedanzOption", "Possible Impedances",
       "Possible reflection coefficients for all possible passive terminations"},
  };
  auto* optionBox = new QWidget(page);
  optionBox->setObjectName(QStringLiteral("DiagrammOptionen"));
  auto* optionGrid = new QGridLayout(optionBox);
  optionGrid->setContentsMargins(0, 0, 0, 0);
  optionGrid->setVerticalSpacing(1);
  auto* optionGroup = new QButtonGroup(optionBox);
  for (int i = 0; i < kChartOptions; ++i) {
    auto* b = new QRadioButton(QString::fromLatin1(options[i].caption), optionBox);
    b->setObjectName(QString::fromLatin1(options[i].name));
    // An empty hint leaves the button without one.
    if (*options[i].hint) setHint(b, QString::fromLatin1(options[i].hint));
    optionGroup->addButton(b);
    // Five rows per column: the nine options listed fill rows 0–4 of column 0 and rows 0–3 of
    // column 1, leaving row 4 of column 1 for the stability box.
    optionGrid->addWidget(b, i % 5, i / 5);
    // The index becomes the ChartOption, so the table's order must match the enum's order.
    const auto option = static_cast<ChartOption>(i);
    connect(b, &QRadioButton::clicked, this, [this, option] { chooseChartOption(option); });
    chartOptions_[static_cast<std::size_t>(i)] = b;
  }
  // The transducer gain's caption grows with its number.
  QRadioButton* transducer = chartOptions_[static_cast<std::size_t>(ChartOption::Transducer)];
  // The minimum width fits a caption as long as the sample, so the grid does not reflow when
  // showChart() writes the gain into the caption.
  transducer->setMinimumWidth(TextWidth(transducer, QStringLiteral("GT(rG,rL)=-888.88dB")) + 20);
  chartOptions_[0]->setChecked(true);
  stabilityBox_ = new QCheckBox(QStringLiteral("Stability Circles"), optionBox);
  stabilityBox_->setObjectName(QStringLiteral("StabilitaetBtn"));
  setHint(stabilityBox_, QStringLiteral("Input and output stability circles"));
  connect(stabilityBox_, &QCheckBox::clicked, this, [this](bool on) {
    chart_.stabilityCircles = on;
    // Hatched flips only on a tick. Starting unhatched, tick gives hatched, untick keeps hatched,
    // and the next tick gives outline again.
    if (on) chart_.hatched = !chart_.hatched;  // each tick switches hatched and outline circles
    showChart();
  });
  optionGrid->addWidget(stabilityBox_, 4, 1);
  g->addWidget(optionBox, 0, 1, 1, 5, Qt::AlignTop | Qt::AlignLeft);

  auto* lower = new QHBoxLayout;
  lower->setSpacing(6);
  const struct {
    const char* name;
    const char* caption;
    const char* hint;
  } spins[] = {{"SpinButtonGpChart", "Gain", "Increasing and decreasing gain"},
               {"SpinButtonPunkt", "Point", "Move point"}};
  for (int i = 0; i < 2; ++i) {
    auto* spin = new ui::TSpinButton(page);
    spin->setObjectName(QString::fromLatin1(spins[i].name));
    const QString hint = QString::fromLatin1(spins[i].hint);
    for (QWidget* w : {static_cast<QWidget*>(spin), static_cast<QWidget*>(spin->upButton()),
                       static_cast<QWidget*>(spin->downButton())}) {
      setHint(w, hint);
    }
    auto* caption = new QLabel(QString::fromLatin1(spins[i].caption), page);
    lower->addWidget(spin);
    lower->addWidget(caption);
    gainControls_[static_cast<std::size_t>(2 * i)] = spin;
    gainControls_[static_cast<std::size_t>(2 * i + 1)] = caption;
    // The gain spin changes the desired gain in state_, which feeds the results, so a full
    // recalculation follows.
    if (i == 0) {
      connect(spin, &ui::TSpinButton::upClicked, this, [this] {
        StepDesiredGainOnChart(state_, true);
        recalculate(Trigger::Everything);
      });
      connect(spin, &ui::TSpinButton::downClicked, this, [this] {
        StepDesiredGainOnChart(state_, false);
        recalculate(Trigger::Everything);
      });
    } else {
      // The load circle carries point 1, the input circle point 2.
      const auto step = [this](bool up) {
        // Point 1 moves when Gain Circles 2 is chosen, point 2 otherwise. These spins are enabled
        // only under the two gain-circle options, so otherwise means Gain Circles 1.
        StepPointAngle(state_, chart_.option == ChartOption::GainCircles2 ? 1 : 2, up, true);
        // Only a point angle moved, so only the readouts are refreshed.
        recalculate(Trigger::ReadoutsOnly);
      };
      connect(spin, &ui::TSpinButton::upClicked, this, [step] { step(true); });
      connect(spin, &ui::TSpinButton::downClicked, this, [step] { step(false); });
    }
  }
  gpChartLabel_ = new QLabel(page);
  gpChartLabel_->setObjectName(QStringLiteral("GpChartLabel"));
  ReserveWidth(gpChartLabel_, {QStringLiteral("For Gp=8888888888888.88 (equal to -888.88dB)")});
  lower->addWidget(gpChartLabel_);
  auto* noise = new QPushButton(QStringLiteral("Noise Circles"), page);
  noise->setObjectName(QStringLiteral("RauschBtn"));
  noise->setAutoDefault(false);
  setHint(noise, QStringLiteral("Noise circles with the noise calculations"));
  connect(noise, &QPushButton::clicked, this,
          [this] { ui::StartSiblingProgram(this, QStringLiteral("zeroduvur"), {QStringLiteral("5")}); });
  lower->addWidget(noise);
  lower->addStretch();
  g->addLayout(lower, 1, 1, 1, 5, Qt::AlignTop | Qt::AlignLeft);
}

// An option changes only what is drawn, not the state, so the chart is redrawn without a
// recalculation.
void TSDIAppForm::chooseChartOption(ChartOption option) {
  chart_.option = option;
  showChart();
}

void TSDIAppForm::showChart() {
  // Unconditional stability decides what is offered: rGopt/rLopt only for a stable device, and the
  // stability circles only for one that is not.
  const bool stable = state_.two.Unconditional;
  chartOptions_[static_cast<std::size_t>(ChartOption::Optimum)]->setEnabled(stable);
  stabilityBox_->setEnabled(!stable);
  const bool gainCircle = chart_.option == ChartOption::GainCircles1 || chart_.option == ChartOption::GainCircles2;
  // The gain spins, their captions and the gain label are usable only under either gain-circle
  // option.
  for (QWidget* w : gainControls_) w->setEnabled(gainCircle);
  gpChartLabel_->setEnabled(gainCircle);
  const TransducerTexts gt = FormatTransducer(state_);
  QRadioButton* transducer = chartOptions_[static_cast<std::size_t>(ChartOption::Transducer)];
  transducer->setText(Text(gt.caption));
  setHint(transducer, Text(gt.hint));
  for (ChartOption o : {ChartOption::GainCircles1, ChartOption::GainCircles2}) {
    // These hints copy gpChartLabel_'s text as it stands when showChart runs, so that label has to
    // be written before this point.
    setHint(chartOptions_[static_cast<std::size_t>(o)], gpChartLabel_->text());
  }
  // "For Gp=… (…dB)" without its "For ".
  const QString spinHint = QStringLiteral("Increasing and decreasing gain, now ") + gpChartLabel_->text().mid(4);
  // The cast holds because slot 0 holds the gain spin, stored there when i was 0 in
  // buildSmithChartPage.
  auto* spin = static_cast<ui::TSpinButton*>(gainControls_[0]);
  for (QWidget* part : {static_cast<QWidget*>(spin), static_cast<QWidget*>(spin->upButton()),
                        static_cast<QWidget*>(spin->downButton())}) {
    setHint(part, spinHint);
  }
  const ScaleTexts scale = FormatScale(state_.two.Z0);
  scaleLabels_[0]->setText(Text(scale.high));
  scaleLabels_[1]->setText(Text(scale.middle));
  scaleLabels_[2]->setText(Text(scale.low));
  // A copy is drawn so the user's stability tick stays in chart_ while a stable device draws no
  // circles; the circles come back once the device is no longer unconditionally stable.
  ChartSettings settings = chart_;
  settings.stabilityCircles = chart_.stabilityCircles && !stable;
  // The picture is kept in chartImage_ as well as shown, so chartImage() returns what is on
  // screen.
  chartImage_ = PaintTwoPortChart(PlanChart(state_, settings), chart_.admittance);
  chartView_->SetImage(chartImage_);
}

}  // namespace quadnet
