/*
 * Builds the calculator's six-page window on InputForm and ties its widgets to one State. Inputs
 * are registered by stem, while outputs and tables are found by object name. Every button, menu
 * item, check box and table click updates state_ and calls recalculate. recalculate runs
 * RecalculatePage, hands the resulting texts variant to the matching showTexts overload and draws
 * the plot on the page's graph. The constructor builds all pages and menus, reads the ini file and
 * syncs the widgets while started_ is false, so those setters do not recalculate before startUp.
 */
#include "radiolink/ui/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <variant>

#include "radiolink/core/antennas.h"
#include "radiolink/core/settings.h"
#include "radiolink/ui/formulalabel.h"
#include "radiolink/ui/graphimage.h"
#include "radiolink/ui/pictures.h"
#include "radiolink/ui/plotdrawing.h"
#include "ui/launcher.h"
#include "ui/xmaxdlg.h"

namespace radiolink {

namespace {

// Converts with the view's explicit size, so views without a terminating zero convert correctly.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// One size serves all three graphs, and the mixer and product table heights are derived from it.
constexpr QSize kGraphSize{440, 270};
const QColor kRedText(200, 0, 0);

// Listed in enum order, so Index(type) gives both the button's grid row and its AntennaBtn number
// minus one.
constexpr std::array<AntennaType, kAntennaTypeCount> kAntennaTypes = {
    AntennaType::Isotropic,           AntennaType::HertzDipole,    AntennaType::MonopoleEndCapacitance,
    AntennaType::ShortMonopole,       AntennaType::QuarterWaveMonopole, AntennaType::ShortDipole,
    AntennaType::HalfWaveDipole,      AntennaType::HalfWaveFoldedDipole, AntennaType::FullWaveDipole,
    AntennaType::SmallLoop};

// A page's tab index equals its enum value; showPage, the pageChanged handler and the page menu
// items rely on that.
int Index(Page page) { return static_cast<int>(page); }

// Beside the page's first `rows` rows, from the top; an empty row below them
// takes the height they do not need, so they stay at the top as well.
void Beside(QGridLayout* g, QWidget* w, int column, int rows) {
  // The widget spans rows 0 to rows, and the stretch on the last of them absorbs the spare height.
  g->addWidget(w, 0, column, rows + 1, 1, Qt::AlignTop);
  g->setRowStretch(rows, 1);
}
int Index(AntennaType type) { return static_cast<int>(type); }

}  // namespace

// Names, help text and sibling-program entries. main uses them for the standard command-line
// arguments, and the constructor hands them to InputForm.
ui::AppInfo AppInformation() {
  ui::AppInfo info;
  info.stem = QStringLiteral("radiolink");
  info.title = QStringLiteral("RX/TX Systems");
  info.caption = QStringLiteral("RX-TX Systems");
  info.productName = QStringLiteral("RX/TX Systems");
  info.version = QStringLiteral("Version 2.0");
  info.comment = QStringLiteral("Link budget, antennas, mixer spurious responses, intermodulation, dynamic range "
                                "and LO noise blocking");
  info.helpTitle = QStringLiteral("Help for RX/TX Systems");
  info.helpLines = {
      QStringLiteral("1. Usage :"),
      QStringLiteral("Please make your design inputs at Input. "),
      QStringLiteral("Then you get the results of the calculations at Output. You may export data to other "
                     "programs using the clipboard via Ctrl-C."),
      QStringLiteral("You may quit the program using the Exit button."),
      QStringLiteral("2. Information :"),
      QStringLiteral("For RX power :"),
      QStringLiteral("P(RX) = P(TX)·Giso(TX antenna)·Giso(RX antenna)·λ²/(4πr)²"),
      QStringLiteral("For terrestrial transmissions the formula is too optimistic, because atmospheric losses "
                     "are not included."),
      QStringLiteral("Further information in VELMOR in chapter ANTENNAS and MIXERS"),
  };
  info.launchItems = {
      {QStringLiteral("&Decibel Calculations"), QStringLiteral("Dezibelrechnungen1"), QStringLiteral("decicalc"), {}},
      {QStringLiteral("&System Calculations"), QStringLiteral("Systemberechnungen1"), QStringLiteral("sysplan"), {}},
      {QStringLiteral("&Noise Calculations"), QStringLiteral("Rauschberechnungen1"), QStringLiteral("zeroduvur"), {}},
  };
  return info;
}

// Pages are built before the menus and the setters below, because those use widgets the pages
// create (gainButtons_, antennaButtons_, the check boxes, the tables).
TSDIAppForm::TSDIAppForm(QWidget* parent) : InputForm(AppInformation(), Inputs(), parent) {
  setWindowIcon(ProgramIcon());
  buildLinkPage();
  buildAntennaPage();
  buildMixerPage();
  buildIntermodPage();
  buildDynamicRangePage();
  buildBlockingPage();
  buildMenus();
  // Indices outside the six pages are ignored.
  connect(this, &ui::TSDIAppForm::pageChanged, this, [this](int index) {
    if (index >= 0 && index < kPageCount) showPage(static_cast<Page>(index));
  });
  bindSweepFactor(&state_.sweep, 1.05);
  // Read before the table is filled, so the table shows the names and frequencies from the ini
  // file.
  readIni();
  fillSignalTable();
  // The check boxes follow the state read from the file. setChecked does not emit clicked, so
  // their handlers do not run here.
  autoscaleBox_->setChecked(state_.autoscale);
  harmonicsBox_->setChecked(state_.withHarmonics);
  // started_ is still false, so selectAntenna, setGainMode and showPage only sync the state and
  // widgets without recalculating.
  selectAntenna(state_.antType);
  setGainMode(state_.gainMode);
  showPage(Page::Link);
  // Set before startUp; from here on each setter recalculates.
  started_ = true;
  startUp();
}

// --- Building ------------------------------------------------------------------

QWidget* TSDIAppForm::block(QWidget* page, const QString& name) {
  // A grid container placed beside a page's rows. Its margins are zero, so its rows line up with
  // the page's own.
  auto* widget = new QWidget(page);
  widget->setObjectName(name);
  auto* layout = new QGridLayout(widget);
  // Named like a page's grid, so the frame's row builders work on the block.
  layout->setObjectName(QStringLiteral("PageGrid"));
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setHorizontalSpacing(6);
  layout->setVerticalSpacing(3);
  layout->setColumnMinimumWidth(3, 26);
  return widget;
}

QLineEdit* TSDIAppForm::input(QWidget* where, std::string_view stem, const QString& caption, const QString& unit,
                              const QString& hint, const QString& spinHint) {
  // spinHint is set only when one is given; otherwise RowText keeps its own value.
  ui::RowText text{.caption = caption, .unit = unit, .hint = hint};
  if (!spinHint.isEmpty()) text.spinHint = spinHint;
  return addInput(where, stem, text);
}

QLineEdit* TSDIAppForm::output(QWidget* where, const QString& name, const QString& caption, const QString& unit,
                               const QString& hint) {
  return addOutput(where, {name, caption, unit, hint});
}

QLabel* TSDIAppForm::note(QWidget* where, const QString& name, const QString& text, int width) {
  auto* label = new QLabel(text, where);
  label->setObjectName(name);
  label->setWordWrap(true);
  // With a fixed width and word wrap, the note breaks into lines of that width and grows in height
  // instead.
  label->setFixedWidth(width);
  return label;
}

// The pointer's coordinates under a graph; wide enough for the longest.
QLabel* TSDIAppForm::coordinates(QWidget* where, const QString& name) {
  auto* label = new QLabel(QStringLiteral("- , -"), where);
  label->setObjectName(name);
  // Sized for the longest readout, so the label does not resize as the pointer moves.
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("Pin=-1000.0dBm, Pout=-1000.0dBm")) + 8);
  return label;
}

