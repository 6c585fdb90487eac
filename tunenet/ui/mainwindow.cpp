/*
 * The main window of the matching-network calculator: a shared input and output face above a
 * notebook with one page per topology, each built from its TopologyInfo. Each change to an input,
 * check box, bar or page ends in recalculate, which designs state_ and writes the read-outs into
 * the current page. refreshing_ suppresses that while fields are filled in bulk. designValid_
 * tells whether the element values belong to the current page, and it gates the graph buttons, the
 * response windows and export. Settings go through ReadSettings/WriteSettings to the program's ini
 * file or to one the user picks. Double-clicking a value field shows it rounded to the chosen E
 * series.
 */
#include "tunenet/ui/mainwindow.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "circuit/circuitfile.h"
#include "tunenet/core/circuitexport.h"
#include "tunenet/core/readouts.h"
#include "tunenet/core/settings.h"
#include "tunenet/core/standardvalue.h"
#include "tunenet/ui/hintsdialog.h"
#include "tunenet/ui/pictures.h"
#include "tunenet/ui/responsewindows.h"
#include "tunenet/ui/tolerancedialog.h"
#include "ui/formvu.h"
#include "ui/hilfebox.h"

namespace tunenet {

namespace {

// Room for the widest read-out: "-888.88mOhms", "Usat>Ub", a bandwidth in GHz.
int ReadoutWidth(const QWidget* w) { return w->fontMetrics().horizontalAdvance(QStringLiteral(" -888.88mOhms")) + 14; }

// A container whose grid the frame's rows go into.
QWidget* Panel(QWidget* parent, const QString& objectName) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(objectName);
  auto* grid = new QGridLayout(panel);
  grid->setObjectName(QStringLiteral("PageGrid"));
  grid->setContentsMargins(2, 2, 2, 2);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(3);
  return panel;
}

// The size is passed along, so the view need not end in a terminating zero.
QString Utf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Values a page speaks of in whole lines rather than in fields.
bool InLines(MatchTopology t, const std::string& name) {
  // Values a page shows as whole lines or in the band-pass list rather than in value fields.
  // FieldCount and recalculate both skip these names, so the fields a page gets match the values
  // written into them.
  switch (t) {
    case MatchTopology::LeffCeff: return name == "Ceff" || name == "Leff";
    case MatchTopology::KombLC: return name == "Z(L1,fp)" || name == "Z(L2,fs)";
    case MatchTopology::ClassE: return name == "L1" || name == "Ucemax" || name == "Efficiency";
    case MatchTopology::BandPass: return true;
    default: return false;
  }
}

// How many value fields a page needs: a design with the resistances the
// way round the topology wants them.
int FieldCount(MatchTopology t) {
  // The transformer's elements are inputs on its page, so it gets no value fields.
  if (t == MatchTopology::Transformer) return 0;  // its elements are inputs
  // Some topologies refuse one order of the resistances, so both orders are tried and the first
  // design that succeeds sets the count. The parallel tank, which needs R1 > R2, refuses (20, 50)
  // and is counted with (50, 20). A topology refused in both orders gets no fields.
  for (const auto& [r1, r2] : {std::pair{20.0, 50.0}, std::pair{50.0, 20.0}}) {
    MatchDesign d = StartValues();
    d.topology = t;
    // With R1 = 20 and R2 = 50 the T section's lowest Q is √(50/20 − 1) ≈ 1.22, so Q = 5 designs.
    d.Q = 5;  // above the T section's lowest Q for these resistances
    d.R1 = r1;
    d.R2 = r2;
    const DesignResult r = DesignTopology(d);
    if (!r.ok()) continue;
    int n = 0;
    for (const ResultValue& v : r.values) n += InLines(t, v.name) ? 0 : 1;
    return n;
  }
  return 0;
}

// The transfer the optimiser shapes, beneath the picture of the pages that have one.
const char* Formula(MatchTopology t) {
  // Pages that return nullptr get no formula caption; buildPage adds one only for a non-null text.
  switch (t) {
    case MatchTopology::SeriesTank:
      return "V(s)=2·s·C1·G1 / (s³·L·C1·C2·G1 + s²·C1·(L·G1·G2 + C2) + s·(C2·G1 + C1·G2 + C1·G1) + G1·G2)";
    case MatchTopology::ParallelTank:
      return "V(s)=2·s²·L·C1·G1 / (s³·L·C1·C2 + s²·L·(C2·G1 + C1·G1 + C1·G2) + s·(L·G2·G1 + C1 + C2) + G2)";
    case MatchTopology::PiSection:
      return "V(s)=2·G1 / (s³·L·C1·C2 + s²·L·(C2·G1 + C1·G2) + s·(L·G2·G1 + C1 + C2) + G1 + G2)";
    case MatchTopology::TSection:
      return "V(s)=2·G1 / (s³·L1·L2·C·G1·G2 + s²·C·(L2·G2 + L1·G1) + s·(L2·G2·G1 + L1·G1·G2 + C) + G1 + G2)";
    case MatchTopology::Gamma:
      return "V(s)=2·s²·L·C2·G1 / (s³·L·C1·C2 + s²·L·(C2·G1 + C2·G2 + C1·G2) + s·(C2 + L·G1·G2) + G2)";
    case MatchTopology::Lccl:
      return "V(s)=2·s²·L1·C1·G1 / (s⁴·L1·L2·C1·C2·G2 + s³·(L1·C1·C2 + L1·L2·(C1 + C2)·G1·G2) + "
             "s²·(L1·C1·G1 + L1·C1·G2 + L1·C2·G1 + L2·(C1 + C2)·G2) + s·(L1·G1·G2 + C1 + C2) + G2)";
    default:
      return nullptr;
  }
}

// Options menu order and captions.
constexpr struct {
  MatchTopology topology;
  const char* caption;
} kMenuItems[] = {
    {MatchTopology::SeriesTank, "&LC Series Tank"},
    {MatchTopology::ParallelTank, "LC &Parallel Tank"},
    {MatchTopology::PiSection, "&Pi Section"},
    {MatchTopology::TSection, "&T Section"},
    {MatchTopology::Transformer, "&Transformer"},
    {MatchTopology::Trl, "&TRL"},
    {MatchTopology::PassiveL, "Passive &L Section"},
    {MatchTopology::PassivePad, "Passive &Pi/T Section"},
    {MatchTopology::Balun, "LC &All-Pass"},
    {MatchTopology::Gamma, "LC &Gamma"},
    {MatchTopology::Lccl, "LCCL Match"},
    {MatchTopology::Broadband, "&Broadband Match"},
    {MatchTopology::BandPass, "&Capacitive Coupled Band-Pass"},
    {MatchTopology::RLopt, "Calculate &RLopt"},
    {MatchTopology::ClassE, "&Class-E Amplifier"},
    {MatchTopology::LeffCeff, "L&eff/Ceff"},
    {MatchTopology::KombLC, "Comb. LC Tank"},
};

}  // namespace

