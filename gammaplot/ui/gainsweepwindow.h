// The gain and return-loss window of the ladder designer: GT(f) and RL(f)
// of the ladder over the graph window's x range, its table file, and the
// harmonics of the design frequency. The window is made on first use and
// kept; while it is open every recalculation of the designer redraws it.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

#include "gammaplot/core/sweep.h"

namespace ui {
class TFormVu;
}

namespace gammaplot {

class GainSweepWindow : public QObject {
  Q_OBJECT

 public:
  // `circuit` gives the ladder as it is now, its blocks loaded.
  GainSweepWindow(QWidget* owner, std::function<SweepCircuit()> circuit);
  ~GainSweepWindow() override;

  // Opens the window (or raises it) with the starting axes for the ladder
  // frequency, sweeps, and fits the top of the y axis to the GT maximum.
  void Show();
  // After a change of the ladder: recompute and redraw while it is open.
  void Refresh();

  ui::TFormVu* form() const;  // null until first shown
  bool isOpen() const;

 signals:
  void interchangeRequested();
  // "MC1" (1) and "MCx" (5 analyses).
  void monteCarloRequested(int analyses);

 private:
  void Recompute();

  QWidget* owner_;
  std::function<SweepCircuit()> circuit_;
  QPointer<ui::TFormVu> form_;
};

}  // namespace gammaplot
