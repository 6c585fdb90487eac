#include "gammaplot/ui/mainwindow.h"
#include "gammaplot/ui/netlistcommands.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

#include "circuit/entryranges.h"
#include "engine/numeric.h"
#include "engine/valuetext.h"
#include "gammaplot/core/elementinput.h"
#include "gammaplot/core/ladderreadouts.h"
#include "gammaplot/core/ladderstrip.h"
#include "gammaplot/ui/circuitcommands.h"
#include "gammaplot/ui/circuitstrip.h"
#include "gammaplot/ui/montecarlocommands.h"
#include "gammaplot/ui/sparametercommands.h"
#include "gammaplot/ui/sparexportcommands.h"
#include "ui/hilfebox.h"
#include "ui/historylist.h"
#include "ui/launcher.h"
#include "ui/questiondlg.h"
#include "ui/speedlistbutton.h"
#include "ui/spinbutton.h"

namespace gammaplot {

using namespace circuit;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string Aligned(double v) { return " " + engine::EngFormatAligned(7, 3, v); }
double Parse(const QLineEdit* e) { return engine::EngParse(e->text().toStdString()); }

const char* const kKindCaptions[kKindChoices] = {"Resistor",        "Inductor",     "Capacitor",   "Transm. Line",
                                                 "Shorted Line",    "Open Line",    "Id. Transformer",
                                                 "Real Transf.",    "S-Parameter",  "Transistor"};

struct FieldText {
  const char* caption;
  const char* unit;
};

FieldText FieldCaption(ElementKind kind, int field) {
  static const FieldText table[8][4] = {
      {{"Resistance R", "Ω"}, {"Parallel Capacitance", "F"}, {"Series Inductance", "H"}, {"", ""}},
      {{"Inductance L", "H"}, {"Parallel Capacitance", "F"}, {"Series Resistance", "Ω"}, {"", ""}},
      {{"Capacitance C", "F"}, {"Series Inductance", "H"}, {"Series Resistance", "Ω"}, {"", ""}},
      {{"Length NL", ""}, {"Charact. Impedance", "Ω"}, {"Q-Factor", ""}, {"Nominal Frequency", "Hz"}},
      {{"v=n1/n2", ""}, {"", ""}, {"", ""}, {"", ""}},
      {{"PrimärInductance", "H"}, {"Secondary Ind.", "H"}, {"Coupling Coeff. k", ""}, {"Primary Res.", "Ω"}},
      {{"File Name", ""}, {"", ""}, {"", ""}, {"", ""}},
      {{"Steilheit Gm", "S"}, {"Transition Frequency", "Hz"}, {"Feedback Cap.", "F"}, {"", ""}},
  };
  return table[static_cast<int>(kind)][field - 1];
}

bool FieldShown(ElementKind kind, int field) {
  return FieldRange(kind, field).has_value() || (kind == ElementKind::SBlock && field == 1);
}

std::string FieldText(const LadderElement& e, int field) {
  if (e.kind == ElementKind::SBlock && field == 1) return e.block.fileName;
  if (e.kind == ElementKind::Line && field == 1) return " " + engine::FieldFormat(6, 3, e.line.NL);
  return Aligned(FieldValue(e, field));
}

// The two L-section pictures: the shunt reactance Xp on the side of Z
// (Z above Zo) or on the side of Zo (Z below Zo); Xs in the series path.
QPixmap LSectionPixmap(bool shuntAtLoad) {
  QPixmap pixmap(170, 64);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setPen(QPen(Qt::black, 1));
  const int rail = 14, ground = 56;
  p.drawText(QRect(0, rail - 8, 22, 16), Qt::AlignCenter, QStringLiteral("Zo"));
  p.drawText(QRect(148, rail - 8, 22, 16), Qt::AlignCenter, QStringLiteral("Z"));
  p.drawLine(24, rail, 146, rail);
  p.drawLine(24, ground, 146, ground);
  const int seriesX = shuntAtLoad ? 50 : 100;
  const int shuntX = shuntAtLoad ? 120 : 50;
  p.fillRect(seriesX - 4, rail - 5, 28, 10, Qt::white);
  p.drawRect(seriesX - 4, rail - 5, 28, 10);
  p.drawText(QRect(seriesX - 4, rail + 6, 28, 12), Qt::AlignCenter, QStringLiteral("Xs"));
  p.fillRect(shuntX - 5, rail + 10, 10, 24, Qt::white);
  p.drawRect(shuntX - 5, rail + 10, 10, 24);
  p.drawLine(shuntX, rail, shuntX, rail + 10);
  p.drawLine(shuntX, rail + 34, shuntX, ground);
  p.drawText(QRect(shuntX + 7, rail + 14, 22, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Xp"));
  return pixmap;
}

const char* const kDisabledHint = " (not available in this version)";

// A label as wide as the widest text it can show, so the window never
// grows or shrinks with its text.
void FixWidthFor(QLabel* label, const QStringList& widest) {
  int width = 0;
  for (const QString& text : widest) width = std::max(width, label->fontMetrics().horizontalAdvance(text));
  const QMargins m = label->contentsMargins();
  label->setFixedWidth(width + m.left() + m.right() + 2 * label->margin() + 2);
}

// A label for free text: a fixed box of `lines` lines, the text wrapped
// inside it.
void FixWrapped(QLabel* label, int width, int lines) {
  label->setWordWrap(lines > 1);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setFixedSize(width, lines * label->fontMetrics().lineSpacing() + 2);
}

// The page-1 output fields hold the widest text their formats give.
void WidenOutputs(QWidget* page) {
  for (QLineEdit* e : page->findChildren<QLineEdit*>()) {
    if (!e->objectName().endsWith(QStringLiteral("Ausgabe"))) continue;
    int text = 0;
    for (const char* widest : {" >199999.00", " -8.88E+88", " -888.888m"}) {
      text = std::max(text, e->fontMetrics().horizontalAdvance(QString::fromLatin1(widest)));
    }
    const int frame = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e);
    e->setFixedWidth(std::max(e->width(), text + 2 * frame + 4 + 2));
  }
}

}  // namespace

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

StartRequest ParseStartArguments(const QStringList& arguments) {
  StartRequest r;
  if (arguments.isEmpty()) return r;
  const QString a = arguments.first();
  if (a == QLatin1String("1")) r.page = 1;
  else if (a == QLatin1String("2")) r.page = 2;
  else if (!a.isEmpty()) r.page = 2, r.circuitFile = a;
  return r;
}

TSDIAppForm::TSDIAppForm(QWidget* parent) : ui::TSDIAppForm(AppInformation(), parent) {
  // Without an ini file the ladder starts with one series inductor.
  editor_.settings.f = 1e9;
  editor_.settings.Beta = 50;
  editor_.settings.VAF = 30;
  LadderElement first = NewElementDefaults(ElementKind::Inductor, true, editor_.settings);
  first.Lx = 1e-9, first.Rx = 0.1, first.Cx = 1e-15;
  editor_.ladder.At(1) = first;
  editor_.ladder.count = 1;
  editor_.ladder.current = 2;
  editor_.ladder.At(2) = first;

  infoDlg_ = new TInfoDlg(this);
  feedbackDlg_ = new TFeedbackDlg(this);
  detailedHelp_ = MakeDetailedHelp(this);
  page1Help_ = new ui::THilfeBox(this, QStringLiteral("Help for Mixed Series and Parallel Connections"),
                                 FirstPageHelpLines());
  page2Help_ = new ui::THilfeBox(this, QStringLiteral("Help for Smith Diagram"), SecondPageHelpLines());
  vswrTable_ = new ui::THilfeBox(this, QStringLiteral("Table (VSWR, r, etc.)"), VswrTableLines());
  connect(feedbackDlg_, &TFeedbackDlg::accepted, this, [this](const TransistorValues& t) {
    LadderElement& e = CurrentInputs(editor_);
    if (e.kind != ElementKind::Transistor) return;
    e.transistor = t;
    ClampElement(e);
    recalculateLadder();
  });

  buildPage1(addPage(QStringLiteral("Series/Parallel Connections")));
  buildPage2(addPage(QStringLiteral("Smith Diagram")));
  buildMenus();
  sparCommands_ = new SParameterCommands(this);
  sparCommands_->wire();
  bindIniKeys();
  bindSweepFactor(&sweepValue_, 1.02);
  bindFrequencySweepFactor(&frequencySweepValue_, 1.02);
  connect(this, &ui::TSDIAppForm::pageChanged, this, &TSDIAppForm::pageShown);
  startUp();
  circuits_ = new CircuitCommands(this);
  circuits_->Start();
  netlists_ = new NetlistCommands(this);
  netlists_->Start();
  monteCarlo_ = new MonteCarloCommands(this);
  monteCarlo_->Start();
  sparExport_ = new SParameterExportCommands(this);
  sparExport_->wire();
  const int stored = iniPage_ >= 2 ? 1 : 0;
  if (currentPage() == stored) pageShown(stored);  // no change signal then
  setCurrentPage(stored);
}

TSDIAppForm::~TSDIAppForm() = default;

// ---------------------------------------------------------------- page 1

void TSDIAppForm::buildPage1(QWidget* page) {
  auto block = [page](const QString& name, const QString& title) {
    auto* box = new QGroupBox(title, page);
    box->setObjectName(name);
    auto* layout = new QGridLayout(box);
    // Named like a page's grid, so the frame's row builders work on the box.
    layout->setObjectName(QStringLiteral("PageGrid"));
    layout->setHorizontalSpacing(6);
    layout->setVerticalSpacing(3);
    layout->setColumnMinimumWidth(3, 22);
    return box;
  };
  QGroupBox* input = block(QStringLiteral("ImpedanceBlock"), QStringLiteral("Impedance Z"));
  QGroupBox* equivalents = block(QStringLiteral("EquivalentBlock"), QStringLiteral("Equivalent Circuits"));
  QGroupBox* match = block(QStringLiteral("MatchBlock"), QStringLiteral("Match to Zo with L Section"));
  QGroupBox* powers = block(QStringLiteral("PowerBlock"), QStringLiteral("Powers"));

  // The frame builds each row and its spin buttons; page 1 reads and steps
  // its values itself (Z, Y and r are edited as pairs in the display form).
  auto in = [this](QWidget* b, int row, int input, const QString& name, const QString& caption, const QString& unit,
                   bool spin) {
    QLineEdit* edit = addRow(b, name, {.caption = caption, .unit = unit}, spin, row,
                             [this, input] { page1Typed(input); },
                             [this, input](bool up) { page1Stepped(input, up); });
    p1_[static_cast<std::size_t>(input)] = edit;
    p1Labels_[static_cast<std::size_t>(input)] = b->findChild<QLabel*>(name + QStringLiteral("Label"));
  };
  auto out = [this](QWidget* b, int row, const QString& name, const QString& caption, const QString& unit,
                    const QString& hint = {}) { return addOutput(b, {name, caption, unit, hint}, row); };

  in(input, 0, kReZ, "ReZ", QStringLiteral("Re(Z) ="), QStringLiteral("Ω"), true);
  in(input, 1, kImZ, "ImZ", QStringLiteral("Im(Z) ="), QStringLiteral("Ω"), true);
  addText(input, QStringLiteral("AdmittanceHeading"), QStringLiteral("<b>Admittance Y</b>"), 2);
  in(input, 3, kReY, "ReY", QStringLiteral("Re(Y) ="), QStringLiteral("S"), true);
  in(input, 4, kImY, "ImY", QStringLiteral("Im(Y) ="), QStringLiteral("S"), true);
  in(input, 5, kF, "f1", QStringLiteral("Frequency f"), QStringLiteral("Hz"), true);
  in(input, 6, kZo, "Zo1", QStringLiteral("Charact. Impedance Zo"), QStringLiteral("Ω"), true);
  addText(input, QStringLiteral("ReflectionHeading"), QStringLiteral("<b>Reflection Coeff.</b>"), 7);
  in(input, 8, kGammaMag, "rBetrag", QStringLiteral("|r| ="), {}, false);
  in(input, 9, kGammaAngle, "rPhase", QStringLiteral("phi ="), QStringLiteral("°"), false);
  out(input, 10, "VSWR", QStringLiteral("VSWR"), {});
  out(input, 11, "RL", QStringLiteral("Return Loss"), QStringLiteral("dB"));
  out(input, 12, "Q1", QStringLiteral("Q"), {});
  out(input, 13, "tand", QStringLiteral("tan δ"), {});
  out(input, 14, "cosd", QStringLiteral("cos δ"), {});

  auto* modes = new QWidget(input);
  auto* modeRow = new QHBoxLayout(modes);
  modeRow->setContentsMargins(0, 0, 0, 0);
  cartesian_ = new QRadioButton(QStringLiteral("Cartesian"), modes);
  cartesian_->setObjectName(QStringLiteral("KartesischRadio"));
  polarButton_ = new QRadioButton(QStringLiteral("Polar"), modes);
  polarButton_->setObjectName(QStringLiteral("PolarRadio"));
  cartesian_->setChecked(true);
  modeRow->addWidget(cartesian_);
  modeRow->addWidget(polarButton_);
  grid(input)->addWidget(modes, 15, 0, 1, 3);
  connect(cartesian_, &QRadioButton::clicked, this, [this] { setPolar(false); });
  connect(polarButton_, &QRadioButton::clicked, this, [this] { setPolar(true); });

  in(powers, 0, kU, "U", QStringLiteral("V"), QStringLiteral("V"), true);
  in(powers, 1, kI, "I", QStringLiteral("I"), QStringLiteral("A"), false);
  out(powers, 2, "Peff", QStringLiteral("P<sub>eff</sub>"), QStringLiteral("W"),
      QStringLiteral("Effective power Peff = V·I·cos(delta)"));
  out(powers, 3, "Preac", QStringLiteral("P<sub>re</sub>"), QStringLiteral("W"),
      QStringLiteral("Reactive power Preac = V·I·sin(delta)"));
  out(powers, 4, "Papp", QStringLiteral("P<sub>app</sub>"), QStringLiteral("W"),
      QStringLiteral("Apparent power Pa = V·I"));

  addText(equivalents, QStringLiteral("ParallelHeading"), QStringLiteral("<b>in parallel to</b>"), 0);
  parallelR_ = addText(equivalents, QStringLiteral("ParallelR"), {}, 1);
  parallelX_ = addText(equivalents, QStringLiteral("ParallelX"), {}, 2);
  out(equivalents, 3, "Rp", QStringLiteral("Rp"), QStringLiteral("Ω"));
  out(equivalents, 4, "Gp", QStringLiteral("Gp"), QStringLiteral("S"));
  out(equivalents, 5, "Cp", QStringLiteral("Cp"), QStringLiteral("F"));
  out(equivalents, 6, "Lp", QStringLiteral("Lp"), QStringLiteral("H"));
  addText(equivalents, QStringLiteral("SeriesHeading"), QStringLiteral("<b>in series with</b>"), 7);
  seriesR_ = addText(equivalents, QStringLiteral("SeriesR"), {}, 8);
  seriesX_ = addText(equivalents, QStringLiteral("SeriesX"), {}, 9);
  out(equivalents, 10, "Rs", QStringLiteral("Rs"), QStringLiteral("Ω"));
  out(equivalents, 11, "Gs", QStringLiteral("Gs"), QStringLiteral("S"));
  out(equivalents, 12, "Cs", QStringLiteral("Cs"), QStringLiteral("F"));
  out(equivalents, 13, "Ls", QStringLiteral("Ls"), QStringLiteral("H"));

  matchPicture_ = addText(match, QStringLiteral("MatchPicture"), {}, 0);
  out(match, 1, "Xs1", QStringLiteral("X<sub>s</sub> (1)"), QStringLiteral("Ω"));
  out(match, 2, "Xp1", QStringLiteral("X<sub>p</sub> (1)"), QStringLiteral("Ω"));
  out(match, 3, "Xs2", QStringLiteral("X<sub>s</sub> (2)"), QStringLiteral("Ω"));
  out(match, 4, "Xp2", QStringLiteral("X<sub>p</sub> (2)"), QStringLiteral("Ω"));
  matchQ_ = addText(match, QStringLiteral("MatchQ"), {}, 5);
  FixWrapped(matchQ_, match->sizeHint().width() - 20, 2);
  for (QLabel* l : {parallelR_, parallelX_, seriesR_, seriesX_}) FixWidthFor(l, {"-j888.8E+88Ohms", "infinite"});

  auto* chartColumn = new QWidget(page);
  auto* chartLayout = new QVBoxLayout(chartColumn);
  chartLayout->setContentsMargins(0, 0, 0, 0);
  smallView_ = new ui::SmithChartView(ui::SmithChartView::Kind::Small, chartColumn);
  smallView_->setObjectName(QStringLiteral("SmallChart"));
  connect(smallView_, &ui::SmithChartView::readoutChanged, this,
          [this](const QString& t) { statusBar()->showMessage(t); });
  chartLayout->addWidget(smallView_, 0, Qt::AlignHCenter);
  loadZButton_ = new QPushButton(QStringLiteral("&Load Z"), chartColumn);
  loadZButton_->setObjectName(QStringLiteral("LoadZButton"));
  setHint(loadZButton_, QStringLiteral("Load an impedance of the Smith diagram"));
  loadZButton_->setEnabled(false);
  chartLayout->addWidget(loadZButton_);
  auto* lines = new QPushButton(QStringLiteral("Transmission Lines"), chartColumn);
  lines->setObjectName(QStringLiteral("LeitungenButton"));
  connect(lines, &QPushButton::clicked, this, [this] { ui::StartSiblingProgram(this, QStringLiteral("stubline")); });
  chartLayout->addWidget(lines);
  chartLayout->addWidget(powers);
  chartLayout->addStretch();

  QGridLayout* g = grid(page);
  g->addWidget(input, 0, 0, Qt::AlignTop);
  g->addWidget(equivalents, 0, 1, Qt::AlignTop);
  auto* right = new QWidget(page);
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  rightLayout->addWidget(match);
  rightLayout->addStretch();
  g->addWidget(right, 0, 2, Qt::AlignTop);
  g->addWidget(chartColumn, 0, 4, Qt::AlignTop);
  WidenOutputs(page);
}

void TSDIAppForm::setPolar(bool polar) {
  polar_ = polar;
  cartesian_->setChecked(!polar);
  polarButton_->setChecked(polar);
  if (cartesianAction_) cartesianAction_->setChecked(!polar);
  if (polarAction_) polarAction_->setChecked(polar);
  p1Labels_[kReZ]->setText(polar ? QStringLiteral("|Z| =") : QStringLiteral("Re(Z) ="));
  p1Labels_[kImZ]->setText(polar ? QStringLiteral("phi(Z) =") : QStringLiteral("Im(Z) ="));
  p1Labels_[kReY]->setText(polar ? QStringLiteral("|Y| =") : QStringLiteral("Re(Y) ="));
  p1Labels_[kImY]->setText(polar ? QStringLiteral("phi(Y) =") : QStringLiteral("Im(Y) ="));
  findChild<QLabel*>(QStringLiteral("ImZEinheit"))->setText(polar ? QStringLiteral("°") : QStringLiteral("Ω"));
  findChild<QLabel*>(QStringLiteral("ImYEinheit"))->setText(polar ? QStringLiteral("°") : QStringLiteral("S"));
  updatePage1(ImpedanceChange::Refresh, -1);
  recalculateLadder();
}

namespace {

// Which inputs are rewritten together (the group being typed in is not).
int GroupOf(int input) {
  switch (input) {
    case 0: case 1: return 0;  // Z
    case 2: case 3: return 1;  // Y
    case 4: case 5: return 2;  // f, Zo
    case 6: case 7: return 3;  // Γ
    case 8: return 4;          // U
    default: return 5;         // I
  }
}

Complex FromFields(double a, double b, bool polar, double limit) {
  if (polar) return engine::CToCartesian(engine::CMakePolar(std::clamp(a, 1 / limit, limit), std::clamp(b, -360.0, 360.0)));
  return engine::CMake(std::clamp(a, -limit, limit), std::clamp(b, -limit, limit));
}

}  // namespace

void TSDIAppForm::page1Typed(int input) {
  LadderSettings& s = editor_.settings;
  ImpedanceChange change = ImpedanceChange::Refresh;
  switch (input) {
    case kReZ:
    case kImZ:
      page1_.z = FromFields(Parse(p1_[kReZ]), Parse(p1_[kImZ]), polar_, kImpedanceLimit);
      change = ImpedanceChange::ZChanged;
      break;
    case kReY:
    case kImY:
      page1_.y = FromFields(Parse(p1_[kReY]), Parse(p1_[kImY]), polar_, kImpedanceLimit);
      change = ImpedanceChange::YChanged;
      break;
    case kF:
      s.f = engine::Clamp(Parse(p1_[kF]), kFrequencyRange);
      change = ImpedanceChange::FrequencyChanged;
      break;
    case kZo:
      s.Zo = engine::Clamp(Parse(p1_[kZo]), kReferenceImpedanceRange);
      change = ImpedanceChange::FrequencyChanged;
      break;
    case kGammaMag:
    case kGammaAngle:
      page1_.gamma = engine::CMakePolar(std::clamp(Parse(p1_[kGammaMag]), 0.0, kGammaMax),
                                        std::clamp(Parse(p1_[kGammaAngle]), -360.0, 360.0));
      change = ImpedanceChange::ReflectionChanged;
      break;
    case kU:
      page1_.u = std::clamp(Parse(p1_[kU]), kVoltageMin, kVoltageMax);
      change = ImpedanceChange::VoltageChanged;
      break;
    case kI:
      page1_.i = std::clamp(Parse(p1_[kI]), kCurrentMin, kCurrentMax);
      change = ImpedanceChange::CurrentChanged;
      break;
    default: return;
  }
  generatorMark_ = false;
  if (generatorImpedanceAction_) generatorImpedanceAction_->setChecked(false);
  updatePage1(change, GroupOf(input));
  showSharedFields();
  recalculateLadder();
}

// f and Zo are shared with page 2; its fields follow page 1's entries.
void TSDIAppForm::showSharedFields() {
  showText(fEdit_, Aligned(editor_.settings.f));
  showText(zoEdit_, Aligned(editor_.settings.Zo));
}

void TSDIAppForm::page1Stepped(int input, bool up) {
  const double k = sweepFactor();
  auto times = [&](double v) { return up ? v * k : v / k; };
  LadderSettings& s = editor_.settings;
  ImpedanceChange change = ImpedanceChange::ZChanged;
  auto stepPair = [&](Complex& value, bool second) {
    Complex v = polar_ ? engine::CToPolar(value) : engine::CToCartesian(value);
    double a = polar_ ? engine::CMag(v) : engine::CRe(v);
    double b = polar_ ? SignedAngle(v) : engine::CIm(v);
    if (!second) a = times(a);
    else if (polar_) b += (up ? 2 : -2) * (k - 1);
    else b = times(b);
    value = FromFields(a, b, polar_, kImpedanceLimit);
  };
  switch (input) {
    case kReZ: case kImZ: stepPair(page1_.z, input == kImZ); change = ImpedanceChange::ZChanged; break;
    case kReY: case kImY: stepPair(page1_.y, input == kImY); change = ImpedanceChange::YChanged; break;
    case kF: {
      const double kf = frequencySweepFactor();
      s.f = engine::Clamp(up ? engine::StepUp(s.f, kf) : engine::StepDown(s.f, kf), kFrequencyRange);
      change = ImpedanceChange::FrequencyChanged;
      break;
    }
    case kZo:
      s.Zo = engine::Clamp(up ? engine::StepUp(s.Zo, k) : engine::StepDown(s.Zo, k), kReferenceImpedanceRange);
      change = ImpedanceChange::FrequencyChanged;
      break;
    case kU:
      page1_.u = std::clamp(up ? engine::StepUp(page1_.u, k) : engine::StepDown(page1_.u, k), kVoltageMin, kVoltageMax);
      change = ImpedanceChange::VoltageChanged;
      break;
    default: return;
  }
  updatePage1(change, -1);
  showSharedFields();
  recalculateLadder();
}

void TSDIAppForm::updatePage1(ImpedanceChange change, int editedGroup) {
  page1_.f = editor_.settings.f;
  page1_.Zo = editor_.settings.Zo;
  UpdateImpedancePage(page1_, change);
  writePage1Fields(editedGroup);
  const ImpedanceTexts t = MakeImpedanceTexts(page1_);
  showText(QStringLiteral("VSWRAusgabe"), t.vswr);
  showText(QStringLiteral("RLAusgabe"), t.returnLoss);
  showText(QStringLiteral("Q1Ausgabe"), t.q);
  showText(QStringLiteral("tandAusgabe"), t.tanDelta);
  showText(QStringLiteral("cosdAusgabe"), t.cosDelta);
  showText(QStringLiteral("PeffAusgabe"), t.pEff);
  showText(QStringLiteral("PreacAusgabe"), t.pReac);
  showText(QStringLiteral("PappAusgabe"), t.pApp);
  const std::pair<const char*, const std::string*> eq[] = {{"Rs", &t.Rs}, {"Gs", &t.Gs}, {"Cs", &t.Cs}, {"Ls", &t.Ls},
                                                          {"Rp", &t.Rp}, {"Gp", &t.Gp}, {"Cp", &t.Cp}, {"Lp", &t.Lp}};
  for (const auto& [name, text] : eq) showText(QString::fromLatin1(name) + QStringLiteral("Ausgabe"), *text);
  const std::pair<const char*, bool> grey[] = {{"Cs", t.CsPositive}, {"Ls", t.LsPositive}, {"Cp", t.CpPositive},
                                              {"Lp", t.LpPositive}};
  for (const auto& [name, positive] : grey) {
    auto* e = findChild<QLineEdit*>(QString::fromLatin1(name) + QStringLiteral("Ausgabe"));
    QPalette p = e->palette();
    p.setColor(QPalette::Text, positive ? palette().color(QPalette::Text) : QColor(Qt::gray));
    e->setPalette(p);
  }
  if (!t.CpHint.empty()) {
    setHint(findChild<QLineEdit*>(QStringLiteral("CpAusgabe")), Q(t.CpHint));
    setHint(findChild<QLineEdit*>(QStringLiteral("LpAusgabe")), Q(t.CpHint));
  }
  parallelR_->setText(Q(t.parallelR));
  if (!t.parallelX.empty()) parallelX_->setText(Q(t.parallelX));
  seriesR_->setText(Q(t.seriesR));
  seriesX_->setText(Q(t.seriesX));
  if (t.noMatch.empty()) {
    const std::pair<const char*, std::pair<const std::string*, const std::string*>> xs[] = {
        {"Xs1", {&t.Xs1, &t.Xs1Hint}}, {"Xp1", {&t.Xp1, &t.Xp1Hint}},
        {"Xs2", {&t.Xs2, &t.Xs2Hint}}, {"Xp2", {&t.Xp2, &t.Xp2Hint}}};
    for (const auto& [name, texts] : xs) {
      auto* e = findChild<QLineEdit*>(QString::fromLatin1(name) + QStringLiteral("Ausgabe"));
      showText(e, *texts.first);
      setHint(e, Q(*texts.second));
    }
    matchQ_->setText(Q(t.matchQ));
    const bool shuntAtLoad = page1_.match.picture == LSectionPicture::ShuntAtLoad;
    matchPicture_->setPixmap(LSectionPixmap(shuntAtLoad));
    matchPicture_->setToolTip(shuntAtLoad ? QStringLiteral("lglied2") : QStringLiteral("lglied1"));
  } else {
    for (const char* name : {"Xs1", "Xp1", "Xs2", "Xp2"}) {
      auto* e = findChild<QLineEdit*>(QString::fromLatin1(name) + QStringLiteral("Ausgabe"));
      e->clear();
      setHint(e, {});
    }
    matchQ_->setText(Q(t.noMatch));
  }
  smallChart_.DrawSmallChartPoint(page1_.gamma);
  smallView_->SetReferenceImpedance(editor_.settings.Zo);
  smallView_->SetImage(smallChart_.Image());
}

void TSDIAppForm::writePage1Fields(int skipGroup) {
  auto pair = [&](Complex v, int a, int b) {
    if (polar_) {
      const Complex p = engine::CToPolar(v);
      showText(p1_[static_cast<std::size_t>(a)], Aligned(engine::CMag(p)));
      showText(p1_[static_cast<std::size_t>(b)], " " + engine::FieldFormat(7, 2, SignedAngle(p)));
    } else {
      const Complex c = engine::CToCartesian(v);
      showText(p1_[static_cast<std::size_t>(a)], Aligned(engine::CRe(c)));
      showText(p1_[static_cast<std::size_t>(b)], Aligned(engine::CIm(c)));
    }
  };
  if (skipGroup != 0) pair(page1_.z, kReZ, kImZ);
  if (skipGroup != 1) pair(page1_.y, kReY, kImY);
  if (skipGroup != 2) {
    showText(p1_[kF], Aligned(editor_.settings.f));
    showText(p1_[kZo], Aligned(editor_.settings.Zo));
  }
  if (skipGroup != 3) {
    const Complex g = engine::CToPolar(engine::CToCartesian(page1_.gamma));
    showText(p1_[kGammaMag], " " + engine::FieldFormat(8, 4, engine::CMag(g)));
    showText(p1_[kGammaAngle], engine::FixedFormat(2, SignedAngle(g)));
  }
  if (skipGroup != 4) showText(p1_[kU], Aligned(page1_.u));
  if (skipGroup != 5) showText(p1_[kI], Aligned(page1_.i));
}

// ---------------------------------------------------------------- page 2

void TSDIAppForm::buildPage2(QWidget* page) {
  auto* left = new QWidget(page);
  auto* column = new QVBoxLayout(left);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  strip_ = new CircuitStrip(left);
  connect(strip_, &CircuitStrip::cellClicked, this, &TSDIAppForm::clickStrip);
  connect(strip_, &CircuitStrip::cellHovered, this, &TSDIAppForm::hoverStrip);
  column->addWidget(strip_);
  stripLabel_ = new QLabel(left);
  stripLabel_->setObjectName(QStringLiteral("VertauschtLabel"));
  column->addWidget(stripLabel_);
  nodeTable_ = new QTableWidget(4, kMaxElements, left);
  nodeTable_->setObjectName(QStringLiteral("KnotenTabelle"));
  nodeTable_->setVerticalHeaderLabels({"R =", "jX = ", "r =", "Q ="});
  nodeTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  nodeTable_->setSelectionMode(QAbstractItemView::NoSelection);
  nodeTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  nodeTable_->horizontalHeader()->setDefaultSectionSize(47);
  nodeTable_->verticalHeader()->setDefaultSectionSize(18);
  nodeTable_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  nodeTable_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  nodeTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  nodeTable_->setFixedSize(nodeTable_->verticalHeader()->sizeHint().width() + 47 * kMaxElements + 4,
                           nodeTable_->horizontalHeader()->sizeHint().height() + 4 * 18 + 4);
  QFont small = nodeTable_->font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  nodeTable_->setFont(small);
  column->addWidget(nodeTable_);
  // "Circuit loaded from " and at most 41 characters of a path.
  FixWrapped(stripLabel_, nodeTable_->width(), 1);
  column->addWidget(buildElementArea(left));
  column->addWidget(buildCommandArea(left));
  column->addWidget(buildSettingsArea(left));
  column->addStretch();

  QGridLayout* g = grid(page);
  g->addWidget(left, 0, 0, Qt::AlignTop);
  g->addWidget(buildChartColumn(page), 0, 4, Qt::AlignTop);

  page->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto popup = [this, page](const QString& name, const QString& caption, void (TSDIAppForm::*slot)()) {
    auto* a = new QAction(caption, page);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, slot);
    page->addAction(a);
    return a;
  };
  popup(QStringLiteral("LoeschenAktuell2"), QStringLiteral("Delete Actual Block"), &TSDIAppForm::deleteActual);
  popup(QStringLiteral("LoeschenLetzter2"), QStringLiteral("Delete Last Block"), &TSDIAppForm::deleteLast);
  popup(QStringLiteral("LoeschenAlle2"), QStringLiteral("Delete All"), &TSDIAppForm::deleteAll);
  undoPopupAction_ = popup(QStringLiteral("LoeschenUndo2"), QStringLiteral("Delete &Undo"), &TSDIAppForm::undoDelete);
  popup(QStringLiteral("Ende2"), QStringLiteral("Jump to the end"), &TSDIAppForm::jumpToEnd);
  popup(QStringLiteral("Vertauschen2"), QStringLiteral("&Interchange"), &TSDIAppForm::interchange);
}