// Used both by main, for the standard command-line answers and the splash, and by the window's
// base class.
ui::AppInfo AppInformation() {
  ui::AppInfo info;
  info.stem = QStringLiteral("tunenet");
  info.title = QStringLiteral("Matching Networks");
  info.caption = QStringLiteral("Matching Networks");
  info.productName = QStringLiteral("Matching Networks");
  info.version = QStringLiteral("Version 2.0");
  info.comment = QStringLiteral("Matching networks for real source and load resistances");
  info.helpTitle = QStringLiteral("    Help for Matching Networks");
  info.helpLines = {
      QStringLiteral("1. Usage :"),
      QStringLiteral("Choose your topology using the tabs."),
      QStringLiteral("Then make your design inputs at Input field."),
      QStringLiteral("Then you get the results of the calculations. You may export data to other programs "
                     "using the clipboard via Ctrl-C. "),
      QStringLiteral("You may quit the program using the Exit button."),
      QStringLiteral("2. Information :"),
      QStringLiteral("In some cases you get element values difficult to implement."),
      QStringLiteral("Then you have either to change the Q value or to use another topology."),
      QStringLiteral("The matching networks are for REAL impedances. You have to modify the element values to "
                     "compensate for imaginary parts."),
      QStringLiteral("With a double-click you get the next E series value."),
      QStringLiteral("Further information in VELMOR in chapter Matching Networks"),
  };
  // The launch item's last member is left empty.
  auto item = [](const char* caption, const char* name, const char* program) {
    return ui::LaunchItem{QString::fromUtf8(caption), QString::fromLatin1(name), QString::fromLatin1(program), {}};
  };
  info.launchItems = {
      item("&Transmission Line Parameters", "Leitungsparameter1", "lineparm"),
      item("Mixed Series/Parallel Circuits", "GemischteSchaltungen1", "gammaplot"),
      item("LC &Filters", "LCFilter1", "filtcalc"),
      item("&Coils", "Spulen1", "coilcalc"),
      item("&Decibel Calculations", "Dezibel1", "decicalc"),
      item("Series/Parallel Circuits", "SerienParallel1", "rcombo"),
      item("&Two-Ports", "Zweitore1", "quadnet"),
  };
  return info;
}

// Order matters here. state_ starts from the built-in values, and refreshing_ stays true while the
// pages, menus and fields are built and filled, so none of their signals designs half-built state.
TSDIAppForm::TSDIAppForm(QWidget* parent) : InputForm(AppInformation(), kInputs, parent) {
  setWindowIcon(ProgramIcon());
  state_ = StartValues();
  refreshing_ = true;
  buildFace();
  buildSpeedButtons();
  // Pages are added in enum order from 1, so a page's index is always its topology's value minus
  // one; pageShown, buildOptionsMenu and loadSettings rely on this.
  for (int t = 1; t <= kTopologyCount; ++t) buildPage(static_cast<MatchTopology>(t));
  buildOptionsMenu();
  bindSweepFactor(&sweep_, 1.025);
  // The response windows fetch the design through this lambda. It yields nothing while the design
  // is refused or the page has no response, so no curve is drawn from another page's element
  // values.
  responses_ = new ResponseWindows(
      this,
      [this]() -> std::optional<MatchDesign> {
        if (!designValid_ || !Info(state_.topology).hasResponse) return std::nullopt;
        return state_;
      },
      &tolerances_);
  toleranceDialog_ = new TToldlg(this, &tolerances_);
  hints_ = new TInfoDlg(this);
  styleHelpBox();
  // The ini file's values before the fields are filled, so each field shows
  // (and its input handling keeps) the value read.
  readIni();
  // Fills every input from state_ while refreshing_ is still true, so filling a field does not
  // start a design.
  showAllInputs();
  refreshing_ = false;
  // Seventeen tabs in one row would set the window's width.
  if (auto* tabs = findChild<QTabBar*>(QStringLiteral("TabSet1"))) {
    tabs->setUsesScrollButtons(true);
    tabs->setSizePolicy(QSizePolicy::Ignored, tabs->sizePolicy().verticalPolicy());
  }
  // The page the ini file named, or the built-in one if the file gave none.
  const int first = static_cast<int>(state_.topology) - 1;
  setCurrentPage(first);
  // The page below designs once; the frame's own start-up design would say a
  // refusal twice.
  refreshing_ = true;
  // While refreshing_ is true, recalculate returns at once, so the start-up design of the base
  // class does nothing.
  startUp();
  refreshing_ = false;
  // Connected only after the first setCurrentPage, so that change does not design; pageShown is
  // then called once by hand.
  connect(this, &ui::TSDIAppForm::pageChanged, this, &TSDIAppForm::pageShown);
  pageShown(first);
}

