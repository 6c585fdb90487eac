#include "gammaplot/ui/circuitcommands.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "circuit/blockfiles.h"
#include "engine/inifile.h"
#include "engine/valuetext.h"
#include "gammaplot/core/chartoptionsini.h"
#include "gammaplot/core/ladderediting.h"
#include "gammaplot/ui/circuitsearchdlg.h"
#include "gammaplot/ui/gainsweepwindow.h"
#include "gammaplot/ui/mainwindow.h"
#include "gammaplot/ui/netlistcommands.h"
#include "gammaplot/ui/sweeplimitsdlg.h"
#include "ui/hint.h"
#include "ui/historylist.h"
#include "ui/launcher.h"
#include "ui/questiondlg.h"
#include "ui/speedlistbutton.h"

namespace gammaplot {

using namespace circuit;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

const char* const kIniName = "gammaplot.ini";

QString CircuitFilter() { return QtFileFilter(QString::fromLatin1(kCircuitFileFilter)); }

// A failed block read beeps twice, so a circuit that loads with a missing
// S-parameter file is noticed.
void BeepForFailedBlocks(int failures) {
  for (int k = 0; k < 2 * failures; ++k) QApplication::beep();
}

}  // namespace

QString QtFileFilter(const QString& pairs) {
  const QStringList parts = pairs.split(QLatin1Char('|'));
  QStringList filters;
  for (int k = 0; k + 1 < parts.size(); k += 2) {
    QString patterns = parts[k + 1];
    // "*.*" means every file on the desktop the format comes from.
    patterns.replace(QStringLiteral("*.*"), QStringLiteral("*"));
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    filters << parts[k] + QStringLiteral(" (") + patterns.simplified() + QLatin1Char(')');
  }
  return filters.join(QStringLiteral(";;"));
}

QString LoadedLabel(const QString& path, int n) {
  return QStringLiteral("Circuit loaded from ") + path.right(n + 1);
}

CircuitCommands::CircuitCommands(TSDIAppForm* window) : QObject(window), window_(window) {
  gain_ = new GainSweepWindow(window, [this] { return Sweepable(); });
  connect(gain_, &GainSweepWindow::interchangeRequested, window_, &TSDIAppForm::interchange);
}

CircuitCommands::~CircuitCommands() = default;

// ---------------------------------------------------------------- wiring

void CircuitCommands::Start() {
  TSDIAppForm& w = *window_;
  auto wire = [&](const char* name, void (CircuitCommands::*command)(), const QString& hint) {
    auto* a = w.findChild<QAction*>(QString::fromLatin1(name));
    if (!a) return;
    a->setEnabled(true);
    ui::SetHint(a, hint);
    connect(a, &QAction::triggered, this, command);
    w.page2FileActions_.append(a);
  };
  wire("SchaltungLaden1", &CircuitCommands::LoadCircuit, QStringLiteral("Load a circuit file"));
  wire("SchaltungAnhaengen1", &CircuitCommands::AppendCircuitFile, QStringLiteral("Append a circuit file"));
  wire("Schaltungabspeichern1", &CircuitCommands::SaveCircuit, QStringLiteral("Save the circuit"));
  wire("SchaltungenSuchen1", &CircuitCommands::SearchCircuits, QStringLiteral("Search circuit files"));

  if (auto* button = w.findChild<ui::TSpeedListButton*>(QStringLiteral("SchaltungBtn"))) {
    auto* menu = new QMenu(button);
    connect(menu->addAction(QStringLiteral("&Load")), &QAction::triggered, this, &CircuitCommands::LoadCircuit);
    connect(menu->addAction(QStringLiteral("A&ppend")), &QAction::triggered, this, &CircuitCommands::AppendCircuitFile);
    connect(menu->addAction(QStringLiteral("&Save")), &QAction::triggered, this, &CircuitCommands::SaveCircuit);
    connect(menu->addAction(QStringLiteral("S&earch")), &QAction::triggered, this, &CircuitCommands::SearchCircuits);
    delete button->historyListMenu();
    button->setHistoryListMenu(menu);
    button->setEnabled(true);
    ui::SetHint(button, QStringLiteral("Load or save circuits"));
    connect(button, &QToolButton::clicked, this, &CircuitCommands::CircuitButton);
  }
  // "Save Circuit" also in the ladder page's pop-up menu.
  if (auto* neighbour = w.findChild<QAction*>(QStringLiteral("Vertauschen2"))) {
    for (QObject* owner : neighbour->associatedObjects()) {
      auto* page = qobject_cast<QWidget*>(owner);
      if (!page || page->contextMenuPolicy() != Qt::ActionsContextMenu) continue;
      auto* save = new QAction(QStringLiteral("Save Circuit"), page);
      save->setObjectName(QStringLiteral("Schaltungabspeichern2"));
      connect(save, &QAction::triggered, this, &CircuitCommands::SaveCircuit);
      page->addAction(save);
      break;
    }
  }
  if (auto* sweep = w.findChild<QToolButton*>(QStringLiteral("SweepBtn"))) {
    sweep->setEnabled(true);
    connect(sweep, &QToolButton::clicked, this, &CircuitCommands::SmithFrequencySweep);
  }
  if (auto* graphic = w.findChild<QToolButton*>(QStringLiteral("GrafikBtn"))) {
    connect(graphic, &QToolButton::clicked, this, &CircuitCommands::ShowGainWindow);
  }

  // The last circuit of the previous session; the circuit built into the
  // window stays when there is none or it cannot be used.
  const engine::Read<engine::IniFile> loaded = engine::LoadIniFile(engine::ConfigFilePath(kIniName));
  bool fromIni = false;
  // An ini that cannot be read is reported by the frame when it reads it.
  if (loaded.ok() && !loaded.status.noFile) {
    w.chartOptions_ = GetChartOptions(loaded.value, w.chartOptions_);
    w.zChart_->setChecked(w.chartOptions_.zChart);
    w.yChart_->setChecked(w.chartOptions_.yChart);
    w.actualize_->setChecked(w.chartOptions_.actualize);
    const engine::Read<CircuitRead> read = GetLastCircuit(loaded.value, Current());
    if (read.ok()) {
      TakeCircuit(read.value.circuit);
      ShowNotes(read.value.notes);
      fromIni = true;
    } else {
      w.message(Q(read.status.message));
    }
  }
  ShowCircuit();
  if (fromIni) w.stripLabel_->setText(QStringLiteral("Circuit loaded from INI file"));
}

