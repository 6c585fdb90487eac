/*
 * Builds and drives the calculator's main window. It holds five parameter-set boxes and a control
 * box on the face, a notebook of result pages, menus and speed buttons, all as named grid rows
 * whose object names the show methods look up later. A change reaches state_ through a core call
 * such as SetStage, SetFeedbackOn, MatchBoth or SetFilePoint, or a direct flag, and then goes
 * through recalculate. recalculate rebuilds the derived sets when asked, formats all texts once
 * and pushes them to the sets, the other inputs, the readouts, the flags and the chart. File
 * points are read with the format, multiplier and row remembered from the point dialog. The
 * constructor's order matters: widgets and menus must exist before the ini file and the command
 * line are applied.
 */
#include "quadnet/ui/mainwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/sparfilewriter.h"
#include "quadnet/core/device.h"
#include "quadnet/core/matching.h"
#include "quadnet/core/recalculate.h"
#include "quadnet/ui/feedbackdlg.h"
#include "quadnet/ui/widgettext.h"
#include "ui/historylist.h"
#include "ui/launcher.h"
#include "ui/searchdlg.h"
#include "ui/spardialog.h"
#include "ui/speedlistbutton.h"
#include "ui/spinbutton.h"

namespace quadnet {

namespace {

// The grey background marks a read-only output field. besideOutput and the hand-built Gp dB fields
// use the same style as addOutput's fields.
const QString kOutputStyle = QStringLiteral("QLineEdit { background: rgb(192, 192, 192); }");
const QString kFilter = QStringLiteral("S-Parameter Files (*.spm *.s2p);;All Files (*)");
// This is the number of trailing path characters kept in the file status label. It also sizes the
// width the label reserves.
constexpr int kFileStatusLength = 41;

// Gives the object-name stem of an input row from its input index. The row's edit, label and unit
// widgets are found by this stem.
QString Name(int input) { return QString::fromStdString(InputName(input)); }

QLabel* Bold(QWidget* parent, const QString& objectName, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(objectName);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

// A container whose grid the frame's rows go into.
QWidget* Panel(QWidget* parent, const QString& objectName) {
  // The grid is named "PageGrid" so RowOf can find it later with findChild.
  auto* panel = new QWidget(parent);
  panel->setObjectName(objectName);
  auto* grid = new QGridLayout(panel);
  grid->setObjectName(QStringLiteral("PageGrid"));
  grid->setContentsMargins(2, 2, 2, 2);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(3);
  grid->setColumnStretch(5, 1);  // any width to spare goes right of the rows
  return panel;
}

// The grid row a widget of the panel or page stands in.
int RowOf(QWidget* page, QWidget* w) {
  // `w` must sit in a grid named "PageGrid" below `page`. The row comes from w's item index, and
  // its column and spans are ignored.
  auto* g = page->findChild<QGridLayout*>(QStringLiteral("PageGrid"));
  int row = 0, column = 0, rows = 0, columns = 0;
  g->getItemPosition(g->indexOf(w), &row, &column, &rows, &columns);
  return row;
}

// Element order is 11, 21, 12, 22, which matches Yi, Ym, Yr, Yo and Zi, Zm, Zr, Zo. For example, Y
// with e = 1 gives "Y21", and Pi with e = 1 gives "Ym". The empty letters at Pi and Tee are never
// used, because those sets return earlier.
QString SetElementName(ParamSet set, int e) {
  static const char* const matrix[kElements] = {"11", "21", "12", "22"};
  static const char* const pi[kElements] = {"Yi", "Ym", "Yr", "Yo"};
  static const char* const tee[kElements] = {"Zi", "Zm", "Zr", "Zo"};
  static const char* const letters[kParamSets] = {"S", "Y", "Z", "H", "", "", "T", "A"};
  if (set == ParamSet::Pi) return QString::fromLatin1(pi[e]);
  if (set == ParamSet::Tee) return QString::fromLatin1(tee[e]);
  return QString::fromLatin1(letters[static_cast<int>(set)]) + QString::fromLatin1(matrix[e]);
}

}  // namespace

// Describes the program to the shared frame: titles, version, help lines, the arguments help and
// three launch entries. main calls it before any window exists, to answer the standard arguments,
// and the constructor calls it again for InputForm.
ui::AppInfo AppInformation() {
  ui::AppInfo info;
  info.stem = QStringLiteral("quadnet");
  info.title = QStringLiteral("Two-Port Calculations");
  info.caption = QStringLiteral("Two-Port Calculations");
  info.productName = QStringLiteral("Two-Port Calculations");
  info.version = QStringLiteral("Version 3.0");
  info.comment = QStringLiteral("S, Y, Z, H, pi, T, transmission and chain parameters, stability, gain and matching");
  info.helpTitle = QStringLiteral("Help for Two-Port Calculations");
  info.helpLines = {
      QStringLiteral("1. Usage :"),
      QStringLiteral("Type the two-port into any parameter set: every other set follows. Or load one frequency "
                     "point of an S-parameter file (Edit, Load S-Parameter File)."),
      QStringLiteral("Choose the connection, the display form, an area factor and a feedback network; the pages "
                     "show gains, stability, gain circles, terminations and an equivalent circuit."),
      QStringLiteral("With the Exit button you may quit the program."),
      QStringLiteral("2. Information :"),
      QStringLiteral("The S-parameters kept at exit are those of the bare device in common emitter (source), "
                     "without area factor and feedback."),
  };
  info.argumentsHelp = QStringLiteral(
      "An optional first argument names an S-parameter file (Touchstone or Super-Compact),\n"
      "an optional second argument the number of its frequency point (1 by default).");
  info.launchItems = {
      {QStringLiteral("&Mixed Series/Parallel Circuits"), QStringLiteral("GemischteSchaltungen1"),
       QStringLiteral("gammaplot"), {}},
      {QStringLiteral("&Matching Networks"), QStringLiteral("Anpassnetzwerke1"), QStringLiteral("tunenet"), {}},
      {QStringLiteral("&Noise Calculations"), QStringLiteral("Rauschberechnungen1"), QStringLiteral("zeroduvur"), {}},
  };
  return info;
}

TSDIAppForm::TSDIAppForm(const QStringList& arguments, QWidget* parent)
    : InputForm(AppInformation(), Inputs(), parent) {
  // state_ starts from the defaults. readIni later overwrites whatever the ini file holds.
  state_ = DefaultState();
  // Every file command picks its path through chooser_, always with the same S-parameter filter.
  // It is set before anything can call it.
  chooser_ = [this](const QString& caption, const QString& start, bool save) {
    return save ? QFileDialog::getSaveFileName(this, caption, start, kFilter)
                : QFileDialog::getOpenFileName(this, caption, start, kFilter);
  };
  // One feedback dialog is kept for the window's lifetime and reused for each definition.
  feedbackDlg_ = new TGKDlg(this);

  // The face comes first so elements_ holds the S, Y, Z, H and Pi widgets. The set pages fill Tee,
  // A and T, and showSets needs all eight.
  buildFace();
  buildGainsPage();
  buildStabilityPage();
  buildGainCirclePage(1);
  buildGainCirclePage(2);
  buildEquivalentCircuitPage();
  buildTerminationsPage();
  buildUnilateralPage();
  buildSetPage(ParamSet::Tee, QStringLiteral("T-Parameters"));
  buildSetPage(ParamSet::A, QStringLiteral("A-Parameters"));
  buildSetPage(ParamSet::T, QStringLiteral("Transmission-P."));
  buildSmithChartPage();
  // Column 6 lies right of the unit column 5 that besideOutput fills. Stretching it, rather than a
  // field column, keeps the fixed-width fields at their widths.
  if (auto* notebook = findChild<QStackedWidget*>(QStringLiteral("Notebook1"))) {
    // Width the pages do not use stays right of their rows.
    for (int i = 0; i < notebook->count(); ++i) grid(notebook->widget(i))->setColumnStretch(6, 1);
  }
  buildMenus();
  buildSpeedButtons();

  // readIni fills state_ and settings_ through readIniValues. The remembered file may have
  // vanished since, so its existence is checked on disk.
  readIni();
  fileExists_ = settings_.sparFile != kNoFile && QFileInfo::exists(Text(settings_.sparFile));
  // A file named on the command line replaces the ini file. A missing one sets startFailed_, and
  // the constructor stops here, so main returns 1 without showing the window.
  commandLine(arguments);
  if (startFailed_) return;
  showFileStatus();
  startUp();
}

TSDIAppForm::~TSDIAppForm() = default;

// --- Building ------------------------------------------------------------------

QLineEdit* TSDIAppForm::inputRow(QWidget* panel, int input, const QString& caption, const QString& unit,
                                 const QString& hint) {
  // The row is named by InputName(input), so edit(input) and Name(input) with "Label" or "Einheit"
  // find its widgets later.
  return addInput(panel, InputName(input), {.caption = caption, .unit = unit, .hint = hint});
}

QLineEdit* TSDIAppForm::outputRow(QWidget* page, const QString& name, const QString& caption, const QString& unit,
                                  const QString& hint, int width) {
  QLineEdit* field = addOutput(page, {name, caption, unit, hint});
  // A width of zero or less keeps addOutput's own width.
  if (width > 0) field->setFixedWidth(width);
  return field;
}

QLineEdit* TSDIAppForm::besideOutput(QWidget* page, QLineEdit* left, const QString& name, const QString& unit,
                                     int width) {
  // `left` must already be in page's grid. The new field takes column 4 of left's row and its unit
  // label column 5.
  QGridLayout* g = grid(page);
  int row = 0, column = 0, rows = 0, columns = 0;
  g->getItemPosition(g->indexOf(left), &row, &column, &rows, &columns);
  auto* field = new QLineEdit(page);
  // The "Ausgabe" suffix lets showText and showReadouts' out() find the field by name alone.
  field->setObjectName(name + QStringLiteral("Ausgabe"));
  field->setReadOnly(true);
  field->setFocusPolicy(Qt::ClickFocus);
  field->setStyleSheet(kOutputStyle);
  // Without a given width, the field fits a sample such as " -888.888m", the same as the
  // hand-built Gp dB fields.
  field->setFixedWidth(width > 0 ? width : TextWidth(field, QStringLiteral(" -888.888m")));
  g->addWidget(field, row, 4);
  if (!unit.isEmpty()) {
    auto* label = new QLabel(unit, page);
    label->setObjectName(name + QStringLiteral("Einheit"));
    g->addWidget(label, row, 5);
  }
  return field;
}

QWidget* TSDIAppForm::buildSetBox(QWidget* parent, ParamSet set, const QString& title) {
  auto* box = new QGroupBox(title, parent);
  const std::string first = InputName(SetInput(set, 0, Part::First));
  // The box is named after its set's first input name, minus that name's last character.
  box->setObjectName(Text(first.substr(0, first.size() - 1)) + QStringLiteral("Box"));
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(4, 2, 4, 2);
  const int s = static_cast<int>(set);
  // The left panel holds each element's first part (magnitude or real part). The right panel holds
  // the second part (phase or imaginary part) with its unit.
  QWidget* left = Panel(box, QStringLiteral("Links%1").arg(s));
  QWidget* right = Panel(box, QStringLiteral("Rechts%1").arg(s));
  row->addWidget(left, 0, Qt::AlignTop);
  row->addWidget(right, 0, Qt::AlignTop);
  row->addStretch();
  // Only the S and Pi boxes get an extra readout label per element.
  const bool withReadout = set == ParamSet::S || set == ParamSet::Pi;
  for (int e = 0; e < kElements; ++e) {
    const QString name = SetElementName(set, e);
    const QString phase = set == ParamSet::Pi || set == ParamSet::Tee ? QStringLiteral("phi(%1) =").arg(name)
                                                                       : QStringLiteral("phi%1 =").arg(name.mid(1));
    const int a = SetInput(set, e, Part::First), b = SetInput(set, e, Part::Second);
    inputRow(left, a, {}, {});
    // The "°" is only the starting unit. showSets rewrites both labels and the unit from the
    // formatted texts on every recalculation.
    inputRow(right, b, {}, QStringLiteral("°"));
    ElementWidgets& w = elements_[static_cast<std::size_t>(s)][static_cast<std::size_t>(e)];
    // The labels and unit are found by the names their input rows gave them. They are kept in
    // elements_[set][element] for showSets.
    w.label1 = left->findChild<QLabel*>(Name(a) + QStringLiteral("Label"));
    w.label2 = right->findChild<QLabel*>(Name(b) + QStringLiteral("Label"));
    w.unit2 = right->findChild<QLabel*>(Name(b) + QStringLiteral("Einheit"));
    // Width is reserved for both the polar and the cartesian caption, and the unit for °, Ω and S.
    // Switching the display form or the set's units then never resizes the box.
    ReserveWidth(w.label1, {QStringLiteral("|%1| =").arg(name), QStringLiteral("Re%1=").arg(name)});
    ReserveWidth(w.label2, {phase, QStringLiteral("Im%1=").arg(name)});
    ReserveWidth(w.unit2, {QStringLiteral("°"), QStringLiteral("Ω"), QStringLiteral("S")});
    if (withReadout) {
      w.readout = new QLabel(right);
      w.readout->setObjectName(Name(b) + QStringLiteral("Anzeige"));
      ReserveWidth(w.readout, {QStringLiteral("= -888.88dB"), QStringLiteral("= 888.88E+888Ohms")});
      // The readout sits in column 4 of the row just added, which is the last row of the right
      // panel's grid.
      grid(right)->addWidget(w.readout, grid(right)->rowCount() - 1, 4);
    }
  }
  return box;
}

QWidget* TSDIAppForm::buildControls(QWidget* parent) {
  auto* box = new QGroupBox(parent);
  box->setObjectName(QStringLiteral("Steuerung"));
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(4, 2, 4, 2);
  QWidget* values = Panel(box, QStringLiteral("Werte"));
  column->addWidget(values);
  // The frequency row also receives the file spin button in its column 3, found through RowOf.
  QLineEdit* f = inputRow(values, OtherInput(Input::Frequency), QStringLiteral("f ="), QStringLiteral("Hz"));
  fileSpin_ = new ui::TSpinButton(values);
  fileSpin_->setObjectName(QStringLiteral("SpinButtonf"));
  const QString fileHint = QStringLiteral("only active if a S-parameter file is specified");
  // The arrows are separate widgets, so each one needs the hint as well as the spin button.
  for (QWidget* w : {static_cast<QWidget*>(fileSpin_), static_cast<QWidget*>(fileSpin_->upButton()),
                     static_cast<QWidget*>(fileSpin_->downButton())}) {
    setHint(w, fileHint);
  }
  grid(values)->addWidget(fileSpin_, RowOf(values, f), 3);
  // Each arrow steps the file row by one. stepFileRow beeps without a file, and showFileStatus
  // also disables the spin then.
  connect(fileSpin_, &ui::TSpinButton::upClicked, this, [this] { stepFileRow(true); });
  connect(fileSpin_, &ui::TSpinButton::downClicked, this, [this] { stepFileRow(false); });
  inputRow(values, OtherInput(Input::Z0), QStringLiteral("ZL ="), QStringLiteral("Ω"),
           QStringLiteral("Characteristic impedance"));
  inputRow(values, OtherInput(Input::Area), QStringLiteral("A ="), {}, QStringLiteral("Area factor. Also valid for feedback"));

  auto* choices = new QHBoxLayout;
  column->addLayout(choices);
  auto* stages = new QVBoxLayout;
  auto* stageGroup = new QButtonGroup(box);
  const struct {
    const char* name;
    const char* caption;
    const char* hint;
    Stage stage;
  } stages3[] = {{"EmitterBtn", "Common Emitter", "Common Emitter or Source Stage", Stage::CommonEmitter},
                 {"BasisBtn", "Common Base", "Common Base or Gate Stage", Stage::CommonBase},
                 {"KollektorBtn", "Common Collector", "Common Collector or Drain Stage", Stage::CommonCollector}};
  for (int i = 0; i < 3; ++i) {
    auto* b = new QRadioButton(QString::fromLatin1(stages3[i].caption), box);
    b->setObjectName(QString::fromLatin1(stages3[i].name));
    setHint(b, QString::fromLatin1(stages3[i].hint));
    stageGroup->addButton(b);
    stages->addWidget(b);
    const Stage stage = stages3[i].stage;
    // clicked, unlike toggled, is not emitted by setChecked. Because of this, showFlags can sync
    // the buttons without calling chooseStage again.
    connect(b, &QRadioButton::clicked, this, [this, stage] { chooseStage(stage); });
    stageButtons_[static_cast<std::size_t>(i)] = b;
  }
  choices->addLayout(stages);
  auto* display = new QVBoxLayout;
  auto* displayGroup = new QButtonGroup(box);
  polarButton_ = new QRadioButton(QStringLiteral("Polar"), box);
  polarButton_->setObjectName(QStringLiteral("PolarBtn"));
  cartesianButton_ = new QRadioButton(QStringLiteral("Cartesian"), box);
  cartesianButton_->setObjectName(QStringLiteral("KartesischBtn"));
  for (QRadioButton* b : {polarButton_, cartesianButton_}) {
    setHint(b, QStringLiteral("Magnitude and phase or real and imaginary part"));
    displayGroup->addButton(b);
    display->addWidget(b);
  }
  // The radio buttons and the Options menu items both lead to chooseDisplay, and showFlags keeps
  // both pairs checked alike.
  connect(polarButton_, &QRadioButton::clicked, this, [this] { chooseDisplay(true); });
  connect(cartesianButton_, &QRadioButton::clicked, this, [this] { chooseDisplay(false); });
  display->addStretch();
  choices->addLayout(display);

  auto* feedbackRow = new QHBoxLayout;
  column->addLayout(feedbackRow);
  feedbackBox_ = new QCheckBox(QStringLiteral("with feedback"), box);
  feedbackBox_->setObjectName(QStringLiteral("GegenkopplungCheck"));
  setHint(feedbackBox_, QStringLiteral("Two-port with the feedback network"));
  // clicked passes the new check state, which becomes feedbackToggled's `on`.
  connect(feedbackBox_, &QCheckBox::clicked, this, &TSDIAppForm::feedbackToggled);
  defineFeedbackButton_ = new QPushButton(QStringLiteral("Define feedback"), box);
  defineFeedbackButton_->setObjectName(QStringLiteral("GegenkopplungBtn"));
  defineFeedbackButton_->setAutoDefault(false);
  setHint(defineFeedbackButton_, QStringLiteral("Define feedback"));
  // The button is disabled by showFlags while feedback is on, and defineFeedback beeps in that
  // case anyway.
  connect(defineFeedbackButton_, &QPushButton::clicked, this, &TSDIAppForm::defineFeedback);
  feedbackRow->addWidget(feedbackBox_);
  feedbackRow->addWidget(defineFeedbackButton_);

  auto* tableRow = new QHBoxLayout;
  column->addLayout(tableRow);
  auto* editButton = new QPushButton(QStringLiteral("Edit"), box);
  editButton->setObjectName(QStringLiteral("EditBtn"));
  setHint(editButton, QStringLiteral("Manipulate S-parameters"));
  connect(editButton, &QPushButton::clicked, this, &TSDIAppForm::manipulate);
  auto* tableButton = new QPushButton(QStringLiteral("Table"), box);
  tableButton->setObjectName(QStringLiteral("TabelleBtn"));
  setHint(tableButton, QStringLiteral("Show parameters as a table"));
  connect(tableButton, &QPushButton::clicked, this, &TSDIAppForm::showTable);
  for (QPushButton* b : {editButton, tableButton}) {
    b->setAutoDefault(false);
    tableRow->addWidget(b);
  }
  fileLabel_ = new QLabel(box);
  fileLabel_->setObjectName(QStringLiteral("DateiLabel"));
  // Width is reserved for "Current file :" plus kFileStatusLength wide letters. The maximum width
  // is then pinned to it, so a long path is elided instead of widening the control box.
  ReserveWidth(fileLabel_, {QStringLiteral("Current file :") + QString(kFileStatusLength, QLatin1Char('n'))});
  fileLabel_->setMaximumWidth(fileLabel_->minimumWidth());
  column->addWidget(fileLabel_);
  column->addStretch();
  return box;
}

void TSDIAppForm::buildFace() {
  auto* face = new QWidget(this);
  face->setObjectName(QStringLiteral("Eingabefeld"));
  auto* g = new QGridLayout(face);
  g->setContentsMargins(0, 0, 0, 0);
  g->setSpacing(4);
  // The face is a 2×3 grid: S, Y and Z above; H, Pi and the controls below.
  g->addWidget(buildSetBox(face, ParamSet::S, QStringLiteral("S-Parameters")), 0, 0);
  g->addWidget(buildSetBox(face, ParamSet::Y, QStringLiteral("Y-Parameters")), 0, 1);
  g->addWidget(buildSetBox(face, ParamSet::Z, QStringLiteral("Z-Parameters")), 0, 2);
  g->addWidget(buildSetBox(face, ParamSet::H, QStringLiteral("H-Parameters")), 1, 0);
  g->addWidget(buildSetBox(face, ParamSet::Pi, QStringLiteral("Pi Element Form")), 1, 1);
  g->addWidget(buildControls(face), 1, 2);
  // Between the speed panel and the notebook.
  if (auto* column = qobject_cast<QVBoxLayout*>(centralWidget()->layout())) column->insertWidget(1, face);
}

// Each gain row shows its value with a dB field beside it, named for example "MAGAusgabe" and
// "MAGdBAusgabe".
void TSDIAppForm::buildGainsPage() {
  QWidget* page = addPage(QStringLiteral("MSG, MAG, ..."));
  const struct {
    const char* name;
    const char* caption;
  } rows[] = {{"MAG", "Maximum Available Gain MAG"},
              {"MSG", "Maximum Stable Gain MSG"},
              {"MUG", "Maximum Unilateral Gain MUG"},
              {"U", "Mason Gain U"}};
  for (const auto& r : rows) {
    QLineEdit* value = outputRow(page, QString::fromLatin1(r.name), QString::fromLatin1(r.caption), {});
    besideOutput(page, value, QString::fromLatin1(r.name) + QStringLiteral("dB"), QStringLiteral("dB"));
  }
  // This k and the stability page's "k2" show the same factor under two names, one per page.
  outputRow(page, QStringLiteral("k"), QStringLiteral("Stability Factor k"), {});
  outputRow(page, QStringLiteral("GBWP"), QStringLiteral("Gain-Bandwidth Product |H21|·f"), QStringLiteral("Hz"));
}

void TSDIAppForm::buildStabilityPage() {
  QWidget* page = addPage(QStringLiteral("Stability"));
  QGridLayout* g = grid(page);
  outputRow(page, QStringLiteral("k2"), QStringLiteral("Stability Factor k"), {});
  outputRow(page, QStringLiteral("Delta"), QStringLiteral("|Δ| = |S11·S22 − S12·S21|"), {});
  outputRow(page, QStringLiteral("Mu1"), QStringLiteral("µ1"), {},
            QStringLiteral("Minimum distance of the input stability circle from the Smith chart center"));
  outputRow(page, QStringLiteral("Mu2"), QStringLiteral("µ2"), {},
            QStringLiteral("Minimum distance of the output stability circle from the Smith chart center"));
  QLineEdit* cin = outputRow(page, QStringLiteral("CinBetrag"), QStringLiteral("Input Stability Circle |C|"), {});
  besideOutput(page, cin, QStringLiteral("CinPhase"), QStringLiteral("°"));
  outputRow(page, QStringLiteral("Rin"), QStringLiteral("Radius"), {});
  QLineEdit* cout = outputRow(page, QStringLiteral("CoutBetrag"), QStringLiteral("Output Stability Circle |C|"), {});
  besideOutput(page, cout, QStringLiteral("CoutPhase"), QStringLiteral("°"));
  outputRow(page, QStringLiteral("Rout"), QStringLiteral("Radius"), {});
  // The verdict label goes on a new row below the last one and spans columns 0 to 2.
  verdictLabel_ = Bold(page, QStringLiteral("StabilLabel"), {});
  ReserveWidth(verdictLabel_, {QStringLiteral("=> instable")});
  g->addWidget(verdictLabel_, g->rowCount(), 0, 1, 3);
  // The width fits the longest expected stability text, with both resistances at eight digits and
  // prefixes.
  const int wide = TextWidth(page, QStringLiteral(" stabile for Rs>-888.8MOhm o. Rp<-888.8MOhms"));
  const QString approx = QStringLiteral("Approximate: the error is typically 10 to 20 %");
  QLineEdit* in = outputRow(page, QStringLiteral("StabilEingang"), QStringLiteral("Input"), {}, approx);
  QLineEdit* out = outputRow(page, QStringLiteral("StabilAusgang"), QStringLiteral("Output"), {}, approx);
  // The long texts span the columns to the right.
  for (QLineEdit* e : {in, out}) {
    // Each field is taken out and put back in its own row, from column 1 across 5 columns. This
    // lets the long text run over the unit and beside columns. removeWidget leaves the widget
    // alive and parented to the page.
    int row = 0, column = 0, rows = 0, columns = 0;
    g->getItemPosition(g->indexOf(e), &row, &column, &rows, &columns);
    g->removeWidget(e);
    e->setFixedWidth(wide);
    g->addWidget(e, row, 1, 1, 5, Qt::AlignLeft);
  }
}

void TSDIAppForm::buildGainCirclePage(int which) {
  // Page 1 is the input (generator) circle with the point angle 2; page 2
  // the load circle with angle 1.
  QWidget* page = addPage(QStringLiteral("Gain Circles %1").arg(which));
  QGridLayout* g = grid(page);
  const QString n = QString::number(which);
  QLineEdit* max = outputRow(page, QStringLiteral("Max") + n, QStringLiteral("Maximum Available Gain MAG"), {});
  // The caption is kept so showReadouts can switch it between MAG and MSG. Width is reserved for
  // both.
  maxLabels_[static_cast<std::size_t>(which - 1)] = page->findChild<QLabel*>(QStringLiteral("Max") + n + QStringLiteral("Label"));
  ReserveWidth(maxLabels_[static_cast<std::size_t>(which - 1)],
               {QStringLiteral("Maximum Available Gain MAG"), QStringLiteral("Maximum Stable Gain MSG")});
  besideOutput(page, max, QStringLiteral("MaxdB") + n, QStringLiteral("dB"));
  // Page 1 edits Gp1 and page 2 edits Gp2, each as a normal input row.
  QLineEdit* gp = inputRow(page, OtherInput(which == 1 ? Input::Gp1 : Input::Gp2), QStringLiteral("Desired Gain Gp"), {});
  int row = 0, column = 0, rows = 0, columns = 0;
  g->getItemPosition(g->indexOf(gp), &row, &column, &rows, &columns);
  // The dB field is built by hand in columns 4 and 5, as besideOutput does. showReadouts writes
  // the same t.gpDb into "GpdB1Ausgabe" and "GpdB2Ausgabe".
  auto* db = new QLineEdit(page);
  db->setObjectName(QStringLiteral("GpdB") + n + QStringLiteral("Ausgabe"));
  db->setReadOnly(true);
  db->setFocusPolicy(Qt::ClickFocus);
  db->setStyleSheet(kOutputStyle);
  db->setFixedWidth(TextWidth(db, QStringLiteral(" -888.888m")));
  g->addWidget(db, row, 4);
  auto* dbUnit = new QLabel(QStringLiteral("dB"), page);
  g->addWidget(dbUnit, row, 5);
  const QString circle = which == 1 ? QStringLiteral("Input Gain Circle |C|") : QStringLiteral("Load Gain Circle |C|");
  // The centre fields are named "Mitte1Betrag", "Mitte1Phase" and so on, which showReadouts
  // rebuilds from the page number.
  QLineEdit* centre = outputRow(page, QStringLiteral("Mitte") + n + QStringLiteral("Betrag"), circle, {});
  besideOutput(page, centre, QStringLiteral("Mitte") + n + QStringLiteral("Phase"), QStringLiteral("°"));
  outputRow(page, QStringLiteral("Radius") + n, QStringLiteral("Radius"), {});
  inputRow(page, OtherInput(which == 1 ? Input::Angle2 : Input::Angle1), QStringLiteral("Point at angle"),
           QStringLiteral("°"), QStringLiteral("Position of the marked point on the circle"));
  QLineEdit* gen = outputRow(page, QStringLiteral("rGen") + n + QStringLiteral("Betrag"), QStringLiteral("|rGen|"), {});
  besideOutput(page, gen, QStringLiteral("rGen") + n + QStringLiteral("Phase"), QStringLiteral("°"));
  QLineEdit* load = outputRow(page, QStringLiteral("rLoad") + n + QStringLiteral("Betrag"), QStringLiteral("|rLoad|"), {});
  besideOutput(page, load, QStringLiteral("rLoad") + n + QStringLiteral("Phase"), QStringLiteral("°"));
}

void TSDIAppForm::buildEquivalentCircuitPage() {
  QWidget* page = addPage(QStringLiteral("Equivalent Circuit"));
  QGridLayout* g = grid(page);
  // Each row carries two values, Q1 with Q2 and Q12 with Qtot. The captions are therefore renamed
  // to name both fields.
  QLineEdit* q1 = outputRow(page, QStringLiteral("Q1"), QStringLiteral("Q1KS"), {});
  besideOutput(page, q1, QStringLiteral("Q2"), {});
  QLineEdit* q12 = outputRow(page, QStringLiteral("Q12"), QStringLiteral("Q12"), {});
  besideOutput(page, q12, QStringLiteral("Qtot"), {});
  if (auto* l = page->findChild<QLabel*>(QStringLiteral("Q12Label"))) l->setText(QStringLiteral("Q12 / Qtot"));
  if (auto* l = page->findChild<QLabel*>(QStringLiteral("Q1Label"))) l->setText(QStringLiteral("Q1KS / Q2KS"));
  // The four branch fields are widened to a sample such as " -888.88MOhms + -888.88mF" and moved
  // to span columns 1 to 5.
  const int wide = TextWidth(page, QStringLiteral(" -888.88MOhms + -888.88mF"));
  const struct {
    const char* name;
    const char* caption;
  } branches[] = {{"Eingang", "Input"}, {"Ausgang", "Output"}, {"Kreuz", "Cross"}, {"Gesamt", "Total (differential)"}};
  for (const auto& b : branches) {
    QLineEdit* e = outputRow(page, QString::fromLatin1(b.name), QString::fromLatin1(b.caption), {});
    int row = 0, column = 0, rows = 0, columns = 0;
    g->getItemPosition(g->indexOf(e), &row, &column, &rows, &columns);
    g->removeWidget(e);
    e->setFixedWidth(wide);
    g->addWidget(e, row, 1, 1, 5, Qt::AlignLeft);
  }
  outputRow(page, QStringLiteral("t"), QStringLiteral("with delay of t ="), {});
  seriesBox_ = new QCheckBox(QStringLiteral("Series Eqiv. Circuit"), page);
  seriesBox_->setObjectName(QStringLiteral("SerienESBCheck"));
  setHint(seriesBox_, QStringLiteral("Branches as series instead of parallel circuits"));
  // Only the form of the branch texts changes, so ReadoutsOnly reformats without rebuilding the
  // derived sets in state_.
  connect(seriesBox_, &QCheckBox::clicked, this, [this](bool on) {
    settings_.seriesCircuit = on;
    recalculate(Trigger::ReadoutsOnly);
  });
  // The check box and the |ZL| approximation label share a new row below the delay row.
  const int row = g->rowCount();
  g->addWidget(seriesBox_, row, 0);
  zlApproximationLabel_ = new QLabel(page);
  zlApproximationLabel_->setObjectName(QStringLiteral("ZLLabel"));
  ReserveWidth(zlApproximationLabel_, {QStringLiteral("|ZL| ca. 888.8E+888Ohms")});
  g->addWidget(zlApproximationLabel_, row, 1, 1, 5);
}

void TSDIAppForm::buildTerminationsPage() {
  QWidget* page = addPage(QStringLiteral("ropt, Zin, Zout, ..."));
  QGridLayout* g = grid(page);
  inputRow(page, OtherInput(Input::GenMagnitude), QStringLiteral("Generator Impedance |ZG|"), QStringLiteral("Ω"));
  inputRow(page, OtherInput(Input::GenPhase), QStringLiteral("phi(ZG)"), QStringLiteral("°"));
  inputRow(page, OtherInput(Input::LoadMagnitude), QStringLiteral("Load Impedance |ZL|"), QStringLiteral("Ω"));
  inputRow(page, OtherInput(Input::LoadPhase), QStringLiteral("phi(ZL)"), QStringLiteral("°"));
  // Each ">" button sits in column 4 of its row: "both" beside |ZG| and "load" beside |ZL|. They
  // call MatchBoth and MatchLoad.
  auto* both = new QPushButton(QStringLiteral(">"), page);
  both->setObjectName(QStringLiteral("AnpassungBtn"));
  setHint(both, QStringLiteral("Set Z(Generator) and Z(Load) for power match"));
  connect(both, &QPushButton::clicked, this, &TSDIAppForm::matchBoth);
  auto* load = new QPushButton(QStringLiteral(">"), page);
  load->setObjectName(QStringLiteral("LastAnpassungBtn"));
  setHint(load, QStringLiteral("Set Z(Load) for power match"));
  connect(load, &QPushButton::clicked, this, &TSDIAppForm::matchLoad);
  for (QPushButton* b : {both, load}) {
    b->setAutoDefault(false);
    // Both buttons are sized to the text ">>", slightly wider than their caption.
    b->setFixedWidth(TextWidth(b, QStringLiteral(">>")));
  }
  // RowOf needs the page's grid to be named "PageGrid", as the panels are.
  g->addWidget(both, RowOf(page, edit(static_cast<std::size_t>(OtherInput(Input::GenMagnitude)))), 4, Qt::AlignLeft);
  g->addWidget(load, RowOf(page, edit(static_cast<std::size_t>(OtherInput(Input::LoadMagnitude)))), 4, Qt::AlignLeft);
  QLineEdit* v = outputRow(page, QStringLiteral("VBetrag"), QStringLiteral("Voltage Gain |V|"), {});
  besideOutput(page, v, QStringLiteral("VPhase"), QStringLiteral("°"));
  QLineEdit* zin = outputRow(page, QStringLiteral("ZinBetrag"), QStringLiteral("Input Impedance |Zin|"), QStringLiteral("Ω"));
  besideOutput(page, zin, QStringLiteral("ZinPhase"), QStringLiteral("°"));
  QLineEdit* zout = outputRow(page, QStringLiteral("ZoutBetrag"), QStringLiteral("Output Impedance |Zout|"), QStringLiteral("Ω"));
  besideOutput(page, zout, QStringLiteral("ZoutPhase"), QStringLiteral("°"));
  QLineEdit* rg = outputRow(page, QStringLiteral("rGoptBetrag"), QStringLiteral("|rGopt|"), {});
  besideOutput(page, rg, QStringLiteral("rGoptPhase"), QStringLiteral("°"));
  QLineEdit* rl = outputRow(page, QStringLiteral("rLoptBetrag"), QStringLiteral("|rLopt|"), {});
  besideOutput(page, rl, QStringLiteral("rLoptPhase"), QStringLiteral("°"));
  powerGainLabel_ = Bold(page, QStringLiteral("LeistungLabel"), {});
  ReserveWidth(powerGainLabel_, {QStringLiteral("Power gain -888.88dB")});
  // The power gain label spans columns 0 to 2 on a new last row. showReadouts also sets its hint.
  g->addWidget(powerGainLabel_, g->rowCount(), 0, 1, 3);
}

void TSDIAppForm::buildUnilateralPage() {
  QWidget* page = addPage(QStringLiteral("Unilateral"));
  QGridLayout* g = grid(page);
  const struct {
    const char* name;
    const char* caption;
  } rows[] = {{"Gu1", "Gu1 = 1/(1 − |S11|²)"},
              {"S21Quadrat", "|S21|²"},
              {"Gu2", "Gu2 = 1/(1 − |S22|²)"},
              {"MUG2", "MUG = Gu1·|S21|²·Gu2"}};
  for (const auto& r : rows) {
    QLineEdit* value = outputRow(page, QString::fromLatin1(r.name), QString::fromUtf8(r.caption), {});
    // Each factor gets a dB field, named like "Gu1dBAusgabe" and "MUG2dBAusgabe".
    besideOutput(page, value, QString::fromLatin1(r.name) + QStringLiteral("dB"), QStringLiteral("dB"));
  }
  outputRow(page, QStringLiteral("u"), QStringLiteral("Unilateral Figure of Merit u"), {});
  uVerdictLabel_ = new QLabel(page);
  uVerdictLabel_->setObjectName(QStringLiteral("UnilateralLabel"));
  ReserveWidth(uVerdictLabel_, {QStringLiteral("=> 0.25< Gt/Gtu < 88888888888888888.00 (Fehler < 888.88dB)")});
  // The verdict label spans all six columns on a new last row. Its reserved width fits the longest
  // verdict text.
  g->addWidget(uVerdictLabel_, g->rowCount(), 0, 1, 6);
}

void TSDIAppForm::buildSetPage(ParamSet set, const QString& caption) {
  QWidget* page = addPage(caption);
  QGridLayout* g = grid(page);
  int row = 0;
  // Only the A page puts its image-parameter label in row 0, which moves its set box down to row
  // 1.
  if (set == ParamSet::A) {
    imageLabel_ = Bold(page, QStringLiteral("ImageLabel"), {});
    ReserveWidth(imageLabel_, {QStringLiteral("Approximation : |ZL|=888.88E+888Ohms, Damping=-8.8E+888dB")});
    g->addWidget(imageLabel_, row++, 0, 1, 6);
  }
  const QString title = set == ParamSet::Tee ? QStringLiteral("T Element Form")
                        : set == ParamSet::A ? QStringLiteral("Chain Parameters (ABCD)")
                                             : QStringLiteral("Transmission Parameters");
  // buildSetBox fills elements_ for Tee, A and T here, the same as for the face's sets.
  g->addWidget(buildSetBox(page, set, title), row, 0, 1, 6, Qt::AlignLeft | Qt::AlignTop);
}

void TSDIAppForm::buildMenus() {
  // File: saving one point, before printing.
  QMenu* file = fileMenu();
  // addMenuItem appends the item. It is then moved ahead of the print item, with a separator
  // between them.
  QAction* save = addMenuItem(file, QStringLiteral("SParameterSpeichern1"), QStringLiteral("&Save S-Parameters"),
                              QStringLiteral("Save the S-parameters of this frequency point"));
  file->removeAction(save);
  file->insertAction(printAction(), save);
  file->insertSeparator(printAction());
  connect(save, &QAction::triggered, this, &TSDIAppForm::saveFile);

  QMenu* edit = editMenu();
  edit->addSeparator();
  // A null slot would add an item with no connection. All four calls below pass one.
  auto item = [&](const char* name, const char* caption, const QString& hint, void (TSDIAppForm::*slot)()) {
    QAction* a = addMenuItem(edit, QString::fromLatin1(name), QString::fromLatin1(caption), hint);
    if (slot) connect(a, &QAction::triggered, this, slot);
    return a;
  };
  item("SParameterEditieren1", "&Edit S-Parameters", QStringLiteral("Edit an S-parameter file in the text editor"),
       &TSDIAppForm::editFile);
  item("SParameterAusgabe1", "S-Parameter &Output", QStringLiteral("Show the S-parameter file with spview"),
       &TSDIAppForm::showFileOutput);
  item("SParameterKonvertieren1", "&Convert S-Parameter File", QStringLiteral("Convert an S-parameter file"),
       &TSDIAppForm::convertFile);
  item("SParameterLaden1", "&Load S-Parameter File", QStringLiteral("Load one frequency point of an S-parameter file"),
       &TSDIAppForm::loadFile);
  auto* recent = new QMenu(QStringLiteral("List of last S-parameter files"), edit);
  recent->setObjectName(QStringLiteral("LetzteDateien1"));
  edit->addMenu(recent);
  // The last six files are kept under the given registry path and key. Picking one opens it
  // through openFile, with the point dialog.
  history_ = new ui::THistoryList(this);
  history_->setRegPath(QStringLiteral("Morvane\\QUADNET"));
  history_->setRegKey(QStringLiteral("MRUList"));
  history_->setBaseMenu(recent);
  history_->setMaxItems(6);
  connect(history_, &ui::THistoryList::clicked, this, [this](const QString& path) { openFile(path); });

  QMenu* options = optionsMenu();
  auto* group = new QActionGroup(options);
  polarItem_ = new QAction(QStringLiteral("&Polar"), options);
  polarItem_->setObjectName(QStringLiteral("Polar1"));
  cartesianItem_ = new QAction(QStringLiteral("&Cartesan"), options);
  cartesianItem_->setObjectName(QStringLiteral("Kartesisch1"));
  // The two actions form an exclusive group placed before the sweep factor item, which is then
  // hidden.
  for (QAction* a : {polarItem_, cartesianItem_}) {
    a->setCheckable(true);
    group->addAction(a);
    options->insertAction(sweepFactorAction(), a);
  }
  options->insertSeparator(sweepFactorAction());
  connect(polarItem_, &QAction::triggered, this, [this] { chooseDisplay(true); });
  connect(cartesianItem_, &QAction::triggered, this, [this] { chooseDisplay(false); });
  // Every step of this calculator has its own fixed size.
  sweepFactorAction()->setVisible(false);
}

void TSDIAppForm::buildSpeedButtons() {
  auto* panel = findChild<QWidget*>(QStringLiteral("SpeedPanel"));
  auto* row = panel ? qobject_cast<QHBoxLayout*>(panel->layout()) : nullptr;
  // The sweep button is hidden even when no speed panel is found. Without the panel's row, no new
  // buttons are added.
  if (QToolButton* sweep = speedButton(QStringLiteral("SpeedButtonSweep"))) sweep->hide();
  if (!row) return;
  auto* fileButton = new ui::TSpeedListButton(panel);
  fileButton->setObjectName(QStringLiteral("SPMBtn"));
  fileButton->setText(QStringLiteral("SPM"));
  fileButton->setDropDownWidth(12);
  fileButton->setDropDownArrowColor(Qt::red);
  setHint(fileButton, QStringLiteral("Load S-parameter file"));
  auto* menu = new QMenu(fileButton);
  QAction* load = menu->addAction(QStringLiteral("&Load File"));
  load->setObjectName(QStringLiteral("DateiLaden1"));
  connect(load, &QAction::triggered, this, &TSDIAppForm::loadFile);
  QAction* search = menu->addAction(QStringLiteral("&Search Files"));
  search->setObjectName(QStringLiteral("DateienSuchen1"));
  connect(search, &QAction::triggered, this, &TSDIAppForm::searchFiles);
  // The drop-down offers loading and searching. A plain click on the button loads.
  fileButton->setHistoryListMenu(menu);
  connect(fileButton, &QToolButton::clicked, this, &TSDIAppForm::loadFile);
  auto* convert = new QToolButton(panel);
  convert->setObjectName(QStringLiteral("KonvertierenBtn"));
  convert->setText(QStringLiteral("S-Y"));
  setHint(convert, QStringLiteral("Convert S-parameter file"));
  connect(convert, &QToolButton::clicked, this, &TSDIAppForm::convertFile);
  auto* feedback = new QToolButton(panel);
  feedback->setObjectName(QStringLiteral("GegenkopplungSpeedBtn"));
  feedback->setText(QStringLiteral("FB"));
  setHint(feedback, QStringLiteral("Define feedback"));
  connect(feedback, &QToolButton::clicked, this, &TSDIAppForm::defineFeedback);
  // The three buttons go in just before the closing stretch. For example, with five items
  // including the stretch, they land at positions 4, 5 and 6, and the stretch ends up at 7.
  const int before = row->count() - 1;  // before the stretch
  row->insertWidget(before, fileButton);
  row->insertWidget(before + 1, convert);
  row->insertWidget(before + 2, feedback);
}

// --- Start-up and ini file ----------------------------------------------------

void TSDIAppForm::readIniValues(const engine::IniFile& ini) { ReadSettings(ini, state_, settings_); }

// Persists state_ and settings_ through the core WriteSettings, the counterpart of readIniValues.
void TSDIAppForm::writeIniValues(engine::IniFile& ini) { WriteSettings(state_, settings_, ini); }

void TSDIAppForm::commandLine(const QStringList& arguments) {
  // Without arguments, the ini file's S-parameter file stays current.
  if (arguments.isEmpty()) return;
  const QString path = arguments.first();
  // A missing file fails the whole start. The constructor then returns before showing the window.
  if (!QFileInfo::exists(path)) {
    QApplication::beep();
    message(QStringLiteral("Error! Selected file not available!"));
    startFailed_ = true;
    return;
  }
  // The row defaults to 1. A second argument that is not a number gives 0, which the message
  // reports before the clamp below moves it into range.
  int n = 1;
  if (arguments.size() > 1) {
    bool ok = false;
    n = arguments.at(1).toInt(&ok);
    if (!ok) n = 0;  // not a number: the first row
    message(QStringLiteral(" Frequency number %1 of %2 is selected!").arg(n).arg(path));
  } else {
    message(QStringLiteral(" The 1st frequency of %1 is selected!").arg(path));
  }
  // The row is clamped into the point dialog's range. It is kept in row_ for later dialogs and
  // spin steps.
  row_ = std::clamp(n, ui::TfnEingabeDlg::kMinRow, ui::TfnEingabeDlg::kMaxRow);
  // If reading fails, the message is shown and the ini file stays current, because fileChosen is
  // not called.
  if (readRow(path, row_)) fileChosen(path);
}

void TSDIAppForm::closeEvent(QCloseEvent* event) {
  // The recent-files list is written before the base class handles the close.
  history_->save();
  InputForm::closeEvent(event);
}

// --- Files ------------------------------------------------------------------------

bool TSDIAppForm::readRow(const QString& path, int row) {
  engine::SparReadSettings settings;
  // format_ and multiplier_ stay unset until a point dialog has been accepted, and the reader then
  // uses its own defaults.
  settings.format = format_;
  settings.multiplier = multiplier_;
  const engine::Read<engine::SparData> result = engine::ReadTwoPortPoint(path.toStdString(), settings, row);
  if (!result.ok()) {
    message(Text(result.status.message));
    return false;
  }
  // The table holds the one point read, so front() is that point.
  const engine::SparPoint& point = result.value.table.front();
  // Only state_ is updated here. openFile and stepFileRow call recalculate after a successful
  // read.
  SetFilePoint(state_, point.f, point.s, result.value.referenceImpedance);
  return true;
}

void TSDIAppForm::fileChosen(const QString& path) {
  // The path becomes the current file and joins the history, and the status label and spin button
  // follow.
  settings_.sparFile = path.toStdString();
  fileExists_ = true;
  history_->add(path);
  showFileStatus();
}

void TSDIAppForm::showFileStatus() {
  const QString file = Text(settings_.sparFile);
  // The end of the path, shortened further where its letters are wide.
  const QString shown = fileExists_ ? QStringLiteral("Current file :") + file.right(kFileStatusLength)
                                    : QStringLiteral("Current file : none");
  // For example, a 60-character path keeps only its last 41 characters after "Current file :".
  // elidedText then trims the middle further if the text is still wider than the label.
  fileLabel_->setText(fileLabel_->fontMetrics().elidedText(shown, Qt::ElideMiddle, fileLabel_->maximumWidth() - 2));
  // The hint shows the full path, and nothing without a file.
  setHint(fileLabel_, fileExists_ ? file : QString());
  // The spin button works only with an existing file.
  fileSpin_->setEnabled(fileExists_);
}

void TSDIAppForm::loadFile() {
  // The chooser starts at the current file, or at its own default without one.
  const QString start = settings_.sparFile == kNoFile ? QString() : Text(settings_.sparFile);
  const QString path = chooser_(QStringLiteral("Load S-Parameter File"), start, false);
  // A cancelled chooser returns an empty path, and nothing happens.
  if (!path.isEmpty()) openFile(path);
}

bool TSDIAppForm::openFile(const QString& path) {
  // The dialog starts with the format, multiplier and row remembered from the last accepted point
  // dialog.
  ui::TfnEingabeDlg dialog(this, ui::TfnEingabeDlg::Variant::PointSelection);
  if (format_) dialog.setFormat(*format_);
  if (multiplier_) dialog.setMultiplier(*multiplier_);
  dialog.setRow(row_);
  // A failed reading was shown by the dialog.
  if (!dialog.openFile(path)) return false;
  // The table shows the device as the calculator will: area, feedback, connection.
  dialog.setPointHook(MakePointHook(SettingsOf(state_), dialog.lastRead().referenceImpedance));
  // The table is read again after the hook is set, so the points shown already include the hook.
  dialog.reread();
  if (dialog.exec() != QDialog::Accepted) return false;
  // The dialog's choices are kept. The chosen row is then read again through readRow, which uses
  // the format and multiplier just stored.
  format_ = dialog.format();
  multiplier_ = dialog.multiplier();
  row_ = dialog.row();
  if (!readRow(path, row_)) return false;
  fileChosen(path);
  // A new point changes the device itself, so everything is rebuilt.
  recalculate(Trigger::Everything);
  return true;
}

void TSDIAppForm::stepFileRow(bool up) {
  // Without a file, the step beeps instead of reading.
  if (!fileExists_) {
    QApplication::beep();
    return;
  }
  // At a limit the clamp leaves row_ unchanged, so the same row is read again. For example, up at
  // kMaxRow rereads kMaxRow.
  row_ = std::clamp(row_ + (up ? 1 : -1), ui::TfnEingabeDlg::kMinRow, ui::TfnEingabeDlg::kMaxRow);
  if (readRow(Text(settings_.sparFile), row_)) recalculate(Trigger::Everything);
}

void TSDIAppForm::saveFile() {
  const QString start = settings_.sparFile == kNoFile ? QString() : Text(settings_.sparFile);
  const QString path = chooser_(QStringLiteral("Save S-Parameters"), start, true);
  if (path.isEmpty()) return;
  // Writes the one current point: state_.f with the S-parameters and Z0 held in state_.two.
  const engine::Status written = engine::WriteTwoPortPoint(path.toStdString(), state_.f, state_.two.S, state_.two.Z0);
  if (!written.ok) {
    message(Text(written.message));
    return;
  }
  // The saved file joins the history but does not become the current file.
  history_->add(path);
}

void TSDIAppForm::editFile() {
  const QString start = settings_.sparFile == kNoFile ? QString() : Text(settings_.sparFile);
  const QString path = chooser_(QStringLiteral("Edit S-Parameters"), start, false);
  if (path.isEmpty()) return;
  // The file edited becomes the one the other file commands use.
  settings_.sparFile = path.toStdString();
  // fileExists_ follows the disk, which disables the spin button when the file is absent.
  fileExists_ = QFileInfo::exists(path);
  if (fileExists_) history_->add(path);
  showFileStatus();
  // The file is opened in notepad.exe.
  ui::StartDesktopTool(this, QStringLiteral("notepad.exe"), {path});
}

void TSDIAppForm::showFileOutput() {
  QStringList arguments;
  // spview gets the current file only if it exists, and no argument otherwise.
  if (fileExists_) arguments << Text(settings_.sparFile);
  ui::StartSiblingProgram(this, QStringLiteral("spview"), arguments);
}

void TSDIAppForm::searchFiles() {
  ui::TSearchCirDlg dialog(this, helpBox());
  dialog.setWindowTitle(QStringLiteral("Search for S-Parameter Files"));
  // Nothing is opened on cancel or on an empty selection.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFile().isEmpty()) return;
  openFile(dialog.selectedFile());
}

// --- Reactions -----------------------------------------------------------------

void TSDIAppForm::beforeTyped(const Row& row) {
  // The question comes only before an edit of the Z0 row, and only when ReferenceQuestionDue says
  // it is due.
  if (row.input != OtherInput(Input::Z0) || !ReferenceQuestionDue(state_)) return;
  QMessageBox box(QMessageBox::Question, info().title, QString::fromLatin1(kReferenceQuestion), QMessageBox::NoButton, this);
  QPushButton* sButton = box.addButton(QStringLiteral("S-Parameters"), QMessageBox::AcceptRole);
  sButton->setObjectName(QStringLiteral("SParameterBtn"));
  QPushButton* other = box.addButton(QStringLiteral("Other"), QMessageBox::RejectRole);
  other->setObjectName(QStringLiteral("AndereBtn"));
  // "Other" is the default, and closing the box any other way also counts as "Other", because the
  // clicked button is then not sButton.
  box.setDefaultButton(other);
  box.exec();
  // The answer goes into state_, where the recalculation for the new Z0 reads it.
  state_.referenceAnswer = box.clickedButton() == sButton ? ReferenceAnswer::SParameters : ReferenceAnswer::Other;
}

// The input is recorded so the next recalculate leaves the text being typed in that field alone.
void TSDIAppForm::afterChange(const Row& row) { lastInput_ = row.input; }

void TSDIAppForm::chooseStage(Stage stage) {
  // SetStage converts the stored device, and Everything then rebuilds all sets for the new
  // connection.
  SetStage(state_, stage);
  recalculate(Trigger::Everything);
}

void TSDIAppForm::chooseDisplay(bool polar) {
  // Only formatting depends on the flag, but Everything also rewrites every field in the new form.
  state_.polar = polar;
  recalculate(Trigger::Everything);
}

void TSDIAppForm::feedbackToggled(bool on) {
  SetFeedbackOn(state_, on);
  recalculate(Trigger::Everything);
}

void TSDIAppForm::defineFeedback() {
  if (state_.feedbackOn) {
    QApplication::beep();  // the network in use is not changed under the device
    return;
  }
  FeedbackElements e = state_.feedback;
  // The dialog edits a copy. Cancelling returns false and leaves state_ unchanged.
  if (!feedbackDlg_->edit(e, state_.omega)) return;
  SetFeedbackElements(state_, e);
  recalculate(Trigger::Everything);
}

void TSDIAppForm::matchBoth() {
  // An empty string means the match was done. Otherwise the refusal text is shown and state_ is
  // not recalculated.
  const std::string refusal = MatchBoth(state_);
  if (!refusal.empty()) {
    message(Text(refusal));
    return;
  }
  recalculate(Trigger::Everything);
}

void TSDIAppForm::matchLoad() {
  const std::string refusal = MatchLoad(state_);
  if (!refusal.empty()) {
    message(Text(refusal));
    return;
  }
  recalculate(Trigger::Everything);
}

// Every message here is an information box titled with the program's title.
void TSDIAppForm::message(const QString& text) { QMessageBox::information(this, info().title, text); }

// --- Showing ---------------------------------------------------------------------

void TSDIAppForm::recalculate(Trigger trigger) {
  // A full rebuild also forgets the typed input, so every field, the typed one included, gets
  // rewritten.
  if (trigger == Trigger::Everything) {
    lastInput_ = -1;
    Recalculate(state_, ChangeKind::Rebuild);
  }
  // lastInput_ is read once and cleared, so it affects only this recalculation.
  const int typed = lastInput_;
  lastInput_ = -1;
  // All texts are formatted once, from state_ and the series choice, and every show method below
  // uses them.
  const Texts t = FormatResults(state_, settings_.seriesCircuit);
  // Only a set edit skips a whole set. For example, typing in a Y field skips the Y set's values
  // while the others follow. An input beyond kSetInputs skips no set, and showInputs skips just
  // that field.
  const int skippedSet = trigger == Trigger::SetEdited && typed >= 0 && typed < kSetInputs ? static_cast<int>(SetOf(typed)) : -1;
  showSets(t, skippedSet);
  showInputs(typed);
  showReadouts(t);
  showFlags();
  showChart();
}

void TSDIAppForm::showSets(const Texts& t, int skippedSet) {
  for (int s = 0; s < kParamSets; ++s) {
    for (int e = 0; e < kElements; ++e) {
      const ElementTexts& et = t.sets[static_cast<std::size_t>(s)].elements[static_cast<std::size_t>(e)];
      const ElementWidgets& w = elements_[static_cast<std::size_t>(s)][static_cast<std::size_t>(e)];
      // Labels, units and readouts are written even for the skipped set, because the display form
      // decides them. Only the values typed there are left alone.
      w.label1->setText(Text(et.label1));
      w.label2->setText(Text(et.label2));
      w.unit2->setText(Text(et.unit2));
      if (w.readout) w.readout->setText(Text(et.readout));
      if (s == skippedSet) continue;
      showText(edit(static_cast<std::size_t>(SetInput(ParamSet(s), e, Part::First))), et.value1);
      showText(edit(static_cast<std::size_t>(SetInput(ParamSet(s), e, Part::Second))), et.value2);
    }
  }
}

void TSDIAppForm::showInputs(int skippedInput) {
  // Walks the Input values from 0 to LoadPhase, mapping each to its row index through OtherInput.
  for (int i = 0; i <= static_cast<int>(Input::LoadPhase); ++i) {
    const int input = OtherInput(static_cast<Input>(i));
    if (input == skippedInput) continue;
    showText(edit(static_cast<std::size_t>(input)), InputText(state_, static_cast<Input>(i)));
  }
}

void TSDIAppForm::showReadouts(const Texts& t) {
  // out() addresses a field by name plus "Ausgabe". hint() sets a tooltip only if such a field is
  // found.
  auto out = [this](const char* name, const std::string& text) {
    showText(QString::fromLatin1(name) + QStringLiteral("Ausgabe"), text);
  };
  auto hint = [this](const char* name, const std::string& text) {
    if (auto* e = findChild<QLineEdit*>(QString::fromLatin1(name) + QStringLiteral("Ausgabe"))) setHint(e, Text(text));
  };
  // The image label exists only on the A page, built by buildSetPage.
  imageLabel_->setText(Text(t.image));
  out("MAG", t.mag), out("MAGdB", t.magDb), out("MSG", t.msg), out("MSGdB", t.msgDb);
  out("MUG", t.mug), out("MUGdB", t.mugDb), out("U", t.u), out("UdB", t.uDb);
  out("k", t.k.text), hint("k", t.k.hint);
  out("GBWP", t.gbwp);

  out("k2", t.stabilityK), out("Delta", t.delta);
  out("Mu1", t.mu1.text), hint("Mu1", t.mu1.hint);
  out("Mu2", t.mu2.text), hint("Mu2", t.mu2.hint);
  out("CinBetrag", t.inputCircle.centreMagnitude), out("CinPhase", t.inputCircle.centrePhase);
  out("Rin", t.inputCircle.radius);
  out("CoutBetrag", t.outputCircle.centreMagnitude), out("CoutPhase", t.outputCircle.centrePhase);
  out("Rout", t.outputCircle.radius);
  verdictLabel_->setText(Text(t.verdict));
  // The long stability texts get a leading space, as the branch and delay texts do.
  out("StabilEingang", " " + t.inputStability), out("StabilAusgang", " " + t.outputStability);

  // Index 0 fills page "1" with the input gain texts, and index 1 fills page "2" with the load
  // gain texts.
  const std::array<const GainPageTexts*, 2> pages = {&t.inputGain, &t.loadGain};
  for (std::size_t i = 0; i < 2; ++i) {
    const GainPageTexts& p = *pages[i];
    const std::string n = std::to_string(i + 1);
    maxLabels_[i]->setText(Text(p.maxLabel));
    showText(Text("Max" + n + "Ausgabe"), p.maxValue);
    showText(Text("MaxdB" + n + "Ausgabe"), p.maxDb);
    showText(Text("GpdB" + n + "Ausgabe"), t.gpDb);
    showText(Text("Mitte" + n + "BetragAusgabe"), p.circle.centreMagnitude);
    showText(Text("Mitte" + n + "PhaseAusgabe"), p.circle.centrePhase);
    showText(Text("Radius" + n + "Ausgabe"), p.circle.radius);
    // The rGen and rLoad points share one hint for their magnitude and phase fields.
    for (const auto& [name, point] : {std::pair{"rGen", &p.rGen}, std::pair{"rLoad", &p.rLoad}}) {
      const std::string stem = name + n;
      showText(Text(stem + "BetragAusgabe"), point->magnitude);
      showText(Text(stem + "PhaseAusgabe"), point->phase);
      hint((stem + "Betrag").c_str(), point->hint);
      hint((stem + "Phase").c_str(), point->hint);
    }
    // Both Gp rows get the same hint text.
    setHint(edit(static_cast<std::size_t>(OtherInput(i == 0 ? Input::Gp1 : Input::Gp2))), Text(t.gpHint));
  }
  gpChartLabel_->setText(Text(t.gpHint));

  out("Q1", t.q1), out("Q2", t.q2), out("Q12", t.q12), out("Qtot", t.qTotal);
  const std::array<std::pair<const char*, const Hinted*>, 4> branches = {
      {{"Eingang", &t.input}, {"Ausgang", &t.output}, {"Kreuz", &t.cross}, {"Gesamt", &t.total}}};
  for (const auto& [name, branch] : branches) {
    out(name, " " + branch->text);
    hint(name, branch->hint);
    // The branch hint also goes on the row's caption label, found by name plus "Label".
    if (auto* l = findChild<QLabel*>(QString::fromLatin1(name) + QStringLiteral("Label"))) setHint(l, Text(branch->hint));
  }
  zlApproximationLabel_->setText(Text(t.zlApproximation));
  out("t", " " + t.delay);

  out("VBetrag", t.vMagnitude.text), hint("VBetrag", t.vMagnitude.hint), out("VPhase", t.vPhase);
  out("ZinBetrag", t.zinMagnitude), out("ZinPhase", t.zinPhase);
  out("ZoutBetrag", t.zoutMagnitude), out("ZoutPhase", t.zoutPhase);
  out("rGoptBetrag", t.rGopt.magnitude), out("rGoptPhase", t.rGopt.phase);
  hint("rGoptBetrag", t.rGopt.hint), hint("rGoptPhase", t.rGopt.hint);
  out("rLoptBetrag", t.rLopt.magnitude), out("rLoptPhase", t.rLopt.phase);
  hint("rLoptBetrag", t.rLopt.hint), hint("rLoptPhase", t.rLopt.hint);
  powerGainLabel_->setText(Text(t.powerGain.text));
  // The power gain label's text and hint come from one formatted pair.
  setHint(powerGainLabel_, Text(t.powerGain.hint));

  out("Gu1", t.gu1), out("Gu1dB", t.gu1Db), out("S21Quadrat", t.s21Squared), out("S21QuadratdB", t.s21SquaredDb);
  out("Gu2", t.gu2), out("Gu2dB", t.gu2Db), out("MUG2", t.mugUnilateral), out("MUG2dB", t.mugUnilateralDb);
  out("u", t.uFom);
  uVerdictLabel_->setText(Text(t.uFomVerdict));
}

void TSDIAppForm::showFlags() {
  // Indexed by the stage value, which needs the button order of buildControls. setChecked here
  // does not emit clicked, so no new stage is set.
  stageButtons_[static_cast<std::size_t>(state_.stage)]->setChecked(true);
  (state_.polar ? polarButton_ : cartesianButton_)->setChecked(true);
  (state_.polar ? polarItem_ : cartesianItem_)->setChecked(true);
  feedbackBox_->setChecked(state_.feedbackOn);
  // The feedback network cannot be redefined while it is in use, so both define buttons are
  // disabled. defineFeedback beeps if it is reached anyway.
  defineFeedbackButton_->setEnabled(!state_.feedbackOn);
  if (auto* speed = findChild<QToolButton*>(QStringLiteral("GegenkopplungSpeedBtn"))) speed->setEnabled(!state_.feedbackOn);
  // The series check box follows the setting, which the ini file may have loaded.
  seriesBox_->setChecked(settings_.seriesCircuit);
}

}  // namespace quadnet