void TSDIAppForm::buildFace() {
  auto* face = new QWidget(this);
  face->setObjectName(QStringLiteral("Eingabefeld"));
  auto* row = new QHBoxLayout(face);
  row->setContentsMargins(0, 0, 0, 0);

  auto* inputBox = new QGroupBox(QStringLiteral("Input"), face);
  inputBox->setObjectName(QStringLiteral("EingabeBox"));
  auto* inputColumn = new QVBoxLayout(inputBox);
  QWidget* inputs = Panel(inputBox, QStringLiteral("EingabePanel"));
  inputColumn->addWidget(inputs);
  addInput(inputs, "R1", {.caption = QStringLiteral("Resistance R1"), .unit = QStringLiteral("Ohms")});
  addInput(inputs, "R2", {.caption = QStringLiteral("Resistance R2"), .unit = QStringLiteral("Ohms")});
  addInput(inputs, "fo", {.caption = QStringLiteral("Frequency fo"), .unit = QStringLiteral("Hz")});
  addInput(inputs, "Q", {.caption = QStringLiteral("Q-Factor"), .hint = QStringLiteral("not always realizable")});
  addInput(inputs, "QL", {.caption = QStringLiteral("Element Q"), .unit = QStringLiteral("L")});
  addInput(inputs, "QC", {.caption = QStringLiteral("Element Q"), .unit = QStringLiteral("C")});
  auto* buttons = new QHBoxLayout;
  auto* schwitch = new QPushButton(QStringLiteral("Schwitch"), inputBox);
  schwitch->setObjectName(QStringLiteral("SchwitchBtn"));
  setHint(schwitch, QStringLiteral("Switch R1 and R2"));
  connect(schwitch, &QPushButton::clicked, this, &TSDIAppForm::switchResistances);
  qByPhase_ = new QCheckBox(QStringLiteral("Q by d"), inputBox);
  qByPhase_->setObjectName(QStringLiteral("QbydBox"));
  qByPhase_->setChecked(state_.qByPhase);
  setHint(qByPhase_, QStringLiteral("otherwise Q will be determined by bandwidth"));
  // Toggling the box copies its state into state_ and redesigns.
  connect(qByPhase_, &QCheckBox::toggled, this, [this](bool on) {
    state_.qByPhase = on;
    recalculate(Trigger::Design);
  });
  auto* calculate = new QPushButton(QStringLiteral("Calculate"), inputBox);
  calculate->setObjectName(QStringLiteral("BerechnenBtn"));
  setHint(calculate, QStringLiteral("To calculate the circuit"));
  connect(calculate, &QPushButton::clicked, this, &TSDIAppForm::calculateAll);
  buttons->addWidget(schwitch);
  buttons->addWidget(qByPhase_);
  buttons->addWidget(calculate);
  inputColumn->addLayout(buttons);
  row->addWidget(inputBox);

  auto* outputBox = new QGroupBox(QStringLiteral("Output"), face);
  outputBox->setObjectName(QStringLiteral("AusgabeBox"));
  auto* outputColumn = new QVBoxLayout(outputBox);
  QWidget* outputs = Panel(outputBox, QStringLiteral("AusgabePanel"));
  outputColumn->addWidget(outputs);
  auto out = [&](const char* name, const char* caption, const char* hint) {
    QLineEdit* e = addOutput(outputs, {QString::fromLatin1(name), QString::fromUtf8(caption), {}, QString::fromUtf8(hint)});
    // A fixed width, so longer read-outs do not resize the window.
    e->setFixedWidth(ReadoutWidth(e));
    return e;
  };
  bandwidth_ = out("B", "Bandwidth", "approximately fo/Q");
  v_ = out("V", "v=V2/V1", "");
  gainDb_ = out("GdB", "20·log(v)", "");
  lossDb_ = out("Loss", "Loss", "compared to optimum match");
  qeff_ = out("Qeff", "Q", "Total effective element Q-factor");
  auto* more = new QHBoxLayout;
  phaseButton_ = new QPushButton(QStringLiteral("Phi(f)"), outputBox);
  phaseButton_->setObjectName(QStringLiteral("PhiBtn"));
  setHint(phaseButton_, QStringLiteral("Graphic output of phase shift"));
  connect(phaseButton_, &QPushButton::clicked, this, [this] { responses_->showPhase(); });
  exportButton_ = new QPushButton(QStringLiteral("Export"), outputBox);
  exportButton_->setObjectName(QStringLiteral("ExportBtn"));
  setHint(exportButton_, QStringLiteral("Export circuit to GAMMAPLOT/gammaplot"));
  connect(exportButton_, &QPushButton::clicked, this, &TSDIAppForm::exportDialog);
  more->addWidget(phaseButton_);
  more->addWidget(exportButton_);
  outputColumn->addLayout(more);
  row->addWidget(outputBox);

  auto* seriesBox = new QGroupBox(QStringLiteral("E Series"), face);
  seriesBox->setObjectName(QStringLiteral("ReiheBox"));
  auto* seriesColumn = new QVBoxLayout(seriesBox);
  const char* series[] = {"E6 Series (20%)", "E12 Series (10%)", "E24 Series (5%)", "E48 Series (2%)",
                          "E96 Series (1%)"};
  auto* group = new QButtonGroup(seriesBox);
  for (int i = 0; i < 5; ++i) {
    auto* radio = new QRadioButton(QString::fromLatin1(series[i]), seriesBox);
    radio->setObjectName(QStringLiteral("E%1Radio").arg(i + 1));
    radio->setChecked(i == 1);  // E12
    setHint(radio, QStringLiteral("Standard values for double-clicked read-outs"));
    // Radio i selects series i + 1; the options menu's series items use the same mapping, and
    // setSeries keeps both checked alike.
    connect(radio, &QRadioButton::clicked, this, [this, i] { setSeries(static_cast<engine::ESeries>(i + 1)); });
    seriesRadios_[static_cast<std::size_t>(i)] = radio;
    group->addButton(radio);
    seriesColumn->addWidget(radio);
  }
  seriesColumn->addStretch();
  row->addWidget(seriesBox);
  row->addStretch();
  // Between the speed panel and the notebook.
  if (auto* column = qobject_cast<QVBoxLayout*>(centralWidget()->layout())) column->insertWidget(1, face);
}

