/*
 * Builds and runs page 2 of the designer, the ladder editor. The page holds the strip of the
 * cascade's blocks, a node table, the element's inputs and command buttons, the ladder settings
 * and the main Smith chart with its readouts. Most commands call one editor function on
 * document_.editor(), then showInputs() to show the current element and recalculateLadder() to
 * evaluate the ladder and redraw the chart, readouts, node table and information dialog. Refusals
 * come back as non-empty strings and are shown through services_. show() maps document changes
 * onto the same refresh steps, and four signals hand file reading and impedance work to the page's
 * owner.
 */
#include "gammaplot/ui/ladderdesignerpage.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "circuit/entryranges.h"
#include "engine/numeric.h"
#include "engine/valuetext.h"
#include "gammaplot/core/elementinput.h"
#include "gammaplot/core/ladderreadouts.h"
#include "gammaplot/core/ladderstrip.h"
#include "gammaplot/ui/circuitstrip.h"
#include "gammaplot/ui/designermenus.h"
#include "gammaplot/ui/fixedlabels.h"
#include "gammaplot/ui/mainwindow.h"
#include "ui/launcher.h"
#include "ui/speedlistbutton.h"
#include "ui/spinbutton.h"

namespace gammaplot {

using namespace circuit;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string Aligned(double v) { return " " + engine::EngFormatAligned(7, 3, v); }
// Reads a field's text in engineering notation.
double Parse(const QLineEdit* e) { return engine::EngParse(e->text().toStdString()); }

// One caption for each KindChoice, in its order. Radio button k shows caption k and passes k back
// as its choice.
const char* const kKindCaptions[kKindChoices] = {"Resistor",        "Inductor",     "Capacitor",   "Transm. Line",
                                                 "Shorted Line",    "Open Line",    "Id. Transformer",
                                                 "Real Transf.",    "S-Parameter",  "Transistor"};

// Caption and unit of one value row. Empty strings mark a row that kind does not use.
struct FieldText {
  const char* caption;
  const char* unit;
};

// The row is chosen by the ElementKind's value and the column by field − 1, so field must be 1 to
// 4. For example, the fourth row with field 2 gives "Charact. Impedance" in Ω. The function
// FieldText below hides this struct's name, so later code takes the result through auto.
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
  // A field is shown when it has an entry range. The S-parameter block's file name has no range
  // but is shown as well.
  return FieldRange(kind, field).has_value() || (kind == ElementKind::SBlock && field == 1);
}

// The block's file name is shown as it is. A line's length NL uses a fixed format with three
// decimals rather than the engineering format. Every other value goes through Aligned().
std::string FieldText(const LadderElement& e, int field) {
  if (e.kind == ElementKind::SBlock && field == 1) return e.block.fileName;
  if (e.kind == ElementKind::Line && field == 1) return " " + engine::FieldFormat(6, 3, e.line.NL);
  return Aligned(FieldValue(e, field));
}

}  // namespace

LadderDesignerPage::LadderDesignerPage(TSDIAppForm& frame, QWidget* page, DesignerDocument& document,
                                       DesignerServices& services)
    : QObject(page), frame_(frame), page_(page), document_(document), services_(services) {
  // Both dialogs are made once, parented to the frame, and reused. recalculateLadder() refills the
  // information dialog on each evaluation.
  infoDlg_ = new TInfoDlg(&frame_);
  feedbackDlg_ = new TFeedbackDlg(&frame_);
  connect(feedbackDlg_, &TFeedbackDlg::accepted, this, [this](const TransistorValues& t) {
    LadderElement& e = CurrentInputs(document_.editor());
    // The current element may have changed while the dialog was open. Values are taken only while
    // the current element is still a transistor, and ClampElement runs on them before the ladder
    // is re-evaluated.
    if (e.kind != ElementKind::Transistor) return;
    e.transistor = t;
    ClampElement(e);
    recalculateLadder();
  });

  auto* left = new QWidget(page);
  auto* column = new QVBoxLayout(left);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  strip_ = new CircuitStrip(left);
  connect(strip_, &CircuitStrip::cellClicked, this, &LadderDesignerPage::clickStrip);
  connect(strip_, &CircuitStrip::cellHovered, this, &LadderDesignerPage::hoverStrip);
  column->addWidget(strip_);
  stripLabel_ = new QLabel(left);
  stripLabel_->setObjectName(QStringLiteral("VertauschtLabel"));
  column->addWidget(stripLabel_);
  // Four rows, one per node quantity, and kMaxElements columns that are 47 pixels wide and 18
  // pixels high.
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
  // The size is fixed for kMaxElements columns and scroll bars are off. The table keeps its size
  // however many nodes the ladder has.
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

  QGridLayout* g = frame_.grid(page);
  g->addWidget(left, 0, 0, Qt::AlignTop);
  g->addWidget(buildChartColumn(page), 0, 4, Qt::AlignTop);

  // With this policy, a right click on the page shows the actions added to it. The lambda below
  // adds each action and connects it to its slot.
  page->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto popup = [this, page](const QString& name, const QString& caption, void (LadderDesignerPage::*slot)()) {
    auto* a = new QAction(caption, page);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, slot);
    page->addAction(a);
    return a;
  };
  popup(QStringLiteral("LoeschenAktuell2"), QStringLiteral("Delete Actual Block"), &LadderDesignerPage::deleteActual);
  popup(QStringLiteral("LoeschenLetzter2"), QStringLiteral("Delete Last Block"), &LadderDesignerPage::deleteLast);
  popup(QStringLiteral("LoeschenAlle2"), QStringLiteral("Delete All"), &LadderDesignerPage::deleteAll);
  // Kept so that updateUndo() can enable the popup's undo entry together with the delete menu's
  // entry.
  undoPopupAction_ = popup(QStringLiteral("LoeschenUndo2"), QStringLiteral("Delete &Undo"), &LadderDesignerPage::undoDelete);
  popup(QStringLiteral("Ende2"), QStringLiteral("Jump to the end"), &LadderDesignerPage::jumpToEnd);
  popup(QStringLiteral("Vertauschen2"), QStringLiteral("&Interchange"), &LadderDesignerPage::interchange);
}

