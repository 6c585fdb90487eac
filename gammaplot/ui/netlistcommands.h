// The designer's simulator exports: "Save Circuit as Aplac File" (file menu,
// the ladder page's pop-up, the circuit list button and the "&Aplac" answer
// of the circuit question, which the window passes on), the optimisation
// dialog behind "O&ptimization" with its settings kept in section
// "Optimierung" of "gammaplot.ini", and "Save Circuit as SPICE Netlist". A
// command class as designermenus.h describes: it works on the document and
// asks the services.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

#include "engine/inifile.h"
#include "gammaplot/core/optimisationsettings.h"
#include "gammaplot/core/tolerancesettings.h"

namespace gammaplot {

class DesignerDocument;
class DesignerMenus;
class DesignerServices;
class TOptimizationDlg;

class NetlistCommands : public QObject {
  Q_OBJECT

 public:
  NetlistCommands(DesignerDocument& document, DesignerServices& services, QObject* parent);
  ~NetlistCommands() override;

  // The file menu's "AplacSpeichern1" with the SPICE item after it, the
  // page's pop-up items, the circuit list button's "&Aplac Export" (after
  // the circuit commands have filled its menu) and "OptimierungBtn".
  void attach(DesignerMenus& menus);
  // The optimisation settings of the previous session, from the ini file
  // as the window read it.
  void takeSettings(const engine::IniFile& ini);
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
  TOptimizationDlg* optimisationDialog() const;

 private:
  QString ChooseSaveFile(const QString& title, const QString& filter, const QString& suffix);

  DesignerDocument& document_;
  DesignerServices& services_;
  OptimisationSettings optimisation_;
  QPointer<TOptimizationDlg> dialog_;
  std::function<ToleranceSettings()> tolerances_;
  QString lastFolder_;
};

}  // namespace gammaplot