void TSDIAppForm::buildSpeedButtons() {
  // Without a speed panel or a horizontal layout in it, no speed buttons are added.
  auto* panel = findChild<QWidget*>(QStringLiteral("SpeedPanel"));
  auto* row = panel ? qobject_cast<QHBoxLayout*>(panel->layout()) : nullptr;
  if (!row) return;
  const struct {
    const char* name;
    const char* text;
    const char* hint;
  } buttons[] = {
      {"VfSpeedBtn", "V(f)", "Graphic output of transfer function"},
      {"TolSpeedBtn", "Tol", "Tolerances for Monte-Carlo analysis"},
      {"IniSpeichernBtn", "Save", "Save INI file"},
      {"IniLadenBtn", "Load", "Load INI file"},
      {"InfoSpeedBtn", "Info", "Sugestions for circuit topology"},
  };
  int at = row->count() - 1;  // before the stretch
  for (const auto& b : buttons) {
    auto* button = new QToolButton(panel);
    button->setObjectName(QString::fromLatin1(b.name));
    button->setText(QString::fromLatin1(b.text));
    setHint(button, QString::fromLatin1(b.hint));
    // at++ keeps the buttons in table order, each placed just before the stretch.
    row->insertWidget(at++, button);
    const QString name = button->objectName();
    // Each button is wired by its object name; the V(f) and Tol buttons open windows that read the
    // design and tolerances the window shares with them.
    if (name == QStringLiteral("VfSpeedBtn")) connect(button, &QToolButton::clicked, this, [this] { responses_->showTransfer(); });
    if (name == QStringLiteral("TolSpeedBtn")) connect(button, &QToolButton::clicked, this, &TSDIAppForm::showToleranceDialog);
    if (name == QStringLiteral("IniSpeichernBtn")) connect(button, &QToolButton::clicked, this, &TSDIAppForm::saveSettingsDialog);
    if (name == QStringLiteral("IniLadenBtn")) connect(button, &QToolButton::clicked, this, &TSDIAppForm::loadSettingsDialog);
    if (name == QStringLiteral("InfoSpeedBtn")) connect(button, &QToolButton::clicked, this, &TSDIAppForm::showHints);
  }
}

void TSDIAppForm::buildPage(MatchTopology t) {
  const TopologyInfo& info = Info(t);
  Page& p = page(t);
  // addPage is called in topology order; see the constructor.
  QWidget* w = addPage(QString::fromUtf8(info.page));
  p.widget = w;
  QGridLayout* g = grid(w);
  const int n = static_cast<int>(t);
  auto* remark = new QLabel(QString::fromUtf8(info.remark), w);
  remark->setObjectName(QStringLiteral("Bemerkung%1").arg(n));
  QFont bold = remark->font();
  bold.setBold(true);
  remark->setFont(bold);
  if (t == MatchTopology::BandPass) setHint(remark, QStringLiteral("Now calculation with ideal elements"));
  g->addWidget(remark, 0, 0, 1, 4);

  buildPageInputs(t, w);

  // recalculate fills at most this many fields and clears the rest.
  const int fields = FieldCount(t);
  for (int i = 0; i < fields; ++i) {
    // Each value field is named P{topology}W{i}; valueCaptions[i] is paired with values[i], and
    // recalculate renames that caption to the value it shows.
    QLineEdit* e = addOutput(w, {QStringLiteral("P%1W%2").arg(n).arg(i + 1), QStringLiteral("-"), {}, {}});
    e->setFixedWidth(ReadoutWidth(e));
    e->installEventFilter(this);  // double-click: a standard value
    p.values.push_back(e);
    p.valueCaptions.push_back(w->findChild<QLabel*>(QStringLiteral("P%1W%2Label").arg(n).arg(i + 1)));
  }
  // Leff/Ceff gets three text lines, the comb. LC and class-E pages two. recalculate fills these
  // from the formatted lines and clears any it has no text for.
  int lineCount = 0;
  switch (t) {
    case MatchTopology::LeffCeff: lineCount = 3; break;
    case MatchTopology::KombLC:
    case MatchTopology::ClassE: lineCount = 2; break;
    default: break;
  }
  // The lines go below every row added so far.
  const int firstLineRow = g->rowCount();
  for (int i = 0; i < lineCount; ++i) {
    auto* line = new QLabel(w);
    line->setObjectName(QStringLiteral("Zeile%1_%2").arg(n).arg(i + 1));
    g->addWidget(line, firstLineRow + i, 0, 1, 4);
    p.lines.push_back(line);
  }
  if (t == MatchTopology::BandPass) {
    // Up to twelve resonators and thirteen couplings: a list of its own
    // size that scrolls, so the window keeps its size.
    bandPassList_ = new QListWidget(w);
    bandPassList_->setObjectName(QStringLiteral("BandPassListe"));
    bandPassList_->setFixedSize(bandPassList_->fontMetrics().horizontalAdvance(QStringLiteral("C12,13 = -888.88mF")) + 40,
                                150);
    bandPassList_->setSelectionMode(QAbstractItemView::NoSelection);
    // The list takes the row where the lines would start; the band-pass page has none.
    g->addWidget(bandPassList_, firstLineRow, 0, 1, 4, Qt::AlignLeft | Qt::AlignTop);
  }

  // The picture and what belongs to it on the right.
  auto* right = new QVBoxLayout;
  p.picture = new QLabel(w);
  p.picture->setObjectName(QStringLiteral("Bild%1").arg(n));
  p.picture->setPixmap(TopologyPicture(t, false));
  if (t == MatchTopology::RLopt) setHint(p.picture, QStringLiteral("For maximum efficiency chose RLopt about 20-60% larger"));
  right->addWidget(p.picture, 0, Qt::AlignLeft);
  if (const char* formula = Formula(t)) {
    auto* caption = new QLabel(QString::fromUtf8(formula), w);
    caption->setObjectName(QStringLiteral("Formel%1").arg(n));
    caption->setWordWrap(true);
    caption->setFixedWidth(330);
    right->addWidget(caption);
  }
  if (info.hasDual) {
    p.dualBox = new QCheckBox(QStringLiteral("L <--> C"), w);
    p.dualBox->setObjectName(QStringLiteral("LCBox%1").arg(n));
    setHint(p.dualBox, QStringLiteral("Exchange inductors and capacitors"));
    connect(p.dualBox, &QCheckBox::toggled, this, &TSDIAppForm::setDual);
    right->addWidget(p.dualBox);
  }
  right->addStretch();
  // The rows keep their height; what the picture column needs more goes below them.
  const int rows = g->rowCount();
  g->addLayout(right, 0, 4, rows + 1, 1);
  g->setRowStretch(rows, 1);
  g->setColumnMinimumWidth(4, 340);
}