void CircuitCommands::PutLastCircuit(engine::IniFile& ini) {
  gammaplot::PutLastCircuit(ini, Current());
  PutChartOptions(ini, window_->chartOptions_);
}

void CircuitCommands::LadderRecalculated() {
  const double f = window_->editor_.settings.f;
  if (!sweeping_) {
    if (f != limitsFor_) {
      limits_ = SmithSweepLimits(f);
      limitsFor_ = f;
    }
    if (auto* sweep = window_->findChild<QToolButton*>(QStringLiteral("SweepBtn"))) {
      ui::SetHint(sweep, Q(SmithSweepHint(limits_)));
    }
    gain_->Refresh();
  }
}

// ---------------------------------------------------------------- state

Circuit CircuitCommands::Current() const { return {window_->editor_.ladder, window_->editor_.settings}; }

void CircuitCommands::TakeCircuit(const Circuit& circuit) {
  LadderEditor& e = window_->editor_;
  e.ladder = circuit.ladder;
  e.settings = circuit.settings;
  OfferNewElement(e);
  // The backup belongs to the circuit that was replaced.
  e.undoEnabled = false;
  BeepForFailedBlocks(LoadBlockTables(e.ladder));
}

// Every field the circuit fills, then the page; page 1's own impedance stays.
void CircuitCommands::ShowCircuit() {
  TSDIAppForm& w = *window_;
  const LadderSettings& s = w.editor_.settings;
  const auto aligned = [](double v) { return " " + engine::EngFormatAligned(7, 3, v); };
  w.showText(w.fEdit_, aligned(s.f));
  w.showText(w.zoEdit_, aligned(s.Zo));
  w.showText(w.rgEdit_, aligned(s.RG));
  KeepPosition(w.editor_.ladder);
  w.showInputs();
  w.updateUndo();
  w.stripLabel_->setText(Q(InterchangeLabel(w.editor_.ladder.interchanged)));
  w.recalculate(TSDIAppForm::kLadder);
}

void CircuitCommands::ShowNotes(const std::vector<std::string>& notes) {
  if (notes.empty()) return;
  QString text;
  for (const std::string& note : notes) text += Q(note) + QLatin1Char('\n');
  window_->message(text.trimmed());
}

SweepCircuit CircuitCommands::Sweepable() {
  TSDIAppForm& w = *window_;
  BeepForFailedBlocks(LoadBlockTables(w.editor_.ladder));
  SweepCircuit c;
  c.ladder = &w.editor_.ladder;
  c.settings = w.editor_.settings;
  c.firstTabImpedance = w.page1_.z;
  c.generatorFile = w.generatorFile_.loaded ? &w.generatorFile_ : nullptr;
  return c;
}

