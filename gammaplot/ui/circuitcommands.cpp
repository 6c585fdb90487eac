/*
 * Connects the circuit-file commands and the Smith chart frequency sweep to the shared document.
 * Each load or append reads a circuit through the circuit library and hands it to TakeCircuit,
 * which also loads the block tables, then calls notify() so the window refreshes the pages. The
 * services supply file choosers, messages, beeps and the recent-file list. attach() binds the
 * menus and buttons and subscribes to evaluated(). From then on every ladder evaluation outside a
 * sweep refreshes the sweep hint and the gain window.
 */
#include "gammaplot/ui/circuitcommands.h"

#include <QFileInfo>
#include <QToolButton>

#include "circuit/blockfiles.h"
#include "gammaplot/core/chartoptionsini.h"
#include "gammaplot/core/ladderediting.h"
#include "gammaplot/ui/circuitsearchdlg.h"
#include "gammaplot/ui/designerdocument.h"
#include "gammaplot/ui/designermenus.h"
#include "gammaplot/ui/gainsweepwindow.h"
#include "gammaplot/ui/sweeplimitsdlg.h"
#include "ui/hint.h"

namespace gammaplot {

using namespace circuit;
using Change = DesignerDocument::Change;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QString CircuitFilter() { return QtFileFilter(QString::fromLatin1(kCircuitFileFilter)); }

}  // namespace

// QString::right returns the whole path when it is shorter. With n = 40 the label keeps the last
// 41 characters, so a 10-character path appears in full.
QString LoadedLabel(const QString& path, int n) {
  return QStringLiteral("Circuit loaded from ") + path.right(n + 1);
}

CircuitCommands::CircuitCommands(DesignerDocument& document, DesignerServices& services, QObject* parent)
    : QObject(parent), document_(document), services_(services) {
  // The gain window gets the circuit through Sweepable, so each time it asks, the block tables are
  // read again and the document's current ladder and settings are taken.
  gain_ = new GainSweepWindow(services_.dialogParent(), [this] { return Sweepable(); });
  if (!gain_->parent()) gain_->setParent(this);  // no window: the commands own it
  connect(gain_, &GainSweepWindow::interchangeRequested, this, &CircuitCommands::interchangeRequested);
}

CircuitCommands::~CircuitCommands() = default;

// ---------------------------------------------------------------- wiring

void CircuitCommands::attach(DesignerMenus& menus) {
  menus.bindPage2Action(QStringLiteral("SchaltungLaden1"), QStringLiteral("Load a circuit file"), this,
                        [this] { LoadCircuit(); });
  menus.bindPage2Action(QStringLiteral("SchaltungAnhaengen1"), QStringLiteral("Append a circuit file"), this,
                        [this] { AppendCircuitFile(); });
  menus.bindPage2Action(QStringLiteral("Schaltungabspeichern1"), QStringLiteral("Save the circuit"), this,
                        [this] { SaveCircuit(); });
  menus.bindPage2Action(QStringLiteral("SchaltungenSuchen1"), QStringLiteral("Search circuit files"), this,
                        [this] { SearchCircuits(); });
  // A click runs CircuitButton, which asks what to do. The list offers the same first three
  // choices directly, with Search in place of the netlist answer.
  menus.bindListButton(QStringLiteral("SchaltungBtn"), QStringLiteral("Load or save circuits"), this,
                       [this] { CircuitButton(); },
                       {{QStringLiteral("&Load"), [this] { LoadCircuit(); }},
                        {QStringLiteral("A&ppend"), [this] { AppendCircuitFile(); }},
                        {QStringLiteral("&Save"), [this] { SaveCircuit(); }},
                        {QStringLiteral("S&earch"), [this] { SearchCircuits(); }}});
  menus.addPopupItem(QStringLiteral("Schaltungabspeichern2"), QStringLiteral("Save Circuit"), this,
                     [this] { SaveCircuit(); });
  // Held in a QPointer, so ladderEvaluated sees null if the button is gone. Without a "SweepBtn"
  // the sweep has no trigger here.
  sweepButton_ = menus.button(QStringLiteral("SweepBtn"));
  if (sweepButton_) {
    sweepButton_->setEnabled(true);
    connect(sweepButton_, &QToolButton::clicked, this, &CircuitCommands::SmithFrequencySweep);
  }
  if (QToolButton* graphic = menus.button(QStringLiteral("GrafikBtn"))) {
    connect(graphic, &QToolButton::clicked, this, &CircuitCommands::ShowGainWindow);
  }
  connect(&document_, &DesignerDocument::evaluated, this, &CircuitCommands::ladderEvaluated);
}

