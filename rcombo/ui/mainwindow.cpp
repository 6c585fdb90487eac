/*
 * Builds the main window: the element-type panel, six notebook pages and the Options menu. It also
 * moves the texts of calculator.h into the widgets. Each user action changes state_ through a
 * calculator.h function and then calls recalculate(trigger), which runs rcombo::recalculate and
 * FormatResults and hands the texts to showTexts. relabel keeps captions, units and check marks in
 * step with the element type and the series. The constructor builds every widget before readIni,
 * relabel and refreshPage touch them, and it connects the page-change signal last.
 */
#include "rcombo/ui/mainwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "rcombo/ui/pictures.h"
#include "rcombo/ui/rcdlg.h"

namespace rcombo {

namespace {

// Position i is the index of the radio buttons and menu items. SeriesIndex maps a series to this
// position by its enum value minus one, so the two orders must agree.
constexpr std::array<engine::ESeries, 5> kSeries = {engine::ESeries::E6, engine::ESeries::E12, engine::ESeries::E24,
                                                    engine::ESeries::E48, engine::ESeries::E96};
// As the radio buttons read (the short names carry a trailing blank).
constexpr std::array<const char*, 5> kSeriesButtonCaptions = {"E6 ", "E12 ", "E24", "E48", "E96"};
// These names build the object names and the menu item captions; the button captions above differ
// only by their trailing blanks.
constexpr std::array<const char*, 5> kSeriesNames = {"E6", "E12", "E24", "E48", "E96"};

// A grey background marks the read-only output fields.
const QString kOutputStyle = QStringLiteral("QLineEdit { background: rgb(192, 192, 192); }");

// The size is passed explicitly, because a string_view need not be null-terminated.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

int SeriesIndex(engine::ESeries series) { return static_cast<int>(series) - 1; }

QLabel* Bold(QWidget* parent, const QString& objectName, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(objectName);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

QLabel* Picture(QWidget* parent, const QString& objectName, const QPixmap& pixmap) {
  auto* label = new QLabel(parent);
  label->setObjectName(objectName);
  label->setPixmap(pixmap);
  return label;
}

}  // namespace

// main uses this for the standard arguments, and the constructor hands it to InputForm, so both
// see the same stem and title.
ui::AppInfo AppInformation() {
  ui::AppInfo info;
  info.stem = QStringLiteral("rcombo");
  info.title = QStringLiteral("Series/Parallel Circuits");
  info.caption = QStringLiteral("Series/Parallel Circuit");
  info.productName = QStringLiteral("Series/Parallel Circuits");
  info.version = QStringLiteral("Version 3.0");
  info.comment = QStringLiteral("Series and parallel circuits, star-delta, Norton and Kuroda transformations");
  info.helpTitle = QStringLiteral("Help for Series/Parallel Circuits");
  info.helpLines = {
      QStringLiteral("1. Usage :"),
      QStringLiteral("Please make your design inputs on Input. You may use the up-down-buttons for tuning the "
                     "variables."),
      QStringLiteral("Then you get the result of the calculation at Output. You may export data with Ctrl-C to "
                     "other programs using the clipboard."),
      QStringLiteral("With the Exit button you may quit the program."),
      QStringLiteral("2. Information :"),
      QStringLiteral("RCOMBO calculates in both directions, e.g. you may specify the value of the parallel "
                     "circuit and you get the single values."),
      QStringLiteral("Using Tools you may start a program for the calculation of mixed series and parallel "
                     "circuits."),
      QStringLiteral("Further information in Velmor in chapter Methods for Calculating Networks"),
  };
  // The numbering matches the Page enum and PageFromArgument.
  info.argumentsHelp = QStringLiteral(
      "An optional first argument opens a page: 1 Star-Delta, 2 Series-Parallel (the default),\n"
      "3 Norton, 4 Kuroda, 5 n x Parallel/Series, 6 TP-HP-BP-BS.");
  info.launchItems = {
      {QStringLiteral("&Mixed Series/Parallel Circuits"), QStringLiteral("GemischteSchaltungen1"),
       QStringLiteral("gammaplot"), {}},
      {QStringLiteral("&Ohms Law"), QStringLiteral("OhmschesGesetz1"), QStringLiteral("divcalc"), {}},
      {QStringLiteral("&Matching Networks"), QStringLiteral("Anpassnetzwerke1"), QStringLiteral("tunenet"), {}},
  };
  return info;
}

// kInputs gives the base form the rows that addInput, readIni and the typing and spinning rules
// work on.
TSDIAppForm::TSDIAppForm(const QStringList& arguments, QWidget* parent)
    : InputForm(AppInformation(), kInputs, parent) {
  setWindowIcon(ProgramIcon());
  // The dialog is created once and parented to the window; beforeTyped reuses it.
  rcDlg_ = new TRCDlg(this);

  // Pages are added in Page order, so notebook index i is Page(i + 1). pageShown, setCurrentPage
  // and the Options menu rely on this.
  buildTypePanel();
  buildStarDeltaPage();
  buildSeriesParallelPage();
  buildNortonPage();
  buildKurodaPage();
  buildParallelSeriesPage();
  buildFilterPage();
  buildOptionsMenu();

  // The default 1.05 equals the state's built-in sweep factor.
  bindSweepFactor(&state_.sweep, 1.05);
  readIni();  // before the edits and every page show their values
  // An unreadable or out-of-range argument keeps the page the state already holds.
  if (!arguments.isEmpty()) {
    if (const auto page = PageFromArgument(arguments.first().toStdString())) state_.page = *page;
  }
  // relabel sets captions, units and the check marks of the type and series buttons before any
  // value is shown.
  relabel();
  // The edits are indexed by Input value, so the loop fills every edit that addValueRow
  // registered.
  for (int i = 0; i < kInputCount; ++i) showText(edits_[i], EditText(InputValue(state_, Input(i))));
  // Every page shows its values from the start; a page shown later is
  // recalculated again anyway.
  for (int p = 1; p <= kPageCount; ++p) refreshPage(Page(p));
  startUp();

  // Page numbering starts at 1 and notebook indices at 0.
  const int index = static_cast<int>(state_.page) - 1;
  setCurrentPage(index);
  // The signal is connected after setCurrentPage, so any page change that call reports does not
  // recalculate. pageShown is then called by hand once for the opening page.
  connect(this, &ui::TSDIAppForm::pageChanged, this, &TSDIAppForm::pageShown);
  pageShown(index);
}

TSDIAppForm::~TSDIAppForm() {
  // The children outlive this part of the window while QWidget deletes them;
  // nothing they signal then may reach it.
  for (QLineEdit* field : standardFields_) field->removeEventFilter(this);
  // Disconnecting the grid keeps an itemChanged during teardown from reaching gridEdited.
  grid_->disconnect(this);
}

// --- Building ------------------------------------------------------------------

QLineEdit* TSDIAppForm::addValueRow(QWidget* page, Input input, const QString& name, const QString& caption,
                                   const QString& unit, const QString& hint) {
  // The edit is stored under its Input value for edit(Input). The builders later find its caption
  // and unit labels by the object names <name>Label and <name>Einheit.
  QLineEdit* e = addInput(page, name.toStdString(), {.caption = caption, .unit = unit, .hint = hint});
  edits_[static_cast<std::size_t>(input)] = e;
  return e;
}

QLineEdit* TSDIAppForm::addOutputField(QWidget* parent, const QString& name) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name + QStringLiteral("Ausgabe"));
  field->setReadOnly(true);
  field->setFocusPolicy(Qt::ClickFocus);
  field->setStyleSheet(kOutputStyle);
  // The width fits the widest expected text " -888.888m" plus a 14 pixel margin.
  field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral(" -888.888m")) + 14);
  return field;
}