// Adds the inputs that only one page has. Shared values such as R1, R2, fo and Q are on the face
// above the notebook.
void TSDIAppForm::buildPageInputs(MatchTopology t, QWidget* w) {
  auto in = [&](const char* name, const char* caption, const char* unit, const char* hint = "") {
    addInput(w, name, {.caption = QString::fromUtf8(caption), .unit = QString::fromUtf8(unit), .hint = QString::fromUtf8(hint)});
  };
  QGridLayout* g = grid(w);
  // A check box with the position bar of its weight, on the transformer page.
  auto weight = [&](const char* name, const char* caption, bool* flag, int* position) {
    const int row = g->rowCount();
    auto* box = new QCheckBox(QString::fromUtf8(caption), w);
    box->setObjectName(QString::fromLatin1(name) + QStringLiteral("Box"));
    box->setChecked(*flag);
    setHint(box, QStringLiteral("Optimiser weight"));
    auto* bar = new QScrollBar(Qt::Horizontal, w);
    bar->setObjectName(QString::fromLatin1(name) + QStringLiteral("Bar"));
    bar->setRange(0, 100);
    bar->setValue(*position);
    bar->setFixedWidth(100);
    setHint(bar, QStringLiteral("Weight %1").arg(*position));
    g->addWidget(box, row, 0);
    g->addWidget(bar, row, 1);
    connect(box, &QCheckBox::toggled, this, [this, flag](bool on) {
      *flag = on;
      recalculate(Trigger::Design);
    });
    connect(bar, &QScrollBar::valueChanged, this, [this, bar, position](int value) {
      *position = value;
      setHint(bar, QStringLiteral("Weight %1").arg(value));
      recalculate(Trigger::Design);
    });
  };
  switch (t) {
    case MatchTopology::Transformer:
      in("k", "Coupling Coefficient k", "");
      in("L1T", "Inductance L1", "H");
      in("L2T", "Inductance L2", "H");
      in("C1T", "Capacitance C1", "F");
      in("C2T", "Capacitance C2", "F");
      weight("L1L2", "L1 = L2", &state_.equalL, &state_.equalLWeight);
      weight("C10", "C1 = 0", &state_.c1Zero, &state_.c1ZeroWeight);
      break;
    case MatchTopology::Trl: in("er", "Dielectric Constant εr", ""); break;
    case MatchTopology::PassivePad: in("v", "Transmission Factor v", ""); break;
    case MatchTopology::RLopt:
      in("Ub", "Supply Voltage Vcc", "V");
      in("Usat", "Saturation Voltage Vsat", "V");
      in("P", "Output Power P", "W");
      break;
    case MatchTopology::ClassE:
      // The class-E page edits the same supply, saturation and power values as the RLopt page
      // under other names; showInput reads both names from the same state_ member, and afterChange
      // refreshes the twin.
      in("UbE", "Supply Voltage Vcc", "V");
      in("UsatE", "Saturation Voltage Vsat", "V");
      in("PE", "Output Power P", "W");
      break;
    case MatchTopology::LeffCeff:
      in("L", "Inductance L", "H");
      in("C", "Capacitance C", "F");
      in("Rs", "Series Resistance Rs", "Ohms");
      break;
    case MatchTopology::KombLC:
      in("L1K", "Inductance L1 (parallel)", "H");
      in("L2K", "Inductance L2 (series)", "H");
      in("CK", "Capacitance C (series)", "F");
      break;
    case MatchTopology::BandPass: {
      in("LBP", "Inductance L", "H");
      in("Ripple", "Ripple", "dB");
      const int row = g->rowCount();
      auto* caption = new QLabel(QStringLiteral("Resonators N"), w);
      caption->setObjectName(QStringLiteral("NBPLabel"));
      resonators_ = new QScrollBar(Qt::Horizontal, w);
      resonators_->setObjectName(QStringLiteral("NBPBar"));
      // One page step is one resonator, so clicking in the bar moves N by one.
      resonators_->setRange(kMinResonators, kMaxResonators);
      resonators_->setPageStep(1);
      resonators_->setValue(state_.bpN);
      resonators_->setFixedWidth(100);
      setHint(resonators_, QStringLiteral("z.Z. N=%1").arg(state_.bpN));
      g->addWidget(caption, row, 0);
      g->addWidget(resonators_, row, 1);
      // Moving the bar sets bpN, updates the hint and redesigns.
      connect(resonators_, &QScrollBar::valueChanged, this, [this](int value) {
        state_.bpN = value;
        setHint(resonators_, QStringLiteral("z.Z. N=%1").arg(value));
        recalculate(Trigger::Design);
      });
      break;
    }
    default: break;
  }
}