// The chart options are read with the current ones as defaults and announced first. The circuit
// read falls back to the document's own circuit.
void CircuitCommands::takeLastCircuit(const engine::IniFile& ini) {
  document_.chartOptions() = GetChartOptions(ini, document_.chartOptions());
  document_.notify(Change::ChartOptions);
  const engine::Read<CircuitRead> read = GetLastCircuit(ini, document_.circuit());
  const bool taken = read.ok();
  if (taken) {
    TakeCircuit(read.value.circuit);
    ShowNotes(read.value.notes);
  } else {
    services_.showMessage(Q(read.status.message));
  }
  // Sent even when nothing was taken, so the pages show the built-in circuit. The label appears
  // only after a successful read.
  document_.notify(Change::Circuit);
  if (taken) document_.showCircuitLabel(QStringLiteral("Circuit loaded from INI file"));
}

void CircuitCommands::PutLastCircuit(engine::IniFile& ini) {
  gammaplot::PutLastCircuit(ini, document_.circuit());
  PutChartOptions(ini, document_.chartOptions());
}

// During a sweep every frequency step evaluates the ladder; returning keeps the limits tied to the
// ladder's own frequency and skips the per-step gain refresh.
void CircuitCommands::ladderEvaluated() {
  if (sweeping_) return;
  const double f = document_.settings().f;
  // limitsFor_ starts at -1, so the first evaluation sets the limits. At f = 1e9 the limits are
  // computed once, and later evaluations at 1e9 keep them, including values edited in the sweep
  // dialog, until f changes.
  if (f != limitsFor_) {
    limits_ = SmithSweepLimits(f);
    limitsFor_ = f;
  }
  if (sweepButton_) ui::SetHint(sweepButton_, Q(SmithSweepHint(limits_)));
  gain_->Refresh();
}

// ---------------------------------------------------------------- state

void CircuitCommands::TakeCircuit(const Circuit& circuit) {
  // The document's takeCircuit does not read block files, so LoadBlocks must follow for
  // S-parameter blocks to have their tables.
  document_.takeCircuit(circuit);
  LoadBlocks();
}

// A failed block read beeps twice, so a circuit that loads with a missing
// S-parameter file is noticed.
void CircuitCommands::LoadBlocks() {
  // Two beeps for each failed table, so three missing files give six beeps.
  for (const engine::Status& failed : LoadBlockTables(document_.ladder())) {
    (void)failed;
    services_.beep();
    services_.beep();
  }
}

void CircuitCommands::ShowNotes(const std::vector<std::string>& notes) {
  if (notes.empty()) return;
  QString text;
  // Each note ends with a newline; trimmed() drops the last one. No notes means no message.
  for (const std::string& note : notes) text += Q(note) + QLatin1Char('\n');
  services_.showMessage(text.trimmed());
}

SweepCircuit CircuitCommands::Sweepable() {
  LoadBlocks();
  return document_.sweepCircuit();
}

QString CircuitCommands::Choose(bool save, const QString& title) {
  // The request carries the save flag, title, filter, the default suffix "gpc" and the folder of
  // the last file used, which is empty until a file has been loaded or saved. Callers treat an
  // empty path as a cancelled choice.
  return services_.chooseFile({save, title, CircuitFilter(), QStringLiteral("gpc"), lastFolder_});
}

// ---------------------------------------------------------------- commands

void CircuitCommands::SaveCircuit() {
  if (document_.ladder().count == 0) {
    services_.showMessage(QStringLiteral("Circuit is empty!"));
    return;
  }
  const QString path = Choose(true, QStringLiteral("Save Circuit"));
  if (!path.isEmpty()) SaveTo(path);
}

engine::Status CircuitCommands::SaveTo(const QString& path) {
  const engine::Status written = WriteCircuit(path.toStdString(), document_.ladder(), document_.settings());
  if (!written.ok) {
    services_.showMessage(Q(written.message));
    return written;
  }
  // The folder and the recent list change only after a successful write.
  lastFolder_ = QFileInfo(path).absolutePath();
  services_.rememberFile(RecentList::Circuits, path);
  return written;
}

void CircuitCommands::LoadCircuit() {
  const QString path = Choose(false, QStringLiteral("Load Circuit"));
  if (!path.isEmpty()) OpenCircuitFile(path);
}