QTableWidget* TSDIAppForm::makeTable(QWidget* where, const QString& name, const QStringList& headings,
                                 std::initializer_list<int> widths, int rows) {
  // Columns get fixed widths and rows fixed heights, and cells are not editable, so the width
  // computed below holds.
  auto* t = new QTableWidget(rows, static_cast<int>(headings.size()), where);
  t->setObjectName(name);
  t->setHorizontalHeaderLabels(headings);
  t->verticalHeader()->hide();
  t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Each row is six pixels taller than the font, so a row count translates directly into a height.
  t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
  t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  t->horizontalHeader()->setHighlightSections(false);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  int width = 0;
  int column = 0;
  for (int w : widths) {
    // The widths are for the narrow font they were chosen for: scaled to
    // this one, so headings and numbers keep their room.
    const int scaled = std::max(w, w * t->fontMetrics().averageCharWidth() / 6);
    t->setColumnWidth(column++, scaled);
    width += scaled;
  }
  // The fixed width adds the frame on both sides and a vertical scroll bar. Tables that turn the
  // bar off subtract it again.
  t->setFixedWidth(width + 2 * t->frameWidth() + t->verticalScrollBar()->sizeHint().width());
  return t;
}

// Hides the input row's edit, caption and unit by their derived names, and its spin button if one
// exists; missing widgets are skipped.
void TSDIAppForm::hideRow(std::string_view stem) {
  const QString name = Q(stem);
  for (const QString& suffix : {QStringLiteral("Eingabe"), QStringLiteral("Label"), QStringLiteral("Einheit")}) {
    if (auto* w = findChild<QWidget*>(name + suffix)) w->hide();
  }
  if (auto* spin = findChild<QWidget*>(QStringLiteral("SpinButton") + name)) spin->hide();
}

void TSDIAppForm::buildLinkPage() {
  // The stems here must match those FormatResults passes to Edits, or showInputs finds no edit for
  // the rewritten values.
  QWidget* page = addPage(QStringLiteral("RX/TX Systems"));
  input(page, "Ptx", QStringLiteral("TX Power Ptx"), QStringLiteral("W"), {},
        QStringLiteral("Increasing and decreasing Ptx"));
  input(page, "Prx", QStringLiteral("RX Antenna Power Prx"), QStringLiteral("W"), {},
        QStringLiteral("Increasing and decreasing Prx"));
  input(page, "LTX", QStringLiteral("TX Level 10·log(Ptx/1mW)"), QStringLiteral("dBm"), {},
        QStringLiteral("Increasing and decreasing level"));
  input(page, "LRX", QStringLiteral("RX Level 10·log(Prx/1mW)"), QStringLiteral("dBm"), {},
        QStringLiteral("Increasing and decreasing level"));
  input(page, "r", QStringLiteral("Distance r"), QStringLiteral("m"), {}, QStringLiteral("Increasing and decreasing r"));
  input(page, "Gtx", QStringLiteral("Gain TX Antenna Gtx"), QStringLiteral("dB"), {},
        QStringLiteral("Increasing and decreasing Gtx"));
  input(page, "Grx", QStringLiteral("Gain RX Antenna Grx"), QStringLiteral("dB"), {},
        QStringLiteral("Increasing and decreasing Grx"));
  input(page, "D", QStringLiteral("Additional Loss D"), QStringLiteral("dB"), {},
        QStringLiteral("Increasing and decreasing loss"));
  input(page, "Rref", QStringLiteral("Reference Resistance Rref"), QStringLiteral("Ω"),
        QStringLiteral("50 or 75 Ohms are common"));
  input(page, "f", QStringLiteral("Frequency f"), QStringLiteral("Hz"), {}, QStringLiteral("Increasing and decreasing f"));
  // B, NF and SNR get no spin hint, unlike the power, level, distance, gain, loss and frequency
  // rows above.
  input(page, "B", QStringLiteral("Bandwidth B"), QStringLiteral("Hz"));
  input(page, "NF", QStringLiteral("Receiver Noise Figure NF"), QStringLiteral("dB"));
  input(page, "SNR", QStringLiteral("Minimum SNR"), QStringLiteral("dB"));

  QWidget* right = block(page, QStringLiteral("LinkOutputBlock"));
  // The outputs sit in their own block, and showTexts(link::Texts) writes their Ausgabe fields by
  // name.
  output(right, QStringLiteral("V"), QStringLiteral("Antenna Voltage V"), QStringLiteral("Vrms"));
  output(right, QStringLiteral("Lu"), QStringLiteral("Prx in 20·log(V/1µV)"), QStringLiteral("dBµV"));
  output(right, QStringLiteral("Loss"), QStringLiteral("Loss without Dissipation"), QStringLiteral("dB"));
  output(right, QStringLiteral("tpd"), QStringLiteral("Propagation Time tpd"), QStringLiteral("s"));
  output(right, QStringLiteral("Lambda"), QStringLiteral("Wave Length λ=c/f"), QStringLiteral("m"));
  output(right, QStringLiteral("S"), QStringLiteral("Sensitivity"), QStringLiteral("dBm"),
         QStringLiteral("Receiver Sensitivity"));
  output(right, QStringLiteral("Margin"), QStringLiteral("Margin"), QStringLiteral("dB"),
         QStringLiteral("Depending on modulation, SNR, etc."));

  auto* options = new QGroupBox(QStringLiteral("Options"), right);
  options->setObjectName(QStringLiteral("OptionsBox"));
  setHint(options, QStringLiteral("Switch between isotropical and dipole antenna"));
  auto* column = new QVBoxLayout(options);
  const struct {
    const char* name;
    const char* caption;
    GainMode mode;
  } modes[] = {{"GisotropBtn", "G(isotrop)", GainMode::Isotropic}, {"GdipolBtn", "G(dipole)", GainMode::Dipole}};
  // Button 0 is isotropic and button 1 is dipole, the order setGainMode uses to check them.
  for (std::size_t i = 0; i < 2; ++i) {
    auto* button = new QRadioButton(QString::fromLatin1(modes[i].caption), options);
    button->setObjectName(QString::fromLatin1(modes[i].name));
    setHint(button, QStringLiteral("Switch between isotropical and dipole antenna"));
    const GainMode mode = modes[i].mode;
    // A click goes through setGainMode, which also checks the matching menu item and recalculates.
    connect(button, &QRadioButton::clicked, this, [this, mode] { setGainMode(mode); });
    column->addWidget(button);
    gainButtons_[i] = button;
  }
  QGridLayout* r = grid(right);
  // The options box takes the row after the outputs across their three columns, with a stretching
  // row below to keep it at the top.
  r->addWidget(options, r->rowCount(), 0, 1, 3, Qt::AlignLeft);
  r->setRowStretch(r->rowCount(), 1);
  QGridLayout* g = grid(page);
  // Column 4 stays empty as a 12-pixel gap before the block in column 5.
  g->setColumnMinimumWidth(4, 12);
  Beside(g, right, 5, g->rowCount());
}

