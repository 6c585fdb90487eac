/*
 * Builds the designer's main window: page 1 (the impedance calculator) and page 2 (the ladder
 * designer) over one DesignerDocument, the command objects that act on that document, the menus
 * and the ini bindings. The constructor's order matters: the pages come first, then the menus,
 * connectPages, the S-parameter commands, the ini keys and startUp, then the circuit, netlist,
 * Monte-Carlo and export commands, and last the stored session or a Change::Circuit notification
 * and the page choice. Document changes reach the pages through documentChanged and recalculate,
 * and the impedance menu feeds results back through loadImpedance. The destructor deletes the
 * commands before the document goes away.
 */
#include "gammaplot/ui/mainwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <cmath>

#include "circuit/entryranges.h"
#include "engine/numeric.h"
#include "engine/valuetext.h"
#include "gammaplot/ui/circuitcommands.h"
#include "gammaplot/ui/designermenus.h"
#include "gammaplot/ui/impedancecalculatorpage.h"
#include "gammaplot/ui/ladderdesignerpage.h"
#include "gammaplot/ui/montecarlocommands.h"
#include "gammaplot/ui/netlistcommands.h"
#include "gammaplot/ui/sparametercommands.h"
#include "gammaplot/ui/sparexportcommands.h"
#include "ui/hilfebox.h"
#include "ui/historylist.h"