engine::Status CircuitCommands::OpenCircuitFile(const QString& path, int shownChars) {
  const engine::Read<CircuitRead> read = ReadCircuit(path.toStdString(), document_.circuit());
  if (!read.ok()) {
    services_.showMessage(Q(read.status.message));
    return read.status;
  }
  // The circuit is taken and its blocks loaded before notify(), so the pages redraw the new
  // ladder. The notes come last, after the label.
  TakeCircuit(read.value.circuit);
  lastFolder_ = QFileInfo(path).absolutePath();
  document_.notify(Change::Circuit);
  document_.showCircuitLabel(LoadedLabel(path, shownChars));
  services_.rememberFile(RecentList::Circuits, path);
  ShowNotes(read.value.notes);
  return read.status;
}

void CircuitCommands::AppendCircuitFile() {
  // Checked before the file dialog opens; AppendFile checks again because it can be called
  // directly.
  if (document_.ladder().count >= kMaxElements) return;
  const QString path = Choose(false, QStringLiteral("Load Circuit"));
  if (!path.isEmpty()) AppendFile(path);
}

engine::Status CircuitCommands::AppendFile(const QString& path) {
  if (document_.ladder().count >= kMaxElements) {
    return engine::Status::Failure("The circuit already holds 10 elements.", path.toStdString());
  }
  const engine::Read<CircuitAppend> read = AppendCircuit(path.toStdString(), document_.circuit());
  if (!read.ok()) {
    services_.showMessage(Q(read.status.message));
    return read.status;
  }
  // A warning does not stop the append; it is shown before the circuit is taken.
  if (!read.value.warning.empty()) services_.showMessage(Q(read.value.warning));
  TakeCircuit(read.value.circuit);
  lastFolder_ = QFileInfo(path).absolutePath();
  document_.notify(Change::Circuit);
  services_.rememberFile(RecentList::Circuits, path);
  ShowNotes(read.value.notes);
  return read.status;
}

void CircuitCommands::SearchCircuits() {
  TSearchCircuitsDlg dialog(services_.dialogParent(), searchHelp_);
  // selectedFile() is empty when the dialog was accepted without a double click.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFile().isEmpty()) return;
  // 35 instead of the default 40, so the label keeps the last 36 characters.
  OpenCircuitFile(dialog.selectedFile(), 35);
}

void CircuitCommands::CircuitButton() {
  const int answer = services_.ask(
      QStringLiteral("Do you want to load an existing circuit, to append a circuit, to save the circuit or to save "
                     "the circuit for Aplac?"),
      {QStringLiteral("&Load"), QStringLiteral("A&ppend"), QStringLiteral("&Save"), QStringLiteral("&Aplac")});
  // Answers 1 to 4 follow the order of the four buttons; any other value does nothing.
  switch (answer) {
    case 1: LoadCircuit(); break;
    case 2: AppendCircuitFile(); break;
    case 3: SaveCircuit(); break;
    case 4: emit netlistRequested(); break;
    default: break;
  }
}

// ---------------------------------------------------------------- sweeps

void CircuitCommands::ShowGainWindow() { gain_->Show(); }

void CircuitCommands::SmithFrequencySweep() {
  ChartOptions& options = document_.chartOptions();
  // Draw the chart once, then keep it: the swept points go on top of it.
  if (options.actualize) document_.notify(Change::Ladder);
  // The notify() sent just above, while actualize was still set, draws the chart once. Clearing
  // the flag and announcing it keeps that chart under the swept points.
  options.actualize = false;
  document_.notify(Change::ChartOptions);
  // Only connection lines and the two label options are switched off for the sweep and put back
  // afterwards; actualize stays false.
  const ChartOptions kept = options;
  options.connectionLines = false;
  options.labelsFilePoints = false;
  options.labelsImpedances = false;

  TSweepLimitsDlg dialog(services_.dialogParent());
  // The dialog edits limits_ in place, so accepted values stay until the ladder frequency changes.
  dialog.Edit(limits_);  // "Cancel" keeps the limits

  LoadBlocks();
  LadderSettings& settings = document_.settings();
  const double f = settings.f;
  // Set before the first step so ladderEvaluated ignores every swept evaluation.
  sweeping_ = true;
  for (const double fk : SmithSweepFrequencies(limits_)) {
    settings.f = fk;
    document_.notify(Change::Ladder);
  }
  // The ladder frequency goes back to its value before the sweep and is evaluated once more, so
  // the pages end at the design frequency.
  settings.f = f;
  document_.notify(Change::Ladder);
  sweeping_ = false;
  options.connectionLines = kept.connectionLines;
  options.labelsFilePoints = kept.labelsFilePoints;
  options.labelsImpedances = kept.labelsImpedances;
}

}  // namespace gammaplot