// The buttons are built in the order R, C, L, not in the ElementType numbering. relabel maps the
// type back to these indices.
void TSDIAppForm::buildTypePanel() {
  typePanel_ = new QGroupBox(this);
  typePanel_->setObjectName(QStringLiteral("TypePanel"));
  setHint(typePanel_, QStringLiteral("Choose element type"));
  auto* row = new QHBoxLayout(typePanel_);
  row->setContentsMargins(8, 2, 8, 2);
  auto* group = new QButtonGroup(typePanel_);
  const struct {
    const char* name;
    const char* caption;
    ElementType type;
  } types[] = {{"RadioButtonR", "R", ElementType::Resistor},
               {"RadioButtonC", "C", ElementType::Capacitor},
               {"RadioButtonL", "L", ElementType::Inductor}};
  for (int i = 0; i < 3; ++i) {
    auto* button = new QRadioButton(QString::fromLatin1(types[i].caption), typePanel_);
    button->setObjectName(QString::fromLatin1(types[i].name));
    setHint(button, QStringLiteral("Choose element type"));
    group->addButton(button);
    row->addWidget(button);
    const ElementType type = types[i].type;
    connect(button, &QRadioButton::clicked, this, [this, type] { chooseType(type); });
    typeButtons_[i] = button;
  }
  row->addStretch();
  // R starts checked; relabel checks the button of the state's type afterwards.
  typeButtons_[0]->setChecked(true);
  // Between the speed panel and the notebook, for the pages it applies to.
  if (auto* column = qobject_cast<QVBoxLayout*>(centralWidget()->layout())) column->insertWidget(1, typePanel_);
}