void LadderDesignerPage::showVariedRuns(const std::vector<VariedLadder>& runs) {
  const ChartOptions& options = document_.chartOptions();
  const LadderSettings& s = document_.editor().settings;
  const int current = document_.editor().ladder.current;
  // Each run's traces are drawn over the chart image. The background is redrawn before a run only
  // when the actualize option is on.
  for (const VariedLadder& varied : runs) {
    if (options.actualize) chart_.DrawChartBackground(options, s.Zo);
    chart_.DrawLadderTraces(varied.ladder, varied.result, options, current, s.Zo);
    // The element being edited, as this run varied it.
    if (current >= 1 && current <= varied.ladder.count) {
      qReadout_->setText(Q(ElementQReadout(varied.ladder.At(current), s)));
    }
    if (document_.generatorFile().loaded) chart_.DrawGeneratorFilePoints(document_.generatorFile(), options, s.Zo);
  }
  // The view gets the image once, after every run has been drawn.
  chartView_->SetImage(chart_.Image());
}

QWidget* LadderDesignerPage::buildElementArea(QWidget* parent) {
  auto* area = new QWidget(parent);
  auto* row = new QHBoxLayout(area);
  row->setContentsMargins(0, 0, 0, 0);

  auto* kindBox = new QGroupBox(QStringLiteral("Element"), area);
  kindBox->setObjectName(QStringLiteral("ElementBox"));
  auto* kindGrid = new QGridLayout(kindBox);
  kindGrid->setVerticalSpacing(1);
  auto* kindGroup = new QButtonGroup(this);
  // Ten choices in a grid of five rows, filled column by column. For example, k 7 lands in row 2,
  // column 1.
  for (int k = 0; k < kKindChoices; ++k) {
    auto* b = new QRadioButton(QString::fromUtf8(kKindCaptions[k]), kindBox);
    b->setObjectName(QStringLiteral("Art%1").arg(k));
    kindGroup->addButton(b, k);
    kindGrid->addWidget(b, k % 5, k / 5);
    kinds_[static_cast<std::size_t>(k)] = b;
    connect(b, &QRadioButton::clicked, this, [this, k] { chooseKind(static_cast<KindChoice>(k)); });
  }
  // The connection buttons have a button group of their own, so they are exclusive separately from
  // the kind buttons.
  inSeries_ = new QRadioButton(QStringLiteral("In Series"), kindBox);
  inSeries_->setObjectName(QStringLiteral("SerieRadio"));
  toGround_ = new QRadioButton(QStringLiteral("To Ground"), kindBox);
  toGround_->setObjectName(QStringLiteral("MasseRadio"));
  frame_.setHint(toGround_, QStringLiteral("or complete block"));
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
    // Each row's label is as wide as the widest caption any kind puts in that row, with "Length
    // NL" included in every row.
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
    frame_.setHint(fieldSpins_[i], QStringLiteral("Increasing and decreasing value"));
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
    // textEdited fires only on user edits, not on setText. Rewriting a field from code therefore
    // does not call valueTyped() again.
    connect(fields_[i], &QLineEdit::textEdited, this, [this, f] { valueTyped(f); });
    connect(fieldSpins_[i], &ui::TSpinButton::upClicked, this, [this, f] { valueStepped(f, true); });
    connect(fieldSpins_[i], &ui::TSpinButton::downClicked, this, [this, f] { valueStepped(f, false); });
  }
  constant_ = new QCheckBox(QStringLiteral("constant"), valueBox);
  constant_->setObjectName(QStringLiteral("KonstantCheck"));
  frame_.setHint(constant_, QStringLiteral("Element is not changed by the optimisation"));
  connect(constant_, &QCheckBox::clicked, this, [this](bool on) {
    // When the editor refuses the change, the tick is put back and the reason is shown.
    const std::string refused = SetConstant(document_.editor(), on);
    if (!refused.empty()) {
      constant_->setChecked(true);
      services_.showMessage(Q(refused));
    }
  });
  vg->addWidget(constant_, 4, 0);
  qReadout_ = new QLabel(valueBox);
  qReadout_->setObjectName(QStringLiteral("QLabel"));
  frame_.setHint(qReadout_, QStringLiteral("Q<0 for frequencies higher then self resonance frequency"));
  FixWrapped(qReadout_, 330, 2);
  vg->addWidget(qReadout_, 5, 0, 1, 4);
  row->addWidget(valueBox, 1);
  return area;
}

