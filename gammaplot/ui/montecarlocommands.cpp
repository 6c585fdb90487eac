#include "gammaplot/ui/montecarlocommands.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include <chrono>
#include <random>

#include "gammaplot/core/elementinput.h"
#include "gammaplot/core/toleranceini.h"
#include "gammaplot/ui/circuitcommands.h"
#include "gammaplot/ui/gainsweepwindow.h"
#include "gammaplot/ui/mainwindow.h"
#include "gammaplot/ui/netlistcommands.h"
#include "gammaplot/ui/statisticswindow.h"
#include "ui/formvu.h"
#include "ui/hint.h"
#include "ui/speedlistbutton.h"

namespace gammaplot {

namespace {

const char* const kIniName = "gammaplot.ini";

std::uint64_t FreshSeed() {
  std::random_device device;
  const auto ticks = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return (static_cast<std::uint64_t>(device()) << 32) ^ device() ^ ticks;
}

}  // namespace

MonteCarloCommands::MonteCarloCommands(TSDIAppForm* window)
    : QObject(window), window_(window), random_(FreshSeed()) {}

MonteCarloCommands::~MonteCarloCommands() = default;

TStatisticsForm* MonteCarloCommands::statisticsWindow() const { return stats_.data(); }

void MonteCarloCommands::Start() {
  TSDIAppForm& w = *window_;
  const engine::Read<engine::IniFile> loaded = engine::LoadIniFile(engine::ConfigFilePath(kIniName));
  if (loaded.ok() && !loaded.status.noFile) tolerances_ = GetToleranceSettings(loaded.value, tolerances_);

  if (auto* button = w.findChild<ui::TSpeedListButton*>(QStringLiteral("MonteCarloBtn"))) {
    auto* menu = new QMenu(button);
    for (const int runs : {1, 5, 15, 50}) {
      const QString caption = runs == 1 ? QStringLiteral("&1 Run") : QStringLiteral("&%1 Runs").arg(runs);
      connect(menu->addAction(caption), &QAction::triggered, this, [this, runs] { MonteCarloChart(runs); });
    }
    connect(menu->addAction(QStringLiteral("&Statistics")), &QAction::triggered, this,
            &MonteCarloCommands::MonteCarloStatistics);
    delete button->historyListMenu();
    button->setHistoryListMenu(menu);
    button->setEnabled(true);
    ui::SetHint(button, QStringLiteral("Monte-Carlo tolerance analysis"));
    connect(button, &QToolButton::clicked, this, [this] { MonteCarloChart(tolerances_.runs); });
  }
  // The simulator netlist carries the same tolerances.
  if (w.netlists_) w.netlists_->setToleranceSource([this] { return tolerances_; });
  if (w.circuits_ && w.circuits_->gainWindow()) {
    connect(w.circuits_->gainWindow(), &GainSweepWindow::monteCarloRequested, this,
            &MonteCarloCommands::MonteCarloGain);
  }
}

void MonteCarloCommands::PutTolerances(engine::IniFile& ini) const { PutToleranceSettings(ini, tolerances_); }

SweepCircuit MonteCarloCommands::Circuit() const {
  const TSDIAppForm& w = *window_;
  SweepCircuit c;
  c.ladder = &w.editor_.ladder;
  c.settings = w.editor_.settings;
  c.firstTabImpedance = w.page1_.z;
  c.generatorFile = w.generatorFile_.loaded ? &w.generatorFile_ : nullptr;
  return c;
}

void MonteCarloCommands::MonteCarloChart(int runs) {
  TSDIAppForm& w = *window_;
  const circuit::ChartOptions& options = w.chartOptions_;
  const double zo = w.editor_.settings.Zo;
  const SweepCircuit circuit = Circuit();
  const int count = options.actualize ? 1 : std::max(runs, 1);
  for (int run = 0; run < count; ++run) {
    const VariedLadder varied = VariedEvaluation(circuit, tolerances_, random_);
    if (options.actualize) w.chart_.DrawChartBackground(options, zo);
    w.chart_.DrawLadderTraces(varied.ladder, varied.result, options, w.editor_.ladder.current, zo);
    // The element being edited, as this run varied it.
    const int current = w.editor_.ladder.current;
    if (current >= 1 && current <= varied.ladder.count) {
      w.qReadout_->setText(QString::fromStdString(ElementQReadout(varied.ladder.At(current), w.editor_.settings)));
    }
    if (w.generatorFile_.loaded) w.chart_.DrawGeneratorFilePoints(w.generatorFile_, options, zo);
  }
  w.chartView_->SetImage(w.chart_.Image());
}

void MonteCarloCommands::MonteCarloGain(int analyses) {
  GainSweepWindow* gain = window_->circuits_ ? window_->circuits_->gainWindow() : nullptr;
  ui::TFormVu* form = gain ? gain->form() : nullptr;
  if (!form) return;
  const auto& x = form->graph().x;
  const std::vector<double> f =
      GainSweepFrequencies(x.min, x.max, form->curvePoints(), x.mode == engine::AxisMode::Logarithmic);
  const SweepCircuit circuit = Circuit();
  gainRuns_.clear();
  for (int i = 0; i < analyses; ++i) {
    GainCurves curves = MonteCarloGainCurves(circuit, f, form->showGT(), form->showRL(), tolerances_, random_);
    if (!curves.gtDb.empty()) form->drawOverlayCurve(curves.f, curves.gtDb, QColor(0, 128, 0));
    if (!curves.rlDb.empty()) form->drawOverlayCurve(curves.f, curves.rlDb, Qt::blue);
    gainRuns_.push_back(std::move(curves));
  }
}

void MonteCarloCommands::MonteCarloStatistics() {
  if (!stats_) {
    stats_ = new TStatisticsForm(window_);
    connect(stats_, &TStatisticsForm::recalculationRequested, this, &MonteCarloCommands::MonteCarloStatistics);
  }
  stats_->Show(gammaplot::MonteCarloStatistics(Circuit(), tolerances_, random_));
  stats_->show();
  stats_->raise();
}

}  // namespace gammaplot