void TSDIAppForm::buildStarDeltaPage() {
  QWidget* page = addPage(QStringLiteral("Star-Delta"));
  QGridLayout* g = grid(page);
  g->addWidget(Bold(page, QStringLiteral("StarDeltaTitle"), QStringLiteral("Star-Delta Transformation")), 0, 0, 1, 4);
  // The Star and Delta headings are placed on the next free grid row, below what has been added so
  // far.
  addText(page, QStringLiteral("StarDeltaNote"), QStringLiteral("(also for capacitors, inductors, etc.)"));
  g->addWidget(Bold(page, QStringLiteral("StarHeading"), QStringLiteral("Star")), g->rowCount(), 0);
  const std::array<std::pair<Input, const char*>, 3> star = {
      {{Input::S1, "S1"}, {Input::S2, "S2"}, {Input::S3, "S3"}}};
  for (int i = 0; i < 3; ++i) {
    addValueRow(page, star[i].first, QString::fromLatin1(star[i].second), {}, QStringLiteral("Ω"));
    // relabel writes through these pointers. Entries 0..2 of elementUnits_ are the star units and
    // 3..5 the delta units.
    starCaptions_[i] = page->findChild<QLabel*>(QString::fromLatin1(star[i].second) + QStringLiteral("Label"));
    elementUnits_[i] = page->findChild<QLabel*>(QString::fromLatin1(star[i].second) + QStringLiteral("Einheit"));
  }
  g->addWidget(Bold(page, QStringLiteral("DeltaHeading"), QStringLiteral("Delta")), g->rowCount(), 0);
  const std::array<std::pair<Input, const char*>, 3> delta = {
      {{Input::D1, "D1"}, {Input::D2, "D2"}, {Input::D3, "D3"}}};
  for (int i = 0; i < 3; ++i) {
    addValueRow(page, delta[i].first, QString::fromLatin1(delta[i].second), {}, QStringLiteral("Ω"),
                QStringLiteral("Delta element opposite star node %1").arg(i + 1));
    deltaCaptions_[i] = page->findChild<QLabel*>(QString::fromLatin1(delta[i].second) + QStringLiteral("Label"));
    elementUnits_[3 + i] =
        page->findChild<QLabel*>(QString::fromLatin1(delta[i].second) + QStringLiteral("Einheit"));
  }
  // The picture sits in column 4 and spans every row built so far.
  g->addWidget(Picture(page, QStringLiteral("StarDeltaImage"), StarDeltaPicture()), 0, 4, g->rowCount(), 1,
               Qt::AlignTop | Qt::AlignHCenter);
}

void TSDIAppForm::buildSeriesParallelPage() {
  QWidget* page = addPage(QStringLiteral("Series-Parallel"));
  QGridLayout* g = grid(page);
  // Every X row starts with the unit "Ω"; relabel replaces it by the unit of the element type.
  addValueRow(page, Input::X1, QStringLiteral("X1"), {}, QStringLiteral("Ω"));
  addValueRow(page, Input::X2, QStringLiteral("X2"), {}, QStringLiteral("Ω"));
  addValueRow(page, Input::Xs, QStringLiteral("Xs"), {}, QStringLiteral("Ω"));
  addValueRow(page, Input::Xp, QStringLiteral("Xp"), {}, QStringLiteral("Ω"));
  addValueRow(page, Input::K, QStringLiteral("k"), QStringLiteral("Coupling Coefficient k"), {},
              QStringLiteral("-1 < k < 1, positive for aiding fields"));
  const char* names[] = {"X1", "X2", "Xs", "Xp"};
  // Pointers to the members let one loop fill all four captions.
  QLabel** captions[] = {&x1Caption_, &x2Caption_, &xsCaption_, &xpCaption_};
  for (int i = 0; i < 4; ++i) {
    *captions[i] = page->findChild<QLabel*>(QString::fromLatin1(names[i]) + QStringLiteral("Label"));
    seriesParallelUnits_[i] = page->findChild<QLabel*>(QString::fromLatin1(names[i]) + QStringLiteral("Einheit"));
  }
  kCaption_ = page->findChild<QLabel*>(QStringLiteral("kLabel"));
  // The coupling row keeps its place while hidden, so the page never has to grow.
  for (QWidget* w : {static_cast<QWidget*>(kCaption_), static_cast<QWidget*>(edit(Input::K))}) {
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
  }
  const int rows = g->rowCount();
  // The picture goes below the input rows. The two standard-series panels fill column 4 over all
  // rows, the picture's row included.
  g->addWidget(Picture(page, QStringLiteral("SeriesParallelImage"), SeriesParallelPicture()), rows, 0, 1, 4,
               Qt::AlignLeft | Qt::AlignTop);
  auto* panels = new QVBoxLayout;
  panels->addWidget(buildSeriesPanel(page, 1));
  panels->addWidget(buildSeriesPanel(page, 2));
  panels->addStretch();
  g->addLayout(panels, 0, 4, rows + 1, 1);
}