QWidget* LadderDesignerPage::buildCommandArea(QWidget* parent) {
  auto* area = new QWidget(parent);
  auto* g = new QGridLayout(area);
  g->setContentsMargins(0, 0, 0, 0);
  g->setHorizontalSpacing(3);
  g->setVerticalSpacing(3);
  // A null slot leaves the connection to the caller, as the Modify and Synthesis buttons do below.
  auto button = [this, area](const QString& name, const QString& caption, const QString& hint,
                             void (LadderDesignerPage::*slot)()) {
    auto* b = new QToolButton(area);
    b->setObjectName(name);
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    frame_.setHint(b, hint);
    if (slot) connect(b, &QToolButton::clicked, this, slot);
    return b;
  };
  auto* positionLabel = new QLabel(QStringLiteral("Position"), area);
  position_ = new QLineEdit(area);
  position_->setObjectName(QStringLiteral("PositionEingabe"));
  // The position can't be typed. It moves only with its spin buttons, and recalculateLadder()
  // writes it.
  position_->setReadOnly(true);
  position_->setFixedWidth(40);
  frame_.setHint(position_, QStringLiteral("Position of the actual element"));
  auto* positionSpin = new ui::TSpinButton(area);
  positionSpin->setObjectName(QStringLiteral("SpinButtonPosition"));
  frame_.setHint(positionSpin, QStringLiteral("Go to the next or the previous element"));
  connect(positionSpin, &ui::TSpinButton::upClicked, this, &LadderDesignerPage::positionUp);
  connect(positionSpin, &ui::TSpinButton::downClicked, this, &LadderDesignerPage::positionDown);
  auto* posRow = new QHBoxLayout;
  posRow->addWidget(positionLabel);
  posRow->addWidget(position_);
  posRow->addWidget(positionSpin);
  g->addLayout(posRow, 0, 0, 1, 2);
  g->addWidget(button("AnhaengenBtn", "Append block", "Append the element at the end", &LadderDesignerPage::appendBlock), 0, 2);
  g->addWidget(button("EinfuegenBtn", "Insert block", "Insert the element at a position", &LadderDesignerPage::insertBlock), 0, 3);
  g->addWidget(button("EndeBtn", "Jump to the end", "Jump to the end", &LadderDesignerPage::jumpToEnd), 0, 4);
  g->addWidget(button("VertauschenBtn", "&Interchange", "Interchange input and output", &LadderDesignerPage::interchange), 0, 5);
  g->addWidget(button("KopierenBtn", "C", "Copy element to internal buffer", &LadderDesignerPage::copyToBuffer), 1, 0);
  g->addWidget(button("AusschneidenBtn", "X", "Delete element and copy it to bufffer", &LadderDesignerPage::cutToBuffer), 1, 1);
  overwriteButton_ = button("UeberschreibenBtn", "O", "Replace actual element", &LadderDesignerPage::replaceFromBuffer);
  insertBufferButton_ = button("PufferEinfuegenBtn", "I", "Insert buffer element", &LadderDesignerPage::insertFromBuffer);
  auto* bufferRow = new QHBoxLayout;
  bufferRow->addWidget(overwriteButton_);
  bufferRow->addWidget(insertBufferButton_);
  g->addLayout(bufferRow, 1, 2);

  // A click on the button deletes the current block. Its arrow opens the menu with the other
  // delete commands and Undo.
  deleteButton_ = new ui::TSpeedListButton(area);
  deleteButton_->setObjectName(QStringLiteral("LoeschenBtn"));
  deleteButton_->setText(QStringLiteral("&Delete"));
  deleteButton_->setDropDownWidth(12);
  deleteButton_->setDropDownArrowColor(Qt::red);
  frame_.setHint(deleteButton_, QStringLiteral("Delete the actual block (arrow: further choices)"));
  auto* deleteMenu = new QMenu(deleteButton_);
  deleteMenu->setObjectName(QStringLiteral("LoeschenMenu"));
  connect(deleteMenu->addAction(QStringLiteral("&Actual Block")), &QAction::triggered, this, &LadderDesignerPage::deleteActual);
  connect(deleteMenu->addAction(QStringLiteral("&Last Block")), &QAction::triggered, this, &LadderDesignerPage::deleteLast);
  connect(deleteMenu->addAction(QStringLiteral("All &Blocks")), &QAction::triggered, this, &LadderDesignerPage::deleteAll);
  undoAction_ = deleteMenu->addAction(QStringLiteral("Delete &Undo"));
  undoAction_->setObjectName(QStringLiteral("LoeschenUndo1"));
  connect(undoAction_, &QAction::triggered, this, &LadderDesignerPage::undoDelete);
  deleteButton_->setHistoryListMenu(deleteMenu);
  connect(deleteButton_, &QToolButton::clicked, this, &LadderDesignerPage::deleteActual);
  g->addWidget(deleteButton_, 1, 3);

  auto* modify = button("AendernBtn", "Modify Element", "Modify the element with another program", nullptr);
  connect(modify, &QToolButton::clicked, this, [this] {
    // Reads the current element when the button is clicked. services_.ask() is taken to return 1
    // or 2 for the first or second answer, as the comparisons below use it.
    const LadderElement& e = CurrentInputs(document_.editor());
    switch (e.kind) {
      case ElementKind::Line: {
        const int a = services_.ask(QStringLiteral("Transmissionlines : Parameters or transformation?"),
                                        {QStringLiteral("&Parameter"), QStringLiteral("&Transf.")});
        // Any answer other than the second starts lineparm.
        ui::StartSiblingProgram(&frame_, a == 2 ? QStringLiteral("stubline") : QStringLiteral("lineparm"));
        break;
      }
      case ElementKind::IdealXformer:
      case ElementKind::RealXformer: ui::StartSiblingProgram(&frame_, QStringLiteral("coilset")); break;
      case ElementKind::SBlock: {
        const int a = services_.ask(QStringLiteral("S-Parameter : Analyze or graphical output?"),
                                        {QStringLiteral("&Analyze"), QStringLiteral("&Output")});
        // The block's file name is passed in quotes as the only argument. Answers other than 1 or
        // 2 start nothing.
        const QStringList args{QStringLiteral("\"") + Q(e.block.fileName) + QStringLiteral("\"")};
        if (a == 1) ui::StartSiblingProgram(&frame_, QStringLiteral("quadnet"), args);
        if (a == 2) ui::StartSiblingProgram(&frame_, QStringLiteral("spview"), args);
        break;
      }
      case ElementKind::Transistor: {
        const int a = services_.ask(QStringLiteral("Transistor :  Analyze or definition?"),
                                        {QStringLiteral("&Analyze"), QStringLiteral("&Definition")});
        if (a == 1) ui::StartSiblingProgram(&frame_, QStringLiteral("gridplot"));
        // The dialog opens with the transistor's values and the ladder frequency. Its accepted
        // signal is handled in the constructor.
        if (a == 2) feedbackDlg_->Show(e.transistor, document_.editor().settings.f);
        break;
      }
      default: services_.showMessage(QStringLiteral("Not available. Please enter design data directly at the input fields."));
    }
  });
  g->addWidget(modify, 1, 4);
  auto* synthesis = button("SyntheseBtn", "Start Synthesis", "Start the matching network synthesis", nullptr);
  connect(synthesis, &QToolButton::clicked, this, [this] { ui::StartSiblingProgram(&frame_, QStringLiteral("tunenet")); });
  g->addWidget(synthesis, 1, 5);
  return area;
}

