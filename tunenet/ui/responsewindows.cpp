/*
 * Builds and refreshes the transfer-function and phase graph windows from the design that the
 * constructor's callback returns at the moment of each call. A window is made on its first show
 * and then kept. It gets recompute and table callbacks that read the design afresh. Each later
 * show resets its axes around the design frequency, or the start value's when there is no design,
 * and redraws it. The phase window is also redrawn on every activation through the event filter
 * installed on it. Monte-Carlo runs lay gray curves over the transfer window, using the shared
 * tolerances and the random source held here.
 */
#include "tunenet/ui/responsewindows.h"

#include <QDateTime>
#include <QEvent>

#include <cmath>

#include "tunenet/core/inputs.h"
#include "tunenet/core/response.h"
#include "ui/formphi.h"
#include "ui/formvu.h"

namespace tunenet {

namespace {

const QColor kMonteCarloGray(128, 128, 128);

bool Logarithmic(const engine::GraphState& g) { return g.x.mode == engine::AxisMode::Logarithmic; }

// The axes need a centre even when no design exists, so the start values' fo stands in.
double FrequencyOf(const std::optional<MatchDesign>& d) { return d ? d->fo : StartValues().fo; }

}  // namespace

ResponseWindows::ResponseWindows(QWidget* owner, std::function<std::optional<MatchDesign>()> design,
                                 const MatchTolerances* tolerances)
    : QObject(owner),
      owner_(owner),
      design_(std::move(design)),
      tolerances_(tolerances),
      random_(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch())) {}

ResponseWindows::~ResponseWindows() = default;

void ResponseWindows::showTransfer() {
  if (!transfer_) {
    // A window of its own beside the calculator; closing only hides it.
    transfer_ = new ui::TFormVu(ui::TFormVu::Variant::TransferFunction, owner_);
    transfer_->setRecompute([this] { recomputeTransfer(); });
    transfer_->setTableSource([this] { return TableLines(transfer_->graph()); });
    connect(transfer_, &ui::TFormVu::monteCarloRequested, this, &ResponseWindows::monteCarlo);
  }
  // The axes are set before the redraw because recomputeTransfer samples between the graph's x
  // limits.
  transfer_->startTransferAxes(FrequencyOf(design_()));
  transfer_->show();
  transfer_->recomputeAndRedraw();
  transfer_->raise();
  transfer_->activateWindow();
}

void ResponseWindows::showPhase() {
  if (!phase_) {
    phase_ = new ui::TFormPhi(owner_);
    phase_->setRecompute([this] { recomputePhase(); });
    phase_->setTableSource([this] { return TableLines(phase_->graph()); });
    phase_->installEventFilter(this);
  }
  phase_->startPhaseAxes(FrequencyOf(design_()));
  phase_->show();
  phase_->recomputeAndRedraw();
  phase_->raise();
  phase_->activateWindow();
}

bool ResponseWindows::eventFilter(QObject* watched, QEvent* event) {
  // The phase follows the design each time its window comes to the front.
  if (watched == phase_ && event->type() == QEvent::WindowActivate) phase_->recomputeAndRedraw();
  return QObject::eventFilter(watched, event);
}

std::vector<std::string> ResponseWindows::TableLines(const engine::GraphState& g) const {
  const std::optional<MatchDesign> d = design_();
  if (!d) return {};
  return ResponseTableLines(*d, g.x.min, g.x.max, Logarithmic(g));
}

void ResponseWindows::recomputeTransfer() {
  const std::optional<MatchDesign> design = design_();
  // Without a design the curve is replaced by an empty one, so no curve of an earlier design stays
  // on screen.
  if (!design) return transfer_->setTransferCurve({}, {});
  const MatchDesign& d = *design;
  const auto& g = transfer_->graph();
  transfer_->setDesignFrequency(d.fo);
  transfer_->setTransferReference(std::abs(NetworkResponse(d, d.fo)), TargetV(d));
  // curvePoints samples from x.min to x.max, spaced by equal ratios when the x axis is
  // logarithmic.
  std::vector<double> f = SampleFrequencies(g.x.min, g.x.max, transfer_->curvePoints(), Logarithmic(g));
  std::vector<double> y = TransferCurveDb(d, f, transfer_->gtMode() ? TransferQuantity::GT : TransferQuantity::V);
  transfer_->setTransferCurve(std::move(f), std::move(y));
}

void ResponseWindows::recomputePhase() {
  const std::optional<MatchDesign> design = design_();
  // Clears every curve of the window when there is no design.
  if (!design) return phase_->setCurves({});
  const MatchDesign& d = *design;
  const auto& g = phase_->graph();
  std::vector<double> f = SampleFrequencies(g.x.min, g.x.max, phase_->curvePoints(), Logarithmic(g));
  std::vector<double> y = PhaseCurveDeg(d, f);
  phase_->setPhaseCurve(std::move(f), std::move(y));
}

void ResponseWindows::monteCarlo(int runs) {
  const std::optional<MatchDesign> design = design_();
  // The overlays reuse the x-values of the window's first curve, so nothing is drawn until the
  // window has been shown with a design.
  if (!transfer_ || transfer_->curves().empty() || !design) return;
  const MatchDesign& d = *design;
  const std::vector<double>& f = transfer_->curves().front().x;
  const TransferQuantity q = transfer_->gtMode() ? TransferQuantity::GT : TransferQuantity::V;
  for (int i = 0; i < runs; ++i) {
    // Each run scatters the elements anew from the advancing random source, so every gray curve is
    // a different sample.
    transfer_->drawOverlayCurve(f, TransferCurveDb(ScatteredDesign(d, *tolerances_, random_), f, q), kMonteCarloGray);
  }
}

}  // namespace tunenet
