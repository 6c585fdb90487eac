// The designer's simulator exports: "Save Circuit as Aplac File" (file menu,
// the ladder page's pop-up, the circuit list button and the "&Aplac" answer
// of the circuit question), the optimisation dialog behind "O&ptimization"
// with its settings kept in section "Optimierung" of "gammaplot.ini", and
// "Save Circuit as SPICE Netlist". Owned by the main window; works on its
// ladder.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

#include "engine/inifile.h"
#include "gammaplot/core/optimisationsettings.h"
#include "gammaplot/core/tolerancesettings.h"

namespace gammaplot {

class TSDIAppForm;
class TOptimizationDlg;

class NetlistCommands : public QObject {
  Q_OBJECT

 public:
  explicit NetlistCommands(TSDIAppForm* window);

  // Connects the menu items and buttons and reads the optimisation settings
  // from the ini file (called after the circuit commands have started).
  void Start();
  // The optimisation settings into the ini file the window writes when it closes.
  void PutSettings(engine::IniFile& ini) const;

  // The tolerances the netlist carries come from the Monte-Carlo options;
  // until those are set, the designer's defaults.
  void setToleranceSource(std::function<ToleranceSettings()> source) { tolerances_ = std::move(source); }

  void SaveNetlist();
  void SaveSpiceNetlist();
  void ShowOptimisation();
  // "Optimization" of the dialog: orders fmin and fmax, asks for the file,
  // writes the deck and closes the dialog (which stays open on "Cancel" or a
  // failure).
  void WriteDeck();

  const OptimisationSettings& optimisation() const { return optimisation_; }
  TOptimizationDlg* optimisationDialog() const { return dialog_; }

 private:
  QString ChooseSaveFile(const QString& title, const QString& filter, const QString& initialName,
                         const QString& suffix);

  TSDIAppForm* window_;
  OptimisationSettings optimisation_;
  TOptimizationDlg* dialog_ = nullptr;
  std::function<ToleranceSettings()> tolerances_;
  QString lastFolder_;
};

}  // namespace gammaplot