void TSDIAppForm::buildAntennaPage() {
  QWidget* page = addPage(QStringLiteral("Different Antennas"));
  input(page, "fAnt", QStringLiteral("Frequency f"), QStringLiteral("Hz"), {},
        QStringLiteral("Increasing and decreasing f"));
  input(page, "lAnt", QStringLiteral("Length l"), QStringLiteral("m"), {}, QStringLiteral("Increasing and decreasing l"));
  // These outputs are filled by name from antennas::Texts.
  output(page, QStringLiteral("Giso"), QStringLiteral("Gain Giso"), QStringLiteral("dB"));
  output(page, QStringLiteral("Aeff"), QStringLiteral("Effective Antenna Area Aeff"), QStringLiteral("m²"));
  output(page, QStringLiteral("heff"), QStringLiteral("Effective Height heff"), QStringLiteral("m"));
  output(page, QStringLiteral("Rr"), QStringLiteral("Radiation Resistance Rr"), QStringLiteral("Ω"),
         QStringLiteral("theoretical value, can differ in reality"));
  output(page, QStringLiteral("LambdaAnt"), QStringLiteral("Wave Length λ"), QStringLiteral("m"));
  output(page, QStringLiteral("Angle"), QStringLiteral("3dB Angle"), QStringLiteral("°"));
  // The thickness enters no formula: its row stays hidden.
  input(page, "dAnt", QStringLiteral("Thickness d"), QStringLiteral("m"), {},
        QStringLiteral("Increasing and decreasing d"));
  hideRow("dAnt");

  auto* types = new QGroupBox(QStringLiteral("Type       Vertical Diagram"), page);
  types->setObjectName(QStringLiteral("TypeBox"));
  auto* layout = new QGridLayout(types);
  for (AntennaType type : kAntennaTypes) {
    // Captions come from antennas::Info, the same entry that supplies the picture in
    // selectAntenna.
    auto* button = new QRadioButton(Q(antennas::Info(type).caption), types);
    button->setObjectName(QStringLiteral("AntennaBtn%1").arg(Index(type) + 1));
    // A click goes through selectAntenna, which also swaps the picture and recalculates.
    connect(button, &QRadioButton::clicked, this, [this, type] { selectAntenna(type); });
    layout->addWidget(button, Index(type), 0);
    antennaButtons_[static_cast<std::size_t>(Index(type))] = button;
  }
  antennaPicture_ = new QLabel(types);
  antennaPicture_->setObjectName(QStringLiteral("AntennaImage"));
  antennaPicture_->setFixedSize(kDiagramSize, kDiagramSize);
  antennaPicture_->setFrameShape(QFrame::Box);
  // The picture spans all ten button rows in the second column.
  layout->addWidget(antennaPicture_, 0, 1, kAntennaTypeCount, 1, Qt::AlignCenter);
  QGridLayout* g = grid(page);
  g->setColumnMinimumWidth(4, 12);
  Beside(g, types, 5, g->rowCount());
}

