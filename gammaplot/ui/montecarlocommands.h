// The designer's Monte-Carlo commands: runs drawn into the Smith chart (the
// "&Monte-Carlo" list button and its drop-down), "MC1"/"MCx" curves in the
// gain window, and the statistics window. One random source per window,
// seeded once when the window is made, so analyses started in quick
// succession draw different samples. The tolerances live in the ini file.
// A command class as designermenus.h describes: it works on the document
// and asks the services; the chart runs go to the page through a signal.
#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <vector>

#include "engine/inifile.h"
#include "engine/tolerance.h"
#include "gammaplot/core/montecarlo.h"

namespace gammaplot {

class DesignerDocument;
class DesignerMenus;
class DesignerServices;
class GainSweepWindow;
class TStatisticsForm;

class MonteCarloCommands : public QObject {
  Q_OBJECT

 public:
  MonteCarloCommands(DesignerDocument& document, DesignerServices& services, QObject* parent);
  ~MonteCarloCommands() override;

  // The list button "MonteCarloBtn" and its drop-down.
  void attach(DesignerMenus& menus);
  // The gain window whose "MC1"/"MCx" draw the varied curves.
  void setGainWindow(GainSweepWindow* gain);
  // The tolerances of the previous session, from the ini file as the window read it.
  void takeTolerances(const engine::IniFile& ini);
  void PutTolerances(engine::IniFile& ini) const;
  // The document's, which the options dialog edits.
  ToleranceSettings& tolerances();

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

 signals:
  // The varied evaluations of a chart run, for the page to draw.
  void chartRuns(const std::vector<gammaplot::VariedLadder>& runs);

 private:
  DesignerDocument& document_;
  DesignerServices& services_;
  QPointer<GainSweepWindow> gain_;
  engine::RandomSource random_;
  QPointer<TStatisticsForm> stats_;
  std::vector<GainCurves> gainRuns_;
};

}  // namespace gammaplot