QWidget* LadderDesignerPage::buildSettingsArea(QWidget* parent) {
  auto* box = new QGroupBox(QStringLiteral("Settings"), parent);
  box->setObjectName(QStringLiteral("EinstellungenBox"));
  auto* layout = new QGridLayout(box);
  // Named like a page's grid, so the frame's row builders work on the box.
  layout->setObjectName(QStringLiteral("PageGrid"));
  layout->setHorizontalSpacing(6);
  layout->setVerticalSpacing(2);
  layout->setColumnMinimumWidth(3, 22);
  LadderSettings& s = document_.editor().settings;
  // Each row is bound through rowSpec.value to the settings field it edits, with that field's
  // range and the ladder trigger.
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
    rowSpec.trigger = TSDIAppForm::kLadder;
    rowSpec.spin = spin;
    return frame_.addInput(box, std::move(rowSpec), row);
  };
  fEdit_ = in(0, "f", QStringLiteral("Frequency"), QStringLiteral("Hz"), &s.f, kFrequencyRange,
              ui::Spin::FrequencySweep);
  // The harmonic number is bound to the member harmonic_, not to the settings. Its row has no spin
  // rule, so stepping goes through its own spin button.
  nEdit_ = in(1, "n", QStringLiteral("Number of harmonic"), {}, &harmonic_, kHarmonicRange, ui::Spin::None);
  nEdit_->setToolTip(QStringLiteral("Number of harmonic, 1 to 255"));
  auto* nSpin = new ui::TSpinButton(box);
  nSpin->setObjectName(QStringLiteral("SpinButtonn"));
  layout->addWidget(nSpin, 1, 3);
  auto stepN = [this](int d) {
    // Rounds, steps by one and clamps to kHarmonicRange. For example, 3.6 stepped up gives
    // round(3.6) + 1 = 5.
    harmonic_ = engine::Clamp(std::round(harmonic_) + d, kHarmonicRange);
    frame_.showText(nEdit_, " " + std::to_string(static_cast<int>(harmonic_)));
    frame_.recalculate(TSDIAppForm::kLadder);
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
  // Button k stands for GeneratorSource k. show() and generatorSourceChosen() index sources_ by
  // that value.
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
  // The widest caption is set only for measuring. The width is then fixed and the original caption
  // restored.
  sources_[1]->setText(QStringLiteral("Z(Generator)=888.8k∠-188.8°, r=0.999∠-188.8°"));
  sources_[1]->setFixedWidth(sources_[1]->sizeHint().width());
  sources_[1]->setText(caption);
  // Stays disabled until show() sees a generator file loaded.
  sources_[2]->setEnabled(false);
  frame_.setHint(sources_[2], QStringLiteral("Load a generator file first (File, Load S-Parameters)"));
  gammaSpin_ = new ui::TSpinButton(sourceBox);
  gammaSpin_->setObjectName(QStringLiteral("SpinButtonGammaG"));
  frame_.setHint(gammaSpin_, QStringLiteral("Increase or decrease |r|"));
  phaseSpin_ = new ui::TSpinButton(sourceBox);
  phaseSpin_->setObjectName(QStringLiteral("SpinButtonPhaseG"));
  frame_.setHint(phaseSpin_, QStringLiteral("Increase or decrease phase"));
  auto* spins = new QHBoxLayout;
  spins->addWidget(gammaSpin_);
  spins->addWidget(phaseSpin_);
  sg->addLayout(spins, 1, 1);
  connect(gammaSpin_, &ui::TSpinButton::upClicked, this, [this] { stepGenerator(true, true); });
  connect(gammaSpin_, &ui::TSpinButton::downClicked, this, [this] { stepGenerator(true, false); });
  connect(phaseSpin_, &ui::TSpinButton::upClicked, this, [this] { stepGenerator(false, true); });
  connect(phaseSpin_, &ui::TSpinButton::downClicked, this, [this] { stepGenerator(false, false); });
  // The source buttons and their spin buttons span the four settings rows in column 4.
  layout->addWidget(sourceBox, 0, 4, 4, 1);
  return box;
}

