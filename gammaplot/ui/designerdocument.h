// The designer's document: the ladder with its editor state, the last
// evaluation, the impedance of page 1, the generator file, the chart
// options and the Monte-Carlo tolerances. The pages show it and the command classes change it; a command
// that changed it calls notify() with what changed, and the window brings
// the pages up to date. So a command never touches a control.
#pragma once

#include <QObject>
#include <QString>

#include <utility>

#include "circuit/circuitfile.h"
#include "circuit/ladder.h"
#include "circuit/smithgeometry.h"
#include "gammaplot/core/impedancepage.h"
#include "gammaplot/core/ladderediting.h"
#include "gammaplot/core/sweep.h"
#include "gammaplot/core/tolerancesettings.h"

namespace gammaplot {

class DesignerDocument : public QObject {
  Q_OBJECT

 public:
  // What a change touched, and so what the pages show again.
  enum class Change {
    Ladder,           // values of the ladder or its settings: evaluate and draw again
    Element,          // the element at the position changed: its inputs, then as Ladder
    Circuit,          // a whole circuit arrived: every field of the settings, then as Element
    GeneratorFile,    // a generator file was taken or dropped
    GeneratorSource,  // settings().generatorSource was chosen
    ChartOptions,     // the chart check boxes follow chartOptions()
  };

  // Starts with one series inductor of 1 nH at 1 GHz, the circuit used
  // when the ini file holds none.
  explicit DesignerDocument(QObject* parent = nullptr);

  LadderEditor& editor() { return editor_; }
  const LadderEditor& editor() const { return editor_; }
  circuit::Ladder& ladder() { return editor_.ladder; }
  circuit::LadderSettings& settings() { return editor_.settings; }
  const circuit::LadderSettings& settings() const { return editor_.settings; }
  // The last evaluation of the ladder. The page that evaluates sets it and,
  // once it has drawn it, announces it (evaluated()).
  const circuit::LadderResult& result() const { return result_; }
  void setResult(circuit::LadderResult result) { result_ = std::move(result); }
  void announceEvaluation() { emit evaluated(); }
  ImpedancePage& impedance() { return impedance_; }
  const ImpedancePage& impedance() const { return impedance_; }
  circuit::ChartOptions& chartOptions() { return chartOptions_; }
  const circuit::ChartOptions& chartOptions() const { return chartOptions_; }
  // What the Monte-Carlo analysis and the simulator netlist vary; the
  // options dialog edits them.
  ToleranceSettings& tolerances() { return tolerances_; }
  const ToleranceSettings& tolerances() const { return tolerances_; }
  circuit::GeneratorFile& generatorFile() { return generatorFile_; }
  const circuit::GeneratorFile& generatorFile() const { return generatorFile_; }
  // The impedances of page 1 and of the node table in polar form.
  bool polar() const { return impedance_.polar; }
  void setPolar(bool polar) { impedance_.polar = polar; }

  circuit::Circuit circuit() const { return {editor_.ladder, editor_.settings}; }
  // A circuit read from a file replaces the ladder; the element to add next
  // is offered and the delete backup, which belonged to the old ladder, is
  // dropped. Block files are not read here.
  void takeCircuit(const circuit::Circuit& circuit);
  // The ladder as the sweeps take it (blocks as loaded now).
  SweepCircuit sweepCircuit() const;

  void notify(Change change) { emit changed(change); }
  // The line under the circuit strip ("Circuit loaded from ...").
  void showCircuitLabel(const QString& text) { emit circuitLabelChanged(text); }

 signals:
  void changed(gammaplot::DesignerDocument::Change change);
  void circuitLabelChanged(const QString& text);
  // After every evaluation of the ladder.
  void evaluated();

 private:
  LadderEditor editor_;
  circuit::LadderResult result_;
  ImpedancePage impedance_;
  circuit::ChartOptions chartOptions_;
  ToleranceSettings tolerances_;
  circuit::GeneratorFile generatorFile_;
};

}  // namespace gammaplot