QWidget* TSDIAppForm::buildElementArea(QWidget* parent) {
  auto* area = new QWidget(parent);
  auto* row = new QHBoxLayout(area);
  row->setContentsMargins(0, 0, 0, 0);

  auto* kindBox = new QGroupBox(QStringLiteral("Element"), area);
  kindBox->setObjectName(QStringLiteral("ElementBox"));
  auto* kindGrid = new QGridLayout(kindBox);
  kindGrid->setVerticalSpacing(1);
  auto* kindGroup = new QButtonGroup(this);
  for (int k = 0; k < kKindChoices; ++k) {
    auto* b = new QRadioButton(QString::fromUtf8(kKindCaptions[k]), kindBox);
    b->setObjectName(QStringLiteral("Art%1").arg(k));
    kindGroup->addButton(b, k);
    kindGrid->addWidget(b, k % 5, k / 5);
    kinds_[static_cast<std::size_t>(k)] = b;
    connect(b, &QRadioButton::clicked, this, [this, k] { chooseKind(static_cast<KindChoice>(k)); });
  }
  inSeries_ = new QRadioButton(QStringLiteral("In Series"), kindBox);
  inSeries_->setObjectName(QStringLiteral("SerieRadio"));
  toGround_ = new QRadioButton(QStringLiteral("To Ground"), kindBox);
  toGround_->setObjectName(QStringLiteral("MasseRadio"));
  setHint(toGround_, QStringLiteral("or complete block"));
  auto* connectionGroup = new QButtonGroup(this);
  connectionGroup->addButton(inSeries_);
  connectionGroup->addButton(toGround_);
  kindGrid->addWidget(inSeries_, 5, 0);
  kindGrid->addWidget(toGround_, 5, 1);
  connect(inSeries_, &QRadioButton::clicked, this, [this] { chooseConnection(true); });
  connect(toGround_, &QRadioButton::clicked, this, [this] { chooseConnection(false); });
  row->addWidget(kindBox);

  auto* valueBox = new QGroupBox(QStringLiteral("Values"), area);
  valueBox->setObjectName(QStringLiteral("WerteBox"));
  auto* vg = new QGridLayout(valueBox);
  vg->setVerticalSpacing(2);
  for (int f = 1; f <= 4; ++f) {
    const auto i = static_cast<std::size_t>(f - 1);
    fieldLabels_[i] = new QLabel(valueBox);
    fieldLabels_[i]->setObjectName(QStringLiteral("Feld%1Label").arg(f));
    QStringList captions{QStringLiteral("Length NL")};
    for (int kind = 0; kind <= static_cast<int>(ElementKind::Transistor); ++kind) {
      captions << QString::fromUtf8(FieldCaption(static_cast<ElementKind>(kind), f).caption);
    }
    FixWidthFor(fieldLabels_[i], captions);
    fields_[i] = new QLineEdit(valueBox);
    fields_[i]->setObjectName(QStringLiteral("Feld%1Eingabe").arg(f));
    fields_[i]->setFixedWidth(96);
    fieldUnits_[i] = new QLabel(valueBox);
    fieldUnits_[i]->setObjectName(QStringLiteral("Feld%1Einheit").arg(f));
    FixWidthFor(fieldUnits_[i], {QStringLiteral("Hz"), QStringLiteral("Ω")});
    fieldSpins_[i] = new ui::TSpinButton(valueBox);
    fieldSpins_[i]->setObjectName(QStringLiteral("SpinButtonFeld%1").arg(f));
    setHint(fieldSpins_[i], QStringLiteral("Increasing and decreasing value"));
    // Kinds with fewer fields leave the rows empty: the box keeps its height.
    for (QWidget* w : std::initializer_list<QWidget*>{fieldLabels_[i], fields_[i], fieldUnits_[i], fieldSpins_[i]}) {
      QSizePolicy policy = w->sizePolicy();
      policy.setRetainSizeWhenHidden(true);
      w->setSizePolicy(policy);
    }
    vg->addWidget(fieldLabels_[i], f - 1, 0);
    vg->addWidget(fields_[i], f - 1, 1);
    vg->addWidget(fieldUnits_[i], f - 1, 2);
    vg->addWidget(fieldSpins_[i], f - 1, 3);
    connect(fields_[i], &QLineEdit::textEdited, this, [this, f] { valueTyped(f); });
    connect(fieldSpins_[i], &ui::TSpinButton::upClicked, this, [this, f] { valueStepped(f, true); });
    connect(fieldSpins_[i], &ui::TSpinButton::downClicked, this, [this, f] { valueStepped(f, false); });
  }
  constant_ = new QCheckBox(QStringLiteral("constant"), valueBox);
  constant_->setObjectName(QStringLiteral("KonstantCheck"));
  setHint(constant_, QStringLiteral("Element is not changed by the optimisation"));
  connect(constant_, &QCheckBox::clicked, this, [this](bool on) {
    const std::string refused = SetConstant(editor_, on);
    if (!refused.empty()) {
      constant_->setChecked(true);
      message(Q(refused));
    }
  });
  vg->addWidget(constant_, 4, 0);
  qReadout_ = new QLabel(valueBox);
  qReadout_->setObjectName(QStringLiteral("QLabel"));
  setHint(qReadout_, QStringLiteral("Q<0 for frequencies higher then self resonance frequency"));
  FixWrapped(qReadout_, 330, 2);
  vg->addWidget(qReadout_, 5, 0, 1, 4);
  row->addWidget(valueBox, 1);
  return area;
}