void TSDIAppForm::buildMixerPage() {
  QWidget* page = addPage(QStringLiteral("Mixer"));
  const QString hz = QStringLiteral("Hz");
  // The two orders have no unit, so the unit argument is empty.
  input(page, "NHF", QStringLiteral("Max. Number of HF Harmonics"), {});
  input(page, "NLO", QStringLiteral("Max. Number of LO Harmonics"), {});
  input(page, "RFmin", QStringLiteral("RF Frequency Range from"), hz);
  input(page, "RFmax", QStringLiteral("to"), hz);
  input(page, "LOmin", QStringLiteral("LO Frequency Range from"), hz);
  input(page, "LOmax", QStringLiteral("to"), hz);
  input(page, "IFmin", QStringLiteral("IF Frequency Range from"), hz);
  input(page, "IFmax", QStringLiteral("to"), hz);
  // Right-aligns the three "to" captions, found by the stem-plus-Label name the row builder gives
  // them.
  for (const char* to : {"RFmaxLabel", "LOmaxLabel", "IFmaxLabel"})
    findChild<QLabel*>(QString::fromLatin1(to))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QGridLayout* g = grid(page);
  auto* picture = new QLabel(page);
  picture->setObjectName(QStringLiteral("MixerImage"));
  picture->setPixmap(MixerPicture());
  // The mixer picture takes the row below the inputs, across the four input columns.
  g->addWidget(picture, g->rowCount(), 0, 1, 4, Qt::AlignLeft | Qt::AlignTop);

  mixerTable_ = makeTable(page, QStringLiteral("MixerGrid"), {QStringLiteral("M"), QStringLiteral("N"), QStringLiteral("RF Range")},
                      {34, 34, 160}, mixer::kMinimumTableRows - 1);
  for (int column : {0, 1}) mixerTable_->horizontalHeaderItem(column)->setTextAlignment(Qt::AlignCenter);
  // The height is tied to the graph's, not to the row count, so longer spur lists scroll.
  mixerTable_->setFixedHeight(kGraphSize.height() + 24);

  QWidget* right = block(page, QStringLiteral("MixerOutputBlock"));
  QGridLayout* r = grid(right);
  r->addWidget(note(right, QStringLiteral("MixerText1"),
                    QStringLiteral("Mixers also respond and create harmonics. Therefore a IF signal can be generated "
                                   "different ways."),
                    kGraphSize.width()),
               0, 0);
  r->addWidget(note(right, QStringLiteral("MixerText2"),
                    QStringLiteral("Often this is not intended and will result in multiple RX frequencies. This can be "
                                   "reduced using filters in the RF path and by highly linear mixers."),
                    kGraphSize.width()),
               1, 0);
  // Index 0 is the mixer graph; recalculate draws on index 0 for the mixer, 1 for intermodulation
  // and 2 for dynamic range.
  graphs_[0] = new GraphImage(kGraphSize, right);
  graphs_[0]->setObjectName(QStringLiteral("MixerGraph"));
  readouts_[0] = coordinates(right, QStringLiteral("MixerKoordinaten"));
  // Only the frequency is shown; the height of a mixer line is just its stacking position.
  graphs_[0]->moved = [this](double x, double) { readouts_[0]->setText(Q(mixer::Readout(x))); };
  r->addWidget(graphs_[0], 2, 0);
  r->addWidget(readouts_[0], 3, 0);
  r->setRowStretch(4, 1);

  g->setColumnMinimumWidth(4, 12);
  const int rows = g->rowCount();
  // The table goes in column 5 and the notes and graph in column 7, with column 6 as a gap; both
  // start at the top of the input rows.
  Beside(g, mixerTable_, 5, rows);
  g->setColumnMinimumWidth(6, 6);
  Beside(g, right, 7, rows);
}