QGroupBox* TSDIAppForm::buildSeriesPanel(QWidget* page, int element) {
  // element is 1 or 2, so e is 0 or 1. standardFields_[2e] is the lower (N1) field and [2e+1] the
  // upper (N2) one. This matches the StandardField order X1Lower, X1Upper, X2Lower, X2Upper that
  // eventFilter and showTexts rely on.
  const int e = element - 1;
  auto* panel = new QGroupBox(QStringLiteral("Standard Series %1").arg(element), page);
  panel->setObjectName(QStringLiteral("StandardSeries%1").arg(element));
  setHint(panel, QStringLiteral("Standard series for element #%1").arg(element));
  auto* layout = new QGridLayout(panel);
  layout->setHorizontalSpacing(6);
  auto* group = new QButtonGroup(panel);
  auto* buttons = new QHBoxLayout;
  for (int i = 0; i < 5; ++i) {
    auto* button = new QRadioButton(QString::fromLatin1(kSeriesButtonCaptions[i]), panel);
    button->setObjectName(QStringLiteral("%1Button%2").arg(QString::fromLatin1(kSeriesNames[i])).arg(element));
    // Each button takes the panel's tool tip as its hint.
    setHint(button, panel->toolTip());
    group->addButton(button);
    buttons->addWidget(button);
    const engine::ESeries series = kSeries[i];
    // The radio buttons and the Options menu items both call chooseSeries.
    connect(button, &QRadioButton::clicked, this, [this, element, series] { chooseSeries(element, series); });
    seriesButtons_[e][i] = button;
  }
  layout->addLayout(buttons, 0, 0, 1, 4);
  shortNames_[e] = new QLabel(panel);
  shortNames_[e]->setObjectName(QStringLiteral("X%1ShortLabel").arg(element));
  layout->addWidget(shortNames_[e], 1, 0);
  const QString x = QStringLiteral("X%1").arg(element);
  standardFields_[2 * e] = addOutputField(panel, x + QStringLiteral("N1"));
  standardFields_[2 * e + 1] = addOutputField(panel, x + QStringLiteral("N2"));
  const QString fieldHint = QStringLiteral("Neighbouring standard values; double-click takes one over");
  for (int i = 0; i < 2; ++i) {
    QLineEdit* field = standardFields_[2 * e + i];
    setHint(field, fieldHint);
    // The filter passes double-clicks to eventFilter; the destructor removes it again.
    field->installEventFilter(this);
    layout->addWidget(field, 1, 1 + i);
  }
  standardUnits_[e] = new QLabel(panel);
  standardUnits_[e]->setObjectName(x + QStringLiteral("NEinheit"));
  layout->addWidget(standardUnits_[e], 1, 3);
  layout->setColumnStretch(4, 1);
  return panel;
}