QWidget* TSDIAppForm::buildCommandArea(QWidget* parent) {
  auto* area = new QWidget(parent);
  auto* g = new QGridLayout(area);
  g->setContentsMargins(0, 0, 0, 0);
  g->setHorizontalSpacing(3);
  g->setVerticalSpacing(3);
  auto button = [this, area](const QString& name, const QString& caption, const QString& hint,
                             void (TSDIAppForm::*slot)()) {
    auto* b = new QToolButton(area);
    b->setObjectName(name);
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    setHint(b, hint);
    if (slot) connect(b, &QToolButton::clicked, this, slot);
    return b;
  };
  auto* positionLabel = new QLabel(QStringLiteral("Position"), area);
  position_ = new QLineEdit(area);
  position_->setObjectName(QStringLiteral("PositionEingabe"));
  position_->setReadOnly(true);
  position_->setFixedWidth(40);
  setHint(position_, QStringLiteral("Position of the actual element"));
  auto* positionSpin = new ui::TSpinButton(area);
  positionSpin->setObjectName(QStringLiteral("SpinButtonPosition"));
  setHint(positionSpin, QStringLiteral("Go to the next or the previous element"));
  connect(positionSpin, &ui::TSpinButton::upClicked, this, &TSDIAppForm::positionUp);
  connect(positionSpin, &ui::TSpinButton::downClicked, this, &TSDIAppForm::positionDown);
  auto* posRow = new QHBoxLayout;
  posRow->addWidget(positionLabel);
  posRow->addWidget(position_);
  posRow->addWidget(positionSpin);
  g->addLayout(posRow, 0, 0, 1, 2);
  g->addWidget(button("AnhaengenBtn", "Append block", "Append the element at the end", &TSDIAppForm::appendBlock), 0, 2);
  g->addWidget(button("EinfuegenBtn", "Insert block", "Insert the element at a position", &TSDIAppForm::insertBlock), 0, 3);
  g->addWidget(button("EndeBtn", "Jump to the end", "Jump to the end", &TSDIAppForm::jumpToEnd), 0, 4);
  g->addWidget(button("VertauschenBtn", "&Interchange", "Interchange input and output", &TSDIAppForm::interchange), 0, 5);
  g->addWidget(button("KopierenBtn", "C", "Copy element to internal buffer", &TSDIAppForm::copyToBuffer), 1, 0);
  g->addWidget(button("AusschneidenBtn", "X", "Delete element and copy it to bufffer", &TSDIAppForm::cutToBuffer), 1, 1);
  overwriteButton_ = button("UeberschreibenBtn", "O", "Replace actual element", &TSDIAppForm::replaceFromBuffer);
  insertBufferButton_ = button("PufferEinfuegenBtn", "I", "Insert buffer element", &TSDIAppForm::insertFromBuffer);
  auto* bufferRow = new QHBoxLayout;
  bufferRow->addWidget(overwriteButton_);
  bufferRow->addWidget(insertBufferButton_);
  g->addLayout(bufferRow, 1, 2);

  deleteButton_ = new ui::TSpeedListButton(area);
  deleteButton_->setObjectName(QStringLiteral("LoeschenBtn"));
  deleteButton_->setText(QStringLiteral("&Delete"));
  deleteButton_->setDropDownWidth(12);
  deleteButton_->setDropDownArrowColor(Qt::red);
  setHint(deleteButton_, QStringLiteral("Delete the actual block (arrow: further choices)"));
  auto* deleteMenu = new QMenu(deleteButton_);
  deleteMenu->setObjectName(QStringLiteral("LoeschenMenu"));
  connect(deleteMenu->addAction(QStringLiteral("&Actual Block")), &QAction::triggered, this, &TSDIAppForm::deleteActual);
  connect(deleteMenu->addAction(QStringLiteral("&Last Block")), &QAction::triggered, this, &TSDIAppForm::deleteLast);
  connect(deleteMenu->addAction(QStringLiteral("All &Blocks")), &QAction::triggered, this, &TSDIAppForm::deleteAll);
  undoAction_ = deleteMenu->addAction(QStringLiteral("Delete &Undo"));
  undoAction_->setObjectName(QStringLiteral("LoeschenUndo1"));
  connect(undoAction_, &QAction::triggered, this, &TSDIAppForm::undoDelete);
  deleteButton_->setHistoryListMenu(deleteMenu);
  connect(deleteButton_, &QToolButton::clicked, this, &TSDIAppForm::deleteActual);
  g->addWidget(deleteButton_, 1, 3);

  auto* modify = button("AendernBtn", "Modify Element", "Modify the element with another program", nullptr);
  connect(modify, &QToolButton::clicked, this, [this] {
    const LadderElement& e = CurrentInputs(editor_);
    switch (e.kind) {
      case ElementKind::Line: {
        const int a = ui::TQuestionDlg::Ask(this, QStringLiteral("Transmissionlines : Parameters or transformation?"),
                                        {QStringLiteral("&Parameter"), QStringLiteral("&Transf.")});
        ui::StartSiblingProgram(this, a == 2 ? QStringLiteral("stubline") : QStringLiteral("lineparm"));
        break;
      }
      case ElementKind::IdealXformer:
      case ElementKind::RealXformer: ui::StartSiblingProgram(this, QStringLiteral("coilset")); break;
      case ElementKind::SBlock: {
        const int a = ui::TQuestionDlg::Ask(this, QStringLiteral("S-Parameter : Analyze or graphical output?"),
                                        {QStringLiteral("&Analyze"), QStringLiteral("&Output")});
        const QStringList args{QStringLiteral("\"") + Q(e.block.fileName) + QStringLiteral("\"")};
        if (a == 1) ui::StartSiblingProgram(this, QStringLiteral("quadnet"), args);
        if (a == 2) ui::StartSiblingProgram(this, QStringLiteral("spview"), args);
        break;
      }
      case ElementKind::Transistor: {
        const int a = ui::TQuestionDlg::Ask(this, QStringLiteral("Transistor :  Analyze or definition?"),
                                        {QStringLiteral("&Analyze"), QStringLiteral("&Definition")});
        if (a == 1) ui::StartSiblingProgram(this, QStringLiteral("gridplot"));
        if (a == 2) feedbackDlg_->Show(e.transistor, editor_.settings.f);
        break;
      }
      default: message(QStringLiteral("Not available. Please enter design data directly at the input fields."));
    }
  });
  g->addWidget(modify, 1, 4);
  auto* synthesis = button("SyntheseBtn", "Start Synthesis", "Start the matching network synthesis", nullptr);
  connect(synthesis, &QToolButton::clicked, this, [this] { ui::StartSiblingProgram(this, QStringLiteral("tunenet")); });
  g->addWidget(synthesis, 1, 5);
  return area;
}