void TSDIAppForm::buildOptionsMenu() {
  QMenu* menu = optionsMenu();
  for (const auto& item : kMenuItems) {
    auto* action = new QAction(QString::fromUtf8(item.caption), menu);
    // The index is the topology's value minus one, so pageItems_ is ordered by page, whatever the
    // menu order.
    const int index = static_cast<int>(item.topology) - 1;
    action->setObjectName(QStringLiteral("Topologie%1").arg(index + 1));
    action->setCheckable(true);
    // Topologies and series go in above the sweep-factor item, each group followed by a separator.
    menu->insertAction(sweepFactorAction(), action);
    connect(action, &QAction::triggered, this, [this, index] {
      // Choosing the current page emits no page change, so pageShown is called directly; this sets
      // the check mark again and redesigns.
      if (currentPage() == index) {
        pageShown(index);  // keeps the check mark and redesigns as a page change would
      } else {
        setCurrentPage(index);
      }
    });
    pageItems_[static_cast<std::size_t>(index)] = action;
  }
  menu->insertSeparator(sweepFactorAction());
  const char* series[] = {"E&6 Series", "E&12 Series", "E&24 Series", "E&48 Series", "E&96 Series"};
  for (int i = 0; i < 5; ++i) {
    auto* action = new QAction(QString::fromLatin1(series[i]), menu);
    action->setObjectName(QStringLiteral("EReihe%1").arg(i + 1));
    action->setCheckable(true);
    // E12 is checked at start, like the E12 radio button.
    action->setChecked(i == 1);
    connect(action, &QAction::triggered, this, [this, i] { setSeries(static_cast<engine::ESeries>(i + 1)); });
    seriesItems_[static_cast<std::size_t>(i)] = action;
    menu->insertAction(sweepFactorAction(), action);
  }
  menu->insertSeparator(sweepFactorAction());
}

void TSDIAppForm::pageShown(int index) {
  // The page index becomes the topology; pages were built in enum order, so index + 1 is its
  // value.
  state_.topology = static_cast<MatchTopology>(index + 1);
  // Exactly one topology item is left checked: the current page's.
  for (int i = 0; i < kTopologyCount; ++i) pageItems_[static_cast<std::size_t>(i)]->setChecked(i == index);
  // Nothing is exported from a page whose network gammaplot cannot hold.
  exportButton_->setEnabled(CanExport(state_.topology));
  Page& p = page(state_.topology);
  if (p.dualBox) {
    // state_.dual is one flag for every page with an L <--> C box. Blocking the box's signals
    // keeps setChecked from calling setDual, which would design a second time.
    const QSignalBlocker quiet(p.dualBox);
    p.dualBox->setChecked(state_.dual);
    p.picture->setPixmap(TopologyPicture(state_.topology, state_.dual));
  }
  // The class-E page takes Q only from 1.9 up.
  if (state_.topology == MatchTopology::ClassE && state_.Q < kQClassERange.lo) {
    state_.Q = kQClassERange.lo;
    // Q changed without the user typing it, so its field is refreshed.
    showInput("Q");
  }
  recalculate(Trigger::Design);
}

void TSDIAppForm::setDual(bool dual) {
  state_.dual = dual;
  Page& p = page(state_.topology);
  // Only the current page's picture is redrawn; another page gets its picture when pageShown next
  // shows it.
  p.picture->setPixmap(TopologyPicture(state_.topology, dual));
  recalculate(Trigger::Design);
}

void TSDIAppForm::switchResistances() {
  // The two fields are refreshed because state_ changed behind them.
  std::swap(state_.R1, state_.R2);
  showInput("R1");
  showInput("R2");
  recalculate(Trigger::Design);
}

void TSDIAppForm::afterChange(const Row& row) {
  // The output-stage and class-E pages edit the same three values.
  const std::pair<std::string_view, std::string_view> twins[] = {{"Ub", "UbE"}, {"Usat", "UsatE"}, {"P", "PE"}};
  for (const auto& [a, b] : twins) {
    if (row.name == a) showInput(b);
    if (row.name == b) showInput(a);
  }
}

void TSDIAppForm::showInput(std::string_view name) {
  // An empty name, or one that has no field, changes nothing.
  if (name.empty()) return;
  QLineEdit* e = edit(name);
  if (!e) return;
  double value = 0;
  if (name == "Q") value = state_.Q;
  else if (name == "Ub" || name == "UbE") value = state_.Ub;
  else if (name == "Usat" || name == "UsatE") value = state_.Usat;
  else value = state_.*(table().rows[*table().find(name)].field);
  showText(e, InputText(name, value));
}

void TSDIAppForm::showMessage(const QString& text) {
  // Kept so that exportCircuit can say why there is nothing to export.
  lastMessage_ = text;
  QMessageBox::warning(this, info().title, text);
}