void TSDIAppForm::buildNortonPage() {
  QWidget* page = addPage(QStringLiteral("Norton"));
  QGridLayout* g = grid(page);
  g->addWidget(Bold(page, QStringLiteral("NortonTitle"), QStringLiteral("Norton Transformation")), 0, 0, 1, 4);
  addValueRow(page, Input::Ca, QStringLiteral("Ca"), QStringLiteral("Capacitance Ca"), QStringLiteral("F"));
  addValueRow(page, Input::Cb, QStringLiteral("Cb"), QStringLiteral("Capacitance Cb"), QStringLiteral("F"));
  addValueRow(page, Input::L, QStringLiteral("L"), QStringLiteral("Inductance L"), QStringLiteral("H"));
  // showTexts reaches these outputs by the object names C1Ausgabe, C2Ausgabe and kLAusgabe.
  addOutput(page, {QStringLiteral("C1"), QStringLiteral("Capacitance C1"), QStringLiteral("F"), {}});
  addOutput(page, {QStringLiteral("C2"), QStringLiteral("Capacitance C2"), QStringLiteral("F"), {}});
  // Here k is the ratio Cb/Ca + 1 of the Norton transformation, not the coupling coefficient of
  // the Series-Parallel page.
  addOutput(page, {QStringLiteral("kL"), QStringLiteral("Inductance k²·L"), QStringLiteral("H"),
                   QStringLiteral("k = Cb/Ca + 1")});
}

void TSDIAppForm::buildKurodaPage() {
  QWidget* page = addPage(QStringLiteral("Kuroda"));
  QGridLayout* g = grid(page);
  g->addWidget(Bold(page, QStringLiteral("KurodaTitle"), QStringLiteral("Kuroda Transformation")), 0, 0, 1, 4);
  addText(page, QStringLiteral("KurodaNote"), QStringLiteral("all lengths equal"));
  addValueRow(page, Input::Zo, QStringLiteral("Zo"), QStringLiteral("Impedance Zo"), QStringLiteral("Ω"));
  addValueRow(page, Input::Z1, QStringLiteral("Z1"), QStringLiteral("Impedance Z1"), QStringLiteral("Ω"));
  // The edit names Zos and Z1s are the same as the row names in kInputs.
  addValueRow(page, Input::ZoPrime, QStringLiteral("Zos"), QStringLiteral("Impedance Zo'"),
              QStringLiteral("Ω"));
  addValueRow(page, Input::Z1Prime, QStringLiteral("Z1s"), QStringLiteral("Impedance Z1'"),
              QStringLiteral("Ω"));
}

void TSDIAppForm::buildParallelSeriesPage() {
  QWidget* page = addPage(QStringLiteral("n x Parallel/Series"));
  QGridLayout* g = grid(page);
  // The grid has eight rows and one column.
  grid_ = new QTableWidget(kGridRows, 1, page);
  grid_->setObjectName(QStringLiteral("StringGrid1"));
  grid_->setHorizontalHeaderLabels({QStringLiteral("    Ri in Ohm")});
  QStringList rowNames;
  for (int i = 1; i <= kGridRows; ++i) rowNames << QStringLiteral("R%1").arg(i);
  grid_->setVerticalHeaderLabels(rowNames);
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 8);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int i = 0; i < kGridRows; ++i) {
    auto* item = new QTableWidgetItem;
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Every item is created here once, so item(i, 0) exists for gridEdited and showTexts.
    grid_->setItem(i, 0, item);
  }
  const int rowHeight = grid_->verticalHeader()->defaultSectionSize();
  // The height is fixed to the header plus eight rows plus the frame, so all rows show without the
  // scroll bars that are switched off.
  grid_->setFixedHeight(grid_->horizontalHeader()->sizeHint().height() + kGridRows * rowHeight + 2 * grid_->frameWidth());
  grid_->setFixedWidth(grid_->verticalHeader()->sizeHint().width() +
                       grid_->fontMetrics().horizontalAdvance(QStringLiteral("    Ri in Ohm  ")) + 24);
  setHint(grid_, QStringLiteral("Resistors R1 ... R8; Ri=0 will be ignored in the parallel circuit"));
  // itemChanged also fires when showTexts sets the texts itself; gridEdited checks fillingGrid_
  // for that.
  connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { gridEdited(item->row()); });
  g->addWidget(grid_, 0, 0, 1, 4, Qt::AlignLeft);
  auto* reset = new QPushButton(QStringLiteral("Reset"), page);
  reset->setObjectName(QStringLiteral("ResetBtn"));
  reset->setAutoDefault(false);
  setHint(reset, QStringLiteral("Reset to default"));
  connect(reset, &QPushButton::clicked, this, [this] {
    // The reset is stored first; the Full recalculation then rewrites the grid and the sums.
    ResetGrid(state_);
    recalculate(Trigger::Full);
  });
  g->addWidget(reset, 1, 0, 1, 4, Qt::AlignLeft);
  const std::array<std::pair<const char*, const char*>, 4> sums = {{{"Rs5", "Series Resistance Rtot"},
                                                                    {"Gs5", "Series Conductance Gtot"},
                                                                    {"Rp5", "Parallel Resistance Rtot"},
                                                                    {"Gp5", "Parallel Conductance Gtot"}}};
  const std::array<const char*, 4> units = {"Ω", "S", "Ω", "S"};
  // In the order of sumFields_: Rp5 Gp5 Rs5 Gs5.
  const std::array<int, 4> slot = {2, 3, 0, 1};
  // Example: i = 0 is Rs5, stored in slot 2, where showTexts writes sums.rs.
  for (int i = 0; i < 4; ++i) {
    sumFields_[slot[i]] = addOutput(page, {QString::fromLatin1(sums[i].first), QString::fromLatin1(sums[i].second),
                                           QString::fromUtf8(units[i]), {}});
  }
  auto* equations = new QVBoxLayout;
  equations->addWidget(Bold(page, QStringLiteral("SeriesHeading"), QStringLiteral("Series")));
  for (const char* line : {"Rtot =  Σ Ri = R1+R2+R3+...", "1/Gtot =  Σ 1/Gi = 1/G1+ ..."}) {
    equations->addWidget(new QLabel(QString::fromUtf8(line), page));
  }
  equations->addSpacing(8);
  equations->addWidget(Bold(page, QStringLiteral("ParallelHeading"), QStringLiteral("Parallel")));
  for (const char* line : {"1/Rtot =  Σ 1/Ri = 1/R1+1/R2+...", "Gtot =  Σ Gi = G1+G2+G3+..."}) {
    equations->addWidget(new QLabel(QString::fromUtf8(line), page));
  }
  equations->addSpacing(8);
  equations->addWidget(new QLabel(QStringLiteral("Ri=1/Gi"), page));
  equations->addWidget(new QLabel(QStringLiteral("Ri=0 will be ignored"), page));
  equations->addStretch();
  // The equations column spans all rows of the page.
  g->addLayout(equations, 0, 4, g->rowCount(), 1);
}

