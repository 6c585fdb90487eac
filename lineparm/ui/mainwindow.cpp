/*
 * The calculator's main window builds the geometry page, the per-length page, the shared length
 * and frequency inputs and the output block on the frame. It connects every edit, spin arrow, menu
 * item and button to the one State record state_. Each change goes the same way: typed or stepped
 * stores the value, then recalculate(trigger) runs the core calculation, writes the derived inputs
 * back and fills every output text. The last results stay in results_, so an export uses the
 * figures on screen. The constructor's order matters: it builds the pages before the blocks are
 * arranged, and it calculates L′ and C′ before the ini values and the stored type are applied.
 */
#include "lineparm/ui/mainwindow.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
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
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "lineparm/core/inputs.h"
#include "lineparm/core/settings.h"
#include "lineparm/ui/pictures.h"
#include "ui/launcher.h"

namespace lineparm {

namespace {

// Takes the pointer and the length together, so the view need not end in a null character.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The Input enumerator's position indexes edits_. Only the rows built by inputRow fill their slot;
// the geometry inputs live in geometry_ instead.
std::size_t Index(Input input) { return static_cast<std::size_t>(input); }

// The position of the type in kLineTypes. The combo box items and typeItems_ are both filled in
// that order, so this one index selects in both.
std::size_t TypeIndex(LineType type) {
  return static_cast<std::size_t>(std::find(kLineTypes.begin(), kLineTypes.end(), type) - kLineTypes.begin());
}

}  // namespace

ui::AppInfo AppInformation() {
  ui::AppInfo info;
  info.stem = QStringLiteral("lineparm");
  info.title = QStringLiteral("TRL Parameters");
  info.caption = QStringLiteral("Transmission Line Parameters");
  info.productName = QStringLiteral("Transmission Line Parameters");
  info.version = QStringLiteral("Version 3.0");
  info.comment = QStringLiteral("Coaxial, two-wire, microstrip and triplate lines and lines of given L´, C´, R´, G´");
  info.helpTitle = QStringLiteral("Help for Transmission Lines");
  info.helpLines = {
      QStringLiteral("Make your design input, you may also use the sweep buttons."),
      QStringLiteral("First choose your basic topology using the tabs."),
      QStringLiteral("Then you get the results of the calculations at Output. You may export data to other "
                     "programs using the clipboard via Ctrl-C."),
      QStringLiteral("You may quit the program using the Exit button."),
      QStringLiteral("Further information in VELMOR in chapter Transmission Lines"),
  };
  info.launchItems = {
      {QStringLiteral("TRL &Transformations"), QStringLiteral("TRLTransformationen1"), QStringLiteral("stubline"), {}},
      {QStringLiteral("&Conductors"), QStringLiteral("Leiter1"), QStringLiteral("wirecalc"), {}},
  };
  return info;
}

TSDIAppForm::TSDIAppForm(QWidget* parent) : ui::TSDIAppForm(AppInformation(), parent) {
  setWindowIcon(ProgramIcon());
  // Returns an empty string when the dialog is cancelled or nothing is selected; exportModel then
  // does nothing.
  chooser_ = [this] {
    QFileDialog dialog(this, QStringLiteral("Save Model"));
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("GPC Files (*.gpc)"));
    dialog.setDefaultSuffix(QStringLiteral("gpc"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().first();
  };

  // The pages must exist before arrangeBlocks looks for the notebook, and buildButtons needs the
  // frame's help button already placed.
  buildGeometryPage();
  buildPerLengthPage();
  QWidget* shared = block(QStringLiteral("SharedInputBlock"));
  buildSharedInputs(shared);
  QWidget* outputs = block(QStringLiteral("OutputBlock"));
  buildOutputs(outputs);
  arrangeBlocks(shared, outputs);
  buildMenus();
  buildButtons();
  // The geometry page is added first, so index 0 is that page and any other index is the
  // per-length page; Refresh rewrites every input of the newly shown page.
  connect(this, &ui::TSDIAppForm::pageChanged, this, [this](int index) {
    state_.page = index == 0 ? Page::Geometry : Page::PerLength;
    recalculate(Trigger::Refresh);
  });

  // The default of 1.02 matches State's sweep default.
  bindSweepFactor(&state_.sweep, 1.02);
  // L′ and C′ of the per-length page start from the default coax.
  recalculate(Trigger::Geometry);
  // The ini values arrive only after that first calculation, because L′ and C′ are not stored in
  // the file. selectType then applies the read type to the menus, the combo box, the picture and
  // the captions, and recalculates with its own trigger.
  readIni();
  selectType(state_.type);
  startUp();
}

// --- Building ------------------------------------------------------------------

QWidget* TSDIAppForm::block(const QString& name) {
  auto* widget = new QWidget(centralWidget());
  widget->setObjectName(name);
  auto* layout = new QGridLayout(widget);
  // Named like a page's grid, so the frame's row builders work on the block.
  layout->setObjectName(QStringLiteral("PageGrid"));
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setHorizontalSpacing(6);
  layout->setVerticalSpacing(3);
  // Column 3 keeps at least 26 pixels, so the rows keep a gap before column 4 even when that
  // column is empty.
  layout->setColumnMinimumWidth(3, 26);
  // Width the block does not need stays right of its rows.
  layout->setColumnStretch(4, 1);
  return widget;
}

QLabel* TSDIAppForm::heading(QWidget* b, const QString& objectName, const QString& text) {
  // addText places the label in the block's grid; only the font is changed here.
  QLabel* label = addText(b, objectName, text);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

QLineEdit* TSDIAppForm::inputRow(QWidget* where, Input input, const QString& caption, const QString& unit,
                                 const QString& hint, const QString& spinHint) {
  // The spin arrows appear only when the row's SpinRule is not None. Both callbacks capture the
  // Input, so each edit always reports the same field.
  const InputRow& row = RowOf(input);
  ui::RowText text{.caption = caption, .unit = unit, .hint = hint};
  if (!spinHint.isEmpty()) text.spinHint = spinHint;
  QLineEdit* edit = addRow(
      where, Q(row.name), text, row.spin != SpinRule::None, -1, [this, input] { typed(input); },
      [this, input](bool up) { stepped(input, up); });
  edits_[Index(input)] = edit;
  return edit;
}

// The two geometry fields stand for di/da, D/a or w/h by the selected type.
QLineEdit* TSDIAppForm::geometryRow(QWidget* page, int which) {
  // The edits are named Geometrie1 and Geometrie2. Their callbacks ask geometryInput when they
  // fire, so the same edit stores di, D or w for whichever type is selected at that moment.
  const QString name = QStringLiteral("Geometrie%1").arg(which + 1);
  QLineEdit* edit = addRow(
      page, name, {.caption = {}, .unit = QStringLiteral("m")}, true, -1,
      [this, which] { typed(geometryInput(which)); }, [this, which](bool up) { stepped(geometryInput(which), up); });
  geometry_[static_cast<std::size_t>(which)] = edit;
  // The caption follows the type: room for the longest of them, so the
  // window keeps one size.
  auto* caption = page->findChild<QLabel*>(name + QStringLiteral("Label"));
  int widest = 0;
  for (LineType type : kLineTypes) {
    const TypeTexts t = TextsOf(type);
    for (std::string_view s : {t.first, t.second})
      widest = std::max(widest, caption->fontMetrics().horizontalAdvance(Q(s)));
  }
  caption->setMinimumWidth(widest + 4);
  return edit;
}

// which 0 is the first geometry field, and any other value the second.
Input TSDIAppForm::geometryInput(int which) const {
  return which == 0 ? FirstGeometryInput(state_.type) : SecondGeometryInput(state_.type);
}

void TSDIAppForm::buildGeometryPage() {
  QWidget* page = addPage(QStringLiteral("Different Geometries"));
  geometryRow(page, 0);
  geometryRow(page, 1);
  inputRow(page, Input::Er, QStringLiteral("Dielectric Constant εr"), {},
           QStringLiteral("2.2 for Teflon, 4.2..5 for FR4"));
  inputRow(page, Input::TanD, QStringLiteral("Loss Factor tan δ"), {},
           QStringLiteral("frequency and material depended"));
  // The combo box takes a new row below the four inputs and spans columns 0 and 1. Its items
  // follow kLineTypes, so TypeIndex gives a type's item.
  QGridLayout* g = grid(page);
  typeBox_ = new QComboBox(page);
  typeBox_->setObjectName(QStringLiteral("TypBox"));
  for (LineType type : kLineTypes) typeBox_->addItem(Q(TextsOf(type).item));
  g->addWidget(typeBox_, g->rowCount(), 0, 1, 2);
  // An item text that TypeFromSelectorText does not map leaves the type as it is.
  connect(typeBox_, &QComboBox::textActivated, this, [this](const QString& text) {
    if (const auto type = TypeFromSelectorText(text.toStdString())) selectType(*type);
  });
  crossSection_ = new QLabel(page);
  crossSection_->setObjectName(QStringLiteral("CrossSectionImage"));
  crossSection_->setFixedSize(kPictureWidth, kPictureHeight);
  // The picture sits in column 4 and spans every row added so far, which is why the combo box row
  // is added first.
  g->addWidget(crossSection_, 0, 4, g->rowCount(), 1, Qt::AlignTop);
}

void TSDIAppForm::buildPerLengthPage() {
  QWidget* page = addPage(QStringLiteral("L´,C´, etc. as Input"));
  inputRow(page, Input::Lprime, QStringLiteral("Inductance L´"), QStringLiteral("H/m"));
  inputRow(page, Input::Cprime, QStringLiteral("Capacitance C´"), QStringLiteral("F/m"));
  inputRow(page, Input::Rprime, QStringLiteral("Resistance R´"), QStringLiteral("Ω/m"));
  inputRow(page, Input::Gprime, QStringLiteral("Conductance G´"), QStringLiteral("S/m"));
  addOutput(page, {QStringLiteral("PhiZL"), QStringLiteral("Phase φ(ZL)"), QStringLiteral("°"), {}});

  auto* group = new QGroupBox(QStringLiteral("Configuration"), page);
  group->setObjectName(QStringLiteral("KonfigurationBox"));
  auto* layout = new QGridLayout(group);
  parallelButton_ = new QRadioButton(QStringLiteral("Parallel"), group);
  parallelButton_->setObjectName(QStringLiteral("ParallelBtn"));
  // Checked at start to match State's default configuration, Parallel.
  parallelButton_->setChecked(true);
  seriesButton_ = new QRadioButton(QStringLiteral("Series"), group);
  seriesButton_->setObjectName(QStringLiteral("SerieBtn"));
  section_ = new QLabel(group);
  section_->setObjectName(QStringLiteral("SectionImage"));
  section_->setPixmap(SectionPicture(Configuration::Parallel));
  layout->addWidget(parallelButton_, 0, 0);
  layout->addWidget(seriesButton_, 1, 0);
  layout->addWidget(section_, 0, 1, 3, 1);
  // The two labels show the same 1/G′ text: one sits under the radio buttons in row 2, and the
  // other sits under the picture in row 3. Their minimum width comes from a wide sample text, so
  // long values do not resize the group.
  for (int i = 0; i < 2; ++i) {
    auto* label = new QLabel(group);
    label->setObjectName(QStringLiteral("RGLabel%1").arg(i + 1));
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("=100.0E+18")) + 4);
    setHint(label, QStringLiteral("1/G´ in Ω"));
    layout->addWidget(label, 2 + i, i == 0 ? 0 : 1, Qt::AlignLeft);
    gResistance_[static_cast<std::size_t>(i)] = label;
  }
  connect(parallelButton_, &QRadioButton::clicked, this, [this] { setConfiguration(Configuration::Parallel); });
  connect(seriesButton_, &QRadioButton::clicked, this, [this] { setConfiguration(Configuration::Series); });
  QGridLayout* g = grid(page);
  // The group spans the four input rows and the phase output in column 4.
  g->addWidget(group, 0, 4, g->rowCount(), 1, Qt::AlignTop);
}

void TSDIAppForm::buildSharedInputs(QWidget* b) {
  inputRow(b, Input::S, QStringLiteral("Line Length s"), QStringLiteral("m"), {},
           QStringLiteral("Increase or decrease l"));
  inputRow(b, Input::Tpd, QStringLiteral("Propagation Time"), QStringLiteral("s"), {},
           QStringLiteral("Increase or decrease tpd"));
  inputRow(b, Input::Phase, QStringLiteral("Phase Shift"), QStringLiteral("°"), {},
           QStringLiteral("Increase or decrease phase shift"));
  inputRow(b, Input::F, QStringLiteral("Frequency f"), QStringLiteral("Hz"));
}

void TSDIAppForm::buildOutputs(QWidget* b) {
  heading(b, QStringLiteral("OutputHeading"), QStringLiteral("Output"));
  const struct {
    const char* name;
    const char* caption;
    const char* unit;
    const char* hint;
  } rows[] = {
      {"ZL", "Characteristic Impedance ZL", "Ω", ""},
      {"lambda", "Wave Length λ", "m", ""},
      {"vph", "Phase Velocity vph", "m/s", ""},
      {"eeff", "Effective Dielectric Constant", "", ""},
      {"Vk", "Shorting Factor", "", ""},
      {"Lbelag", "Inductance per Length L´", "H/m", ""},
      {"Cbelag", "Capacitance per Length C´", "F/m", ""},
      {"L", "DC Inductance L=s·L´", "H", ""},
      {"C", "DC Capacitance C=s·C´", "F", ""},
      {"XL", "Inductive Impedance ω·L", "Ω", ""},
      {"XC", "Capacitive Impedance 1/ωC", "Ω", ""},
      {"NL", "Normalized Length s/λ", "", ""},
      {"Phi", "Phase Shift", "°", ""},
      {"fRes", "λ/4-Resonance Frequency", "Hz", ""},
      {"Daempfung", "Damping Factor α", "dB", ""},
      {"Skin", "Skin Depth δ", "m", "for copper"},
  };
  for (const auto& r : rows) {
    addOutput(b, {QString::fromLatin1(r.name), QString::fromUtf8(r.caption), QString::fromUtf8(r.unit),
                  QString::fromUtf8(r.hint)});
  }
  heading(b, QStringLiteral("ResonatorHeading"), QStringLiteral("λ/4-Resonator"));
  resonator_ = new QLabel(b);
  resonator_->setObjectName(QStringLiteral("ResonatorImage"));
  resonator_->setPixmap(ResonatorPicture());
  QGridLayout* g = grid(b);
  g->addWidget(resonator_, g->rowCount(), 0, 1, 4, Qt::AlignHCenter);
  addOutput(b, {QStringLiteral("Leff"), QStringLiteral("Leff = 8·L´/π²·l"), QStringLiteral("H"), {}});
  addOutput(b, {QStringLiteral("Ceff"), QStringLiteral("Ceff = C´/2·l"), QStringLiteral("F"), {}});
}

// The notebook with its tab set and the shared inputs below it on the left,
// the results on the right.
void TSDIAppForm::arrangeBlocks(QWidget* shared, QWidget* outputs) {
  // Finds the central column item that holds the notebook, takes it out and puts it back at the
  // same index inside a new row. If no item holds it, nothing is rearranged.
  auto* column = qobject_cast<QVBoxLayout*>(centralWidget()->layout());
  auto* notebook = findChild<QStackedWidget*>(QStringLiteral("Notebook1"));
  for (int i = 0; i < column->count(); ++i) {
    QLayout* body = column->itemAt(i)->layout();
    if (!body || body->indexOf(notebook) < 0) continue;
    column->takeAt(i);
    auto* left = new QVBoxLayout;
    left->addLayout(body);
    left->addSpacing(6);
    left->addWidget(shared);
    left->addStretch();
    auto* row = new QHBoxLayout;
    row->addLayout(left);
    row->addSpacing(12);
    row->addWidget(outputs, 0, Qt::AlignTop);
    column->insertLayout(i, row);
    return;
  }
}

void TSDIAppForm::buildMenus() {
  auto* exportItem = addMenuItem(fileMenu(), QStringLiteral("ModellExportieren1"), QStringLiteral("Export &Model"),
                                 QStringLiteral("Export the line as a circuit file"));
  // Placed before Exit, with a separator between the two.
  fileMenu()->insertAction(exitAction(), exportItem);
  fileMenu()->insertSeparator(exitAction());
  connect(exportItem, &QAction::triggered, this, [this] { exportModel(ExportKind::SeriesLine); });

  const struct {
    const char* name;
    const char* caption;
    const char* shortcut;
  } items[] = {{"Koaxialleitung1", "&Coaxial Line", "Ctrl+K"},
               {"Paralleldraht1", "&Parallel Wires", "Ctrl+P"},
               {"Microstrip1", "&Microstrip Line", "Ctrl+M"},
               {"Triplate1", "&Triplate Line", "Ctrl+T"}};
  // Item i stands for kLineTypes[i]. typeItems_ keeps the same order, so selectType can check just
  // the item at TypeIndex.
  for (std::size_t i = 0; i < kLineTypes.size(); ++i) {
    QAction* item = addMenuItem(optionsMenu(), QString::fromLatin1(items[i].name), QString::fromLatin1(items[i].caption),
                                {}, QKeySequence(QString::fromLatin1(items[i].shortcut)));
    item->setCheckable(true);
    // Inserting before the sweep factor action puts the type items at the head of the options
    // menu, above the separator added after the loop.
    optionsMenu()->insertAction(sweepFactorAction(), item);
    const LineType type = kLineTypes[i];
    connect(item, &QAction::triggered, this, [this, type] { selectType(type); });
    typeItems_[i] = item;
  }
  optionsMenu()->insertSeparator(sweepFactorAction());
}

void TSDIAppForm::buildButtons() {
  // The frame's help button is found by name; the new buttons go directly after it.
  auto* help = findChild<QPushButton*>(QStringLiteral("HilfeBtn"));
  auto* transf = new QPushButton(QStringLiteral("Transf."), this);
  transf->setObjectName(QStringLiteral("TransfBtn"));
  transf->setAutoDefault(false);
  setHint(transf, QStringLiteral("Transmission line transformations"));
  connect(transf, &QPushButton::clicked, this, [this] { ui::StartSiblingProgram(this, QStringLiteral("stubline")); });

  auto* exportButton = new QToolButton(this);
  exportButton->setObjectName(QStringLiteral("ExportBtn"));
  exportButton->setText(QStringLiteral("Export"));
  exportButton->setPopupMode(QToolButton::MenuButtonPopup);
  exportButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
  setHint(exportButton, QStringLiteral("Export the line as a circuit file"));
  auto* list = new QMenu(exportButton);
  list->setObjectName(QStringLiteral("ExportListe"));
  const struct {
    const char* name;
    const char* caption;
    ExportKind kind;
  } kinds[] = {{"Serienleitung1", "&Series Line", ExportKind::SeriesLine},
               {"KurzgeschlossenerStub1", "&Shorted Stub", ExportKind::ShortedStub},
               {"OffenerStub1", "&Open Stub", ExportKind::OpenStub}};
  for (const auto& k : kinds) {
    QAction* item = addMenuItem(list, QString::fromLatin1(k.name), QString::fromLatin1(k.caption));
    const ExportKind kind = k.kind;
    connect(item, &QAction::triggered, this, [this, kind] { exportModel(kind); });
  }
  exportButton->setMenu(list);
  // A click on the button body exports a series line; the arrow opens the list of all three kinds.
  connect(exportButton, &QToolButton::clicked, this, [this] { exportModel(ExportKind::SeriesLine); });

  auto* column = qobject_cast<QVBoxLayout*>(centralWidget()->layout());
  // Looks for the box row that holds the help button. It inserts Transf. after help and Export
  // after Transf., so their order is fixed whatever the row holds.
  for (int i = 0; i < column->count(); ++i) {
    auto* row = qobject_cast<QBoxLayout*>(column->itemAt(i)->layout());
    if (!row || row->indexOf(help) < 0) continue;
    row->insertWidget(row->indexOf(help) + 1, transf);
    row->insertWidget(row->indexOf(transf) + 1, exportButton);
    // As tall as the push buttons beside it.
    exportButton->setFixedHeight(help->sizeHint().height());
    return;
  }
}

// --- Reacting ------------------------------------------------------------------

QLineEdit* TSDIAppForm::field(Input input) const {
  // The current type's two geometry inputs map to the shared edits. Any other input comes from
  // edits_, where a geometry input of another type was never set, which is why recalculate checks
  // for null.
  if (input == FirstGeometryInput(state_.type)) return geometry_[0];
  if (input == SecondGeometryInput(state_.type)) return geometry_[1];
  return edits_[Index(input)];
}

// Only the user's own edits come here (the frame connects textEdited): the
// texts the program writes never re-enter the state.
void TSDIAppForm::typed(Input input) {
  QLineEdit* edit = field(input);
  // StoreTyped decides the trigger from the input and the text, so a text that is not a number
  // still goes through one recalculation.
  recalculate(StoreTyped(state_, input, edit->text().toStdString()));
}

void TSDIAppForm::stepped(Input input, bool up) {
  // Spin returns nothing when no step is possible, and then the state and the screen stay as they
  // are. The new text is shown before recalculating, and the trigger is the row's own.
  const std::optional<std::string> text = Spin(state_, input, up);
  if (!text) return;
  showText(field(input), *text);
  recalculate(RowOf(input).trigger);
}

void TSDIAppForm::selectType(LineType type) {
  // SelectType updates state_ first, so geometryInput and field already follow the new type when
  // the captions and texts below are written.
  const Trigger trigger = SelectType(state_, type);
  const std::size_t index = TypeIndex(type);
  for (std::size_t i = 0; i < typeItems_.size(); ++i) {
    if (typeItems_[i]) typeItems_[i]->setChecked(i == index);
  }
  typeBox_->setCurrentIndex(static_cast<int>(index));
  crossSection_->setPixmap(CrossSectionPicture(type));
  setHint(crossSection_, type == LineType::Microstrip ? QStringLiteral("normal PCB") : QString());
  const TypeTexts texts = TextsOf(type);
  findChild<QLabel*>(QStringLiteral("Geometrie1Label"))->setText(Q(texts.first));
  findChild<QLabel*>(QStringLiteral("Geometrie2Label"))->setText(Q(texts.second));
  // Both geometry edits are refilled because they now stand for other quantities.
  showText(geometry_[0], InputText(state_, FirstGeometryInput(type)));
  showText(geometry_[1], InputText(state_, SecondGeometryInput(type)));
  recalculate(trigger);
}

void TSDIAppForm::setConfiguration(Configuration configuration) {
  state_.configuration = configuration;
  parallelButton_->setChecked(configuration == Configuration::Parallel);
  seriesButton_->setChecked(configuration == Configuration::Series);
  section_->setPixmap(SectionPicture(configuration));
  recalculate(Trigger::Refresh);
}

void TSDIAppForm::recalculate(Trigger trigger) {
  // Stored so that exportModel uses the results of the last change.
  results_ = lineparm::recalculate(state_, trigger);
  const Texts t = FormatResults(state_, results_, trigger);
  // The derived inputs are written first. showText sets the text programmatically, and the frame
  // listens only to textEdited, so these writes do not call typed again.
  for (const auto& [input, text] : t.writeBack) {
    if (QLineEdit* edit = field(input)) showText(edit, text);
  }
  const std::pair<const char*, const std::string*> outputs[] = {
      {"ZLAusgabe", &t.ZL},         {"lambdaAusgabe", &t.lambda},
      {"vphAusgabe", &t.vph},       {"eeffAusgabe", &t.eeff},
      {"VkAusgabe", &t.shortening}, {"LbelagAusgabe", &t.Lprime},
      {"CbelagAusgabe", &t.Cprime}, {"LAusgabe", &t.L},
      {"CAusgabe", &t.C},           {"XLAusgabe", &t.XL},
      {"XCAusgabe", &t.XC},         {"NLAusgabe", &t.NL},
      {"PhiAusgabe", &t.electricalLength}, {"fResAusgabe", &t.quarterWaveFrequency},
      {"DaempfungAusgabe", &t.attenuation}, {"SkinAusgabe", &t.skinDepth},
      {"LeffAusgabe", &t.tankL},    {"CeffAusgabe", &t.tankC},
      {"PhiZLAusgabe", &t.phaseZL},
  };
  for (const auto& [name, text] : outputs) showText(QString::fromLatin1(name), *text);
  // After a propagation time or phase edit, the 1/G′ labels keep their previous text.
  if (trigger != Trigger::TpdEdited && trigger != Trigger::PhaseEdited) {
    for (QLabel* label : gResistance_) {
      if (label) label->setText(Q(t.gResistance));
    }
  }
  setHint(resonator_, Q(t.resonatorHint));
}

void TSDIAppForm::exportModel(ExportKind kind) {
  // Chooses the file, builds the model and writes it, in that order. A failed write shows the
  // status message and skips the notes. The notes appear only after a successful write, and the
  // status message stays for 4000 ms.
  const QString path = chooser_();
  if (path.isEmpty()) return;
  const LineModel model = BuildLineModel(state_, results_, kind);
  const engine::Status written = WriteLineModel(path.toStdString(), model);
  if (!written.ok) {
    QMessageBox::warning(this, info().title, Q(written.message));
    return;
  }
  if (!model.notes.empty()) {
    QStringList notes;
    for (const std::string& note : model.notes) notes << Q(note);
    QMessageBox::information(this, info().title, notes.join(QLatin1Char('\n')));
  }
  statusBar()->showMessage(QStringLiteral("Model written to ") + path, 4000);
}

// The frame calls these hooks when it reads or writes the ini file. Reading only fills state_; the
// caller is responsible for the display.
void TSDIAppForm::readIniValues(const engine::IniFile& ini) { ReadSettings(ini, state_); }

void TSDIAppForm::writeIniValues(engine::IniFile& ini) { WriteSettings(state_, ini); }

}  // namespace lineparm