void TSDIAppForm::recalculate(Trigger trigger) {
  // Suppressed while the window fills fields in bulk; see the constructor and loadSettings.
  if (refreshing_) return;
  const double q = state_.Q;
  const DesignResult result = tunenet::recalculate(state_, trigger);
  // The design may change Q, for instance the class-E clamp, so the field is refreshed when it
  // did.
  if (state_.Q != q) showInput("Q");
  // On a refusal the read-outs of the last good design stay, but designValid_ turns the graph
  // buttons off until a design succeeds.
  if (!result.ok()) {
    // The previous read-outs stay.
    designValid_ = false;
    enableGraphs();
    showMessage(QString::fromStdString(result.message));
    return;
  }
  designValid_ = true;
  enableGraphs();
  lastMessage_.clear();
  const ReadoutTexts texts = FormatReadouts(state_, result);
  const MatchTopology t = state_.topology;
  Page& p = page(t);
  std::size_t slot = 0;
  std::size_t resultIndex = 0;
  p.shown.clear();
  // texts.values and result.values are walked side by side by position. Values shown as lines, and
  // any beyond the page's fields, are skipped. p.shown records the ResultValue behind each filled
  // field, in field order, for roundReadout.
  for (const ValueText& v : texts.values) {
    const ResultValue& value = result.values[resultIndex++];
    if (InLines(t, value.name) || slot >= p.values.size()) continue;
    p.valueCaptions[slot]->setText(Utf8(v.name));
    showText(p.values[slot], v.text);
    p.shown.push_back(value);
    ++slot;
  }
  // Clears fields a previous design with more values had filled.
  for (; slot < p.values.size(); ++slot) showText(p.values[slot], std::string());
  if (t == MatchTopology::BandPass) {
    bandPassList_->clear();
    for (const std::string& line : texts.lines) bandPassList_->addItem(Utf8(line));
  } else {
    for (std::size_t i = 0; i < p.lines.size(); ++i) {
      p.lines[i]->setText(i < texts.lines.size() ? Utf8(texts.lines[i]) : QString());
    }
  }
  // On the transformer page the design writes its elements back into their input fields, except
  // when those element inputs started the recalculation, so values the user typed stay as typed.
  if (t == MatchTopology::Transformer && trigger != Trigger::Elements) {
    for (const char* name : {"L1T", "L2T", "C1T", "C2T"}) showInput(name);
  }
  showText(bandwidth_, texts.bandwidth);
  showText(v_, texts.v);
  showText(gainDb_, texts.gainDb);
  showText(lossDb_, texts.lossDb);
  showText(qeff_, texts.qeff);
}

}  // namespace tunenet