void TSDIAppForm::buildIntermodPage() {
  QWidget* page = addPage(QStringLiteral("Intermodulation"));
  input(page, "Ampl", QStringLiteral("Amplitude"), QStringLiteral("dBm"), QStringLiteral("Fundamental amplitude"),
        QStringLiteral("Increasing and decreasing amplitude "));
  input(page, "IP2", QStringLiteral("IP2"), QStringLiteral("dBm"),
        QStringLiteral("Intermodulation point of 2nd order, typical 10dB over IP3"),
        QStringLiteral("Increasing and decreasing IP2"));
  input(page, "IP3", QStringLiteral("IP3"), QStringLiteral("dBm"), QStringLiteral("3rd order intermodulation point"),
        QStringLiteral("Increasing and decreasing IP3"));
  input(page, "IP5", QStringLiteral("IP5"), QStringLiteral("dBm"),
        QStringLiteral("5th order intermodulation point, typical 10dB smaller than IP3"),
        QStringLiteral("Increasing and decreasing IP5"));
  hideRow("IP5");

  signalTable_ = makeTable(page, QStringLiteral("Signals"), {QStringLiteral("Name"), QStringLiteral("f in Hz"), QStringLiteral("Aktiv")},
                       {70, 70, 50}, kSignalCount);
  // Five rows always fit, so the bar is off and its width, added by makeTable, is taken off again.
  signalTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  signalTable_->setFixedWidth(signalTable_->width() - signalTable_->verticalScrollBar()->sizeHint().width());
  // Room for the twelve characters of a name that count.
  const int signalNameWidth = signalTable_->fontMetrics().horizontalAdvance(QStringLiteral("Signal1abcde")) + 8;
  // The column is widened only when the measured name needs more than the scaled width, and the
  // table grows by the same amount.
  if (signalNameWidth > signalTable_->columnWidth(0)) {
    signalTable_->setFixedWidth(signalTable_->width() + signalNameWidth - signalTable_->columnWidth(0));
    signalTable_->setColumnWidth(0, signalNameWidth);
  }
  // Header plus exactly five rows plus frames, so every signal is visible without scrolling.
  signalTable_->setFixedHeight(signalTable_->horizontalHeader()->sizeHint().height() +
                               kSignalCount * signalTable_->verticalHeader()->defaultSectionSize() +
                               2 * signalTable_->frameWidth());
  // Single selection keeps one current row for the space bar to toggle.
  signalTable_->setSelectionMode(QAbstractItemView::SingleSelection);
  setHint(signalTable_, QStringLiteral("click with mouse to toggle between yes and no"));
  // A press toggles the row at once; keyboard toggling goes through eventFilter.
  connect(signalTable_, &QTableWidget::cellPressed, this, [this](int row, int) { toggleSignal(row); });
  signalTable_->installEventFilter(this);
  // The notes above the table are as wide as the table, but at least 230 pixels.
  const int width = std::max(signalTable_->width(), 230);

  QGridLayout* g = grid(page);
  const int below = g->rowCount();
  auto* left = new QWidget(page);
  left->setObjectName(QStringLiteral("SignalBlock"));
  // The notes, caption, table and status line stack vertically in the left block below the inputs.
  auto* column = new QVBoxLayout(left);
  column->setContentsMargins(0, 6, 0, 0);
  column->addWidget(note(left, QStringLiteral("IntermodText1"),
                         QStringLiteral("Because the odd intermodulation products can be in the same frequency region "
                                        "they are more critical."),
                         width));
  column->addWidget(note(left, QStringLiteral("IntermodText2"),
                         QStringLiteral("For symmetrical circuits the IP2 is often much higher than the IP3."), width));
  auto* caption = new QLabel(QStringLiteral("Signals"), left);
  caption->setObjectName(QStringLiteral("SignalsLabel"));
  column->addSpacing(4);
  column->addWidget(caption);
  column->addWidget(signalTable_);
  signalStatus_ = new QLabel(left);
  signalStatus_->setObjectName(QStringLiteral("StatusLabel"));
  signalStatus_->setMinimumWidth(signalStatus_->fontMetrics().horizontalAdvance(
                                     QStringLiteral("Error or No Active Frequencies")) + 8);
  column->addWidget(signalStatus_);
  column->addStretch();
  g->addWidget(left, below, 0, 1, 4, Qt::AlignLeft | Qt::AlignTop);

  productTable_ = makeTable(page, QStringLiteral("ResultGrid"),
                        {QStringLiteral("Name"), QStringLiteral("f in Hz"), QStringLiteral("Level in dBm"),
                         QStringLiteral("Level in dBc")},
                        {115, 70, 82, 82}, 0);
  // The number of products varies, so the bar is always shown and the table's width stays
  // constant.
  productTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Room for the longest product name, "2·" and two names of the twelve
  // characters used, so no name is cut.
  const int nameWidth = productTable_->fontMetrics().horizontalAdvance(QStringLiteral("2·Signal1abcde+Signal2abcde")) + 8;
  if (nameWidth > productTable_->columnWidth(0)) {
    productTable_->setFixedWidth(productTable_->width() + nameWidth - productTable_->columnWidth(0));
    productTable_->setColumnWidth(0, nameWidth);
  }
  auto* middle = block(page, QStringLiteral("ResultBlock"));
  QGridLayout* m = grid(middle);
  // The boxes start unchecked; the constructor sets them from the state after reading the ini
  // file.
  autoscaleBox_ = new QCheckBox(QStringLiteral("Graphic Autoscale"), middle);
  autoscaleBox_->setObjectName(QStringLiteral("AutoscaleBox"));
  harmonicsBox_ = new QCheckBox(QStringLiteral("with Harmonics"), middle);
  harmonicsBox_->setObjectName(QStringLiteral("HarmonicsBox"));
  // Turning autoscale on recalculates at once. Turning it off only clears the flag and keeps the
  // current limits until the next calculation.
  connect(autoscaleBox_, &QCheckBox::clicked, this, [this](bool on) {
    state_.autoscale = on;
    if (on) recalculate(Trigger::Refresh);
  });
  // Harmonics change the set of products, so either direction recalculates.
  connect(harmonicsBox_, &QCheckBox::clicked, this, [this](bool on) {
    state_.withHarmonics = on;
    recalculate(Trigger::Refresh);
  });
  m->addWidget(autoscaleBox_, 0, 0);
  m->addWidget(harmonicsBox_, 1, 0);
  m->addWidget(productTable_, 2, 0);
  productTable_->setFixedHeight(kGraphSize.height() + 100);

  auto* right = block(page, QStringLiteral("IntermodGraphBlock"));
  QGridLayout* r = grid(right);
  graphs_[1] = new GraphImage(kGraphSize, right);
  graphs_[1]->setObjectName(QStringLiteral("IntermodGraph"));
  readouts_[1] = coordinates(right, QStringLiteral("IntermodKoordinaten"));
  graphs_[1]->moved = [this](double x, double y) { readouts_[1]->setText(Q(intermod::Readout(x, y))); };
  // Only the intermodulation graph reacts to presses, and it uses them to set axis limits.
  graphs_[1]->pressed = [this](QPoint pixel, QPoint globalPos) { intermodPressed(pixel, globalPos); };
  setHint(graphs_[1], QStringLiteral("Click near the end of an axis to set its limit"));
  r->addWidget(graphs_[1], 0, 0);
  r->addWidget(readouts_[1], 1, 0);

  g->setColumnMinimumWidth(4, 12);
  const int rows = g->rowCount();
  Beside(g, middle, 5, rows);
  g->setColumnMinimumWidth(6, 6);
  Beside(g, right, 7, rows);
}

void TSDIAppForm::buildDynamicRangePage() {
  QWidget* page = addPage(QStringLiteral("Spurious Free Dynamic Range SFDR"));
  const QString dB = QStringLiteral("dB");
  const QString dBm = QStringLiteral("dBm");
  const QString atInput = QStringLiteral("referred to the input");
  input(page, "IP3Dr", QStringLiteral("IP3"), dBm, atInput, QStringLiteral("Increasing and decreasing IP3"));
  input(page, "P1dB", QStringLiteral("1dB Compression"), dBm, atInput,
        QStringLiteral("Increasing and decreasing compression point"));
  input(page, "NFDr", QStringLiteral("Noise Figure NF"), dB, {}, QStringLiteral("Increasing and decreasing noise figure"));
  input(page, "BDr", QStringLiteral("Bandwidth B"), QStringLiteral("Hz"), {},
        QStringLiteral("Increasing and decreasing bandwidth"));
  input(page, "SNRDr", QStringLiteral("Minimum SNR"), dB, {}, QStringLiteral("Increasing and decreasing SNRmin "));
  input(page, "AmplDr", QStringLiteral("Fundamental Amplitude"), dBm, QStringLiteral("at the input"),
        QStringLiteral("Increasing and decreasing amplitude "));
  input(page, "G", QStringLiteral("Gain G"), dB, {}, QStringLiteral("Increasing and decreasing G"));
  // These outputs are filled by name from dynamicrange::Texts.
  output(page, QStringLiteral("Floor"), QStringLiteral("Noise Floor (SNR=0dB)"), dBm, atInput);
  output(page, QStringLiteral("Sensitivity"), QStringLiteral("Sensitivity S"), dBm, atInput);
  output(page, QStringLiteral("SFDR"), QStringLiteral("SFDR"), dB, QStringLiteral("Spurious free dynamic range "));
  output(page, QStringLiteral("DR"), QStringLiteral("Dynamic Range DR"), dB, QStringLiteral("only limited by compression"));
  output(page, QStringLiteral("IM3dBc"), QStringLiteral("Intermodulation IM3"), QStringLiteral("dBc"));
  output(page, QStringLiteral("IM3"), QStringLiteral("Intermodulation "), dBm, atInput);

  QGridLayout* g = grid(page);
  // The bracketed parts are drawn as subscripts by FormulaLabel.
  const char* const formulas[] = {"GE = k·T·B·NF·SNR[min] (linear)", "DR = P[1dB] - S",
                                  "SFDR = 2/3·(IP[3]-S+SNR[min]) - SNR[min] "};
  // An 8-pixel gap row separates the outputs from the formulas.
  g->setRowMinimumHeight(g->rowCount(), 8);
  int i = 1;
  for (const char* text : formulas) {
    auto* formula = new FormulaLabel(QString::fromUtf8(text), page);
    formula->setObjectName(QStringLiteral("Formel%1").arg(i++));
    // Each formula takes a new row across the four input columns.
    g->addWidget(formula, g->rowCount(), 0, 1, 4, Qt::AlignLeft);
  }

  auto* right = block(page, QStringLiteral("LevelGraphBlock"));
  QGridLayout* r = grid(right);
  graphs_[2] = new GraphImage(kGraphSize, right);
  graphs_[2]->setObjectName(QStringLiteral("LevelGraph"));
  readouts_[2] = coordinates(right, QStringLiteral("LevelKoordinaten"));
  graphs_[2]->moved = [this](double x, double y) { readouts_[2]->setText(Q(dynamicrange::Readout(x, y))); };
  r->addWidget(graphs_[2], 0, 0);
  r->addWidget(readouts_[2], 1, 0);
  g->setColumnMinimumWidth(4, 12);
  Beside(g, right, 5, g->rowCount());
}

