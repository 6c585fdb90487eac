// The designer's circuit-file and frequency-sweep commands: save, load,
// append and search circuit files, the last circuit kept in
// "gammaplot.ini", the gain and return-loss window and the sweep drawn into
// the Smith chart. A command class as designermenus.h describes: it works on
// the document and asks the services.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <string>
#include <vector>

#include "circuit/circuitfile.h"
#include "engine/inifile.h"
#include "engine/status.h"
#include "gammaplot/core/sweep.h"
#include "gammaplot/ui/designerservices.h"

class QToolButton;

namespace ui {
class THilfeBox;
}

namespace gammaplot {

class DesignerDocument;
class DesignerMenus;
class GainSweepWindow;

// The label under the strip after a load: "Circuit loaded from " and the
// last n + 1 characters of the path.
QString LoadedLabel(const QString& path, int n);

class CircuitCommands : public QObject {
  Q_OBJECT

 public:
  CircuitCommands(DesignerDocument& document, DesignerServices& services, QObject* parent);
  ~CircuitCommands() override;

  // The menu items, the "&Circuit" list button, the page's pop-up "Save
  // Circuit", the sweep and graphic buttons.
  void attach(DesignerMenus& menus);
  // The last circuit and the chart options of the previous session, from
  // the ini file as the window read it; the circuit built into the document
  // stays when there is none or it cannot be used.
  void takeLastCircuit(const engine::IniFile& ini);
  // The circuit and the chart options into the ini file the window writes
  // when it closes.
  void PutLastCircuit(engine::IniFile& ini);
  // The help the search dialog shows.
  void setSearchHelp(ui::THilfeBox* help) { searchHelp_ = help; }

  void SaveCircuit();
  void LoadCircuit();
  void AppendCircuitFile();
  void SearchCircuits();
  // The "&Circuit" list button: asks what to do.
  void CircuitButton();
  // Loads a file as "Load Circuit" does, the label showing the last
  // shownChars + 1 characters of its path. On failure the circuit is kept
  // and the status's message has been shown.
  engine::Status OpenCircuitFile(const QString& path, int shownChars = 40);
  // Appends a file's elements; a failure when the ladder is full (nothing
  // shown) or the file cannot be used (its message shown).
  engine::Status AppendFile(const QString& path);
  // Writes the circuit; a failure's message has been shown.
  engine::Status SaveTo(const QString& path);

  void ShowGainWindow();
  void SmithFrequencySweep();

  GainSweepWindow* gainWindow() const { return gain_; }
  const SweepLimits& sweepLimits() const { return limits_; }

 signals:
  // The gain window's "Interchange".
  void interchangeRequested();
  // The "&Aplac" answer of the circuit question: the simulator netlist.
  void netlistRequested();

 private:
  // After every evaluation of the ladder.
  void ladderEvaluated();
  void TakeCircuit(const circuit::Circuit& circuit);
  void ShowNotes(const std::vector<std::string>& notes);
  void LoadBlocks();
  QString Choose(bool save, const QString& title);
  SweepCircuit Sweepable();

  DesignerDocument& document_;
  DesignerServices& services_;
  GainSweepWindow* gain_ = nullptr;
  QPointer<QToolButton> sweepButton_;
  ui::THilfeBox* searchHelp_ = nullptr;
  QString lastFolder_;
  SweepLimits limits_;
  double limitsFor_ = -1;  // the ladder frequency the limits were set from
  bool sweeping_ = false;
};

}  // namespace gammaplot