void TSDIAppForm::buildFilterPage() {
  QWidget* page = addPage(QStringLiteral("TP-HP-BP-BS"));
  QGridLayout* g = grid(page);
  g->addWidget(Bold(page, QStringLiteral("FilterTitle"), QStringLiteral("Normalised Low-Pass Prototype")), 0, 0, 1, 4);
  addValueRow(page, Input::Ctp, QStringLiteral("Ctp"), QStringLiteral("Normalised Capacitance C"), {});
  addValueRow(page, Input::Ltp, QStringLiteral("Ltp"), QStringLiteral("Normalised Inductance L"), {});
  addValueRow(page, Input::Rtp, QStringLiteral("Rtp"), QStringLiteral("Impedance Level R"), QStringLiteral("Ω"));
  addValueRow(page, Input::Ftp, QStringLiteral("ftp"), QStringLiteral("Frequency f"), QStringLiteral("Hz"),
              QStringLiteral("Cut-off frequency (low-pass, high-pass) or centre frequency (band-pass, band-stop)"));
  addValueRow(page, Input::Qtp, QStringLiteral("Qtp"), QStringLiteral("Quality Factor Q"), {},
              QStringLiteral("Centre frequency / bandwidth"));
  const std::array<const char*, 4> names = {"TP", "HP", "BP", "BS"};
  for (int i = 0; i < 4; ++i) {
    const int row = g->rowCount();
    // The captions and lines follow kFilterCaptions: low-pass, high-pass, band-pass, band-stop,
    // which is the order of FilterTexts::lines.
    g->addWidget(Bold(page, QString::fromLatin1(names[i]) + QStringLiteral("Caption"), Text(kFilterCaptions[i])), row,
                 0, 1, 5);
    filterLines_[i] = new QLabel(page);
    filterLines_[i]->setObjectName(QString::fromLatin1(names[i]) + QStringLiteral("Label"));
    // The lines are labels, not edits, so they are made mouse-selectable for copying.
    filterLines_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    filterLines_[i]->setIndent(12);
    g->addWidget(filterLines_[i], row + 1, 0, 1, 5);
  }
  // Room for the longest band-pass line.
  g->setColumnMinimumWidth(4, 120);
}