QWidget* TSDIAppForm::buildSettingsArea(QWidget* parent) {
  auto* box = new QGroupBox(QStringLiteral("Settings"), parent);
  box->setObjectName(QStringLiteral("EinstellungenBox"));
  auto* layout = new QGridLayout(box);
  layout->setObjectName(QStringLiteral("PageGrid"));
  layout->setHorizontalSpacing(6);
  layout->setVerticalSpacing(2);
  layout->setColumnMinimumWidth(3, 22);
  LadderSettings& s = editor_.settings;
  auto in = [&](int row, const QString& name, const QString& caption, const QString& unit, double* value,
                engine::Range range, ui::Spin spin, const QString& hint = {}) {
    ui::InputSpec rowSpec;
    rowSpec.name = name;
    rowSpec.caption = caption;
    rowSpec.unit = unit;
    rowSpec.hint = hint;
    rowSpec.value = value;
    rowSpec.lo = range.lo;
    rowSpec.hi = range.hi;
    rowSpec.trigger = kLadder;
    rowSpec.spin = spin;
    return addInput(box, std::move(rowSpec), row);
  };
  fEdit_ = in(0, "f", QStringLiteral("Frequency"), QStringLiteral("Hz"), &s.f, kFrequencyRange,
              ui::Spin::FrequencySweep);
  nEdit_ = in(1, "n", QStringLiteral("Number of harmonic"), {}, &iniN_, kHarmonicRange, ui::Spin::None);
  nEdit_->setToolTip(QStringLiteral("Number of harmonic, 1 to 255"));
  auto* nSpin = new ui::TSpinButton(box);
  nSpin->setObjectName(QStringLiteral("SpinButtonn"));
  layout->addWidget(nSpin, 1, 3);
  auto stepN = [this](int d) {
    iniN_ = engine::Clamp(std::round(iniN_) + d, kHarmonicRange);
    showText(nEdit_, " " + std::to_string(static_cast<int>(iniN_)));
    recalculate(kLadder);
  };
  connect(nSpin, &ui::TSpinButton::upClicked, this, [stepN] { stepN(1); });
  connect(nSpin, &ui::TSpinButton::downClicked, this, [stepN] { stepN(-1); });
  zoEdit_ = in(2, "Zo", QStringLiteral("Characteristic Impedance"), QStringLiteral("Ω"), &s.Zo, kReferenceImpedanceRange,
               ui::Spin::Sweep);
  rgEdit_ = in(3, "RG", QStringLiteral("Generator Impedance"), QStringLiteral("Ω"), &s.RG, kGeneratorResistanceRange,
               ui::Spin::Sweep);

  auto* sourceBox = new QWidget(box);
  auto* sg = new QGridLayout(sourceBox);
  sg->setContentsMargins(0, 0, 0, 0);
  sg->setVerticalSpacing(0);
  const QString captions[3] = {QStringLiteral("Z(Generator)=RG"), QStringLiteral("Z(Generator) from 1st Tab"),
                               QStringLiteral("Z(Generator) from S-Parameter File")};
  auto* sourceGroup = new QButtonGroup(this);
  for (int k = 0; k < 3; ++k) {
    sources_[static_cast<std::size_t>(k)] = new QRadioButton(captions[k], sourceBox);
    sources_[static_cast<std::size_t>(k)]->setObjectName(QStringLiteral("GeneratorQuelle%1").arg(k));
    sourceGroup->addButton(sources_[static_cast<std::size_t>(k)]);
    sg->addWidget(sources_[static_cast<std::size_t>(k)], k, 0);
    connect(sources_[static_cast<std::size_t>(k)], &QRadioButton::clicked, this,
            [this, k] { generatorSourceChosen(static_cast<GeneratorSource>(k)); });
  }
  // The first-tab caption later shows the stepped generator; it keeps the
  // width of the widest such caption.
  const QString caption = sources_[1]->text();
  sources_[1]->setText(QStringLiteral("Z(Generator)=888.8k∠-188.8°, r=0.999∠-188.8°"));
  sources_[1]->setFixedWidth(sources_[1]->sizeHint().width());
  sources_[1]->setText(caption);
  sources_[2]->setEnabled(false);
  setHint(sources_[2], QStringLiteral("Load a generator file first (File, Load S-Parameters)"));
  gammaSpin_ = new ui::TSpinButton(sourceBox);
  gammaSpin_->setObjectName(QStringLiteral("SpinButtonGammaG"));
  setHint(gammaSpin_, QStringLiteral("Increase or decrease |r|"));
  phaseSpin_ = new ui::TSpinButton(sourceBox);
  phaseSpin_->setObjectName(QStringLiteral("SpinButtonPhaseG"));
  setHint(phaseSpin_, QStringLiteral("Increase or decrease phase"));
  auto* spins = new QHBoxLayout;
  spins->addWidget(gammaSpin_);
  spins->addWidget(phaseSpin_);
  sg->addLayout(spins, 1, 1);
  connect(gammaSpin_, &ui::TSpinButton::upClicked, this, [this] { stepGenerator(true, true); });
  connect(gammaSpin_, &ui::TSpinButton::downClicked, this, [this] { stepGenerator(true, false); });
  connect(phaseSpin_, &ui::TSpinButton::upClicked, this, [this] { stepGenerator(false, true); });
  connect(phaseSpin_, &ui::TSpinButton::downClicked, this, [this] { stepGenerator(false, false); });
  layout->addWidget(sourceBox, 0, 4, 4, 1);
  return box;
}

