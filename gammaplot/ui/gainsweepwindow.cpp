/*
 * Keeps one gain and return-loss window for the designer. Show() builds the window on first use
 * and wires its recompute callback, table callback and two request signals. It then sets the
 * starting axes, sweeps and fits the y axis. form_ is a QPointer, so it reads null again if the
 * window object is destroyed, and the next Show() builds a new one. Recompute() asks the circuit
 * callback for the ladder on every call, so each sweep uses the latest settings. Refresh() sweeps
 * only while the window is visible.
 */
#include "gammaplot/ui/gainsweepwindow.h"

#include "ui/formvu.h"

namespace gammaplot {

GainSweepWindow::GainSweepWindow(QWidget* owner, std::function<SweepCircuit()> circuit)
    : QObject(owner), owner_(owner), circuit_(std::move(circuit)) {}

GainSweepWindow::~GainSweepWindow() = default;

ui::TFormVu* GainSweepWindow::form() const { return form_.data(); }

bool GainSweepWindow::isOpen() const { return form_ && form_->isVisible(); }

void GainSweepWindow::Show() {
  if (!form_) {
    // A window of its own beside the designer (a main window with a parent
    // stays a top-level window); closing only hides it.
    form_ = new ui::TFormVu(ui::TFormVu::Variant::GainReturnLoss, owner_);
    form_->setRecompute([this] { Recompute(); });
    form_->setTableSource([this] { return GainTableLines(circuit_()); });
    connect(form_, &ui::TFormVu::interchangeRequested, this, &GainSweepWindow::interchangeRequested);
    connect(form_, &ui::TFormVu::monteCarloRequested, this, &GainSweepWindow::monteCarloRequested);
  }
  const SweepCircuit circuit = circuit_();
  form_->startGainAxes(circuit.settings.f);
  form_->show();
  form_->recomputeAndRedraw();
  // Fitting needs the curves, so it has to come after the sweep above.
  form_->fitGainMaximum();
  form_->raise();
  form_->activateWindow();
}

void GainSweepWindow::Refresh() {
  if (!isOpen()) return;
  form_->recomputeAndRedraw();
}

void GainSweepWindow::Recompute() {
  const SweepCircuit circuit = circuit_();
  // The harmonic bars follow the ladder frequency.
  form_->setDesignFrequency(circuit.settings.f);
  const auto& x = form_->graph().x;
  // The sweep points span the graph's current x range, with as many points as the window asks for.
  // They are spaced logarithmically only when the x axis is in logarithmic mode.
  const std::vector<double> f =
      GainSweepFrequencies(x.min, x.max, form_->curvePoints(), x.mode == engine::AxisMode::Logarithmic);
  GainCurves curves = SweepGainReturnLoss(circuit, f, form_->showGT(), form_->showRL());
  form_->setGainCurves(std::move(curves.f), std::move(curves.gtDb), std::move(curves.rlDb));
}

}  // namespace gammaplot