namespace tunenet {

void TSDIAppForm::showAllInputs() {
  for (const Row& row : kInputs.rows) showInput(row.name);
  if (resonators_) {
    // Blocked, so setting N here does not trigger a design through the bar's signal.
    const QSignalBlocker quiet(resonators_);
    resonators_->setValue(state_.bpN);
    setHint(resonators_, QStringLiteral("z.Z. N=%1").arg(state_.bpN));
  }
}

void TSDIAppForm::enableGraphs() {
  // A refused design leaves the element slots of another page: no curves of them.
  const bool on = Info(state_.topology).hasResponse && designValid_;
  if (auto* vf = speedButton(QStringLiteral("VfSpeedBtn"))) vf->setEnabled(on);
  phaseButton_->setEnabled(on);
}

void TSDIAppForm::setSeries(engine::ESeries series) {
  series_ = series;
  // ESeries values 1 to 5 map to menu items and radio buttons 0 to 4.
  const auto index = static_cast<std::size_t>(series) - 1;
  for (std::size_t i = 0; i < seriesItems_.size(); ++i) seriesItems_[i]->setChecked(i == index);
  seriesRadios_[index]->setChecked(true);
}

bool TSDIAppForm::eventFilter(QObject* watched, QEvent* event) {
  // Every double-click on a watched line edit is consumed. roundReadout acts only on the current
  // page's value fields and ignores any other.
  if (event->type() == QEvent::MouseButtonDblClick) {
    if (auto* field = qobject_cast<QLineEdit*>(watched)) {
      roundReadout(field);
      return true;
    }
  }
  return InputForm::eventFilter(watched, event);
}

void TSDIAppForm::roundReadout(QLineEdit* field) {
  const MatchTopology t = state_.topology;
  const Page& p = page(t);
  // Finds the field among the current page's filled fields; p.shown gives the value that field
  // displays.
  for (std::size_t i = 0; i < p.values.size() && i < p.shown.size(); ++i) {
    if (p.values[i] != field) continue;
    ResultValue v = p.shown[i];
    // Pad resistors on the passive pages round to the nearer value, inductors and capacitors to
    // the value at or below. In E12 a 5.3 pF capacitor shows 4.7 pF, and a 5.3 Ω pad resistor
    // shows 5.6 Ω, since 5.6 − 5.3 = 0.3 is less than 5.3 − 4.7 = 0.6.
    const bool resistorPage = t == MatchTopology::PassiveL || t == MatchTopology::PassivePad;
    Rounding rounding = Rounding::Down;
    if (v.unit == Unit::Ohm && resistorPage) {
      rounding = Rounding::Nearest;
    } else if (v.unit != Unit::Henry && v.unit != Unit::Farad) {
      return;  // a line, a voltage, a level: no component to buy
    }
    // A text in place of a value, or no positive value: nothing to round.
    if (!v.text.empty() || !(v.value > 0)) return;
    // Only the text: the design and its responses keep the exact value.
    v.value = StandardValue(v.value, series_, rounding);
    showText(field, ValueFieldText(v));
    return;
  }
}

void TSDIAppForm::showToleranceDialog() {
  // Refreshed before it opens, so the dialog shows the current tolerances. exec blocks until it is
  // closed.
  toleranceDialog_->refresh();
  toleranceDialog_->exec();
}

void TSDIAppForm::showHints() {
  // An open dialog is left as it is, with its ticks and text.
  if (hints_->isVisible()) return;
  hints_->show();
}

void TSDIAppForm::styleHelpBox() {
  for (QLabel* label : helpBox()->findChildren<QLabel*>()) {
    const QString text = label->text();
    // Headings in the help lines end in " :", such as "1. Usage :", and are set in bold.
    if (text.endsWith(QStringLiteral(" :"))) {
      QFont bold = label->font();
      bold.setBold(true);
      label->setFont(bold);
    } else if (text.startsWith(QStringLiteral("Further information"))) {
      QPalette palette = label->palette();
      palette.setColor(QPalette::WindowText, Qt::red);
      label->setPalette(palette);
    }
  }
}

void TSDIAppForm::readIniValues(const engine::IniFile& ini) {
  // Starts from the current state, so keys the file lacks keep their present values.
  WindowSettings s{state_, sweep_};
  const std::vector<std::string> repaired = ReadSettings(ini, s);
  state_ = s.design;
  sweep_ = s.sweep;
  // The mended keys are reported with the program's ini path.
  applySettings(repaired, iniPath());
}

void TSDIAppForm::writeIniValues(engine::IniFile& ini) { WriteSettings(ini, {state_, sweep_}); }

void TSDIAppForm::applySettings(const std::vector<std::string>& repaired, const QString& file) {
  // Cleared on every read, so a clean file removes an earlier note.
  settingsNote_.clear();
  if (repaired.empty()) return;
  settingsNote_ = QString::fromStdString(RepairNote(file.toStdString(), repaired));
  QMessageBox::warning(this, info().title, settingsNote_);
}

bool TSDIAppForm::saveSettings(const QString& path) {
  const std::string file = path.toStdString();
  // Other sections and keys of an existing file stay; one that cannot be
  // read is not replaced.
  engine::Read<engine::IniFile> ini = engine::LoadIniFile(file);
  if (!ini.ok()) {
    showMessage(QString::fromStdString(ini.status.message));
    return false;
  }
  // Only this section's keys are rewritten into the loaded file before it is saved.
  WriteSettings(ini.value, {state_, sweep_});
  const engine::Status saved = engine::SaveIniFile(ini.value, file);
  if (!saved.ok) {
    showMessage(QString::fromStdString(saved.message));
    return false;
  }
  return true;
}

bool TSDIAppForm::loadSettings(const QString& path) {
  const engine::Read<engine::IniFile> ini = engine::LoadIniFile(path.toStdString());
  // A missing file is refused with its own message, not read as empty.
  if (!ini.ok() || ini.status.noFile) {
    showMessage(ini.status.noFile ? QStringLiteral("There is no file %1.").arg(path)
                                  : QString::fromStdString(ini.status.message));
    return false;
  }
  WindowSettings s{state_, sweep_};
  const std::vector<std::string> repaired = ReadSettings(ini.value, s);
  state_ = s.design;
  sweep_ = s.sweep;
  // Fills the fields without designing; the page step below designs once.
  refreshing_ = true;
  showAllInputs();
  refreshing_ = false;
  applySettings(repaired, path);
  const int index = static_cast<int>(state_.topology) - 1;
  // setCurrentPage does not emit a change for the page already shown, so that case calls pageShown
  // directly.
  if (currentPage() == index) {
    pageShown(index);
  } else {
    setCurrentPage(index);  // the page change designs
  }
  return true;
}

void TSDIAppForm::saveSettingsDialog() {
  // A save dialog that offers TNP.INI and appends .INI when no suffix is given.
  QFileDialog dialog(this, QStringLiteral("Save Ini File"), QStringLiteral("TNP.INI"), QStringLiteral("INI File (*.ini)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("INI"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  saveSettings(dialog.selectedFiles().first());
}

void TSDIAppForm::loadSettingsDialog() {
  QFileDialog dialog(this, QStringLiteral("Load Ini File"), QStringLiteral("TNP.INI"), QStringLiteral("INI Files (*.ini)"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // Only an existing file can be picked for loading.
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(QStringLiteral("INI"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  loadSettings(dialog.selectedFiles().first());
}

bool TSDIAppForm::exportCircuit(const QString& path) {
  // After a refused design the element values belong to no design of this page; the message
  // repeats the last refusal, or says "no design" when there is none.
  if (!designValid_) {
    // The element slots hold no design of this page.
    showMessage(QStringLiteral("No circuit to export: ") + (lastMessage_.isEmpty() ? QStringLiteral("no design") : lastMessage_));
    return false;
  }
  // ExportedCircuit may still refuse the design; its message is shown and nothing is written.
  const engine::Read<circuit::Circuit> exported = ExportedCircuit(state_);
  if (!exported.ok()) {
    showMessage(QString::fromStdString(exported.status.message));
    return false;
  }
  const engine::Status written =
      circuit::WriteCircuit(path.toStdString(), exported.value.ladder, exported.value.settings);
  if (!written.ok) {
    showMessage(QString::fromStdString(written.message));
    return false;
  }
  return true;
}

void TSDIAppForm::exportDialog() {
  // Circuit files are .gpc; a name typed without a suffix gets .gpc.
  QFileDialog dialog(this, QStringLiteral("Save Circuit"), QStringLiteral("*.gpc"),
                     QStringLiteral("Circuit Files (*.gpc);;All Files (*)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("gpc"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  exportCircuit(dialog.selectedFiles().first());
}

}  // namespace tunenet