QWidget* TSDIAppForm::buildChartColumn(QWidget* parent) {
  auto* column = new QWidget(parent);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  chartView_ = new ui::SmithChartView(ui::SmithChartView::Kind::Main, column);
  chartView_->setObjectName(QStringLiteral("SmithChart"));
  connect(chartView_, &ui::SmithChartView::readoutChanged, this,
          [this](const QString& t) { statusBar()->showMessage(t); });
  layout->addWidget(chartView_, 0, Qt::AlignHCenter);

  auto* checks = new QHBoxLayout;
  zChart_ = new QCheckBox(QStringLiteral("Z-Chart"), column);
  zChart_->setObjectName(QStringLiteral("ZDiagrammCheck"));
  yChart_ = new QCheckBox(QStringLiteral("Y-Chart"), column);
  yChart_->setObjectName(QStringLiteral("YDiagrammCheck"));
  actualize_ = new QCheckBox(QStringLiteral("Actualize"), column);
  actualize_->setObjectName(QStringLiteral("AktualisierenCheck"));
  setHint(actualize_, QStringLiteral("Automatic actualization of the Smith diagram"));
  for (QCheckBox* c : {zChart_, yChart_, actualize_}) {
    checks->addWidget(c);
    connect(c, &QCheckBox::clicked, this, [this] {
      chartOptions_.zChart = zChart_->isChecked();
      chartOptions_.yChart = yChart_->isChecked();
      chartOptions_.actualize = actualize_->isChecked();
      recalculateLadder();
    });
  }
  layout->addLayout(checks);

  statusArea_ = new QGroupBox(column);
  statusArea_->setObjectName(QStringLiteral("StatusPanel2"));
  auto* sg = new QGridLayout(statusArea_);
  sg->setVerticalSpacing(2);
  reflectionLabel_ = new QLabel(statusArea_);
  reflectionLabel_->setObjectName(QStringLiteral("ReflexionAusgabe"));
  magLabel_ = new QLabel(statusArea_);
  magLabel_->setObjectName(QStringLiteral("MAGAusgabe"));
  gtLabel_ = new QLabel(statusArea_);
  gtLabel_->setObjectName(QStringLiteral("GTAusgabe"));
  auto* more = new QPushButton(QStringLiteral("More"), statusArea_);
  more->setObjectName(QStringLiteral("MehrBtn"));
  setHint(more, QStringLiteral("Further information like VSWR, Zin,.."));
  connect(more, &QPushButton::clicked, this, &TSDIAppForm::showInformation);
  FixWidthFor(reflectionLabel_, {"|r|=0.999", "r<0.001", "r=1.000"});
  FixWidthFor(magLabel_, {"MAG=-999.99dB", "MSG=-999.99dB"});
  FixWidthFor(gtLabel_, {"GT=-999.999dB", "GT=undef."});
  sg->addWidget(reflectionLabel_, 0, 0);
  sg->addWidget(gtLabel_, 0, 1);
  sg->addWidget(magLabel_, 1, 0);
  sg->addWidget(more, 1, 1);
  layout->addWidget(statusArea_);

  auto* buttons = new QGridLayout;
  buttons->setHorizontalSpacing(3);
  buttons->setVerticalSpacing(3);
  auto push = [this, column](const QString& name, const QString& caption, const QString& hint) {
    auto* b = new QToolButton(column);
    b->setObjectName(name);
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setHint(b, hint);
    return b;
  };
  auto* further = push(QStringLiteral("WeitereBtn"), QStringLiteral("Further settings"), QStringLiteral("Settings of the Smith chart"));
  connect(further, &QToolButton::clicked, this, [this] {
    TChartSettingsDlg dlg(this);
    if (dlg.Edit(chartOptions_)) recalculateLadder();
  });
  auto* options = push(QStringLiteral("OptionenBtn"), QStringLiteral("&Options"), QStringLiteral("Options of the analysis and the chart"));
  connect(options, &QToolButton::clicked, this, [this] {
    TOptionsDlg dlg(this);
    CircuitConstants c{editor_.settings.ereff, editor_.settings.Beta, editor_.settings.VAF};
    if (!dlg.Edit(chartOptions_, c, monteCarlo_->tolerances())) return;
    editor_.settings.ereff = c.ereff, editor_.settings.Beta = c.Beta, editor_.settings.VAF = c.VAF;
    recalculateLadder();
  });
  auto* sweep = push(QStringLiteral("SweepBtn"), QStringLiteral("Frequency sweep"),
                     QStringLiteral("Graphic output of the power gain") + QString::fromLatin1(kDisabledHint));
  sweep->setEnabled(false);
  auto* optimise = push(QStringLiteral("OptimierungBtn"), QStringLiteral("O&ptimization"),
                        QStringLiteral("Optimisation deck for the simulator") + QString::fromLatin1(kDisabledHint));
  optimise->setEnabled(false);
  auto* graphic = push(QStringLiteral("GrafikBtn"), QStringLiteral("&Graphic"), QStringLiteral("Graphic output of the power gain"));
  auto list = [this, column](const QString& name, const QString& caption, const QString& hint, const QStringList& items) {
    auto* b = new ui::TSpeedListButton(column);
    b->setObjectName(name);
    b->setText(caption);
    b->setDropDownWidth(12);
    b->setDropDownArrowColor(Qt::red);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* menu = new QMenu(b);
    for (const QString& item : items) menu->addAction(item)->setEnabled(false);
    b->setHistoryListMenu(menu);
    setHint(b, hint + QString::fromLatin1(kDisabledHint));
    b->setEnabled(false);
    return b;
  };
  auto* monteCarlo = list(QStringLiteral("MonteCarloBtn"), QStringLiteral("&Monte-Carlo"),
                          QStringLiteral("Monte-Carlo tolerance analysis"), {QStringLiteral("&Run"), QStringLiteral("&Options")});
  auto* circuit = list(QStringLiteral("SchaltungBtn"), QStringLiteral("&Circuit"), QStringLiteral("Load or save circuits"),
                       {QStringLiteral("&Load"), QStringLiteral("&Save"), QStringLiteral("&Append"), QStringLiteral("S&earch")});
  auto* spar = list(QStringLiteral("SParameterBtn"), QStringLiteral("&S-Parameters"),
                    QStringLiteral("Load a generator file, save or analyse S-parameters"),
                    {QStringLiteral("&Load"), QStringLiteral("&Save"), QStringLiteral("&Evaluate")});
  buttons->addWidget(further, 0, 0);
  buttons->addWidget(options, 0, 1);
  buttons->addWidget(sweep, 1, 0);
  buttons->addWidget(optimise, 1, 1);
  buttons->addWidget(monteCarlo, 2, 0);
  buttons->addWidget(circuit, 2, 1);
  buttons->addWidget(spar, 3, 0);
  buttons->addWidget(graphic, 3, 1);
  layout->addLayout(buttons);
  layout->addStretch();
  return column;
}