namespace gammaplot {

using namespace circuit;
using Change = DesignerDocument::Change;

namespace {

// Turns the std::string text built from engine formatting into a QString for hints.
QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Fills the frame's AppInfo. The detailed help lines are those of page 2, and each launch item
// leaves its last member empty.
ui::AppInfo AppInformation() {
  ui::AppInfo info;
  info.stem = QStringLiteral("gammaplot");
  info.title = QStringLiteral("Smith Diagram & Mixed Series/Parallel Connections");
  info.caption = QStringLiteral("Smith Diagram and Mixed Series and Parallel Connections");
  info.productName = info.caption;
  info.version = QStringLiteral("Version 1.15");
  info.comment = QStringLiteral("Impedances, ladder networks and their Smith chart");
  info.helpTitle = QStringLiteral("Help for Smith Diagram");
  info.helpLines = SecondPageHelpLines();
  info.argumentsHelp = QStringLiteral("  1 | 2          show page 1 or 2\n  <file.gpc>     open a circuit file");
  info.printHintPrefix = QStringLiteral("Print windows with ");
  info.hintShowMs = 8000;
  info.launchItems = {
      {QStringLiteral("&Series-/Parallel Circuits"), QStringLiteral("SerienParallel1"), QStringLiteral("rcombo"), {}},
      {QStringLiteral("&Matching Networks"), QStringLiteral("Anpassnetzwerke1"), QStringLiteral("tunenet"), {}},
      {QStringLiteral("&Transmission Lines"), QStringLiteral("Leitungen1"), QStringLiteral("lineparm"), {}},
      {QStringLiteral("&Transmission Line Transformations"), QStringLiteral("Leitungstransformation1"),
       QStringLiteral("stubline"), {}},
      {QStringLiteral("&Two-Ports"), QStringLiteral("Zweitore1"), QStringLiteral("quadnet"), {}},
      {QStringLiteral("&Transformers"), QStringLiteral("Uebertrager1"), QStringLiteral("coilset"), {}},
  };
  return info;
}

// Reads only the first argument. "1" and "2" pick a page, and any other non-empty text is taken as
// a circuit file and forces page 2. For example "filter.gpc" gives page 2 with that file. An empty
// list or an empty first argument leaves the default request.
StartRequest ParseStartArguments(const QStringList& arguments) {
  StartRequest r;
  if (arguments.isEmpty()) return r;
  const QString a = arguments.first();
  if (a == QLatin1String("1")) r.page = 1;
  else if (a == QLatin1String("2")) r.page = 2;
  else if (!a.isEmpty()) r.page = 2, r.circuitFile = a;
  return r;
}

// The services callback adds each path to the circuit or the S-parameter history. Those two lists
// are created only in buildMenus, so the callback must not fire before that call below.
TSDIAppForm::TSDIAppForm(QWidget* parent)
    : ui::TSDIAppForm(AppInformation(), parent),
      services_(this, info().title, [this](RecentList list, const QString& path) {
        (list == RecentList::Circuits ? circuitHistory_ : sparHistory_)->add(path);
      }) {
  detailedHelp_ = MakeDetailedHelp(this);
  page1Help_ = new ui::THilfeBox(this, QStringLiteral("Help for Mixed Series and Parallel Connections"),
                                 FirstPageHelpLines());
  page2Help_ = new ui::THilfeBox(this, QStringLiteral("Help for Smith Diagram"), SecondPageHelpLines());
  vswrTable_ = new ui::THilfeBox(this, QStringLiteral("Table (VSWR, r, etc.)"), VswrTableLines());

  // The pages, then the commands that work on the document they show.
  impedancePage_ = new ImpedanceCalculatorPage(*this, addPage(QStringLiteral("Series/Parallel Connections")), document_);
  // This page widget also goes to DesignerMenus, which needs it to build its menus.
  QWidget* ladderPage = addPage(QStringLiteral("Smith Diagram"));
  ladderPage_ = new LadderDesignerPage(*this, ladderPage, document_, services_);
  menus_ = std::make_unique<DesignerMenus>(this, ladderPage);
  buildMenus();
  // Needs both pages and the node actions from buildMenus, because its lambdas use them.
  connectPages();

  sparCommands_ = new SParameterCommands(document_, services_, this);
  sparCommands_->attach(*menus_);
  connect(sparHistory_, &ui::THistoryList::clicked, sparCommands_, &SParameterCommands::loadGeneratorFileFrom);
  // Field 1 of an S-parameter block holds its file name, so finishing that edit lets the commands
  // read the block.
  connect(ladderPage_->valueField(1), &QLineEdit::editingFinished, sparCommands_,
          &SParameterCommands::blockNameFinished);
  // Before each evaluation the S-parameter commands read the pending block files, skipping the one
  // whose name is still being typed.
  connect(ladderPage_, &LadderDesignerPage::aboutToEvaluate, sparCommands_, &SParameterCommands::readPendingBlocks);
  connect(ladderPage_, &LadderDesignerPage::blockFileWanted, sparCommands_, &SParameterCommands::chooseBlockFile);

  bindIniKeys();
  bindSweepFactor(&sweepValue_, 1.02);
  bindFrequencySweepFactor(&frequencySweepValue_, 1.02);
  // Connected before startUp and setCurrentPage so that every later page switch runs pageShown.
  connect(this, &ui::TSDIAppForm::pageChanged, this, &TSDIAppForm::pageShown);
  startUp();

  // Built after startUp. The circuit commands also take over the page's interchange request and
  // the help box used for searching.
  circuits_ = new CircuitCommands(document_, services_, this);
  circuits_->setSearchHelp(page2Help_);
  connect(circuits_, &CircuitCommands::interchangeRequested, ladderPage_, &LadderDesignerPage::interchange);
  circuits_->attach(*menus_);
  // After the circuit commands, whose list button menu it extends.
  netlists_ = new NetlistCommands(document_, services_, this);
  connect(circuits_, &CircuitCommands::netlistRequested, netlists_, &NetlistCommands::SaveNetlist);
  netlists_->attach(*menus_);
  monteCarlo_ = new MonteCarloCommands(document_, services_, this);
  monteCarlo_->attach(*menus_);
  // The Monte-Carlo commands share the gain window of the circuit commands, so the circuit
  // commands must exist first.
  monteCarlo_->setGainWindow(circuits_->gainWindow());
  connect(monteCarlo_, &MonteCarloCommands::chartRuns, ladderPage_, &LadderDesignerPage::showVariedRuns);
  // The simulator netlist carries the Monte-Carlo tolerances.
  netlists_->setToleranceSource([this] { return document_.tolerances(); });
  // After the S-parameter file commands, whose list button it takes over.
  sparExport_ = new SParameterExportCommands(document_, services_, this);
  sparExport_->attach(*menus_);
  connect(sparExport_, &SParameterExportCommands::loadRequested, sparCommands_,
          &SParameterCommands::loadGeneratorFile);
  // lastSession_ is set only by readIniValues. Each command object takes its part of it, and the
  // reset means it is used once. With no session, notifying Change::Circuit makes documentChanged
  // show the built-in circuit and recalculate it.
  if (lastSession_) {
    netlists_->takeSettings(*lastSession_);
    monteCarlo_->takeTolerances(*lastSession_);
    circuits_->takeLastCircuit(*lastSession_);
    lastSession_.reset();
  } else {
    document_.notify(Change::Circuit);
  }
  // iniPage_ is kept in 1..2 by its ini binding, so the stored index is 0 or 1. For example
  // iniPage_ = 2 gives index 1, page 2.
  const int stored = iniPage_ >= 2 ? 1 : 0;
  if (currentPage() == stored) pageShown(stored);  // no change signal then
  setCurrentPage(stored);
}

// Each pointer is set to null after its delete, so that writeIniValues, which tests them, skips
// commands that are gone.
TSDIAppForm::~TSDIAppForm() {
  // The commands go before the document they work on: a field that loses
  // the focus while the window is torn down must not reach them.
  delete sparExport_;
  sparExport_ = nullptr;
  delete monteCarlo_;
  monteCarlo_ = nullptr;
  delete netlists_;
  netlists_ = nullptr;
  delete sparCommands_;
  sparCommands_ = nullptr;
  delete circuits_;
  circuits_ = nullptr;
}

// How the two pages and the document keep each other up to date.
void TSDIAppForm::connectPages() {
  // documentChanged passes every change to page 2 and recalculates on a whole circuit.
  connect(&document_, &DesignerDocument::changed, this, &TSDIAppForm::documentChanged);
  connect(&document_, &DesignerDocument::circuitLabelChanged, ladderPage_, &LadderDesignerPage::setStripLabel);
  // After each evaluation only the node actions up to the ladder's count stay enabled. With 3
  // elements, "1st" to "3rd" are enabled and "4th" to "10th" are disabled.
  connect(&document_, &DesignerDocument::evaluated, this, [this] {
    for (int k = 1; k <= kMaxElements; ++k) {
      nodeActions_[static_cast<std::size_t>(k - 1)]->setEnabled(k <= document_.ladder().count);
    }
  });
  // A typed impedance no longer comes from the generator node, so the generator mark and the menu
  // check are cleared. Page 2 then shows f and Zo and evaluates again.
  connect(impedancePage_, &ImpedanceCalculatorPage::impedanceEdited, this, [this](bool typed) {
    if (typed) {
      generatorMark_ = false;
      if (generatorImpedanceAction_) generatorImpedanceAction_->setChecked(false);
    }
    ladderPage_->showSharedFields();
    ladderPage_->recalculateLadder();
  });
  connect(impedancePage_, &ImpedanceCalculatorPage::polarChosen, this, &TSDIAppForm::setPolar);
  connect(ladderPage_, &LadderDesignerPage::impedanceChanged, impedancePage_, &ImpedanceCalculatorPage::update);
  connect(ladderPage_, &LadderDesignerPage::sharedSettingsChanged, impedancePage_,
          &ImpedanceCalculatorPage::showSharedFields);
}

// Sets the document's form, switches page 1's layout, keeps the Cartesian and Polar checks
// opposite each other, and refreshes both pages.
void TSDIAppForm::setPolar(bool polar) {
  document_.setPolar(polar);
  impedancePage_->showForm(polar);
  if (cartesianAction_) cartesianAction_->setChecked(!polar);
  if (polarAction_) polarAction_->setChecked(polar);
  impedancePage_->update(ImpedanceChange::Refresh, -1);
  ladderPage_->recalculateLadder();
}

// ---------------------------------------------------------------- menus

void TSDIAppForm::buildMenus() {
  // The File items are inserted before its first existing action, or appended when the menu is
  // empty, so they keep the order they are added in.
  QMenu* file = fileMenu();
  QAction* before = file->actions().isEmpty() ? nullptr : file->actions().first();
  auto item = [&](const QString& name, const QString& caption, const QString& hint) {
    auto* a = new QAction(caption, file);
    a->setObjectName(name);
    setHint(a, hint + QString::fromLatin1(kDisabledHint));
    // Each item is disabled and carries kDisabledHint.
    a->setEnabled(false);  // the circuit-file and S-parameter commands come with their own work
    file->insertAction(before, a);
    return a;
  };
  item(QStringLiteral("SchaltungLaden1"), QStringLiteral("Load Circuit"), QStringLiteral("Load a circuit file"));
  item(QStringLiteral("SchaltungAnhaengen1"), QStringLiteral("Append Circuit"), QStringLiteral("Append a circuit file"));
  item(QStringLiteral("Schaltungabspeichern1"), QStringLiteral("Save Circuit"), QStringLiteral("Save the circuit"));
  item(QStringLiteral("SchaltungenSuchen1"), QStringLiteral("Search Circuits"), QStringLiteral("Search circuit files"));
  item(QStringLiteral("AplacSpeichern1"), QStringLiteral("Save Circuit as Aplac File"),
       QStringLiteral("Write an APLAC input file"));
  auto* lastCircuits = new QMenu(QStringLiteral("Last Circuit Files"), file);
  lastCircuits->setObjectName(QStringLiteral("LetzteSchaltungen1"));
  file->insertMenu(before, lastCircuits);
  file->insertSeparator(before);
  item(QStringLiteral("SParameterLaden1"), QStringLiteral("&Load S-Parameters"),
       QStringLiteral("Load a generator S-parameter file"));
  item(QStringLiteral("SParameterSpeichern1"), QStringLiteral("&Save S-Parameters"),
       QStringLiteral("Save the circuit's S-parameters"));
  item(QStringLiteral("SParameterGrafik1"), QStringLiteral("Graphic Output for S-Parameters"),
       QStringLiteral("Plot the circuit's S-parameters"));
  item(QStringLiteral("SParameterAuswerten1"), QStringLiteral("&Evaluate S-Parameters"),
       QStringLiteral("Analyse the circuit's S-parameters"));
  auto* lastSpar = new QMenu(QStringLiteral("Last S-Parameter Files"), file);
  lastSpar->setObjectName(QStringLiteral("LetzteSParameter1"));
  file->insertMenu(before, lastSpar);
  file->insertSeparator(before);
  // These two submenus are enabled only while page 2 is shown; pageShown sets them.
  menus_->addPage2Action(lastCircuits->menuAction());
  menus_->addPage2Action(lastSpar->menuAction());

  // Each history keeps at most six paths, saved in closeEvent.
  sparHistory_ = new ui::THistoryList(this);
  sparHistory_->setRegPath(QStringLiteral("Morvane\\GAMMAPLOT1"));
  sparHistory_->setRegKey(QStringLiteral("MRUList1"));
  sparHistory_->setBaseMenu(lastSpar);
  sparHistory_->setMaxItems(6);
  circuitHistory_ = new ui::THistoryList(this);
  circuitHistory_->setRegPath(QStringLiteral("Morvane\\GAMMAPLOT2"));
  circuitHistory_->setRegKey(QStringLiteral("MRUList2"));
  circuitHistory_->setBaseMenu(lastCircuits);
  circuitHistory_->setMaxItems(6);
  // Going through OpenCircuitFileHook switches to page 2 before the file opens.
  connect(circuitHistory_, &ui::THistoryList::clicked, this, [this](const QString& path) { OpenCircuitFileHook(path); });

  QMenu* edit = editMenu();
  edit->addSeparator();
  // Each Edit item calls a ladder page command with no arguments.
  auto editItem = [&](const QString& name, const QString& caption, void (LadderDesignerPage::*slot)(),
                      const QString& hint = {}) {
    QAction* a = addMenuItem(edit, name, caption, hint);
    connect(a, &QAction::triggered, ladderPage_, slot);
    return a;
  };
  editItem(QStringLiteral("LoeschenAktuell1"), QStringLiteral("Delete Actual Block"), &LadderDesignerPage::deleteActual);
  editItem(QStringLiteral("LoeschenLetzter1"), QStringLiteral("Delete Last Block"), &LadderDesignerPage::deleteLast);
  editItem(QStringLiteral("LoeschenAlle1"), QStringLiteral("Delete All"), &LadderDesignerPage::deleteAll);
  QAction* undoMenu = editItem(QStringLiteral("LoeschenUndo"), QStringLiteral("Delete &Undo"), &LadderDesignerPage::undoDelete);
  QAction* undoButtonItem = ladderPage_->undoAction();
  // The menu's Undo follows the enabled state of the page's undo button each time that action
  // changes.
  connect(undoButtonItem, &QAction::changed, undoMenu, [undoButtonItem, undoMenu] { undoMenu->setEnabled(undoButtonItem->isEnabled()); });
  editItem(QStringLiteral("Vertauschen1"), QStringLiteral("&Interchange"), &LadderDesignerPage::interchange,
           QStringLiteral("Interchange input and output"));

  QMenu* options = optionsMenu();
  options->addSeparator();
  pageActions_[0] = addMenuItem(options, QStringLiteral("SerienParallel2"), QStringLiteral("&Series-/Parallel Connections"));
  pageActions_[1] = addMenuItem(options, QStringLiteral("SmithDiagramm1"), QStringLiteral("&Smith Diagram Transformations"));
  // Index 0 is page 1 and index 1 is page 2; pageShown checks only the action of the page shown.
  for (int k = 0; k < 2; ++k) {
    pageActions_[static_cast<std::size_t>(k)]->setCheckable(true);
    connect(pageActions_[static_cast<std::size_t>(k)], &QAction::triggered, this, [this, k] { setCurrentPage(k); });
  }
  options->addSeparator();
  cartesianAction_ = addMenuItem(options, QStringLiteral("Kartesisch1"), QStringLiteral("&Cartesian"));
  polarAction_ = addMenuItem(options, QStringLiteral("Polar1"), QStringLiteral("&Polar"));
  cartesianAction_->setCheckable(true);
  polarAction_->setCheckable(true);
  cartesianAction_->setChecked(true);
  connect(cartesianAction_, &QAction::triggered, this, [this] { setPolar(false); });
  connect(polarAction_, &QAction::triggered, this, [this] { setPolar(true); });
  options->addSeparator();
  // Runs the same code as the page's options button by clicking the button found under that object
  // name.
  connect(addMenuItem(options, QStringLiteral("OptionenSetzen1"), QStringLiteral("Set &Options")), &QAction::triggered,
          this, [this] { findChild<QToolButton*>(QStringLiteral("OptionenBtn"))->click(); });

  // The impedance menu of page 1, also the menu of its "Load Z" button.
  auto* impedance = new QMenu(QStringLiteral("&Impedance"), this);
  impedance->setObjectName(QStringLiteral("Impedanz1"));
  menuBar()->insertMenu(toolsMenu()->menuAction(), impedance);
  // loadImpedance codes: -1 the actual position, -2 the last node, 0 the generator, 1 to 10 that
  // node.
  connect(impedance->addAction(QStringLiteral("&Actual Impedance")), &QAction::triggered, this, [this] { loadImpedance(-1); });
  connect(impedance->addAction(QStringLiteral("&Last Impedance")), &QAction::triggered, this, [this] { loadImpedance(-2); });
  generatorImpedanceAction_ = impedance->addAction(QStringLiteral("&Generator Impedance"));
  generatorImpedanceAction_->setCheckable(true);
  connect(generatorImpedanceAction_, &QAction::triggered, this, [this] { loadImpedance(0); });
  static const char* const ordinals[kMaxElements] = {"&1st", "&2nd", "&3rd", "&4th", "&5th",
                                                     "&6th", "&7th", "&8th", "&9th", "1&0th"};
  for (int k = 1; k <= kMaxElements; ++k) {
    QAction* a = impedance->addAction(QString::fromLatin1(ordinals[k - 1]) + QStringLiteral(" Impedance"));
    nodeActions_[static_cast<std::size_t>(k - 1)] = a;
    connect(a, &QAction::triggered, this, [this, k] { loadImpedance(k); });
  }
  // Page 1's "Load Z" button opens this same menu.
  impedancePage_->loadZButton()->setMenu(impedance);

  // The designer's help menu in place of the frame's single help item.
  QMenu* help = helpMenu();
  // Only if the frame has this item: it is renamed, its old connections are dropped and it opens
  // the detailed help instead.
  if (QAction* detailed = findChild<QAction*>(QStringLiteral("Hilfe1"))) {
    detailed->setText(QStringLiteral("Help (Detailed)"));
    QObject::disconnect(detailed, &QAction::triggered, nullptr, nullptr);
    connect(detailed, &QAction::triggered, this, [this] {
      detailedHelp_->show();
      detailedHelp_->raise();
    });
    // The boxes go before the second help action. If there is none, value gives null and
    // insertAction appends them.
    QAction* after = help->actions().value(1);
    auto box = [&](const QString& name, const QString& caption, ui::THilfeBox* target) {
      auto* a = new QAction(caption, help);
      a->setObjectName(name);
      connect(a, &QAction::triggered, this, [target] {
        target->show();
        target->raise();
      });
      help->insertAction(after, a);
    };
    box(QStringLiteral("Hilfe1Tab"), QStringLiteral("&Help (1st Tab)"), page1Help_);
    box(QStringLiteral("Hilfe2Tab"), QStringLiteral("Help (&2nd Tab)"), page2Help_);
    box(QStringLiteral("HilfeVSWR"), QStringLiteral("Help (&VSWR Table)"), vswrTable_);
  }
  if (QAction* front = findChild<QAction*>(QStringLiteral("Immervorn1"))) front->setText(QStringLiteral("Always Stay in &Front"));
}

// Re(Z) and Im(Z) load into iniReZ_ and iniImZ_, not the document; the first full calculation
// copies them into the impedance. Typ holds the page as 1 or 2.
void TSDIAppForm::bindIniKeys() {
  LadderSettings& s = document_.editor().settings;
  bindIni(QStringLiteral("Zo"), &s.Zo, kReferenceImpedanceRange.lo, kReferenceImpedanceRange.hi);
  bindIni(QStringLiteral("RG"), &s.RG, kGeneratorResistanceRange.lo, kGeneratorResistanceRange.hi);
  bindIni(QStringLiteral("f"), &s.f, kFrequencyRange.lo, kFrequencyRange.hi);
  bindIni(QStringLiteral("ereff"), &s.ereff, 1, kDialogEreffMax);
  bindIni(QStringLiteral("U"), &document_.impedance().u, kVoltageMin, kVoltageMax);
  bindIni(QStringLiteral("I"), &document_.impedance().i, kCurrentMin, kCurrentMax);
  bindIni(QStringLiteral("Re(Z)"), &iniReZ_, -kImpedanceLimit, kImpedanceLimit);
  bindIni(QStringLiteral("Im(Z)"), &iniImZ_, -kImpedanceLimit, kImpedanceLimit);
  bindIni(QStringLiteral("Beta"), &s.Beta, 1, kDialogBetaMax);
  bindIni(QStringLiteral("VAF"), &s.VAF, kDialogVafMin, kDialogVafMax);
  bindIni(QStringLiteral("Sweep"), &sweepValue_, 1.0001, 10);
  bindIni(QStringLiteral("Sweep(f)"), &frequencySweepValue_, 1.0001, 10);
  bindIni(QStringLiteral("Typ"), &iniPage_, 1, 2);
}

// Stores the impedance as Cartesian parts and the page as 1-based, so index 1 is written as 2. It
// saves both histories before the base class closes.
void TSDIAppForm::closeEvent(QCloseEvent* event) {
  const Complex z = engine::CToCartesian(document_.impedance().z);
  iniReZ_ = engine::CRe(z);
  iniImZ_ = engine::CIm(z);
  iniPage_ = currentPage() + 1;
  sparHistory_->save();
  circuitHistory_->save();
  ui::TSDIAppForm::closeEvent(event);
}

// The whole ini is kept, to be handed to the commands in the constructor.
void TSDIAppForm::readIniValues(const engine::IniFile& ini) {
  // The last circuit is taken once the commands are built; an ini file that
  // could not be read (the frame has said so) or that is not there yet
  // leaves the circuit built in.
  if (!iniUnusable() && !ini.Sections().empty()) lastSession_ = ini;
}

// Each command writes its own sections, and any that is already null is skipped.
void TSDIAppForm::writeIniValues(engine::IniFile& ini) {
  if (circuits_) circuits_->PutLastCircuit(ini);
  if (monteCarlo_) monteCarlo_->PutTolerances(ini);
  if (netlists_) netlists_->PutSettings(ini);
}

void TSDIAppForm::keyPressEvent(QKeyEvent* event) {
  // Index 1 is page 2. There Up and Down step value field 1 and Plus and Minus move the position;
  // every other key goes to the base class.
  if (currentPage() == 1) {
    switch (event->key()) {
      case Qt::Key_Up: ladderPage_->valueStepped(1, true); return;
      case Qt::Key_Down: ladderPage_->valueStepped(1, false); return;
      case Qt::Key_Plus: ladderPage_->positionUp(); return;
      case Qt::Key_Minus: ladderPage_->positionDown(); return;
      default: break;
    }
  }
  ui::TSDIAppForm::keyPressEvent(event);
}

// ---------------------------------------------------------------- start

void TSDIAppForm::ApplyStartRequest(const StartRequest& request) {
  // The request's page is 1-based, while setCurrentPage takes an index. A file then opens on page
  // 2 whatever page was asked for.
  if (request.page == 1 || request.page == 2) setCurrentPage(request.page - 1);
  if (!request.circuitFile.isEmpty()) OpenCircuitFileHook(request.circuitFile);
}

engine::Status TSDIAppForm::OpenCircuitFileHook(const QString& path) {
  // Showing page 2 first runs pageShown and its evaluation before the file loads.
  setCurrentPage(1);
  return circuits_->OpenCircuitFile(path);
}


// ---------------------------------------------------------------- document

void TSDIAppForm::documentChanged(Change change) {
  ladderPage_->show(change);
  // A whole circuit also brings f and Zo to page 1.
  if (change == Change::Circuit) recalculate(kLadder);
}

// ---------------------------------------------------------------- recalculation

void TSDIAppForm::recalculate(int trigger) {
  // The harmonic field may hold a fraction. It is rounded and clamped to kHarmonicRange, so 2.6
  // gives n = 3.
  document_.settings().n = static_cast<int>(engine::Clamp(std::round(ladderPage_->harmonic()), kHarmonicRange));
  if (trigger == kAll && !started_) {
    // The first full calculation takes what the ini file gave; later ones
    // ("OK", "Make calculations") keep what the user has entered since.
    started_ = true;
    document_.impedance().z = engine::CMake(iniReZ_, iniImZ_);
    // A zero impedance would make the page 1 work divide by zero, so both parts become 1e-10.
    if (iniReZ_ == 0 && iniImZ_ == 0) document_.impedance().z = engine::CMake(1e-10, 1e-10);
    ladderPage_->showInterchangeLabel();
  }
  // A full recalculation shows settings, refreshes page 1, keeps the position valid for the ladder
  // before the inputs show it, and updates undo. The other branch only carries f and Zo to page 1.
  if (trigger == kAll) {
    ladderPage_->showSettings();
    impedancePage_->update(ImpedanceChange::Refresh, -1);
    KeepPosition(document_.ladder());
    ladderPage_->showInputs();
    ladderPage_->updateUndo();
  } else {
    // f or Zo typed on page 2 also change page 1.
    impedancePage_->update(ImpedanceChange::FrequencyChanged, 2);
    impedancePage_->showSharedFields();
  }
  // The sweep hint spans 0.9 f to 1.1 f, rounded down and up by FloorOneDigit and CeilOneDigit.
  const double fmin = engine::FloorOneDigit(0.9 * document_.editor().settings.f);
  const double fmax = engine::CeilOneDigit(1.1 * document_.editor().settings.f);
  if (auto* sweep = findChild<QToolButton*>(QStringLiteral("SweepBtn"))) {
    setHint(sweep, Q("Frequency sweep from " + engine::EngFormat(1, fmin) + "Hz to " + engine::EngFormat(1, fmax) + "Hz") +
                       QString::fromLatin1(kDisabledHint));
  }
  ladderPage_->recalculateLadder();
}

// Page 1 only refreshes. Page 2 may first ask to reload the generator impedance when the source is
// the first tab and it has not been loaded, then enables Load Z and evaluates.
void TSDIAppForm::pageShown(int index) {
  for (int k = 0; k < 2; ++k) pageActions_[static_cast<std::size_t>(k)]->setChecked(k == index);
  for (QAction* a : menus_->page2Actions()) a->setEnabled(index == 1);
  if (index == 0) {
    impedancePage_->update(ImpedanceChange::Refresh, -1);
    return;
  }
  if (document_.editor().settings.generatorSource == GeneratorSource::FirstTab && !generatorMark_ &&
      services_.confirm(QStringLiteral("Do want want to reload generator impedance?"))) {
    loadImpedance(0);
  }
  visitedPage2_ = true;
  impedancePage_->enableLoadZ();
  ladderPage_->recalculateLadder();
}

// The node index is clamped to 0..count. With 4 elements and the position at 6, -1 and -2 both
// give node 4, and 7 also gives 4. Zero parts become 1e-10 as at start. Only code 0 sets the
// generator mark; the other codes leave it and only refresh its check.
void TSDIAppForm::loadImpedance(int which) {
  const int count = document_.editor().ladder.count;
  int k = which;
  if (which == -1) k = std::min(document_.editor().ladder.current, count);
  if (which == -2) k = count;
  k = std::clamp(k, 0, count);
  Complex z = engine::CToCartesian(document_.result().Z[static_cast<std::size_t>(k)]);
  if (engine::CRe(z) == 0) z = engine::CMake(1e-10, engine::CIm(z));
  if (engine::CIm(z) == 0) z = engine::CMake(engine::CRe(z), 1e-10);
  document_.impedance().z = z;
  if (which == 0) generatorMark_ = true;
  generatorImpedanceAction_->setChecked(generatorMark_);
  impedancePage_->update(ImpedanceChange::ZChanged, -1);
  ladderPage_->recalculateLadder();
}

// The frame's editing commands pass straight on to page 2.
void TSDIAppForm::appendBlock() { ladderPage_->appendBlock(); }
void TSDIAppForm::insertBlock() { ladderPage_->insertBlock(); }
void TSDIAppForm::deleteActual() { ladderPage_->deleteActual(); }
void TSDIAppForm::deleteLast() { ladderPage_->deleteLast(); }
void TSDIAppForm::deleteAll() { ladderPage_->deleteAll(); }
void TSDIAppForm::undoDelete() { ladderPage_->undoDelete(); }
void TSDIAppForm::interchange() { ladderPage_->interchange(); }
void TSDIAppForm::jumpToEnd() { ladderPage_->jumpToEnd(); }
void TSDIAppForm::copyToBuffer() { ladderPage_->copyToBuffer(); }
void TSDIAppForm::cutToBuffer() { ladderPage_->cutToBuffer(); }
void TSDIAppForm::replaceFromBuffer() { ladderPage_->replaceFromBuffer(); }
void TSDIAppForm::insertFromBuffer() { ladderPage_->insertFromBuffer(); }
void TSDIAppForm::positionUp() { ladderPage_->positionUp(); }
void TSDIAppForm::positionDown() { ladderPage_->positionDown(); }
void TSDIAppForm::chooseKind(KindChoice choice) { ladderPage_->chooseKind(choice); }
void TSDIAppForm::chooseConnection(bool series) { ladderPage_->chooseConnection(series); }
void TSDIAppForm::showInformation() { ladderPage_->showInformation(); }
QLineEdit* TSDIAppForm::valueField(int field) const { return ladderPage_->valueField(field); }
TInfoDlg* TSDIAppForm::infoDialog() const { return ladderPage_->infoDialog(); }
CircuitStrip* TSDIAppForm::strip() const { return ladderPage_->strip(); }

}  // namespace gammaplot