void TSDIAppForm::buildOptionsMenu() {
  QMenu* menu = optionsMenu();
  const struct {
    const char* name;
    const char* caption;
  } pages[] = {{"SternDreieck1", "&Star/Delta Transformation"}, {"SerieParallel1", "&Series/Parallel Circuit"},
               {"Norton1", "&Norton Transformation"},          {"Kuroda1", "&Kuroda Transformation"},
               {"nxParallelSerie1", "&n x Parallel/Serie"},     {"TPHPBPBS1", "&TP-HP-BP-BS"}};
  for (int i = 0; i < kPageCount; ++i) {
    auto* action = new QAction(QString::fromUtf8(pages[i].caption), menu);
    action->setObjectName(QString::fromLatin1(pages[i].name));
    action->setCheckable(true);
    // The page items go before the sweep-factor item, and their index i is the notebook index.
    menu->insertAction(sweepFactorAction(), action);
    connect(action, &QAction::triggered, this, [this, i] {
      if (currentPage() == i) {
        pageShown(i);  // keeps the check mark and recalculates as a page change would
      } else {
        setCurrentPage(i);
      }
    });
    pageItems_[i] = action;
  }
  menu->insertSeparator(sweepFactorAction());
  for (int element = 1; element <= 2; ++element) {
    auto* sub = new QMenu(QStringLiteral("E Series for Element &%1").arg(element), menu);
    // The object name reads, for example, "ESerieElement11" for element 1.
    sub->setObjectName(QStringLiteral("ESerieElement") + QString::number(element) + QStringLiteral("1"));
    // The action group keeps one series checked per element.
    auto* group = new QActionGroup(sub);
    for (int i = 0; i < 5; ++i) {
      auto* action = sub->addAction(QString::fromLatin1(kSeriesNames[i]));
      action->setObjectName(QStringLiteral("%1Element%2").arg(QString::fromLatin1(kSeriesNames[i])).arg(element));
      action->setCheckable(true);
      group->addAction(action);
      const engine::ESeries series = kSeries[i];
      connect(action, &QAction::triggered, this, [this, element, series] { chooseSeries(element, series); });
      seriesItems_[element - 1][i] = action;
    }
    menu->insertMenu(sweepFactorAction(), sub);
  }
  menu->insertSeparator(sweepFactorAction());
}

// --- Reactions -----------------------------------------------------------------

void TSDIAppForm::beforeTyped(const Row& row) {
  // This runs before the typed text is stored. When the dialog gives no choice, state_.modify
  // keeps its previous value.
  if (AskModifyChoice(state_, Input(row.input))) {
    if (const auto choice = rcDlg_->ask()) state_.modify = *choice;
  }
}

void TSDIAppForm::pageShown(int index) {
  // The index is zero-based, so index 0 is Page 1, Star-Delta.
  state_.page = Page(index + 1);
  for (int i = 0; i < kPageCount; ++i) pageItems_[i]->setChecked(i == index);
  // The type panel is disabled on pages where the element type has no effect.
  typePanel_->setEnabled(ElementTypeApplies(state_.page));
  recalculate(Trigger::Full);
}

void TSDIAppForm::chooseType(ElementType type) {
  // Choosing the current type changes nothing and skips relabel and the recalculation.
  if (!SetElementType(state_, type)) return;
  relabel();
  // Both pages with elements show the rescaled values.
  const Page current = state_.page;
  // The current page is left out here, because the Full recalculation below derives it, so it is
  // not calculated twice.
  for (Page page : {Page::StarDelta, Page::SeriesParallel}) {
    if (page != current) refreshPage(page);
  }
  recalculate(Trigger::Full);
}

void TSDIAppForm::chooseSeries(int element, engine::ESeries series) {
  SetSeries(state_, element, series);
  // relabel brings the radio buttons and the menu check marks into step, whichever of them made
  // the choice.
  relabel();
  // Trigger::X1 recalculates the Series-Parallel page, which rounds to the new series.
  recalculate(Trigger::X1);
}

void TSDIAppForm::gridEdited(int row) {
  // This skips the texts that showTexts writes into the grid. Without it, each one would be stored
  // again and start another recalculation.
  if (fillingGrid_) return;
  StoreGridText(state_, row, grid_->item(row, 0)->text().toStdString());
  recalculate(Trigger::Full);
}

bool TSDIAppForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    for (int i = 0; i < 4; ++i) {
      // Only the four standard-value fields handle double-clicks.
      if (watched != standardFields_[i]) continue;
      if (TakeStandardValue(state_, StandardField(i))) {
        recalculate(Trigger::Full);
      } else {
        // The beep answers a double-click on a field that shows no value.
        QApplication::beep();
      }
      // The double-click is consumed, so the line edit itself never sees it.
      return true;
    }
  }
  // All other events go on to the base form.
  return ui::TSDIAppForm::eventFilter(watched, event);
}