// ---------------------------------------------------------------- menus

void TSDIAppForm::buildMenus() {
  QMenu* file = fileMenu();
  QAction* before = file->actions().isEmpty() ? nullptr : file->actions().first();
  auto item = [&](const QString& name, const QString& caption, const QString& hint) {
    auto* a = new QAction(caption, file);
    a->setObjectName(name);
    setHint(a, hint + QString::fromLatin1(kDisabledHint));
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
  page2FileActions_ = {lastCircuits->menuAction(), lastSpar->menuAction()};

  sparHistory_ = new ui::THistoryList(this);
  sparHistory_->setRegPath(QStringLiteral("Morvane\\GAMMAPLOT1"));
  sparHistory_->setRegKey(QStringLiteral("MRUList1"));
  sparHistory_->setBaseMenu(lastSpar);
  sparHistory_->setMaxItems(6);
  // Its entries are opened by the S-parameter commands.
  circuitHistory_ = new ui::THistoryList(this);
  circuitHistory_->setRegPath(QStringLiteral("Morvane\\GAMMAPLOT2"));
  circuitHistory_->setRegKey(QStringLiteral("MRUList2"));
  circuitHistory_->setBaseMenu(lastCircuits);
  circuitHistory_->setMaxItems(6);
  connect(circuitHistory_, &ui::THistoryList::clicked, this, [this](const QString& path) { OpenCircuitFileHook(path); });

  QMenu* edit = editMenu();
  edit->addSeparator();
  auto editItem = [&](const QString& name, const QString& caption, void (TSDIAppForm::*slot)(), const QString& hint = {}) {
    QAction* a = addMenuItem(edit, name, caption, hint);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  editItem(QStringLiteral("LoeschenAktuell1"), QStringLiteral("Delete Actual Block"), &TSDIAppForm::deleteActual);
  editItem(QStringLiteral("LoeschenLetzter1"), QStringLiteral("Delete Last Block"), &TSDIAppForm::deleteLast);
  editItem(QStringLiteral("LoeschenAlle1"), QStringLiteral("Delete All"), &TSDIAppForm::deleteAll);
  QAction* undoMenu = editItem(QStringLiteral("LoeschenUndo"), QStringLiteral("Delete &Undo"), &TSDIAppForm::undoDelete);
  connect(undoAction_, &QAction::changed, undoMenu, [this, undoMenu] { undoMenu->setEnabled(undoAction_->isEnabled()); });
  editItem(QStringLiteral("Vertauschen1"), QStringLiteral("&Interchange"), &TSDIAppForm::interchange,
           QStringLiteral("Interchange input and output"));

  QMenu* options = optionsMenu();
  options->addSeparator();
  pageActions_[0] = addMenuItem(options, QStringLiteral("SerienParallel2"), QStringLiteral("&Series-/Parallel Connections"));
  pageActions_[1] = addMenuItem(options, QStringLiteral("SmithDiagramm1"), QStringLiteral("&Smith Diagram Transformations"));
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
  connect(addMenuItem(options, QStringLiteral("OptionenSetzen1"), QStringLiteral("Set &Options")), &QAction::triggered,
          this, [this] { findChild<QToolButton*>(QStringLiteral("OptionenBtn"))->click(); });

  // The impedance menu of page 1, also the menu of its "Load Z" button.
  auto* impedance = new QMenu(QStringLiteral("&Impedance"), this);
  impedance->setObjectName(QStringLiteral("Impedanz1"));
  menuBar()->insertMenu(toolsMenu()->menuAction(), impedance);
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
  loadZButton_->setMenu(impedance);

  // The designer's help menu in place of the frame's single help item.
  QMenu* help = helpMenu();
  if (QAction* detailed = findChild<QAction*>(QStringLiteral("Hilfe1"))) {
    detailed->setText(QStringLiteral("Help (Detailed)"));
    QObject::disconnect(detailed, &QAction::triggered, nullptr, nullptr);
    connect(detailed, &QAction::triggered, this, [this] {
      detailedHelp_->show();
      detailedHelp_->raise();
    });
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

void TSDIAppForm::bindIniKeys() {
  LadderSettings& s = editor_.settings;
  bindIni(QStringLiteral("Zo"), &s.Zo, kReferenceImpedanceRange.lo, kReferenceImpedanceRange.hi);
  bindIni(QStringLiteral("RG"), &s.RG, kGeneratorResistanceRange.lo, kGeneratorResistanceRange.hi);
  bindIni(QStringLiteral("f"), &s.f, kFrequencyRange.lo, kFrequencyRange.hi);
  bindIni(QStringLiteral("ereff"), &s.ereff, 1, kDialogEreffMax);
  bindIni(QStringLiteral("U"), &page1_.u, kVoltageMin, kVoltageMax);
  bindIni(QStringLiteral("I"), &page1_.i, kCurrentMin, kCurrentMax);
  bindIni(QStringLiteral("Re(Z)"), &iniReZ_, -kImpedanceLimit, kImpedanceLimit);
  bindIni(QStringLiteral("Im(Z)"), &iniImZ_, -kImpedanceLimit, kImpedanceLimit);
  bindIni(QStringLiteral("Beta"), &s.Beta, 1, kDialogBetaMax);
  bindIni(QStringLiteral("VAF"), &s.VAF, kDialogVafMin, kDialogVafMax);
  bindIni(QStringLiteral("Sweep"), &sweepValue_, 1.0001, 10);
  bindIni(QStringLiteral("Sweep(f)"), &frequencySweepValue_, 1.0001, 10);
  bindIni(QStringLiteral("Typ"), &iniPage_, 1, 2);
}

void TSDIAppForm::closeEvent(QCloseEvent* event) {
  const Complex z = engine::CToCartesian(page1_.z);
  iniReZ_ = engine::CRe(z);
  iniImZ_ = engine::CIm(z);
  iniPage_ = currentPage() + 1;
  sparHistory_->save();
  circuitHistory_->save();
  ui::TSDIAppForm::closeEvent(event);
}

void TSDIAppForm::writeIniValues(engine::IniFile& ini) {
  if (circuits_) circuits_->PutLastCircuit(ini);
  if (monteCarlo_) monteCarlo_->PutTolerances(ini);
  if (netlists_) netlists_->PutSettings(ini);
}

void TSDIAppForm::keyPressEvent(QKeyEvent* event) {
  if (currentPage() == 1) {
    switch (event->key()) {
      case Qt::Key_Up: valueStepped(1, true); return;
      case Qt::Key_Down: valueStepped(1, false); return;
      case Qt::Key_Plus: positionUp(); return;
      case Qt::Key_Minus: positionDown(); return;
      default: break;
    }
  }
  ui::TSDIAppForm::keyPressEvent(event);
}

// ---------------------------------------------------------------- start

void TSDIAppForm::ApplyStartRequest(const StartRequest& request) {
  if (request.page == 1 || request.page == 2) setCurrentPage(request.page - 1);
  if (!request.circuitFile.isEmpty()) OpenCircuitFileHook(request.circuitFile);
}

bool TSDIAppForm::OpenCircuitFileHook(const QString& path) {
  setCurrentPage(1);
  return circuits_->OpenCircuitFile(path);
}

void TSDIAppForm::message(const QString& text) {
  lastMessage_ = text;
  if (!quietMessages_) QMessageBox::information(this, info().title, text);
}

// ---------------------------------------------------------------- recalculation

void TSDIAppForm::recalculate(int trigger) {
  editor_.settings.n = static_cast<int>(engine::Clamp(std::round(iniN_), kHarmonicRange));
  if (trigger == kAll && !started_) {
    // The first full calculation takes what the ini file gave; later ones
    // ("OK", "Make calculations") keep what the user has entered since.
    started_ = true;
    page1_.z = engine::CMake(iniReZ_, iniImZ_);
    if (iniReZ_ == 0 && iniImZ_ == 0) page1_.z = engine::CMake(1e-10, 1e-10);
    stripLabel_->setText(Q(InterchangeLabel(editor_.ladder.interchanged)));
  }
  if (trigger == kAll) {
    zChart_->setChecked(chartOptions_.zChart);
    yChart_->setChecked(chartOptions_.yChart);
    actualize_->setChecked(chartOptions_.actualize);
    showText(fEdit_, Aligned(editor_.settings.f));
    showText(nEdit_, " " + std::to_string(editor_.settings.n));
    showText(zoEdit_, Aligned(editor_.settings.Zo));
    showText(rgEdit_, Aligned(editor_.settings.RG));
    sources_[static_cast<std::size_t>(editor_.settings.generatorSource)]->setChecked(true);
    generatorSourceChosen(editor_.settings.generatorSource);
    updatePage1(ImpedanceChange::Refresh, -1);
    KeepPosition(editor_.ladder);
    showInputs();
    updateUndo();
  } else {
    // f or Zo typed on page 2 also change page 1.
    updatePage1(ImpedanceChange::FrequencyChanged, 2);
    showText(p1_[kF], Aligned(editor_.settings.f));
    showText(p1_[kZo], Aligned(editor_.settings.Zo));
  }
  const double fmin = engine::FloorOneDigit(0.9 * editor_.settings.f);
  const double fmax = engine::CeilOneDigit(1.1 * editor_.settings.f);
  if (auto* sweep = findChild<QToolButton*>(QStringLiteral("SweepBtn"))) {
    setHint(sweep, Q("Frequency sweep from " + engine::EngFormat(1, fmin) + "Hz to " + engine::EngFormat(1, fmax) + "Hz") +
                       QString::fromLatin1(kDisabledHint));
  }
  recalculateLadder();
}

void TSDIAppForm::recalculateLadder() {
  const LadderSettings& s = editor_.settings;
  KeepPosition(editor_.ladder);
  // A block whose file name changed reads its file before it is evaluated.
  if (sparCommands_) sparCommands_->readPendingBlocks(typingBlockName_ ? editor_.ladder.current : 0);
  strip_->SetLadder(editor_.ladder);
  const Complex generator = GeneratorImpedance(s, page1_.z, generatorFile_);
  result_ = EvaluateLadder(editor_.ladder, s, generator);
  qReadout_->setText(Q(ElementQReadout(CurrentInputs(editor_), s)));
  if (chartOptions_.actualize) chart_.DrawChartBackground(chartOptions_, s.Zo);
  chart_.DrawLadderTraces(editor_.ladder, result_, chartOptions_, editor_.ladder.current, s.Zo);
  if (generatorFile_.loaded) chart_.DrawGeneratorFilePoints(generatorFile_, chartOptions_, s.Zo);
  chartView_->SetReferenceImpedance(s.Zo);
  chartView_->SetImage(chart_.Image());

  const LadderReadouts r = MakeLadderReadouts(result_, generator);
  reflectionLabel_->setText(Q(r.reflection.text));
  setHint(reflectionLabel_, Q(r.reflection.hint));
  magLabel_->setText(Q(r.mag));
  setHint(magLabel_, Q(r.k));
  gtLabel_->setText(Q(r.gt));
  setHint(gtLabel_, Q(r.gtHint));
  infoDlg_->Fill(r, result_, s.f);

  const std::vector<NodeColumn> nodes = NodeTable(result_, s.Zo, polar_);
  nodeTable_->setVerticalHeaderLabels(polar_ ? QStringList{"|Z| =", "phi = ", "r =", "Q ="}
                                             : QStringList{"R =", "jX = ", "r =", "Q ="});
  nodeTable_->setColumnCount(std::max<int>(1, static_cast<int>(nodes.size())));
  QStringList headers;
  for (std::size_t k = 0; k < nodes.size(); ++k) {
    headers << Q(nodes[k].node);
    const std::string* rows[4] = {&nodes[k].first, &nodes[k].second, &nodes[k].gamma, &nodes[k].q};
    for (int row = 0; row < 4; ++row) {
      auto* item = new QTableWidgetItem(Q(*rows[row]));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      nodeTable_->setItem(row, static_cast<int>(k), item);
    }
  }
  if (nodes.empty()) {
    headers << QString();
    for (int row = 0; row < 4; ++row) nodeTable_->setItem(row, 0, new QTableWidgetItem());
  }
  nodeTable_->setHorizontalHeaderLabels(headers);
  position_->setText(QStringLiteral("  %1").arg(editor_.ladder.current));
  for (int k = 1; k <= kMaxElements; ++k) nodeActions_[static_cast<std::size_t>(k - 1)]->setEnabled(k <= editor_.ladder.count);
  if (circuits_) circuits_->LadderRecalculated();
}

// The input area shows the element at the current position.
void TSDIAppForm::showInputs() {
  const LadderElement& e = CurrentInputs(editor_);
  const KindChoice choice = ChoiceOf(e);
  const bool series = choice == KindChoice::TransmissionLine || (e.series && !IsBlock(e.kind));
  inSeries_->setChecked(series);
  toGround_->setChecked(!series);
  for (int k = 0; k < kKindChoices; ++k) {
    kinds_[static_cast<std::size_t>(k)]->setEnabled(ChoiceEnabled(static_cast<KindChoice>(k), series));
  }
  kinds_[static_cast<std::size_t>(choice)]->setChecked(true);
  for (int f = 1; f <= 4; ++f) {
    const auto i = static_cast<std::size_t>(f - 1);
    const bool shown = FieldShown(e.kind, f);
    const auto text = FieldCaption(e.kind, f);
    fieldLabels_[i]->setVisible(shown);
    fields_[i]->setVisible(shown);
    fieldUnits_[i]->setVisible(shown);
    fieldSpins_[i]->setVisible(shown);
    if (!shown) continue;
    fieldLabels_[i]->setText(QString::fromUtf8(text.caption));
    fieldUnits_[i]->setText(QString::fromUtf8(text.unit));
    showText(fields_[i], FieldText(e, f));
  }
  if (e.kind == ElementKind::Line) {
    const QString hint = Q(engine::FixedFormat(1, e.line.NL * 360) + LineLengthHint(e, editor_.settings.ereff));
    setHint(fields_[0], hint);
    setHint(fieldLabels_[0], hint);
  } else {
    setHint(fields_[0], {});
    setHint(fieldLabels_[0], {});
  }
  constant_->setChecked(e.constant);
}

void TSDIAppForm::valueTyped(int field) {
  LadderElement& e = CurrentInputs(editor_);
  const QLineEdit* edit = fields_[static_cast<std::size_t>(field - 1)];
  if (e.kind == ElementKind::SBlock && field == 1) {
    SetBlockFileName(e.block, edit->text().toStdString());
    // Half a name is not read: the file is read when the name is finished
    // or at the next evaluation after it.
    typingBlockName_ = true;
    recalculateLadder();
    typingBlockName_ = false;
    return;
  }
  TypeValue(editor_, field, Parse(edit));
  if (e.kind == ElementKind::Line && field == 1) {
    setHint(fields_[0], Q(engine::FixedFormat(1, e.line.NL * 360) + LineLengthHint(e, editor_.settings.ereff)));
  }
  recalculateLadder();
}

void TSDIAppForm::valueStepped(int field, bool up) {
  LadderElement& e = CurrentInputs(editor_);
  if (!FieldShown(e.kind, field)) return;
  if (e.kind == ElementKind::SBlock) {
    sparCommands_->chooseBlockFile();
    return;
  }
  StepValue(editor_, field, up, sweepFactor());
  showText(fields_[static_cast<std::size_t>(field - 1)], FieldText(e, field));
  if (e.kind == ElementKind::Line && field == 1) showInputs();
  recalculateLadder();
}

// ---------------------------------------------------------------- commands

void TSDIAppForm::chooseKind(KindChoice choice) {
  ChooseKind(editor_, choice);
  showInputs();
  recalculateLadder();
}

void TSDIAppForm::chooseConnection(bool series) {
  ChooseConnection(editor_, series);
  showInputs();
  recalculateLadder();
}

void TSDIAppForm::appendBlock() {
  const std::string refused = AppendBlock(editor_);
  if (!refused.empty()) message(Q(refused));
  showInputs();
  recalculateLadder();
}

void TSDIAppForm::insertBlock() {
  const std::string refused = InsertBlockCheck(editor_);
  if (!refused.empty()) {
    message(Q(refused));
    return;
  }
  int position = 1;
  // With an empty ladder there is nothing to choose between.
  if (editor_.ladder.count > 0) {
    TPositionDlg dlg(this, editor_.ladder);
    dlg.exec();
    position = dlg.position();
    if (position == 0) return;
  }
  InsertBlock(editor_, position);
  showInputs();
  recalculateLadder();
}

void TSDIAppForm::updateUndo() {
  undoAction_->setEnabled(editor_.undoEnabled);
  if (undoPopupAction_) undoPopupAction_->setEnabled(editor_.undoEnabled);
}

void TSDIAppForm::deleteActual() {
  DeleteActual(editor_);
  updateUndo();
  showInputs();
  recalculateLadder();
}

void TSDIAppForm::deleteLast() {
  DeleteLast(editor_);
  updateUndo();
  showInputs();
  recalculateLadder();
}

void TSDIAppForm::deleteAll() {
  DeleteAll(editor_);
  updateUndo();
  showInputs();
  recalculateLadder();
}

void TSDIAppForm::undoDelete() {
  UndoDelete(editor_);
  updateUndo();
  showInputs();
  recalculateLadder();
}

void TSDIAppForm::interchange() {
  Interchange(editor_);
  stripLabel_->setText(Q(InterchangeLabel(editor_.ladder.interchanged)));
  showText(zoEdit_, Aligned(editor_.settings.Zo));
  showText(rgEdit_, Aligned(editor_.settings.RG));
  showText(p1_[kZo], Aligned(editor_.settings.Zo));
  showInputs();
  recalculateLadder();
}

void TSDIAppForm::jumpToEnd() {
  JumpToEnd(editor_);
  showInputs();
  recalculateLadder();
}

void TSDIAppForm::updateBufferHints() {
  if (!editor_.buffer) return;
  const QString kind = Q(BufferKindName(editor_.buffer->kind));
  setHint(overwriteButton_,
          QStringLiteral("Overwrite actual element by this from the internal buffer (at the moment ") + kind + ")");
  setHint(insertBufferButton_, QStringLiteral("Insert buffer element (at the moment ") + kind + ")");
}

void TSDIAppForm::copyToBuffer() {
  CopyToBuffer(editor_);
  updateBufferHints();
}

void TSDIAppForm::cutToBuffer() {
  CutToBuffer(editor_);
  updateBufferHints();
  updateUndo();
  showInputs();
  recalculateLadder();
}

void TSDIAppForm::replaceFromBuffer() {
  if (!ReplaceFromBuffer(editor_)) QApplication::beep();
  showInputs();
  recalculateLadder();
}

void TSDIAppForm::insertFromBuffer() {
  const std::string refused = InsertFromBuffer(editor_);
  if (!refused.empty()) message(Q(refused));
  showInputs();
  recalculateLadder();
}

void TSDIAppForm::positionUp() {
  const std::string refused = PositionUp(editor_);
  if (!refused.empty()) message(Q(refused));
  showInputs();
  recalculateLadder();
}

void TSDIAppForm::positionDown() {
  PositionDown(editor_);
  showInputs();
  recalculateLadder();
}

void TSDIAppForm::clickStrip(int x) {
  ClickStrip(editor_, x);
  showInputs();
  recalculateLadder();
}

void TSDIAppForm::hoverStrip(int cell) {
  const Complex generator = GeneratorImpedance(editor_.settings, page1_.z, generatorFile_);
  const std::string file =
      editor_.settings.generatorSource == GeneratorSource::GeneratorFile ? generatorFile_.fileName : std::string();
  statusBar()->showMessage(Q(StripHoverText(editor_.ladder, editor_.settings, cell, generator, file)));
}

void TSDIAppForm::showInformation() {
  infoDlg_->show();
  infoDlg_->raise();
}

void TSDIAppForm::generatorSourceChosen(GeneratorSource source) {
  editor_.settings.generatorSource = source;
  rgEdit_->setEnabled(source == GeneratorSource::RField);
  gammaSpin_->setEnabled(source == GeneratorSource::FirstTab);
  phaseSpin_->setEnabled(source == GeneratorSource::FirstTab);
  recalculateLadder();
}

void TSDIAppForm::stepGenerator(bool magnitude, bool up) {
  page1_.gamma = StepGeneratorGamma(page1_.gamma, magnitude, up, sweepFactor());
  updatePage1(ImpedanceChange::ReflectionChanged, -1);
  const Complex z = engine::CToPolar(engine::CToCartesian(page1_.z));
  const Complex g = engine::CToPolar(engine::CToCartesian(page1_.gamma));
  const double zMagnitude = engine::CMag(z);
  const std::string zText = zMagnitude < 1e4 ? engine::FixedFormat(1, zMagnitude) : engine::EngFormat(1, zMagnitude);
  sources_[1]->setText(Q("Z(Generator)=" + zText + "∠" +
                         engine::FixedFormat(1, SignedAngle(z)) + "°, r=" + engine::FixedFormat(3, engine::CMag(g)) +
                         "∠" + engine::FixedFormat(1, SignedAngle(g)) + "°"));
  recalculateLadder();
}

void TSDIAppForm::pageShown(int index) {
  for (int k = 0; k < 2; ++k) pageActions_[static_cast<std::size_t>(k)]->setChecked(k == index);
  for (QAction* a : page2FileActions_) a->setEnabled(index == 1);
  if (index == 0) {
    updatePage1(ImpedanceChange::Refresh, -1);
    return;
  }
  if (editor_.settings.generatorSource == GeneratorSource::FirstTab && !generatorMark_ && !quietMessages_) {
    if (QMessageBox::question(this, QStringLiteral("Question"), QStringLiteral("Do want want to reload generator impedance?"),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
      loadImpedance(0);
    }
  }
  visitedPage2_ = true;
  loadZButton_->setEnabled(true);
  recalculateLadder();
}

void TSDIAppForm::loadImpedance(int which) {
  const int count = editor_.ladder.count;
  int k = which;
  if (which == -1) k = std::min(editor_.ladder.current, count);
  if (which == -2) k = count;
  k = std::clamp(k, 0, count);
  Complex z = engine::CToCartesian(result_.Z[static_cast<std::size_t>(k)]);
  if (engine::CRe(z) == 0) z = engine::CMake(1e-10, engine::CIm(z));
  if (engine::CIm(z) == 0) z = engine::CMake(engine::CRe(z), 1e-10);
  page1_.z = z;
  if (which == 0) generatorMark_ = true;
  generatorImpedanceAction_->setChecked(generatorMark_);
  updatePage1(ImpedanceChange::ZChanged, -1);
  recalculateLadder();
}

}  // namespace gammaplot