QWidget* LadderDesignerPage::buildChartColumn(QWidget* parent) {
  auto* column = new QWidget(parent);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  chartView_ = new ui::SmithChartView(ui::SmithChartView::Kind::Main, column);
  chartView_->setObjectName(QStringLiteral("SmithChart"));
  connect(chartView_, &ui::SmithChartView::readoutChanged, this,
          [this](const QString& t) { frame_.statusBar()->showMessage(t); });
  layout->addWidget(chartView_, 0, Qt::AlignHCenter);

  auto* checks = new QHBoxLayout;
  zChart_ = new QCheckBox(QStringLiteral("Z-Chart"), column);
  zChart_->setObjectName(QStringLiteral("ZDiagrammCheck"));
  yChart_ = new QCheckBox(QStringLiteral("Y-Chart"), column);
  yChart_->setObjectName(QStringLiteral("YDiagrammCheck"));
  actualize_ = new QCheckBox(QStringLiteral("Actualize"), column);
  actualize_->setObjectName(QStringLiteral("AktualisierenCheck"));
  frame_.setHint(actualize_, QStringLiteral("Automatic actualization of the Smith diagram"));
  for (QCheckBox* c : {zChart_, yChart_, actualize_}) {
    checks->addWidget(c);
    // Each click copies all three check boxes into the chart options and re-evaluates. The three
    // options can't fall out of step with the boxes.
    connect(c, &QCheckBox::clicked, this, [this] {
      document_.chartOptions().zChart = zChart_->isChecked();
      document_.chartOptions().yChart = yChart_->isChecked();
      document_.chartOptions().actualize = actualize_->isChecked();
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
  frame_.setHint(more, QStringLiteral("Further information like VSWR, Zin,.."));
  connect(more, &QPushButton::clicked, this, &LadderDesignerPage::showInformation);
  // Sized for the widest texts the readouts can show, so the panel keeps its size.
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
    frame_.setHint(b, hint);
    return b;
  };
  auto* further = push(QStringLiteral("WeitereBtn"), QStringLiteral("Further settings"), QStringLiteral("Settings of the Smith chart"));
  connect(further, &QToolButton::clicked, this, [this] {
    TChartSettingsDlg dlg(&frame_);
    // The dialog is modal. The ladder is re-evaluated only when Edit() reports the options as
    // accepted.
    if (dlg.Edit(document_.chartOptions())) recalculateLadder();
  });
  auto* options = push(QStringLiteral("OptionenBtn"), QStringLiteral("&Options"), QStringLiteral("Options of the analysis and the chart"));
  connect(options, &QToolButton::clicked, this, [this] {
    TOptionsDlg dlg(&frame_);
    // The constants are copied out of the settings and written back only on acceptance. The
    // tolerances are passed by reference to Edit().
    CircuitConstants c{document_.editor().settings.ereff, document_.editor().settings.Beta, document_.editor().settings.VAF};
    if (!dlg.Edit(document_.chartOptions(), c, document_.tolerances())) return;
    document_.editor().settings.ereff = c.ereff, document_.editor().settings.Beta = c.Beta, document_.editor().settings.VAF = c.VAF;
    recalculateLadder();
  });
  auto* sweep = push(QStringLiteral("SweepBtn"), QStringLiteral("Frequency sweep"),
                     QStringLiteral("Graphic output of the power gain") + QString::fromLatin1(kDisabledHint));
  sweep->setEnabled(false);
  auto* optimise = push(QStringLiteral("OptimierungBtn"), QStringLiteral("O&ptimization"),
                        QStringLiteral("Optimisation deck for the simulator") + QString::fromLatin1(kDisabledHint));
  optimise->setEnabled(false);
  auto* graphic = push(QStringLiteral("GrafikBtn"), QStringLiteral("&Graphic"), QStringLiteral("Graphic output of the power gain"));
  // Builds a disabled drop-down button whose menu entries are all disabled, with the disabled hint
  // appended.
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
    frame_.setHint(b, hint + QString::fromLatin1(kDisabledHint));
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

void LadderDesignerPage::recalculateLadder() {
  const LadderSettings& s = document_.editor().settings;
  // KeepPosition runs before anything reads the ladder's current position.
  KeepPosition(document_.editor().ladder);
  // A block whose file name changed reads its file before it is evaluated.
  emit aboutToEvaluate(typingBlockName_ ? document_.editor().ladder.current : 0);
  // The strip is set from the ladder before the evaluation.
  strip_->SetLadder(document_.editor().ladder);
  // The generator impedance depends on the chosen source, page 1's impedance z and the generator
  // file. The same value feeds the evaluation and the readouts.
  const Complex generator = GeneratorImpedance(s, document_.impedance().z, document_.generatorFile());
  document_.setResult(EvaluateLadder(document_.editor().ladder, s, generator));
  qReadout_->setText(Q(ElementQReadout(CurrentInputs(document_.editor()), s)));
  // Without actualize, the traces are drawn over the previous image.
  if (document_.chartOptions().actualize) chart_.DrawChartBackground(document_.chartOptions(), s.Zo);
  chart_.DrawLadderTraces(document_.editor().ladder, document_.result(), document_.chartOptions(), document_.editor().ladder.current, s.Zo);
  if (document_.generatorFile().loaded) chart_.DrawGeneratorFilePoints(document_.generatorFile(), document_.chartOptions(), s.Zo);
  chartView_->SetReferenceImpedance(s.Zo);
  chartView_->SetImage(chart_.Image());

  const LadderReadouts r = MakeLadderReadouts(document_.result(), generator);
  reflectionLabel_->setText(Q(r.reflection.text));
  frame_.setHint(reflectionLabel_, Q(r.reflection.hint));
  magLabel_->setText(Q(r.mag));
  frame_.setHint(magLabel_, Q(r.k));
  gtLabel_->setText(Q(r.gt));
  frame_.setHint(gtLabel_, Q(r.gtHint));
  // Filled even while hidden, so that opening the dialog shows the current evaluation.
  infoDlg_->Fill(r, document_.result(), s.f);

  const std::vector<NodeColumn> nodes = NodeTable(document_.result(), s.Zo, document_.polar());
  // The row captions follow the polar setting, as the node texts do.
  nodeTable_->setVerticalHeaderLabels(document_.polar() ? QStringList{"|Z| =", "phi = ", "r =", "Q ="}
                                             : QStringList{"R =", "jX = ", "r =", "Q ="});
  // At least one column is kept. An empty ladder shows one blank column with blank items.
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
  position_->setText(QStringLiteral("  %1").arg(document_.editor().ladder.current));
  // Announced last, once the result, chart and every readout are in place.
  document_.announceEvaluation();
}

// The input area shows the element at the current position.
void LadderDesignerPage::showInputs() {
  const LadderElement& e = CurrentInputs(document_.editor());
  const KindChoice choice = ChoiceOf(e);
  // A transmission line is always shown in series. Blocks are always shown as to ground, which the
  // hint "or complete block" refers to.
  const bool series = choice == KindChoice::TransmissionLine || (e.series && !IsBlock(e.kind));
  inSeries_->setChecked(series);
  toGround_->setChecked(!series);
  for (int k = 0; k < kKindChoices; ++k) {
    // Which kinds may be chosen depends on the connection shown.
    kinds_[static_cast<std::size_t>(k)]->setEnabled(ChoiceEnabled(static_cast<KindChoice>(k), series));
  }
  kinds_[static_cast<std::size_t>(choice)]->setChecked(true);
  for (int f = 1; f <= 4; ++f) {
    const auto i = static_cast<std::size_t>(f - 1);
    const bool shown = FieldShown(e.kind, f);
    const auto text = FieldCaption(e.kind, f);
    // Hidden rows keep their space because of the size policy set in buildElementArea().
    fieldLabels_[i]->setVisible(shown);
    fields_[i]->setVisible(shown);
    fieldUnits_[i]->setVisible(shown);
    fieldSpins_[i]->setVisible(shown);
    if (!shown) continue;
    fieldLabels_[i]->setText(QString::fromUtf8(text.caption));
    fieldUnits_[i]->setText(QString::fromUtf8(text.unit));
    frame_.showText(fields_[i], FieldText(e, f));
  }
  if (e.kind == ElementKind::Line) {
    // The hint starts with NL × 360 with one decimal, followed by LineLengthHint's text. For
    // example, NL 0.25 gives 90.0.
    const QString hint = Q(engine::FixedFormat(1, e.line.NL * 360) + LineLengthHint(e, document_.editor().settings.ereff));
    frame_.setHint(fields_[0], hint);
    frame_.setHint(fieldLabels_[0], hint);
  } else {
    frame_.setHint(fields_[0], {});
    frame_.setHint(fieldLabels_[0], {});
  }
  constant_->setChecked(e.constant);
}

void LadderDesignerPage::valueTyped(int field) {
  LadderElement& e = CurrentInputs(document_.editor());
  const QLineEdit* edit = fields_[static_cast<std::size_t>(field - 1)];
  // The first field of an S-parameter block holds its file name, not a number.
  if (e.kind == ElementKind::SBlock && field == 1) {
    SetBlockFileName(e.block, edit->text().toStdString());
    // Half a name is not read: the file is read when the name is finished
    // or at the next evaluation after it.
    typingBlockName_ = true;
    recalculateLadder();
    typingBlockName_ = false;
    return;
  }
  // Only the element is changed; the field keeps the text being typed. For a line's length, only
  // the hint is refreshed.
  TypeValue(document_.editor(), field, Parse(edit));
  if (e.kind == ElementKind::Line && field == 1) {
    frame_.setHint(fields_[0], Q(engine::FixedFormat(1, e.line.NL * 360) + LineLengthHint(e, document_.editor().settings.ereff)));
  }
  recalculateLadder();
}

void LadderDesignerPage::valueStepped(int field, bool up) {
  LadderElement& e = CurrentInputs(document_.editor());
  // Spin buttons of hidden rows are ignored.
  if (!FieldShown(e.kind, field)) return;
  // Stepping any field of an S-parameter block asks the owner for a block file.
  if (e.kind == ElementKind::SBlock) {
    emit blockFileWanted();
    return;
  }
  StepValue(document_.editor(), field, up, frame_.sweepFactor());
  // After the step, the field shows the element's value as the editor stored it.
  frame_.showText(fields_[static_cast<std::size_t>(field - 1)], FieldText(e, field));
  // A line's length also changes its hint, so the whole input area is refreshed.
  if (e.kind == ElementKind::Line && field == 1) showInputs();
  recalculateLadder();
}

// ---------------------------------------------------------------- commands

void LadderDesignerPage::chooseKind(KindChoice choice) {
  ChooseKind(document_.editor(), choice);
  showInputs();
  recalculateLadder();
}

void LadderDesignerPage::chooseConnection(bool series) {
  ChooseConnection(document_.editor(), series);
  showInputs();
  recalculateLadder();
}

void LadderDesignerPage::appendBlock() {
  const std::string refused = AppendBlock(document_.editor());
  if (!refused.empty()) services_.showMessage(Q(refused));
  showInputs();
  recalculateLadder();
}

void LadderDesignerPage::insertBlock() {
  // The check comes first, so a refused insertion never opens the position dialog.
  const std::string refused = InsertBlockCheck(document_.editor());
  if (!refused.empty()) {
    services_.showMessage(Q(refused));
    return;
  }
  int position = 1;
  // With an empty ladder there is nothing to choose between.
  if (document_.editor().ladder.count > 0) {
    TPositionDlg dlg(&frame_, document_.editor().ladder);
    dlg.exec();
    position = dlg.position();
    // 0 means the dialog was cancelled, and nothing is inserted.
    if (position == 0) return;
  }
  InsertBlock(document_.editor(), position);
  showInputs();
  recalculateLadder();
}

void LadderDesignerPage::updateUndo() {
  // Both the menu entry and the context-menu entry follow editor().undoEnabled.
  undoAction_->setEnabled(document_.editor().undoEnabled);
  if (undoPopupAction_) undoPopupAction_->setEnabled(document_.editor().undoEnabled);
}

void LadderDesignerPage::deleteActual() {
  DeleteActual(document_.editor());
  updateUndo();
  showInputs();
  recalculateLadder();
}

void LadderDesignerPage::deleteLast() {
  DeleteLast(document_.editor());
  updateUndo();
  showInputs();
  recalculateLadder();
}

void LadderDesignerPage::deleteAll() {
  DeleteAll(document_.editor());
  updateUndo();
  showInputs();
  recalculateLadder();
}

void LadderDesignerPage::undoDelete() {
  UndoDelete(document_.editor());
  updateUndo();
  showInputs();
  recalculateLadder();
}

void LadderDesignerPage::interchange() {
  Interchange(document_.editor());
  stripLabel_->setText(Q(InterchangeLabel(document_.editor().ladder.interchanged)));
  // The interchange changes Zo and RG, so their fields are rewritten. The signal lets holders of
  // the shared values rewrite theirs.
  frame_.showText(zoEdit_, Aligned(document_.editor().settings.Zo));
  frame_.showText(rgEdit_, Aligned(document_.editor().settings.RG));
  emit sharedSettingsChanged();
  showInputs();
  recalculateLadder();
}

void LadderDesignerPage::jumpToEnd() {
  JumpToEnd(document_.editor());
  showInputs();
  recalculateLadder();
}

void LadderDesignerPage::updateBufferHints() {
  // With an empty buffer, the hints stay as they are.
  if (!document_.editor().buffer) return;
  const QString kind = Q(BufferKindName(document_.editor().buffer->kind));
  frame_.setHint(overwriteButton_,
          QStringLiteral("Overwrite actual element by this from the internal buffer (at the moment ") + kind + ")");
  frame_.setHint(insertBufferButton_, QStringLiteral("Insert buffer element (at the moment ") + kind + ")");
}

void LadderDesignerPage::copyToBuffer() {
  CopyToBuffer(document_.editor());
  updateBufferHints();
}

void LadderDesignerPage::cutToBuffer() {
  CutToBuffer(document_.editor());
  updateBufferHints();
  updateUndo();
  showInputs();
  recalculateLadder();
}

void LadderDesignerPage::replaceFromBuffer() {
  // A failed replacement only beeps. The page is refreshed either way.
  if (!ReplaceFromBuffer(document_.editor())) QApplication::beep();
  showInputs();
  recalculateLadder();
}

void LadderDesignerPage::insertFromBuffer() {
  const std::string refused = InsertFromBuffer(document_.editor());
  if (!refused.empty()) services_.showMessage(Q(refused));
  showInputs();
  recalculateLadder();
}

void LadderDesignerPage::positionUp() {
  const std::string refused = PositionUp(document_.editor());
  if (!refused.empty()) services_.showMessage(Q(refused));
  showInputs();
  recalculateLadder();
}

void LadderDesignerPage::positionDown() {
  PositionDown(document_.editor());
  showInputs();
  recalculateLadder();
}

void LadderDesignerPage::clickStrip(int x) {
  ClickStrip(document_.editor(), x);
  showInputs();
  recalculateLadder();
}

void LadderDesignerPage::hoverStrip(int cell) {
  const Complex generator = GeneratorImpedance(document_.editor().settings, document_.impedance().z, document_.generatorFile());
  // The generator file's name is given to the hover text only while that file is the generator
  // source.
  const std::string file =
      document_.editor().settings.generatorSource == GeneratorSource::GeneratorFile ? document_.generatorFile().fileName : std::string();
  frame_.statusBar()->showMessage(Q(StripHoverText(document_.editor().ladder, document_.editor().settings, cell, generator, file)));
}

void LadderDesignerPage::showInformation() {
  // The dialog is modeless. Its contents come from the last evaluation.
  infoDlg_->show();
  infoDlg_->raise();
}

void LadderDesignerPage::generatorSourceChosen(GeneratorSource source) {
  document_.editor().settings.generatorSource = source;
  // RG is editable only for the RG source, and the |r| and phase spin buttons work only for the
  // first-tab source.
  rgEdit_->setEnabled(source == GeneratorSource::RField);
  gammaSpin_->setEnabled(source == GeneratorSource::FirstTab);
  phaseSpin_->setEnabled(source == GeneratorSource::FirstTab);
  recalculateLadder();
}

void LadderDesignerPage::stepGenerator(bool magnitude, bool up) {
  // Steps page 1's reflection coefficient, either its magnitude or its phase, by the frame's sweep
  // factor.
  document_.impedance().gamma = StepGeneratorGamma(document_.impedance().gamma, magnitude, up, frame_.sweepFactor());
  // Carries the same arguments that ImpedanceCalculatorPage::update() takes. Here -1 means no
  // group keeps its text.
  emit impedanceChanged(ImpedanceChange::ReflectionChanged, -1);
  // z is read after the signal returns. The caption shows the stepped generator only if a handler
  // recomputed z before returning.
  const Complex z = engine::CToPolar(engine::CToCartesian(document_.impedance().z));
  const Complex g = engine::CToPolar(engine::CToCartesian(document_.impedance().gamma));
  const double zMagnitude = engine::CMag(z);
  // Magnitudes below 10⁴ use a fixed format with one decimal. For example, 50 gives 50.0, and
  // 12000 goes to the engineering format.
  const std::string zText = zMagnitude < 1e4 ? engine::FixedFormat(1, zMagnitude) : engine::EngFormat(1, zMagnitude);
  sources_[1]->setText(Q("Z(Generator)=" + zText + "∠" +
                         engine::FixedFormat(1, SignedAngle(z)) + "°, r=" + engine::FixedFormat(3, engine::CMag(g)) +
                         "∠" + engine::FixedFormat(1, SignedAngle(g)) + "°"));
  recalculateLadder();
}

void LadderDesignerPage::show(DesignerDocument::Change change) {
  using Change = DesignerDocument::Change;
  const LadderSettings& s = document_.settings();
  switch (change) {
    case Change::Ladder: recalculateLadder(); break;
    case Change::Element:
      showInputs();
      recalculateLadder();
      break;
    case Change::Circuit:
      // Every field the circuit fills, then the page; page 1's own impedance stays.
      frame_.showText(fEdit_, Aligned(s.f));
      frame_.showText(zoEdit_, Aligned(s.Zo));
      frame_.showText(rgEdit_, Aligned(s.RG));
      // The loaded circuit's position is checked before showInputs() reads the current element.
      // This case does not re-evaluate the ladder.
      KeepPosition(document_.ladder());
      showInputs();
      updateUndo();
      stripLabel_->setText(Q(InterchangeLabel(document_.ladder().interchanged)));
      break;
    case Change::GeneratorFile: {
      const bool loaded = document_.generatorFile().loaded;
      QRadioButton* fromFile = sources_[static_cast<std::size_t>(GeneratorSource::GeneratorFile)];
      fromFile->setEnabled(loaded);
      frame_.setHint(fromFile, loaded ? QStringLiteral("Generator impedance from ") + Q(document_.generatorFile().fileName)
                               : QStringLiteral("Load a generator file first (File, Load S-Parameters)"));
      // When the loaded file goes away while it is the source, the source falls back to RG.
      // generatorSourceChosen() then re-evaluates the ladder.
      if (!loaded && s.generatorSource == GeneratorSource::GeneratorFile) {
        sources_[static_cast<std::size_t>(GeneratorSource::RField)]->setChecked(true);
        generatorSourceChosen(GeneratorSource::RField);
      }
      break;
    }
    case Change::GeneratorSource:
      sources_[static_cast<std::size_t>(s.generatorSource)]->setChecked(true);
      generatorSourceChosen(s.generatorSource);
      break;
    // Only the check boxes follow the options here. The ladder is not re-evaluated in this case.
    case Change::ChartOptions:
      zChart_->setChecked(document_.chartOptions().zChart);
      yChart_->setChecked(document_.chartOptions().yChart);
      actualize_->setChecked(document_.chartOptions().actualize);
      break;
  }
}

void LadderDesignerPage::showSettings() {
  const LadderSettings& s = document_.settings();
  zChart_->setChecked(document_.chartOptions().zChart);
  yChart_->setChecked(document_.chartOptions().yChart);
  actualize_->setChecked(document_.chartOptions().actualize);
  frame_.showText(fEdit_, Aligned(s.f));
  // The harmonic field shows the settings' n.
  frame_.showText(nEdit_, " " + std::to_string(s.n));
  frame_.showText(zoEdit_, Aligned(s.Zo));
  frame_.showText(rgEdit_, Aligned(s.RG));
  sources_[static_cast<std::size_t>(s.generatorSource)]->setChecked(true);
  // Sets the enabled state of the source controls and ends with a re-evaluation of the ladder.
  generatorSourceChosen(s.generatorSource);
}

void LadderDesignerPage::showInterchangeLabel() {
  stripLabel_->setText(Q(InterchangeLabel(document_.ladder().interchanged)));
}

void LadderDesignerPage::showSharedFields() {
  frame_.showText(fEdit_, Aligned(document_.settings().f));
  frame_.showText(zoEdit_, Aligned(document_.settings().Zo));
}

void LadderDesignerPage::setStripLabel(const QString& text) { stripLabel_->setText(text); }

}  // namespace gammaplot
