/*
 * Builds the calculator's window on the framework's InputForm and keeps its widgets in step with
 * State. The constructor lays out an input block and an output block on one page, adds the
 * Polar/Cartesian menu items, sets the first captions and then starts up. Every edit ends in
 * recalculate(Trigger), which runs the core calculation, formats the results and writes each text
 * into the widget found by its object name. The mode radio buttons, the menu items and the "r + Z"
 * box all lead into setDisplayMode, which converts Za, relabels the fields and refreshes
 * everything.
 */
#include "stubline/ui/mainwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "stubline/core/editing.h"
#include "stubline/ui/pictures.h"
#include "stubline/ui/zgendlg.h"
#include "ui/launcher.h"

namespace stubline {

namespace {

// Converts the core's UTF-8 strings for Qt widgets.
QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Gives the framework the program's identity, help lines, print hint prefix and launch items.
ui::AppInfo AppInformation() {
  ui::AppInfo info;
  info.stem = QStringLiteral("stubline");
  info.title = QStringLiteral("Transmission Line Transformations");
  info.caption = QStringLiteral("Transmission Line Transformations");
  info.productName = QStringLiteral("Transmission Line Transformations");
  info.version = QStringLiteral("Version 3.0");
  info.comment = QStringLiteral("Impedance transformation along a lossless line, SWR and π equivalent");
  info.helpTitle = QStringLiteral("Help for Transmission Line Transformers");
  info.helpLines = {
      QStringLiteral("1. Usage :"),
      QStringLiteral("Please make your design input at the Input field"),
      QStringLiteral("You may use the up-/down buttons for tuning the parameters."),
      QStringLiteral("Then you get the results of the calculations at Output. You may export data to other "
                     "programs using the clipboard via Ctrl-C."),
      QStringLiteral("You may quit the program using the Exit button."),
      QStringLiteral("2. Information :"),
      QStringLiteral("There are no back calculations available but you get the same results by using the "
                     "sweep buttons."),
      QStringLiteral("Further information in VELMOR in chapter Transmission Lines"),
  };
  // This program's print hint has always read "Fenster drucken with <printer>".
  info.printHintPrefix = QStringLiteral("Fenster drucken with ");
  // The third string of the first item is the same stem that the TRL button passes to
  // StartSiblingProgram.
  info.launchItems = {
      {QStringLiteral("&TRL Parameters"), QStringLiteral("TRLParameter1"), QStringLiteral("lineparm"), {}},
      {QStringLiteral("&Mixed Series/Parallel Circuits"), QStringLiteral("GemischteSchaltungen1"),
       QStringLiteral("gammaplot"), {}},
  };
  return info;
}

// The names given to addInputRow below ("Zo", "eeff", "s", "f", "tpd", "Za1", "Za2") match the row
// names in kInputs.
TSDIAppForm::TSDIAppForm(QWidget* parent) : InputForm(AppInformation(), kInputs, parent) {
  setWindowIcon(ProgramIcon());
  setHint(okButton(), QStringLiteral("For the calculation of r, SWR, etc."));
  // The generator dialog is created once, parented to the window and given state_, and
  // editGenerator only shows it again.
  zgenDlg_ = new TZgenDlg(this, state_);

  QWidget* page = addPage(QStringLiteral("Transformation"));
  QWidget* left = block(page, QStringLiteral("InputBlock"));
  QWidget* right = block(page, QStringLiteral("OutputBlock"));
  // The input block spans columns 0–3 and the output block sits in column 4; column 3 keeps at
  // least 20 pixels.
  grid(page)->addWidget(left, 0, 0, 1, 4, Qt::AlignTop);
  grid(page)->addWidget(right, 0, 4, Qt::AlignTop);
  grid(page)->setColumnMinimumWidth(3, 20);
  buildInputBlock(left);
  buildOutputBlock(right);
  buildOptionsMenu();
  // This must come after both blocks are built, because applyCaptions finds the labels by object
  // name and skips any it cannot find.
  applyCaptions(InitialCaptions());

  // The sweep factor is bound to state_.sweep with 1.02; startUp comes last, so every widget and
  // binding exists before it runs.
  bindSweepFactor(&state_.sweep, 1.02);
  startUp();
}

// Each block is a bare widget with its own margin-free grid, whose column 3 keeps at least 26
// pixels.
QWidget* TSDIAppForm::block(QWidget* page, const QString& name) {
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

// addText places the label at that row of the block; only the font is changed here, to bold.
QLabel* TSDIAppForm::heading(QWidget* block, int row, const QString& objectName, const QString& text) {
  QLabel* label = addText(block, objectName, text, row);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

// The new edit is stored in inputs_ at the Input's enum value, so inputs_ needs one slot for each
// of the seven inputs.
void TSDIAppForm::addInputRow(QWidget* block, int row, Input input, const char* name, const QString& caption,
                              const QString& unit, const QString& spinHint) {
  inputs_[static_cast<std::size_t>(input)] =
      addInput(block, name, {.caption = caption, .unit = unit, .spinHint = spinHint}, row);
}

QLineEdit* TSDIAppForm::addOutputRow(QWidget* block, int row, const QString& name, const QString& caption,
                                     const QString& unit, const QString& hint) {
  return addOutput(block, {name, caption, unit, hint}, row);
}

void TSDIAppForm::buildInputBlock(QWidget* b) {
  heading(b, 0, QStringLiteral("InputHeading"), QStringLiteral("Input"));
  addInputRow(b, 1, Input::Zo, "Zo", QStringLiteral("Characteristic Impedance Z<sub>o</sub>"), "Ω",
              QStringLiteral("Increasing and decreasing ZL"));
  // The eeff row gets no unit and no spin hint, in line with ApplySpin, which leaves eeff
  // unstepped.
  addInputRow(b, 2, Input::Eeff, "eeff", QStringLiteral("Dielectric Constant ε<sub>r eff</sub>"), {}, {});
  addInputRow(b, 3, Input::S, "s", QStringLiteral("Length s"), "m", QStringLiteral("Increasing and decreasing s"));
  addInputRow(b, 4, Input::F, "f", QStringLiteral("Frequency f"), "Hz",
              QStringLiteral("Increasing and decreasing f"));
  addInputRow(b, 5, Input::Tpd, "tpd", QStringLiteral("Propagation Time"), "s",
              QStringLiteral("Increasing and decreasing tpd"));
  // The wavelength is an output placed among the inputs; recalculate writes it under the name
  // lambdaAusgabe.
  addOutputRow(b, 6, "lambda", QStringLiteral("Wavelength λ"), "m");
  heading(b, 7, QStringLiteral("ZaHeading"), QStringLiteral("Termination Impedance Za"));
  // The Za captions start empty and are filled by applyCaptions, which also replaces the second
  // unit with zUnit2.
  addInputRow(b, 8, Input::Za1, "Za1", {}, "Ω", QStringLiteral("Increasing and decreasing Z"));
  addInputRow(b, 9, Input::Za2, "Za2", {}, "°", QStringLiteral("Increasing and decreasing Z"));
  buildTypeRow(b, 10);
  buildEquivalentCircuit(b, 11);
}

// Both controls are set from state_ here. Qt's clicked fires only on user action, so these
// setChecked calls do not run setDisplayMode.
void TSDIAppForm::buildTypeRow(QWidget* b, int row) {
  auto* group = new QGroupBox(QStringLiteral("Type Z"), b);
  group->setObjectName(QStringLiteral("TypeZBox"));
  auto* layout = new QGridLayout(group);
  polarButton_ = new QRadioButton(QStringLiteral("Polar"), group);
  polarButton_->setObjectName(QStringLiteral("PolarBtn"));
  cartesianButton_ = new QRadioButton(QStringLiteral("Cartesian"), group);
  cartesianButton_->setObjectName(QStringLiteral("KartesischBtn"));
  rLikeZBox_ = new QCheckBox(QStringLiteral("r + Z"), group);
  rLikeZBox_->setObjectName(QStringLiteral("rZBox"));
  rLikeZBox_->setChecked(state_.rLikeZ);
  auto* equal = new QLabel(QStringLiteral("equal"), group);
  equal->setObjectName(QStringLiteral("equalLabel"));
  // Both radio buttons have the group box as parent, so Qt's auto-exclusivity unchecks one when
  // the other is checked.
  polarButton_->setChecked(state_.polar);
  layout->addWidget(polarButton_, 0, 0);
  layout->addWidget(cartesianButton_, 1, 0);
  layout->addWidget(rLikeZBox_, 0, 1);
  layout->addWidget(equal, 1, 1);
  connect(polarButton_, &QRadioButton::clicked, this, [this] { setDisplayMode(true); });
  connect(cartesianButton_, &QRadioButton::clicked, this, [this] { setDisplayMode(false); });
  // clicked passes the box's new checked state, which becomes state_.rLikeZ.
  connect(rLikeZBox_, &QCheckBox::clicked, this, &TSDIAppForm::setReflectionsLikeImpedances);

  auto* buttons = new QVBoxLayout;
  auto* trl = new QPushButton(QStringLiteral("TRL"), b);
  trl->setObjectName(QStringLiteral("TRLBtn"));
  setHint(trl, QStringLiteral("TRL Parameters"));
  connect(trl, &QPushButton::clicked, this, [this] { ui::StartSiblingProgram(this, QStringLiteral("lineparm")); });
  auto* zg = new QPushButton(QStringLiteral("ZG "), b);
  zg->setObjectName(QStringLiteral("ZGBtn"));
  setHint(zg, QStringLiteral("Generator impedance"));
  connect(zg, &QPushButton::clicked, this, &TSDIAppForm::editGenerator);
  for (QPushButton* button : {trl, zg}) {
    // With autoDefault off, neither button becomes the default button when it takes focus.
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  auto* line = new QHBoxLayout;
  line->addWidget(group);
  line->addLayout(buttons);
  line->addStretch();
  // The group and the two buttons share one line spanning the block's four columns, and the
  // stretch keeps them at the left.
  grid(b)->addLayout(line, row, 0, 1, 4);
}

// Fills rows row to row+7: the heading, the π picture, the frequency label, the two branch
// elements, the DC label and the two DC values.
void TSDIAppForm::buildEquivalentCircuit(QWidget* b, int row) {
  heading(b, row, QStringLiteral("EquivalentHeading"), QStringLiteral("Equivalent Circuit"));
  auto* picture = new QLabel(b);
  picture->setObjectName(QStringLiteral("PiImage"));
  picture->setPixmap(PiPicture());
  grid(b)->addWidget(picture, row + 1, 0, 1, 4, Qt::AlignHCenter);
  // piLabel_ starts empty, and recalculate sets it to the "at …Hz :" text each time.
  piLabel_ = addText(b, QStringLiteral("PiFLabel"), {}, row + 2);
  // The H and F units are only initial. showElement rewrites the caption and unit from the element
  // type, because either branch can be a capacitor or an inductor.
  addOutputRow(b, row + 3, "PiSeries", {}, "H");
  addOutputRow(b, row + 4, "PiShunt", {}, "F");
  addText(b, QStringLiteral("PiDCLabel"), QStringLiteral("at DC :"), row + 5);
  addOutputRow(b, row + 6, "PiLdc", QStringLiteral("Series L<sub>π</sub> ="), "H");
  addOutputRow(b, row + 7, "PiCdc", QStringLiteral("Shunt C<sub>π</sub> ="), "F");
}

// The second units of Ze, ra and re start as "°", and applyCaptions overwrites them with zUnit2 or
// rUnit2.
void TSDIAppForm::buildOutputBlock(QWidget* b) {
  heading(b, 0, QStringLiteral("OutputHeading"), QStringLiteral("Output"));
  auto* picture = new QLabel(b);
  picture->setObjectName(QStringLiteral("LineImage"));
  picture->setPixmap(LinePicture());
  grid(b)->addWidget(picture, 1, 0, 1, 4, Qt::AlignHCenter);
  heading(b, 2, QStringLiteral("ZeHeading"), QStringLiteral("Input Impedance Ze"));
  addOutputRow(b, 3, "Ze1", {}, "Ω");
  addOutputRow(b, 4, "Ze2", {}, "°");
  heading(b, 5, QStringLiteral("raHeading"), QStringLiteral("Reflection Coefficient ra"));
  addOutputRow(b, 6, "ra1", {}, {});
  addOutputRow(b, 7, "ra2", {}, "°");
  heading(b, 8, QStringLiteral("reHeading"), QStringLiteral("Reflection Coefficient re"));
  addOutputRow(b, 9, "re1", {}, {});
  addOutputRow(b, 10, "re2", {}, "°");
  addOutputRow(b, 11, "Mismatch", QStringLiteral("Mismatch Loss"), "dB", QStringLiteral("Mismatch loss with Za"));
  addOutputRow(b, 12, "SWR", QStringLiteral("Standing Wave Ratio SWR(Zo)"), {});
  // The SWR caption is looked up by name so that recalculate can put the return-loss hint on it;
  // findChild gives null when no label has that name.
  swrCaption_ = b->findChild<QLabel*>(QStringLiteral("SWRLabel"));
  addOutputRow(b, 13, "SWRG", QStringLiteral("Standing Wave Ratio SWR(ZG)"), {});
  addOutputRow(b, 14, "NL", QStringLiteral("Normalized Length NL=s/λ"), {});
  addOutputRow(b, 15, "Phase", QStringLiteral("Phase Shift φ"), "°");
  addOutputRow(b, 16, "vph", QStringLiteral("Phase Velocity vph"), "m/s");
  addOutputRow(b, 17, "Zshort", QStringLiteral("|Z|<sub>short</sub>"), "Ω");
  // As with the π rows, recalculate replaces the symbol and unit of both element rows.
  addOutputRow(b, 18, "ShortElement", {}, "H");
  addOutputRow(b, 19, "Zopen", QStringLiteral("|Z|<sub>open</sub>"), "Ω");
  addOutputRow(b, 20, "OpenElement", {}, "F");
}

// Both items are inserted before the sweep-factor action and followed by a separator. They are
// checkable but not grouped, so setDisplayMode checks and unchecks both by hand.
void TSDIAppForm::buildOptionsMenu() {
  QMenu* menu = optionsMenu();
  polarItem_ = new QAction(QStringLiteral("&Polar"), menu);
  polarItem_->setObjectName(QStringLiteral("Polar1"));
  polarItem_->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
  cartesianItem_ = new QAction(QStringLiteral("&Cartesian"), menu);
  cartesianItem_->setObjectName(QStringLiteral("Kartesisch1"));
  cartesianItem_->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
  for (QAction* item : {polarItem_, cartesianItem_}) {
    item->setCheckable(true);
    menu->insertAction(sweepFactorAction(), item);
  }
  polarItem_->setChecked(state_.polar);
  menu->insertSeparator(sweepFactorAction());
  connect(polarItem_, &QAction::triggered, this, [this] { setDisplayMode(true); });
  connect(cartesianItem_, &QAction::triggered, this, [this] { setDisplayMode(false); });
}

// The order matters. state_ is converted first, then every control is set to match, the captions
// follow the new mode, and Refresh rewrites all inputs and outputs, including the Za fields in the
// new form.
void TSDIAppForm::setDisplayMode(bool polar) {
  SetDisplayMode(state_, polar);
  // Both buttons and both menu items are set, so the menu and the radio buttons agree whichever
  // one was used.
  polarButton_->setChecked(polar);
  cartesianButton_->setChecked(!polar);
  polarItem_->setChecked(polar);
  cartesianItem_->setChecked(!polar);
  // For cartesian with the box cleared, this gives "Re(Za) =" captions for the impedances but
  // polar captions for the reflections.
  applyCaptions(CaptionsFor(polar, state_.rLikeZ));
  recalculate(Trigger::Refresh);
}

// Calling setDisplayMode with the unchanged mode reruns the Za conversion, the captions and a
// Refresh, so the reflections are reformatted in their new form.
void TSDIAppForm::setReflectionsLikeImpedances(bool on) {
  state_.rLikeZ = on;
  rLikeZBox_->setChecked(on);
  setDisplayMode(state_.polar);
}

// exec blocks until the dialog closes. Its result is ignored, so Refresh runs with whatever ZG the
// dialog left in state_, after OK or Cancel alike.
void TSDIAppForm::editGenerator() {
  zgenDlg_->exec();
  recalculate(Trigger::Refresh);
}

// A name with no matching child label is skipped. Both second units of Za and Ze get zUnit2, and
// both of ra and re get rUnit2.
void TSDIAppForm::applyCaptions(const Captions& c) {
  const struct {
    const char* label;
    // These references point into c, which outlives the loop below.
    const std::string& text;
  } labels[] = {{"Za1Label", c.za1}, {"Za2Label", c.za2}, {"Ze1Label", c.ze1}, {"Ze2Label", c.ze2},
                {"ra1Label", c.ra1}, {"ra2Label", c.ra2}, {"re1Label", c.re1}, {"re2Label", c.re2},
                {"Za2Einheit", c.zUnit2}, {"Ze2Einheit", c.zUnit2}, {"ra2Einheit", c.rUnit2},
                {"re2Einheit", c.rUnit2}};
  for (const auto& l : labels) {
    if (auto* label = findChild<QLabel*>(QString::fromLatin1(l.label))) label->setText(Q(l.text));
  }
}

// Writes the value to <name>Ausgabe, the caption to "<where><symbol>π =" and the unit to
// <name>Einheit. For example, an inductive series branch reads "Series Lπ =" with unit "H".
void TSDIAppForm::showElement(const QString& name, const ElementText& e, const char* where) {
  showText(name + QStringLiteral("Ausgabe"), e.value);
  if (auto* label = findChild<QLabel*>(name + QStringLiteral("Label")))
    label->setText(QString::fromUtf8(where) + Q(e.symbol) + QStringLiteral("<sub>π</sub> ="));
  if (auto* unit = findChild<QLabel*>(name + QStringLiteral("Einheit"))) unit->setText(Q(e.unit));
}

// This member hides the core function of the same name inside the class, hence the stubline::
// qualification.
void TSDIAppForm::recalculate(Trigger t) {
  const Results r = stubline::recalculate(state_, t);
  const Texts x = FormatResults(state_, r, t);
  // The write-back texts come first: for SChanged they rewrite tpd, for TpdChanged s, and for
  // Refresh every input.
  for (const auto& [input, text] : x.writeBack) showText(field(input), text);
  // Each pointer refers into x, which lives until this call ends.
  const std::pair<const char*, const std::string*> outputs[] = {
      {"Ze1Ausgabe", &x.ze1}, {"Ze2Ausgabe", &x.ze2},   {"ra1Ausgabe", &x.ra1},       {"ra2Ausgabe", &x.ra2},
      {"re1Ausgabe", &x.re1}, {"re2Ausgabe", &x.re2},   {"lambdaAusgabe", &x.lambda}, {"MismatchAusgabe", &x.mismatchLoss},
      {"SWRAusgabe", &x.swr}, {"SWRGAusgabe", &x.swrG}, {"NLAusgabe", &x.nl},         {"PhaseAusgabe", &x.phase},
      {"vphAusgabe", &x.vph}, {"PiLdcAusgabe", &x.piLdc}, {"PiCdcAusgabe", &x.piCdc}, {"ZshortAusgabe", &x.zShort},
      {"ZopenAusgabe", &x.zOpen},
  };
  for (const auto& [name, text] : outputs) showText(QString::fromLatin1(name), *text);
  showElement(QStringLiteral("PiSeries"), x.piSeries, "Series ");
  showElement(QStringLiteral("PiShunt"), x.piShunt, "Shunt ");
  // The short and open element rows get only the symbol and unit, with no Series/Shunt prefix, so
  // their captions read for example "L =" with "H".
  showText(QStringLiteral("ShortElementAusgabe"), x.shortElement.value);
  showText(QStringLiteral("OpenElementAusgabe"), x.openElement.value);
  for (const auto& [name, e] : {std::pair{"ShortElement", &x.shortElement}, std::pair{"OpenElement", &x.openElement}}) {
    if (auto* label = findChild<QLabel*>(QString::fromLatin1(name) + QStringLiteral("Label")))
      label->setText(Q(e->symbol) + QStringLiteral(" ="));
    if (auto* unit = findChild<QLabel*>(QString::fromLatin1(name) + QStringLiteral("Einheit"))) unit->setText(Q(e->unit));
  }
  piLabel_->setText(Q(x.piLabel));

  // Return loss on the magnitude fields only while they show magnitudes.
  for (const auto& [name, hint] : {std::pair{"ra1Ausgabe", &x.ra1Hint}, std::pair{"re1Ausgabe", &x.re1Hint}}) {
    // While the reflections are cartesian the hints are disabled, and setting an empty hint clears
    // any earlier return-loss text.
    if (auto* edit = findChild<QLineEdit*>(QString::fromLatin1(name))) setHint(edit, hint->enabled ? Q(hint->text) : QString());
  }
  // The same SWR hint goes on both the caption and the output field.
  setHint(swrCaption_, Q(x.swrHint));
  setHint(findChild<QLineEdit*>(QStringLiteral("SWRAusgabe")), Q(x.swrHint));
}

}  // namespace stubline
