#include "gammaplot/ui/netlistcommands.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QToolButton>

#include "gammaplot/core/simulatornetlist.h"
#include "gammaplot/core/spicenetlist.h"
#include "gammaplot/ui/circuitcommands.h"
#include "gammaplot/ui/mainwindow.h"
#include "gammaplot/ui/optimisationdlg.h"
#include "ui/hint.h"
#include "ui/speedlistbutton.h"

namespace gammaplot {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

const char* const kIniName = "gammaplot.ini";

// The ladder page: the widget whose pop-up holds "&Interchange".
QWidget* LadderPage(TSDIAppForm& w) {
  auto* neighbour = w.findChild<QAction*>(QStringLiteral("Vertauschen2"));
  if (!neighbour) return nullptr;
  for (QObject* owner : neighbour->associatedObjects()) {
    auto* page = qobject_cast<QWidget*>(owner);
    if (page && page->contextMenuPolicy() == Qt::ActionsContextMenu) return page;
  }
  return nullptr;
}

}  // namespace

NetlistCommands::NetlistCommands(TSDIAppForm* window)
    : QObject(window), window_(window), tolerances_([] { return ToleranceSettings{}; }) {}

void NetlistCommands::Start() {
  TSDIAppForm& w = *window_;
  if (auto* aplac = w.findChild<QAction*>(QStringLiteral("AplacSpeichern1"))) {
    aplac->setEnabled(true);
    ui::SetHint(aplac, QStringLiteral("Write an APLAC input file"));
    connect(aplac, &QAction::triggered, this, &NetlistCommands::SaveNetlist);
    w.page2FileActions_.append(aplac);
    // The SPICE netlist right after it in the file menu.
    auto* spice = new QAction(QStringLiteral("Save Circuit as SPICE Netlist"), aplac->parent());
    spice->setObjectName(QStringLiteral("SpiceSpeichern1"));
    ui::SetHint(spice, QStringLiteral("Write the circuit as a netlist for ngspice"));
    connect(spice, &QAction::triggered, this, &NetlistCommands::SaveSpiceNetlist);
    if (auto* menu = qobject_cast<QMenu*>(aplac->parent())) {
      const QList<QAction*> items = menu->actions();
      const qsizetype at = items.indexOf(aplac);
      menu->insertAction(at + 1 < items.size() ? items[at + 1] : nullptr, spice);
    }
    w.page2FileActions_.append(spice);
  }
  if (QWidget* page = LadderPage(w)) {
    auto* aplac = new QAction(QStringLiteral("Save Circuit for Aplac"), page);
    aplac->setObjectName(QStringLiteral("AplacSpeichern2"));
    connect(aplac, &QAction::triggered, this, &NetlistCommands::SaveNetlist);
    page->addAction(aplac);
    auto* spice = new QAction(QStringLiteral("Save Circuit as SPICE Netlist"), page);
    spice->setObjectName(QStringLiteral("SpiceSpeichern2"));
    connect(spice, &QAction::triggered, this, &NetlistCommands::SaveSpiceNetlist);
    page->addAction(spice);
  }
  if (auto* button = w.findChild<ui::TSpeedListButton*>(QStringLiteral("SchaltungBtn"))) {
    if (QMenu* menu = button->historyListMenu()) {
      QAction* aplac = menu->addAction(QStringLiteral("&Aplac Export"));
      aplac->setObjectName(QStringLiteral("AplacExport"));
      connect(aplac, &QAction::triggered, this, &NetlistCommands::SaveNetlist);
    }
  }
  if (auto* optimise = w.findChild<QToolButton*>(QStringLiteral("OptimierungBtn"))) {
    optimise->setEnabled(true);
    ui::SetHint(optimise, QStringLiteral("Circuit optimization for maximum flat bandwidth"));
    connect(optimise, &QToolButton::clicked, this, &NetlistCommands::ShowOptimisation);
  }

  const engine::Read<engine::IniFile> loaded = engine::LoadIniFile(engine::ConfigFilePath(kIniName));
  // An ini that cannot be read is reported by the frame when it reads it.
  if (loaded.ok() && !loaded.status.noFile) optimisation_ = GetOptimisationSettings(loaded.value, optimisation_);
}

void NetlistCommands::PutSettings(engine::IniFile& ini) const { PutOptimisationSettings(ini, optimisation_); }

QString NetlistCommands::ChooseSaveFile(const QString& title, const QString& filter, const QString& initialName,
                                        const QString& suffix) {
  QFileDialog dialog(window_, title, lastFolder_, QtFileFilter(filter));
  dialog.setObjectName(QStringLiteral("NetlistFileDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(suffix);
  if (!initialName.isEmpty()) dialog.selectFile(initialName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString path = dialog.selectedFiles().first();
  lastFolder_ = QFileInfo(path).absolutePath();
  return path;
}

void NetlistCommands::SaveNetlist() {
  TSDIAppForm& w = *window_;
  if (w.editor_.ladder.count == 0) {
    w.message(Q(kEmptyCircuitMessage));
    return;
  }
  const QString path = ChooseSaveFile(QStringLiteral("Save Aplac File"), QStringLiteral("Aplac Files|*.i"), {},
                                      QStringLiteral("I"));
  if (path.isEmpty()) return;
  const engine::Status written = WriteNetlist(path.toStdString(), w.editor_.ladder, w.editor_.settings, tolerances_());
  if (!written.ok) w.message(Q(written.message));
}

void NetlistCommands::SaveSpiceNetlist() {
  TSDIAppForm& w = *window_;
  const SpiceSweep sweep = DefaultSpiceSweep(w.editor_.settings);
  // Refused before a file is asked for: an empty ladder, an S-parameter block.
  const engine::Read<std::string> text = SpiceNetlistText(w.editor_.ladder, w.editor_.settings, sweep);
  if (!text.ok()) {
    w.message(Q(text.status.message));
    return;
  }
  const QString path = ChooseSaveFile(QStringLiteral("Save SPICE Netlist"),
                                      QStringLiteral("SPICE Netlists|*.cir|All Files|*.*"), {}, QStringLiteral("cir"));
  if (path.isEmpty()) return;
  const engine::Status written = WriteSpiceNetlist(path.toStdString(), w.editor_.ladder, w.editor_.settings, sweep);
  if (!written.ok) w.message(Q(written.message));
}

void NetlistCommands::ShowOptimisation() {
  if (!dialog_) {
    dialog_ = new TOptimizationDlg(window_, &optimisation_);
    connect(dialog_, &TOptimizationDlg::optimiseRequested, this, &NetlistCommands::WriteDeck);
  }
  if (dialog_->isVisible()) return;
  dialog_->Fill();
  dialog_->show();
  dialog_->raise();
  dialog_->activateWindow();
}

void NetlistCommands::WriteDeck() {
  TSDIAppForm& w = *window_;
  OrderFrequencyLimits(optimisation_);
  if (dialog_) dialog_->Fill();
  const QString path = ChooseSaveFile(QStringLiteral("Save Aplac Optimization File"),
                                      QStringLiteral("Aplac files|*.i"), {}, QStringLiteral("I"));
  if (path.isEmpty()) return;
  const engine::Status written =
      WriteOptimisationDeck(path.toStdString(), w.editor_.ladder, w.editor_.settings, optimisation_);
  if (!written.ok) {
    w.message(Q(written.message));
    return;
  }
  w.message(QStringLiteral(
      "Aplac file has been created. For optimization please start Aplac (for more information see Help)."));
  if (dialog_) dialog_->close();
}

}  // namespace gammaplot
