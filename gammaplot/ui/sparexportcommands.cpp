#include "gammaplot/ui/sparexportcommands.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>

#include "gammaplot/core/sparexport.h"
#include "gammaplot/ui/mainwindow.h"
#include "gammaplot/ui/sparametercommands.h"
#include "ui/historylist.h"
#include "ui/hint.h"
#include "ui/launcher.h"
#include "ui/questiondlg.h"
#include "ui/speedlistbutton.h"

namespace gammaplot {

namespace {

QString DefaultChooser(QWidget* parent) {
  QFileDialog dialog(parent, QStringLiteral("Save S-Parameters"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(QStringLiteral("S-Parameter Files (*.spm *.s2p)"));
  dialog.setDefaultSuffix(QStringLiteral("spm"));
  dialog.selectFile(QStringLiteral("GAMMAPLOT.SPM"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

}  // namespace

SParameterExportCommands::SParameterExportCommands(TSDIAppForm* window)
    : QObject(window), window_(window), chooser_(DefaultChooser), launcher_(ui::StartSiblingProgram) {}

void SParameterExportCommands::wire() {
  TSDIAppForm& w = *window_;
  auto item = [&](const char* name, bool (SParameterExportCommands::*command)(), const QString& hint) {
    if (auto* a = w.findChild<QAction*>(QString::fromLatin1(name))) {
      TSDIAppForm::setHint(a, hint);
      connect(a, &QAction::triggered, this, [this, command] { (this->*command)(); });
      w.page2FileActions_.append(a);
      a->setEnabled(w.currentPage() == 1);
    }
  };
  item("SParameterSpeichern1", &SParameterExportCommands::Save, QStringLiteral("Save the circuit's S-parameters"));
  item("SParameterGrafik1", &SParameterExportCommands::SaveAndPlot, QStringLiteral("Plot the circuit's S-parameters"));
  item("SParameterAuswerten1", &SParameterExportCommands::SaveAndAnalyse,
       QStringLiteral("Analyse the circuit's S-parameters"));

  // The chart page's pop-up menu, after its editing commands.
  if (auto* interchange = w.findChild<QAction*>(QStringLiteral("Vertauschen2"))) {
    if (QWidget* page = interchange->parentWidget()) {
      auto* separator = new QAction(page);
      separator->setSeparator(true);
      page->addAction(separator);
      auto popup = [&](const char* name, const QString& caption, bool (SParameterExportCommands::*command)()) {
        auto* a = new QAction(caption, page);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, command] { (this->*command)(); });
        page->addAction(a);
      };
      popup("SParameterSpeichern2", QStringLiteral("Save S-Parameters"), &SParameterExportCommands::Save);
      popup("SParameterGrafik2", QStringLiteral("Graphic Output of S-Parameters"),
            &SParameterExportCommands::SaveAndPlot);
      popup("SParameterAuswerten2", QStringLiteral("Evaluate S-Parameters"), &SParameterExportCommands::SaveAndAnalyse);
    }
  }
  if (auto* button = w.findChild<ui::TSpeedListButton*>(QStringLiteral("SParameterBtn"))) {
    auto* menu = new QMenu(button);
    connect(menu->addAction(QStringLiteral("&Save")), &QAction::triggered, this, &SParameterExportCommands::Save);
    connect(menu->addAction(QStringLiteral("&Graphic")), &QAction::triggered, this,
            &SParameterExportCommands::SaveAndPlot);
    connect(menu->addAction(QStringLiteral("&Analyze")), &QAction::triggered, this,
            &SParameterExportCommands::SaveAndAnalyse);
    connect(menu->addAction(QStringLiteral("&Load")), &QAction::triggered, w.sparCommands_,
            &SParameterCommands::loadGeneratorFile);
    delete button->historyListMenu();
    button->setHistoryListMenu(menu);
    button->setEnabled(true);
    ui::SetHint(button, QStringLiteral("To load or save S-parameters"));
    // The button asks first instead of loading straight away.
    disconnect(button, &QToolButton::clicked, w.sparCommands_, nullptr);
    connect(button, &QToolButton::clicked, this, &SParameterExportCommands::ListButton);
  }
}

SParameterExportCommands::Written SParameterExportCommands::Export() {
  TSDIAppForm& w = *window_;
  const QString path = chooser_(window_);
  if (path.isEmpty()) return {};
  SweepCircuit circuit;
  circuit.ladder = &w.editor_.ladder;
  circuit.settings = w.editor_.settings;
  circuit.firstTabImpedance = w.page1_.z;
  circuit.generatorFile = w.generatorFile_.loaded ? &w.generatorFile_ : nullptr;
  const engine::Read<int> written = WriteTwoPortTable(path.toStdString(), circuit);
  if (!written.ok()) {
    w.message(QString::fromStdString(written.status.message));
    return {};
  }
  return {path, written.value};
}

bool SParameterExportCommands::Save() {
  const Written written = Export();
  if (written.path.isEmpty()) return false;
  window_->sparHistory_->add(written.path);
  return true;
}

bool SParameterExportCommands::SaveAndAnalyse() {
  const Written written = Export();
  if (written.path.isEmpty()) return false;
  // An argument list reaches the program as it is: no quotes around the path.
  return launcher_(window_, QStringLiteral("quadnet"), {written.path, QString::number(written.nominalRow)});
}

bool SParameterExportCommands::SaveAndPlot() {
  const Written written = Export();
  if (written.path.isEmpty()) return false;
  return launcher_(window_, QStringLiteral("spview"), {written.path});
}

void SParameterExportCommands::ListButton() {
  const int answer = ui::TQuestionDlg::Ask(
      window_, QStringLiteral("Do you want to save, to analyze, to display or to load S-parameters?"),
      {QStringLiteral("&Save"), QStringLiteral("&Analyze"), QStringLiteral("&Display"), QStringLiteral("&Load")});
  switch (answer) {
    case 1: Save(); break;
    case 2: SaveAndAnalyse(); break;
    case 3: SaveAndPlot(); break;
    case 4: window_->sparCommands_->loadGeneratorFile(); break;
    default: break;
  }
}

}  // namespace gammaplot
