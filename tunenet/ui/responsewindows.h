// The matching network over frequency: the transfer-function window (V(f)
// or GT(f), Monte-Carlo runs) and the phase window, both the shared graph
// windows, made on first use and kept. Their curves come from the design as
// it is when they are shown, drawn or activated; a change in the main window
// does not redraw an open window.
#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/tolerance.h"
#include "tunenet/core/design.h"
#include "tunenet/core/frequencyresponse.h"
#include "ui/formphi.h"
#include "ui/formvu.h"

namespace tunenet {

class ResponseWindows : public QObject {
  Q_OBJECT

 public:
  // `design` gives the design as it stands, or nothing when the page has no
  // network to show (a refused design, a page without one): the windows then
  // draw no curve. `tolerances` are the Monte-Carlo tolerances of the main window.
  ResponseWindows(QWidget* owner, std::function<std::optional<MatchDesign>()> design,
                  const MatchTolerances* tolerances);
  ~ResponseWindows() override;

  void showTransfer();
  void showPhase();
  ui::TFormVu* transfer() const { return transfer_.data(); }  // null until first shown
  ui::TFormPhi* phase() const { return phase_.data(); }

  // Draws `runs` curves of the design with its elements scattered, over the
  // transfer window's present curve. The random source is seeded once, when
  // the window is made, so each run draws new values.
  void monteCarlo(int runs);
  // For tests: the source starts again from this seed.
  void seedRandom(std::uint64_t seed) { random_.Seed(seed); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<std::string> TableLines(const engine::GraphState& g) const;
  void recomputeTransfer();
  void recomputePhase();

  QWidget* owner_;
  std::function<std::optional<MatchDesign>()> design_;
  const MatchTolerances* tolerances_;
  engine::RandomSource random_;
  QPointer<ui::TFormVu> transfer_;
  QPointer<ui::TFormPhi> phase_;
};

}  // namespace tunenet