// --- Showing -------------------------------------------------------------------

void TSDIAppForm::relabel() {
  const ElementCaptions c = CaptionsFor(state_.type);
  const std::array<std::string_view, 3> star = {c.element1, c.element2, c.element3};
  const std::array<std::string_view, 3> delta = {c.delta1, c.delta2, c.delta3};
  for (int i = 0; i < 3; ++i) {
    starCaptions_[i]->setText(Text(star[i]));
    deltaCaptions_[i]->setText(Text(delta[i]));
  }
  for (QLabel* unit : elementUnits_) unit->setText(Text(c.unit));
  for (QLabel* unit : seriesParallelUnits_) unit->setText(Text(c.unit));
  for (QLabel* unit : standardUnits_) unit->setText(Text(c.unit));
  x1Caption_->setText(Text(c.element1));
  x2Caption_->setText(Text(c.element2));
  xsCaption_->setText(Text(c.series));
  xpCaption_->setText(Text(c.parallel));
  shortNames_[0]->setText(Text(c.short1));
  shortNames_[1]->setText(Text(c.short2));
  kCaption_->setVisible(c.showCoupling);
  edit(Input::K)->setVisible(c.showCoupling);
  // The type is mapped to the button order built in buildTypePanel: R is 0, C is 1, L is 2.
  const int type = state_.type == ElementType::Resistor ? 0 : state_.type == ElementType::Capacitor ? 1 : 2;
  typeButtons_[type]->setChecked(true);
  // The series radio buttons and the menu items are checked alike.
  for (int e = 0; e < 2; ++e) {
    const int chosen = SeriesIndex(e == 0 ? state_.series1 : state_.series2);
    seriesButtons_[e][chosen]->setChecked(true);
    seriesItems_[e][chosen]->setChecked(true);
  }
}

void TSDIAppForm::refreshPage(Page page) {
  const Page current = state_.page;
  // rcombo::recalculate derives the page stored in the state, so the page is switched for the call
  // and restored afterwards. Any message of that page is still shown.
  state_.page = page;
  showTexts(FormatResults(state_, rcombo::recalculate(state_, Trigger::Full)));
  state_.page = current;
}

void TSDIAppForm::recalculate(Trigger trigger) {
  // The qualified name reaches the free function, which this member of the same name would
  // otherwise hide.
  showTexts(FormatResults(state_, rcombo::recalculate(state_, trigger)));
}

void TSDIAppForm::showTexts(const Texts& out) {
  // Only the edits that the recalculation rewrote are updated.
  for (const EditUpdate& update : out.edits) showText(edit(update.input), update.text);
  if (out.standard) {
    const StandardValueTexts& s = *out.standard;
    const std::array<const std::string*, 4> texts = {&s.x1Lower, &s.x1Upper, &s.x2Lower, &s.x2Upper};
    for (int i = 0; i < 4; ++i) showText(standardFields_[i], *texts[i]);
  }
  if (out.norton) {
    showText(QStringLiteral("C1Ausgabe"), out.norton->c1);
    showText(QStringLiteral("C2Ausgabe"), out.norton->c2);
    showText(QStringLiteral("kLAusgabe"), out.norton->kL);
  }
  if (out.parallelSeries) {
    const ParallelSeriesTexts& sums = *out.parallelSeries;
    // fillingGrid_ is set for the length of the writes, so gridEdited ignores the itemChanged
    // signals they raise.
    fillingGrid_ = true;
    for (int i = 0; i < kGridRows; ++i) grid_->item(i, 0)->setText(QString::fromStdString(sums.grid[i]));
    fillingGrid_ = false;
    const std::array<const std::string*, 4> texts = {&sums.rp, &sums.gp, &sums.rs, &sums.gs};
    for (int i = 0; i < 4; ++i) showText(sumFields_[i], *texts[i]);
  }
  if (out.filter) {
    for (int i = 0; i < 4; ++i) filterLines_[i]->setText(QString::fromStdString(out.filter->lines[i]));
  }
  // The message is shown modally after every field has its new text.
  if (!out.message.empty()) QMessageBox::information(this, info().title, QString::fromStdString(out.message));
}

}  // namespace rcombo