void TSDIAppForm::buildBlockingPage() {
  QWidget* page = addPage(QStringLiteral("LO Noise and Blocking"));
  input(page, "Pblock", QStringLiteral("Blocking Level"), QStringLiteral("dBm"), {},
        QStringLiteral("Increasing and decreasing P"));
  input(page, "Pwant", QStringLiteral("Level of Desired Signal"), QStringLiteral("dBm"), {},
        QStringLiteral("Increasing and decreasing P"));
  input(page, "BBlock", QStringLiteral("RX Noise Bandwidth"), QStringLiteral("Hz"), {},
        QStringLiteral("Increasing and decreasing B"));
  input(page, "SNRBlock", QStringLiteral("Needed SNR"), QStringLiteral("dB"));
  output(page, QStringLiteral("PhaseNoise"), QStringLiteral("Max. LO Phase Noise"), QStringLiteral("dBc/Hz"));
  // The carrier-to-blocker offset is kept in the ini file but enters no
  // formula: its field stays hidden.
  dfField_ = output(page, QStringLiteral("df"), QStringLiteral("Frequency Difference"), QStringLiteral("Hz"),
                    QStringLiteral("Difference between carrier and blocker"));
  // Only the widgets are hidden; showTexts still writes dfField_ through the pointer kept here.
  for (const QString& name : {QStringLiteral("dfAusgabe"), QStringLiteral("dfLabel"), QStringLiteral("dfEinheit")})
    findChild<QWidget*>(name)->hide();

  QGridLayout* g = grid(page);
  auto* noise = new QPushButton(QStringLiteral("Noise Calculations"), page);
  noise->setObjectName(QStringLiteral("RauschenBtn"));
  noise->setAutoDefault(false);
  setHint(noise, QStringLiteral("Noise calculations on amplifiers, oscillators, etc."));
  connect(noise, &QPushButton::clicked, this,
          [this] { ui::StartSiblingProgram(this, QStringLiteral("zeroduvur"), {QStringLiteral("4")}); });
  // A 12-pixel gap row stands above the button.
  g->setRowMinimumHeight(g->rowCount(), 12);
  g->addWidget(noise, g->rowCount(), 0, 1, 2, Qt::AlignLeft);

  auto* right = block(page, QStringLiteral("BlockingBlock"));
  QGridLayout* r = grid(right);
  // The picture is loaded once, and its width sets the width of the notes above it.
  const QPixmap picture = BlockingPicture();
  const char* const texts[] = {
      "Due to LO phase noise and mixer operation a blocker will be folded to the IF band.",
      "This will reduce sensitivity. Further effects determining the blocking are the linearity of the LNA and "
      "mixer and the receiver noise."};
  int row = 0;
  for (const char* text : texts) {
    QLabel* label = note(right, QStringLiteral("BlockingText%1").arg(row + 1), QString::fromLatin1(text),
                         picture.width());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kRedText);
    // The red comes through the palette's text colour, so only these notes change colour.
    label->setPalette(palette);
    r->addWidget(label, row++, 0);
  }
  auto* image = new QLabel(right);
  image->setObjectName(QStringLiteral("BlockingImage"));
  image->setPixmap(picture);
  r->addWidget(image, row, 0);
  g->setColumnMinimumWidth(4, 12);
  Beside(g, right, 5, g->rowCount());
}

// Each group is inserted before the sweep-factor action and closed with a separator, so the gain
// modes come first, then the pages, then the sweep factor.
void TSDIAppForm::buildMenus() {
  QMenu* options = optionsMenu();
  QAction* sweep = sweepFactorAction();
  const struct {
    const char* name;
    const char* caption;
    GainMode mode;
  } modes[] = {{"Gisotrop1", "G(isotropic)", GainMode::Isotropic}, {"Gdipol1", "G(dipole)", GainMode::Dipole}};
  for (std::size_t i = 0; i < 2; ++i) {
    // Items are checkable; setGainMode keeps exactly one of them checked.
    QAction* item = addMenuItem(options, QString::fromLatin1(modes[i].name), QString::fromLatin1(modes[i].caption),
                                QStringLiteral("Antenna gains against the isotropic radiator or the dipole"));
    item->setCheckable(true);
    options->insertAction(sweep, item);
    const GainMode mode = modes[i].mode;
    connect(item, &QAction::triggered, this, [this, mode] { setGainMode(mode); });
    // Same index order as gainButtons_, and setGainMode checks both together.
    gainItems_[i] = item;
  }
  options->insertSeparator(sweep);
  const struct {
    const char* name;
    const char* caption;
  } pages[] = {{"RXTXSysteme1", "&RX/TX Systems"},     {"Antennen1", "&Different Antennas"},
               {"Mischer1", "&Mixers"},                {"Intermodulation1", "&Intermodulation"},
               {"Dynamikbereich1", "&Dynamic Range"},  {"LORauschen1", "&LO Noise and Blocking"}};
  // Item i shows page i, and pageItems_ keeps that order for showPage's check marks.
  for (int i = 0; i < kPageCount; ++i) {
    QAction* item = addMenuItem(options, QString::fromLatin1(pages[i].name), QString::fromLatin1(pages[i].caption),
                                QStringLiteral("Show the page"));
    item->setCheckable(true);
    options->insertAction(sweep, item);
    const Page page = static_cast<Page>(i);
    // A menu choice goes through showPage, just like a tab change.
    connect(item, &QAction::triggered, this, [this, page] { showPage(page); });
    pageItems_[static_cast<std::size_t>(i)] = item;
  }
  options->insertSeparator(sweep);
}

