/*
 * Writes the ladder out for circuit simulators: an APLAC input file, a SPICE netlist and an APLAC
 * optimisation deck. Each save checks the ladder, asks for a path through the services and shows a
 * failing status as a message. The optimisation settings are held here: they are filled by
 * takeSettings, written by PutSettings, and edited in place by a non-modal dialog made on first
 * use, whose "Optimization" button runs WriteDeck. The tolerances in the APLAC file come from the
 * source setToleranceSource installed.
 */
#include "gammaplot/ui/netlistcommands.h"

#include <QFileInfo>
#include <QToolButton>

#include "gammaplot/core/simulatornetlist.h"
#include "gammaplot/core/spicenetlist.h"
#include "gammaplot/ui/designerdocument.h"
#include "gammaplot/ui/designermenus.h"
#include "gammaplot/ui/designerservices.h"
#include "gammaplot/ui/optimisationdlg.h"
#include "ui/hint.h"

namespace gammaplot {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The default source returns value-initialised ToleranceSettings, so SaveNetlist can call
// tolerances_ before any source has been set.
NetlistCommands::NetlistCommands(DesignerDocument& document, DesignerServices& services, QObject* parent)
    : QObject(parent), document_(document), services_(services), tolerances_([] { return ToleranceSettings{}; }) {}

// dialog_ is a QPointer, so this is a no-op when no dialog was made or it has gone; the dialog
// holds a pointer to optimisation_, which dies with this object.
NetlistCommands::~NetlistCommands() {
  // The dialog edits the settings held here, so it goes with them.
  delete dialog_;
}

TOptimizationDlg* NetlistCommands::optimisationDialog() const { return dialog_; }

// Three menu places lead to SaveNetlist. The SPICE item is placed relative to "AplacSpeichern1",
// so that action must exist. The optimisation button is enabled and connected only if the menus
// have a button of that name.
void NetlistCommands::attach(DesignerMenus& menus) {
  menus.bindPage2Action(QStringLiteral("AplacSpeichern1"), QStringLiteral("Write an APLAC input file"), this,
                        [this] { SaveNetlist(); });
  menus.addPage2ActionAfter(QStringLiteral("AplacSpeichern1"), QStringLiteral("SpiceSpeichern1"),
                            QStringLiteral("Save Circuit as SPICE Netlist"),
                            QStringLiteral("Write the circuit as a netlist for ngspice"), this,
                            [this] { SaveSpiceNetlist(); });
  menus.addPopupItem(QStringLiteral("AplacSpeichern2"), QStringLiteral("Save Circuit for Aplac"), this,
                     [this] { SaveNetlist(); });
  menus.addPopupItem(QStringLiteral("SpiceSpeichern2"), QStringLiteral("Save Circuit as SPICE Netlist"), this,
                     [this] { SaveSpiceNetlist(); });
  menus.addListItem(QStringLiteral("SchaltungBtn"), QStringLiteral("AplacExport"), QStringLiteral("&Aplac Export"),
                    this, [this] { SaveNetlist(); });
  if (QToolButton* optimise = menus.button(QStringLiteral("OptimierungBtn"))) {
    optimise->setEnabled(true);
    ui::SetHint(optimise, QStringLiteral("Circuit optimization for maximum flat bandwidth"));
    connect(optimise, &QToolButton::clicked, this, &NetlistCommands::ShowOptimisation);
  }
}

void NetlistCommands::takeSettings(const engine::IniFile& ini) {
  optimisation_ = GetOptimisationSettings(ini, optimisation_);
}

void NetlistCommands::PutSettings(engine::IniFile& ini) const { PutOptimisationSettings(ini, optimisation_); }

// lastFolder_ is the starting folder; a cancel returns an empty path and leaves it unchanged, so
// the next dialog opens where the last file went.
QString NetlistCommands::ChooseSaveFile(const QString& title, const QString& filter, const QString& suffix) {
  const QString path = services_.chooseFile({true, title, QtFileFilter(filter), suffix, lastFolder_});
  if (!path.isEmpty()) lastFolder_ = QFileInfo(path).absolutePath();
  return path;
}

// An empty ladder is refused before any file is asked for. A successful write shows nothing; a
// failing status shows its message.
void NetlistCommands::SaveNetlist() {
  if (document_.ladder().count == 0) {
    services_.showMessage(Q(kEmptyCircuitMessage));
    return;
  }
  const QString path =
      ChooseSaveFile(QStringLiteral("Save Aplac File"), QStringLiteral("Aplac Files|*.i"), QStringLiteral("I"));
  if (path.isEmpty()) return;
  const engine::Status written =
      WriteNetlist(path.toStdString(), document_.ladder(), document_.settings(), tolerances_());
  if (!written.ok) services_.showMessage(Q(written.message));
}

// The netlist text is built first only to test that it can be made; the text is not used
// afterwards, and WriteSpiceNetlist builds it again from the same ladder, settings and sweep.
void NetlistCommands::SaveSpiceNetlist() {
  const SpiceSweep sweep = DefaultSpiceSweep(document_.settings());
  // Refused before a file is asked for: an empty ladder, an S-parameter block.
  const engine::Read<std::string> text = SpiceNetlistText(document_.ladder(), document_.settings(), sweep);
  if (!text.ok()) {
    services_.showMessage(Q(text.status.message));
    return;
  }
  const QString path = ChooseSaveFile(QStringLiteral("Save SPICE Netlist"),
                                      QStringLiteral("SPICE Netlists|*.cir|All Files|*.*"), QStringLiteral("cir"));
  if (path.isEmpty()) return;
  const engine::Status written = WriteSpiceNetlist(path.toStdString(), document_.ladder(), document_.settings(), sweep);
  if (!written.ok) services_.showMessage(Q(written.message));
}

// The dialog is made once, editing optimisation_ directly. If it is already visible it is left
// exactly as it is. Otherwise it is refilled, so values taken from the ini file since it was last
// open are shown.
void NetlistCommands::ShowOptimisation() {
  if (!dialog_) {
    dialog_ = new TOptimizationDlg(services_.dialogParent(), &optimisation_);
    connect(dialog_, &TOptimizationDlg::optimiseRequested, this, &NetlistCommands::WriteDeck);
  }
  if (dialog_->isVisible()) return;
  dialog_->Fill();
  dialog_->show();
  dialog_->raise();
  dialog_->activateWindow();
}

// Ordering runs before the file question, and the dialog is refilled at once, so the ordered fmin
// and fmax show even if the file dialog is cancelled.
void NetlistCommands::WriteDeck() {
  OrderFrequencyLimits(optimisation_);
  if (dialog_) dialog_->Fill();
  const QString path = ChooseSaveFile(QStringLiteral("Save Aplac Optimization File"),
                                      QStringLiteral("Aplac files|*.i"), QStringLiteral("I"));
  if (path.isEmpty()) return;
  const engine::Status written =
      WriteOptimisationDeck(path.toStdString(), document_.ladder(), document_.settings(), optimisation_);
  if (!written.ok) {
    services_.showMessage(Q(written.message));
    return;
  }
  services_.showMessage(QStringLiteral(
      "Aplac file has been created. For optimization please start Aplac (for more information see Help)."));
  if (dialog_) dialog_->close();
}

}  // namespace gammaplot
