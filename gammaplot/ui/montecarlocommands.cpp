/*
 * Runs the designer's Monte-Carlo tolerance analyses: each command takes the document's sweep
 * circuit and tolerances and draws varied samples from the one random source seeded at
 * construction. Chart runs are collected and handed to the page through chartRuns. Gain runs are
 * drawn straight onto the attached gain window's form and kept for reading back. Statistics go
 * into a statistics window made on first use, whose "New" calls the same command again. MC1 and
 * MCx draw nothing until setGainWindow has supplied a window.
 */
#include "gammaplot/ui/montecarlocommands.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "gammaplot/core/toleranceini.h"
#include "gammaplot/ui/designerdocument.h"
#include "gammaplot/ui/designermenus.h"
#include "gammaplot/ui/designerservices.h"
#include "gammaplot/ui/gainsweepwindow.h"
#include "gammaplot/ui/statisticswindow.h"
#include "ui/formvu.h"

namespace gammaplot {

namespace {

// Mixes two 32-bit draws from the random device with the steady clock's ticks: the first draw is
// shifted into the high half, and the second and the ticks are XORed in, so seeds still differ
// between windows where the device alone repeats itself.
std::uint64_t FreshSeed() {
  std::random_device device;
  const auto ticks = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return (static_cast<std::uint64_t>(device()) << 32) ^ device() ^ ticks;
}

}  // namespace

MonteCarloCommands::MonteCarloCommands(DesignerDocument& document, DesignerServices& services, QObject* parent)
    : QObject(parent), document_(document), services_(services), random_(FreshSeed()) {}

// stats_ is a QPointer, so it is already null if the window was destroyed elsewhere, and a window
// that has a Qt parent is left for that parent to delete.
MonteCarloCommands::~MonteCarloCommands() {
  // Its "New" runs here; without a window to own it the window is ours.
  if (stats_ && !stats_->parent()) delete stats_;
}

ToleranceSettings& MonteCarloCommands::tolerances() { return document_.tolerances(); }

TStatisticsForm* MonteCarloCommands::statisticsWindow() const { return stats_.data(); }

// The fixed counts 1, 5, 15 and 50 become "&1 Run", "&5 Runs" and so on. The button itself reads
// tolerances().runs when it is clicked, not when attach runs, so a count changed in the options
// applies at once.
void MonteCarloCommands::attach(DesignerMenus& menus) {
  DesignerMenus::MenuItems items;
  for (const int runs : {1, 5, 15, 50}) {
    const QString caption = runs == 1 ? QStringLiteral("&1 Run") : QStringLiteral("&%1 Runs").arg(runs);
    items.emplace_back(caption, [this, runs] { MonteCarloChart(runs); });
  }
  items.emplace_back(QStringLiteral("&Statistics"), [this] { MonteCarloStatistics(); });
  menus.bindListButton(QStringLiteral("MonteCarloBtn"), QStringLiteral("Monte-Carlo tolerance analysis"), this,
                       [this] { MonteCarloChart(document_.tolerances().runs); }, items);
}

// Dropping the old connection first means that setting the same window twice does not connect it
// twice, which would run each request twice.
void MonteCarloCommands::setGainWindow(GainSweepWindow* gain) {
  if (gain_) disconnect(gain_, nullptr, this, nullptr);
  gain_ = gain;
  if (gain_) connect(gain_, &GainSweepWindow::monteCarloRequested, this, &MonteCarloCommands::MonteCarloGain);
}

// The document's current tolerances are passed along with the ini file, and the result replaces
// them as a whole.
void MonteCarloCommands::takeTolerances(const engine::IniFile& ini) {
  document_.tolerances() = GetToleranceSettings(ini, document_.tolerances());
}

void MonteCarloCommands::PutTolerances(engine::IniFile& ini) const { PutToleranceSettings(ini, document_.tolerances()); }

// With "Actualize" ticked exactly one run is made whatever runs says; otherwise a count below 1
// becomes 1, so runs = 0 gives one trace and runs = 15 gives fifteen. Every run takes fresh draws
// from random_, so under a fixed seed the samples depend on how many were drawn before.
void MonteCarloCommands::MonteCarloChart(int runs) {
  const SweepCircuit circuit = document_.sweepCircuit();
  const int count = document_.chartOptions().actualize ? 1 : std::max(runs, 1);
  std::vector<VariedLadder> varied;
  varied.reserve(static_cast<std::size_t>(count));
  for (int run = 0; run < count; ++run) varied.push_back(VariedEvaluation(circuit, document_.tolerances(), random_));
  emit chartRuns(varied);
}

// Without a gain window or form this returns early and gainRuns_ keeps the earlier curves. The
// frequencies follow the form's x axis: its min, max and curve point count, spaced logarithmically
// when the axis is. gainRuns_ is cleared first, so it holds only this request's curves. An empty
// gtDb or rlDb is not drawn, but its curves are still stored.
void MonteCarloCommands::MonteCarloGain(int analyses) {
  ui::TFormVu* form = gain_ ? gain_->form() : nullptr;
  if (!form) return;
  const auto& x = form->graph().x;
  const std::vector<double> f =
      GainSweepFrequencies(x.min, x.max, form->curvePoints(), x.mode == engine::AxisMode::Logarithmic);
  const SweepCircuit circuit = document_.sweepCircuit();
  gainRuns_.clear();
  for (int i = 0; i < analyses; ++i) {
    GainCurves curves = MonteCarloGainCurves(circuit, f, form->showGT(), form->showRL(), document_.tolerances(), random_);
    if (!curves.gtDb.empty()) form->drawOverlayCurve(curves.f, curves.gtDb, QColor(0, 128, 0));
    if (!curves.rlDb.empty()) form->drawOverlayCurve(curves.f, curves.rlDb, Qt::blue);
    gainRuns_.push_back(std::move(curves));
  }
}

// The window is made only once, with the services' dialog parent, so its recalculation request is
// connected only once; each "New" then draws a fresh sample from random_.
void MonteCarloCommands::MonteCarloStatistics() {
  if (!stats_) {
    stats_ = new TStatisticsForm(services_.dialogParent());
    connect(stats_, &TStatisticsForm::recalculationRequested, this, &MonteCarloCommands::MonteCarloStatistics);
  }
  stats_->Show(gammaplot::MonteCarloStatistics(document_.sweepCircuit(), document_.tolerances(), random_));
  stats_->show();
  stats_->raise();
}

}  // namespace gammaplot