// --- Reacting ------------------------------------------------------------------

void TSDIAppForm::showPage(Page page) {
  // The nested showPage call from pageChanged finds the tab already current and does the work, so
  // the outer call returns and state and recalculation happen once. If the tab did not switch, the
  // rest runs here.
  if (currentPage() != Index(page)) {
    setCurrentPage(Index(page));  // the tab set answers with pageChanged, which comes back here
    if (currentPage() == Index(page)) return;
  }
  state_.page = page;
  // Exactly one page item is checked: the one for the shown page.
  for (int i = 0; i < kPageCount; ++i) pageItems_[static_cast<std::size_t>(i)]->setChecked(i == Index(page));
  if (started_) recalculate(Trigger::Refresh);
}

void TSDIAppForm::setGainMode(GainMode mode) {
  state_.gainMode = mode;
  const std::size_t chosen = mode == GainMode::Isotropic ? 0 : 1;
  for (std::size_t i = 0; i < 2; ++i) {
    gainItems_[i]->setChecked(i == chosen);
    // Menu items and radio buttons are checked together, so both show the mode whichever of them
    // set it.
    gainButtons_[i]->setChecked(i == chosen);
  }
  // The gain mode enters PathGain, so the link page changes; Refresh recalculates whichever page
  // is shown.
  if (started_) recalculate(Trigger::Refresh);
}

void TSDIAppForm::selectAntenna(AntennaType type) {
  state_.antType = type;
  // setChecked does not emit clicked, so checking the button from code does not call selectAntenna
  // again.
  antennaButtons_[static_cast<std::size_t>(Index(type))]->setChecked(true);
  // The picture is swapped before any recalculation.
  antennaPicture_->setPixmap(AntennaPicture(antennas::Info(type).picture));
  if (started_) recalculate(Trigger::Refresh);
}

void TSDIAppForm::fillSignalTable() {
  for (int row = 0; row < kSignalCount; ++row) {
    const Signal& s = state_.signalTable[static_cast<std::size_t>(row)];
    // A name counts with its first twelve characters only; the whole text
    // stays in the hint.
    const QString name = Q(s.name).trimmed();
    const QString cells[] = {name.left(static_cast<qsizetype>(kSignalNameLength)), Q(s.frequency).trimmed(),
                             s.active ? QStringLiteral("yes") : QStringLiteral("no")};
    for (int column = 0; column < 3; ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
      // A hint is added only when the name was actually cut.
      if (column == 0 && name.size() > cells[0].size()) item->setToolTip(name);
      signalTable_->setItem(row, column, item);
    }
  }
}

void TSDIAppForm::toggleSignal(int row) {
  // currentRow is −1 when no cell is current, so rows out of range are ignored.
  if (row < 0 || row >= kSignalCount) return;
  intermod::ToggleSignal(state_, row);
  // The state is read back rather than flipped here, since ToggleSignal decides the new value.
  const bool active = state_.signalTable[static_cast<std::size_t>(row)].active;
  signalTable_->item(row, 2)->setText(active ? QStringLiteral("yes") : QStringLiteral("no"));
}

bool TSDIAppForm::eventFilter(QObject* watched, QEvent* event) {
  // From the keyboard the space bar toggles the current row; the arrow keys
  // only move, so walking through the table changes nothing.
  if (watched == signalTable_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Space) {
      toggleSignal(signalTable_->currentRow());
      // The key is consumed, so the table does not act on the space key itself.
      return true;
    }
  }
  // Every other event and object goes on to InputForm's filter.
  return InputForm::eventFilter(watched, event);
}

void TSDIAppForm::setIntermodLimit(intermod::AxisEnd end, double value) {
  // Setting a limit may change state_.autoscale. The box is updated with its signals blocked, then
  // the page is redrawn with the new limit.
  intermod::SetAxisLimit(state_, end, value);
  const QSignalBlocker quiet(autoscaleBox_);
  autoscaleBox_->setChecked(state_.autoscale);
  recalculate(Trigger::Refresh);
}

void TSDIAppForm::intermodPressed(QPoint pixel, QPoint globalPos) {
  // Pixels are mapped through the scale the graph was last drawn with.
  const engine::GraphState& g = graphs_[1]->graph();
  // Presses outside the plot frame are ignored.
  if (!engine::GraphInsideFrame(g, pixel.x(), pixel.y())) return;
  const double x = engine::GraphPixelToX(g, pixel.x());
  const double y = engine::GraphPixelToY(g, pixel.y());
  const struct {
    intermod::AxisEnd end;
    bool near;
    const char* caption;
    double value;
  } ends[] = {{intermod::AxisEnd::XMax, engine::GraphNearXMax(g, x, y), "xmax=", g.x.max},
              {intermod::AxisEnd::XMin, engine::GraphNearXMin(g, x, y), "xmin=", g.x.min},
              {intermod::AxisEnd::YMin, engine::GraphNearYMin(g, x, y), "ymin=", g.y.min},
              {intermod::AxisEnd::YMax, engine::GraphNearYMax(g, x, y), "ymax=", g.y.max}};
  for (const auto& e : ends) {
    if (!e.near) continue;
    const bool alongX = e.end == intermod::AxisEnd::XMax || e.end == intermod::AxisEnd::XMin;
    ui::TXmaxDlg1 dialog(this);
    // The dialog allows 0 to 1e11 for the x ends and −120 to 120 for the y ends.
    dialog.setup(QString::fromLatin1(e.caption), e.value, alongX ? 0 : -120, alongX ? 1e11 : 120);
    dialog.move(globalPos + QPoint(8, 8));
    // A cancelled dialog leaves the limits and the graph as they were.
    if (dialog.exec() == QDialog::Accepted) setIntermodLimit(e.end, dialog.value());
    return;
  }
}

