// The designer's Monte-Carlo commands: runs drawn into the Smith chart (the
// "&Monte-Carlo" list button and its pop-up), "MC1"/"MCx" curves in the gain
// window, and the statistics window. One random source per window, seeded
// once when the window is made, so analyses started in quick succession
// draw different samples. The tolerances live in the ini file.
#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <vector>

#include "engine/inifile.h"
#include "engine/tolerance.h"
#include "gammaplot/core/montecarlo.h"

namespace gammaplot {

class TSDIAppForm;
class TStatisticsForm;

class MonteCarloCommands : public QObject {
  Q_OBJECT

 public:
  explicit MonteCarloCommands(TSDIAppForm* window);
  ~MonteCarloCommands() override;

  // Reads the tolerances from the ini file, then binds the list button, its
  // pop-up and the gain window's Monte-Carlo buttons.
  void Start();
  void PutTolerances(engine::IniFile& ini) const;
  ToleranceSettings& tolerances() { return tolerances_; }

  // Tests repeat a sample with a seed of their own.
  void Seed(std::uint64_t seed) { random_.Seed(seed); }

  // runs varied traces over the chart; one on a fresh background when
  // "Actualize" is ticked (each run would erase the one before).
  void MonteCarloChart(int runs);
  // "MC1" (1) and "MCx" (5): each one variation swept over the gain
  // window's frequencies and drawn over its picture.
  void MonteCarloGain(int analyses);
  // "&Statistics" and the window's "New".
  void MonteCarloStatistics();

  TStatisticsForm* statisticsWindow() const;
  // The curves the last "MC1"/"MCx" drew, in drawing order.
  const std::vector<GainCurves>& lastGainRuns() const { return gainRuns_; }

 private:
  SweepCircuit Circuit() const;

  TSDIAppForm* window_;
  ToleranceSettings tolerances_;
  engine::RandomSource random_;
  QPointer<TStatisticsForm> stats_;
  std::vector<GainCurves> gainRuns_;
};

}  // namespace gammaplot