QString CircuitCommands::Choose(const FileRequest& request) {
  if (chooser_) return chooser_(request);
  QFileDialog dialog(window_, request.title, request.folder, request.filter);
  dialog.setObjectName(QStringLiteral("CircuitFileDialog"));
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(request.defaultSuffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

// ---------------------------------------------------------------- commands

void CircuitCommands::SaveCircuit() {
  if (window_->editor_.ladder.count == 0) {
    window_->message(QStringLiteral("Circuit is empty!"));
    return;
  }
  const QString path =
      Choose({true, QStringLiteral("Save Circuit"), CircuitFilter(), QStringLiteral("gpc"), lastFolder_});
  if (!path.isEmpty()) SaveTo(path);
}

bool CircuitCommands::SaveTo(const QString& path) {
  const engine::Status written =
      WriteCircuit(path.toStdString(), window_->editor_.ladder, window_->editor_.settings);
  if (!written.ok) {
    window_->message(Q(written.message));
    return false;
  }
  lastFolder_ = QFileInfo(path).absolutePath();
  window_->circuitHistory_->add(path);
  return true;
}

void CircuitCommands::LoadCircuit() {
  const QString path =
      Choose({false, QStringLiteral("Load Circuit"), CircuitFilter(), QStringLiteral("gpc"), lastFolder_});
  if (!path.isEmpty()) OpenCircuitFile(path);
}

bool CircuitCommands::OpenCircuitFile(const QString& path, int shownChars) {
  TSDIAppForm& w = *window_;
  const engine::Read<CircuitRead> read = ReadCircuit(path.toStdString(), Current());
  if (!read.ok()) {
    w.message(Q(read.status.message));
    return false;
  }
  TakeCircuit(read.value.circuit);
  lastFolder_ = QFileInfo(path).absolutePath();
  ShowCircuit();
  w.stripLabel_->setText(LoadedLabel(path, shownChars));
  w.circuitHistory_->add(path);
  ShowNotes(read.value.notes);
  return true;
}

void CircuitCommands::AppendCircuitFile() {
  if (window_->editor_.ladder.count >= kMaxElements) return;
  const QString path =
      Choose({false, QStringLiteral("Load Circuit"), CircuitFilter(), QStringLiteral("gpc"), lastFolder_});
  if (!path.isEmpty()) AppendFile(path);
}

bool CircuitCommands::AppendFile(const QString& path) {
  TSDIAppForm& w = *window_;
  if (w.editor_.ladder.count >= kMaxElements) return false;
  const engine::Read<CircuitAppend> read = AppendCircuit(path.toStdString(), Current());
  if (!read.ok()) {
    w.message(Q(read.status.message));
    return false;
  }
  if (!read.value.warning.empty()) w.message(Q(read.value.warning));
  TakeCircuit(read.value.circuit);
  lastFolder_ = QFileInfo(path).absolutePath();
  ShowCircuit();
  w.circuitHistory_->add(path);
  ShowNotes(read.value.notes);
  return true;
}

void CircuitCommands::SearchCircuits() {
  TSearchCircuitsDlg dialog(window_, window_->page2Help_);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFile().isEmpty()) return;
  OpenCircuitFile(dialog.selectedFile(), 35);
}

void CircuitCommands::CircuitButton() {
  const int answer = ui::TQuestionDlg::Ask(
      window_,
      QStringLiteral("Do you want to load an existing circuit, to append a circuit, to save the circuit or to save "
                     "the circuit for Aplac?"),
      {QStringLiteral("&Load"), QStringLiteral("A&ppend"), QStringLiteral("&Save"), QStringLiteral("&Aplac")});
  switch (answer) {
    case 1: LoadCircuit(); break;
    case 2: AppendCircuitFile(); break;
    case 3: SaveCircuit(); break;
    case 4:
      if (window_->netlists_) window_->netlists_->SaveNetlist();
      break;
    default: break;
  }
}

// ---------------------------------------------------------------- sweeps

void CircuitCommands::ShowGainWindow() { gain_->Show(); }

void CircuitCommands::SmithFrequencySweep() {
  TSDIAppForm& w = *window_;
  ChartOptions& options = w.chartOptions_;
  // Draw the chart once, then keep it: the swept points go on top of it.
  if (options.actualize) w.recalculateLadder();
  options.actualize = false;
  w.actualize_->setChecked(false);
  const ChartOptions kept = options;
  options.connectionLines = false;
  options.labelsFilePoints = false;
  options.labelsImpedances = false;

  TSweepLimitsDlg dialog(&w);
  dialog.Edit(limits_);  // "Cancel" keeps the limits

  BeepForFailedBlocks(LoadBlockTables(w.editor_.ladder));
  const double f = w.editor_.settings.f;
  sweeping_ = true;
  for (const double fk : SmithSweepFrequencies(limits_)) {
    w.editor_.settings.f = fk;
    w.recalculateLadder();
  }
  w.editor_.settings.f = f;
  w.recalculateLadder();
  sweeping_ = false;
  options.connectionLines = kept.connectionLines;
  options.labelsFilePoints = kept.labelsFilePoints;
  options.labelsImpedances = kept.labelsImpedances;
}

}  // namespace gammaplot