void TSDIAppForm::recalculate(Trigger trigger) {
  Plot plot;
  // The plot starts empty; pages without a graph leave it so and draw nothing.
  const PageTexts texts = RecalculatePage(state_, trigger, &plot);
  // std::visit picks the showTexts overload from the alternative RecalculatePage returned for the
  // page.
  std::visit([this](const auto& t) { showTexts(t); }, texts);
  // Pages with a graph draw the returned plot onto their own GraphImage.
  switch (state_.page) {
    case Page::Mixer: DrawPlot(*graphs_[0], plot); break;
    case Page::Intermodulation:
      // Without active signals the old grid and graph stay.
      if (std::get<intermod::Texts>(texts).replaceGrid) DrawPlot(*graphs_[1], plot);
      break;
    case Page::DynamicRange: DrawPlot(*graphs_[2], plot); break;
    default: break;
  }
}

void TSDIAppForm::showInputs(const EditTexts& texts) {
  for (const EditText& t : texts) {
    // Stems that are not in the input table, or have no edit, are skipped.
    if (const auto index = table().find(t.stem)) {
      if (QLineEdit* e = edit(*index)) showText(e, t.text);
    }
  }
}

void TSDIAppForm::showTexts(const link::Texts& t) {
  showInputs(t.inputs);
  const std::pair<const char*, const std::string*> outputs[] = {
      {"SAusgabe", &t.sensitivity}, {"MarginAusgabe", &t.margin}, {"LuAusgabe", &t.Lu},
      {"VAusgabe", &t.V},           {"tpdAusgabe", &t.tpd},       {"LossAusgabe", &t.loss},
      {"LambdaAusgabe", &t.lambda}};
  // Each output is written by object name into its Ausgabe field.
  for (const auto& [name, text] : outputs) showText(QString::fromLatin1(name), *text);
  const QString hint = QStringLiteral("Receiver Sensitivity") +
                       (t.sensitivityHint.empty() ? QString() : QStringLiteral(", ") + Q(t.sensitivityHint));
  setHint(findChild<QWidget*>(QStringLiteral("SAusgabe")), hint);
  // The field and its caption carry the same hint.
  setHint(findChild<QWidget*>(QStringLiteral("SLabel")), hint);
}

void TSDIAppForm::showTexts(const antennas::Texts& t) {
  showInputs(t.inputs);
  const std::pair<const char*, const std::string*> outputs[] = {
      {"GisoAusgabe", &t.gain}, {"AeffAusgabe", &t.Aeff},          {"heffAusgabe", &t.heff},
      {"RrAusgabe", &t.Rr},     {"LambdaAntAusgabe", &t.lambda},   {"AngleAusgabe", &t.beamAngle}};
  for (const auto& [name, text] : outputs) showText(QString::fromLatin1(name), *text);
}

void TSDIAppForm::showTexts(const mixer::Texts& t) {
  showInputs(t.inputs);
  // The row count follows the texts, which FormatResults pads to at least eleven rows.
  mixerTable_->setRowCount(static_cast<int>(t.rows.size()));
  for (int row = 0; row < static_cast<int>(t.rows.size()); ++row) {
    const mixer::TableRow& r = t.rows[static_cast<std::size_t>(row)];
    const std::string* cells[] = {&r.M, &r.N, &r.range};
    for (int column = 0; column < 3; ++column) {
      // The table takes ownership of each new item.
      auto* item = new QTableWidgetItem(Q(*cells[column]));
      // M and N are centred and the RF range is left-aligned; every row, including the blank
      // filler rows, is rebuilt on each calculation.
      item->setTextAlignment(column < 2 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
      mixerTable_->setItem(row, column, item);
    }
  }
}

void TSDIAppForm::showTexts(const intermod::Texts& t) {
  showInputs(t.inputs);
  // The status line is always updated, but the grid only when the texts say to replace it,
  // matching the graph in recalculate.
  signalStatus_->setText(Q(t.status));
  if (!t.replaceGrid) return;
  // The row count is set first so setItem can fill every row.
  productTable_->setRowCount(static_cast<int>(t.rows.size()));
  for (int row = 0; row < static_cast<int>(t.rows.size()); ++row) {
    const intermod::GridRow& r = t.rows[static_cast<std::size_t>(row)];
    const std::string* cells[] = {&r.name, &r.f, &r.level, &r.dBc};
    for (int column = 0; column < 4; ++column) {
      auto* item = new QTableWidgetItem(Q(*cells[column]));
      item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
      productTable_->setItem(row, column, item);
    }
  }
}

void TSDIAppForm::showTexts(const dynamicrange::Texts& t) {
  showInputs(t.inputs);
  const std::pair<const char*, const std::string*> outputs[] = {
      {"FloorAusgabe", &t.floor}, {"SensitivityAusgabe", &t.sensitivity}, {"SFDRAusgabe", &t.sfdr},
      {"DRAusgabe", &t.dr},       {"IM3dBcAusgabe", &t.im3Relative},      {"IM3Ausgabe", &t.im3Level}};
  for (const auto& [name, text] : outputs) showText(QString::fromLatin1(name), *text);
  // Without a reference text the previous hint stays.
  if (!t.sensitivityHint.empty()) {
    const QString hint = QStringLiteral("referred to the input, ") + Q(t.sensitivityHint);
    // The field and its caption both get the input-referred hint with the noise reference
    // appended.
    setHint(findChild<QWidget*>(QStringLiteral("SensitivityAusgabe")), hint);
    setHint(findChild<QWidget*>(QStringLiteral("SensitivityLabel")), hint);
  }
}

void TSDIAppForm::showTexts(const blocking::Texts& t) {
  showInputs(t.inputs);
  showText(dfField_, t.df);
  // PhaseNoise is addressed by name, and df through the pointer kept from output().
  showText(QStringLiteral("PhaseNoiseAusgabe"), t.phaseNoise);
}

// Both ini hooks delegate to the settings functions, which read into and write from state_.
void TSDIAppForm::readIniValues(const engine::IniFile& ini) { ReadSettings(state_, ini); }

void TSDIAppForm::writeIniValues(engine::IniFile& ini) { WriteSettings(state_, ini); }

}  // namespace radiolink
