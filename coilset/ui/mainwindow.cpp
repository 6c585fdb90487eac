/*
 * Builds the transformer calculator's window on the shared input form: five tabs, each with input
 * rows, output fields and a drawn circuit, plus one checkable options-menu item per tab. Every
 * input edit is recorded in fields_ under its Input, so L1, L2 and k, which appear on two tabs,
 * have two edits each. afterChange handles one edited input: it may ask which side follows, and it
 * copies the value into the twin edit. recalculate runs the core calculation for a trigger,
 * formats the results and writes them into input edits, output fields and picture labels.
 * pageShown keeps the menu check marks and state_.page in step with the visible tab.
 */
#include "coilset/ui/mainwindow.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "coilset/core/settings.h"
#include "coilset/ui/n1n2dlg.h"
#include "coilset/ui/pictures.h"

namespace coilset {

namespace {

// Zero-based tab positions, in the order the build functions add the pages. Page in state.h counts
// from one, so pageShown adds one.
enum PageIndex { kIdeal, kStrayFlux, kFourWindings, kAutoTransformer, kCenterTap };

// Copies the label's own font and only turns on bold, so size and family still follow the style;
// the page owns the label.
QLabel* Heading(QWidget* page, const QString& text) {
  auto* label = new QLabel(text, page);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

// The core formats its results as std::string, and fromStdString reads them as UTF-8.
QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// Used by main for argument handling and the application name, and by the constructor, which hands
// it to the frame.
ui::AppInfo AppInformation() {
  ui::AppInfo info;
  info.stem = QStringLiteral("coilset");
  info.title = QStringLiteral("Transformers");
  info.caption = QStringLiteral("Transformer");
  info.productName = QStringLiteral("Transformers");
  info.version = QStringLiteral("Version 3.0");
  info.comment = QStringLiteral("Ideal and stray-flux transformers, four windings, auto transformer, centre tap");
  info.helpTitle = QStringLiteral("Help for Transformers");
  info.helpLines = {
      QStringLiteral("Make your design entry."),
      QStringLiteral("Then you get the results of the calculations at Output. You may export data to other "
                     "programs using the clipboard via Ctrl-C."),
      QStringLiteral("You may quit the program using the Exit button."),
      QStringLiteral("Further information in VELMOR in chapter Transformers and Inductances"),
  };
  info.launchItems = {
      {QStringLiteral("&Ohms Law"), QStringLiteral("OhmschesGesetz1"), QStringLiteral("divcalc"), {}},
      {QStringLiteral("&Inductor Calculation"), QStringLiteral("Spulenberechnung1"), QStringLiteral("coilcalc"), {}},
  };
  return info;
}

// The order matters. The side dialog exists before any change can reach afterChange. The pages are
// built in PageIndex order, so tab indices match fields_ and pageItems_. startUp comes after every
// page is built; Refresh, which state.h lists for start-up, writes through fields_ and the output
// pointers.
TSDIAppForm::TSDIAppForm(QWidget* parent) : InputForm(AppInformation(), kInputs, parent) {
  setWindowIcon(ProgramIcon());
  sideDlg_ = new TN1N2Dlg(this);
  buildIdealPage();
  buildStrayFluxPage();
  buildFourWindingsPage();
  buildAutoTransformerPage();
  buildCenterTapPage();
  buildOptionsMenu();
  // Default 1.02, the same as CoilsetState's sweep default.
  bindSweepFactor(&state_.sweep, 1.02);
  startUp();
  // The connection only reports later tab changes, so pageShown is called directly once, to start
  // the check mark and state_.page on the ideal tab.
  connect(this, &ui::TSDIAppForm::pageChanged, this, &TSDIAppForm::pageShown);
  pageShown(kIdeal);
}

// Adds an input row through the frame and records its edit together with the tab it sits on. The
// spin hint is set only when one is given, so rows like U2 or N1 keep RowText's own default.
QLineEdit* TSDIAppForm::input(QWidget* page, int pageIndex, Input which, const char* name, const QString& caption,
                              const QString& unit, const QString& hint, const QString& spinHint) {
  ui::RowText text{.caption = caption, .unit = unit, .hint = hint};
  if (!spinHint.isEmpty()) text.spinHint = spinHint;
  QLineEdit* edit = addInput(page, name, text);
  // Shared inputs collect one entry per tab: Input::L1 ends up with an edit on kStrayFlux and
  // another on kAutoTransformer.
  fields_[which].push_back({edit, pageIndex});
  return edit;
}

QLineEdit* TSDIAppForm::output(QWidget* page, const QString& name, const QString& caption, const QString& unit,
                               const QString& hint) {
  return addOutput(page, {name, caption, unit, hint});
}

// A label in column 0 spans the four input columns so that a whole formula line fits. Elsewhere it
// takes one cell, as the mutual-inductance lines beside the picture do.
QLabel* TSDIAppForm::textLine(QWidget* page, const QString& name, int row, int column) {
  auto* label = new QLabel(page);
  label->setObjectName(name);
  grid(page)->addWidget(label, row, column, 1, column == 0 ? 4 : 1);
  return label;
}

// The image label is fixed to the pixmap's size, so its children, placed by picture.labelBoxes,
// land on the pixel positions the picture was drawn for. They get one-based names, such as
// StrayFluxLabel1 and StrayFluxLabel2.
std::vector<QLabel*> TSDIAppForm::placeLabels(QWidget* page, const QString& name, const Picture& picture, int row,
                                              int column, int rowSpan) {
  auto* image = new QLabel(page);
  image->setObjectName(name + QStringLiteral("Image"));
  image->setPixmap(picture.pixmap);
  image->setFixedSize(picture.pixmap.size());
  grid(page)->addWidget(image, row, column, rowSpan, 1, Qt::AlignTop | Qt::AlignHCenter);
  std::vector<QLabel*> labels;
  for (std::size_t i = 0; i < picture.labelBoxes.size(); ++i) {
    auto* label = new QLabel(image);
    label->setObjectName(name + QStringLiteral("Label%1").arg(i + 1));
    label->setGeometry(picture.labelBoxes[i]);
    label->setAlignment(picture.labelAlignment);
    labels.push_back(label);
  }
  return labels;
}

void TSDIAppForm::buildIdealPage() {
  QWidget* page = addPage(QStringLiteral("Ideal Transformer"));
  QGridLayout* g = grid(page);
  g->addWidget(Heading(page, QStringLiteral("Input/Output")), 0, 0, 1, 4);
  input(page, kIdeal, Input::U1, "U1", "Primary Voltage V1", "V", {}, "Increasing and decreasing V");
  input(page, kIdeal, Input::U2, "U2", "Secondary Voltage V2", "V");
  input(page, kIdeal, Input::N1, "N1", "Primary Number of Turns N1", {});
  input(page, kIdeal, Input::N2, "N2", "Secondary Number of Turns N2", {});
  input(page, kIdeal, Input::I1, "I1", "Primary Current I1", "A");
  input(page, kIdeal, Input::I2, "I2", "Secondary Current I2", "A");
  input(page, kIdeal, Input::R1, "R1", "Input Resistance R1", "Ω");
  input(page, kIdeal, Input::R2, "R2", "Output Resistance R2", "Ω");
  p_ = output(page, "P", "Power P =", "W");
  v_ = output(page, "v", "v = N2/N1 =");
  crossSection_ = output(page, "q", "Cross Section", "cm²", "Minimum iron cross section as line transformer");
  efficiency_ = output(page, "eta", "Efficiency η =", "%", "typical efficency at full load");
  // Row 1, column 4, spanning 8 rows, one per input under the row-0 heading. This picture has no
  // label boxes, so the result is dropped.
  placeLabels(page, "Ideal", IdealTransformerPicture(), 1, 4, 8);
}

void TSDIAppForm::buildStrayFluxPage() {
  QWidget* page = addPage(QStringLiteral("with Stray Flux"));
  QGridLayout* g = grid(page);
  g->addWidget(Heading(page, QStringLiteral("Input")), 0, 0, 1, 4);
  const QString spinL = QStringLiteral("Increasing and decreasing L");
  const QString spinK = QStringLiteral("Increasing and decreasing k");
  input(page, kStrayFlux, Input::L1, "L1", "Primary Inductance L1", "H", {}, spinL);
  input(page, kStrayFlux, Input::L2, "L2", "Secondary Inductance L2", "H", {}, spinL);
  input(page, kStrayFlux, Input::K, "k", "Coupling Coefficient (0<|k|<1)", {}, {}, spinK);
  // rowCount is the next free row, so the Output heading lands below the last input.
  g->addWidget(Heading(page, QStringLiteral("Output")), g->rowCount(), 0, 1, 4);
  sigma_ = output(page, "sigma", "Stray Factor σ = 1-k²", {}, "fmax/fmin=4/sigma");
  m_ = output(page, "M", "Mutual Inductance M", "H");
  ls1_ = output(page, "Ls1", "Short Circuit Inductance Ls1", "H");
  ls2_ = output(page, "Ls2", "Short Circuit Inductance Ls2", "H");
  // Each line goes in at the current rowCount, so the three lines stack below the outputs, one per
  // formatted stray-flux line.
  for (int i = 0; i < 3; ++i) strayLines_[i] = textLine(page, QStringLiteral("RatioLine%1").arg(i + 1), g->rowCount(), 0);
  // Keeps the two labels that show the L1-M and L2-M values.
  strayLabels_ = placeLabels(page, "StrayFlux", StrayFluxPicture(), 1, 4, 8);
}

void TSDIAppForm::buildFourWindingsPage() {
  QWidget* page = addPage(QStringLiteral("4 Windings"));
  QGridLayout* g = grid(page);
  g->addWidget(Heading(page, QStringLiteral("Input")), 0, 0, 1, 4);
  const QString spinL = QStringLiteral("Increasing and decreasing L");
  const QString spinK = QStringLiteral("Increasing and decreasing k");
  input(page, kFourWindings, Input::L11, "L11", "L1", "H", {}, spinL);
  input(page, kFourWindings, Input::L22, "L22", "L2", "H", {}, spinL);
  input(page, kFourWindings, Input::L33, "L33", "L3", "H", {}, spinL);
  input(page, kFourWindings, Input::L44, "L44", "L4", "H", {}, spinL);
  input(page, kFourWindings, Input::K12, "k12", "k12", {}, {}, spinK);
  input(page, kFourWindings, Input::K13, "k13", "k13", {}, {}, spinK);
  input(page, kFourWindings, Input::K14, "k14", "k14", {}, {}, spinK);
  input(page, kFourWindings, Input::K23, "k23", "k23", {}, {}, spinK);
  input(page, kFourWindings, Input::K24, "k24", "k24", {}, {}, spinK);
  input(page, kFourWindings, Input::K34, "k34", "k34", {}, {}, spinK);
  g->addWidget(Heading(page, QStringLiteral("Output")), g->rowCount(), 0, 1, 4);
  la_ = output(page, "LA", "L<sub>A</sub>", "H", "Windings 1 and 2 in series");
  lb_ = output(page, "LB", "L<sub>B</sub>", "H", "Windings 3 and 4 in series");
  mab_ = output(page, "MAB", "M =", "H");
  kab_ = output(page, "kAB", "k =", {}, "Can be negative for unphysical input values");

  placeLabels(page, "FourWindings", FourWindingsPicture(), 1, 4, 8);
  // The picture fills rows 1 to 8 of column 4, so the six lines take rows 9 to 14 beneath it and
  // the button takes rows 15 and 16.
  const int first = 9;
  for (int i = 0; i < 6; ++i) mutualLines_[i] = textLine(page, QStringLiteral("M%1Label").arg(i + 1), first + i, 4);
  auto* take = new QPushButton(QStringLiteral("Take Values"), page);
  take->setObjectName(QStringLiteral("UebernehmenBtn"));
  take->setAutoDefault(false);
  setHint(take, QStringLiteral("Take these values for \"Transformer with Stray Flux\""));
  g->addWidget(take, first + 6, 4, 2, 1, Qt::AlignCenter);
  connect(take, &QPushButton::clicked, this, &TSDIAppForm::takeFourWindingValues);
}

void TSDIAppForm::buildAutoTransformerPage() {
  QWidget* page = addPage(QStringLiteral("Auto Transformer"));
  QGridLayout* g = grid(page);
  g->addWidget(Heading(page, QStringLiteral("Input")), 0, 0, 1, 4);
  const QString spinL = QStringLiteral("Increasing and decreasing L");
  // These rows share Input::L1, L2 and K with the stray-flux tab, so afterChange copies an edit
  // made here into the twin edit there.
  input(page, kAutoTransformer, Input::L1, "L1a", "Inductance L1", "H", {}, spinL);
  input(page, kAutoTransformer, Input::L2, "L2a", "Inductance L2", "H", {}, spinL);
  input(page, kAutoTransformer, Input::K, "ka", "Coupling Coefficient (0<|k|<1)", {}, "Between L1 and L2",
        QStringLiteral("Increasing and decreasing k"));
  g->addWidget(Heading(page, QStringLiteral("Output")), g->rowCount(), 0, 1, 4);
  autoSigma_ = output(page, "sigmaa", "Stray Factor σ");
  keff_ = output(page, "keff", "Effective Coupling Coefficient", {},
                 "for equivalent transformer with separated windings");
  autoM_ = output(page, "Ma", "Mutual Inductance M", "H");
  lsec_ = output(page, "Lsec", "Output Inductance Lsec", "H", "Source inductance for voltage feeding at the input");
  lpri_ = output(page, "Lpri", "Input Inductance Lpri", "H", "for open circuit at the output");
  // Spans 10 rows. The labels for L1+M and L2+M are kept for recalculate.
  autoLabels_ = placeLabels(page, "AutoTransformer", AutoTransformerPicture(), 1, 4, 10);
}

void TSDIAppForm::buildCenterTapPage() {
  QWidget* page = addPage(QStringLiteral("Center Tap"));
  QGridLayout* g = grid(page);
  g->addWidget(Heading(page, QStringLiteral("Input")), 0, 0, 1, 4);
  const QString spinL = QStringLiteral("Increasing and decreasing L");
  const QString spinK = QStringLiteral("Increasing and decreasing k");
  input(page, kCenterTap, Input::LAc, "LAc", "Primary Inductance L<sub>A</sub>", "H", {}, spinL);
  input(page, kCenterTap, Input::LBc, "LBc", "Secondary Inductance L<sub>B</sub>", "H", {}, spinL);
  input(page, kCenterTap, Input::KABc, "kABc", "Coupling Coefficient k<sub>AB</sub>", {}, {}, spinK);
  input(page, kCenterTap, Input::K12c, "k12c", "Coupling Coefficient k<sub>12,34</sub>", {},
        "Coupling between the two halves of a winding", spinK);
  g->addWidget(Heading(page, QStringLiteral("Output")), g->rowCount(), 0, 1, 4);
  halfA_ = output(page, "L12", "L1=L2 ", "H");
  halfB_ = output(page, "L34", "L3=L4 ", "H");
  cross13_ = output(page, "k1314", "k13=k14");
  cross23_ = output(page, "k2324", "k23=k24");
  // The centre-tap picture has no label boxes, so nothing is kept.
  placeLabels(page, "CenterTap", CenterTapPicture(), 1, 4, 10);
}

// Five checkable items, one per tab in PageIndex order, are placed before the frame's sweep-factor
// item, with a separator between them and it.
void TSDIAppForm::buildOptionsMenu() {
  QMenu* menu = optionsMenu();
  const struct {
    const char* name;
    const char* caption;
  } items[] = {{"IdealerTransformator1", "&Ideal Transformer"},
               {"Streufluss1", "&Transformer with Stray Flux"},
               {"VierWicklungen1", "&4-Winding Transformer"},
               {"Spartransformator1", "&Auto Transformer"},
               {"Mittelanzapfung1", "&Center Tap"}};
  for (int i = 0; i < 5; ++i) {
    auto* action = new QAction(QString::fromUtf8(items[i].caption), menu);
    action->setObjectName(QString::fromLatin1(items[i].name));
    action->setCheckable(true);
    menu->insertAction(sweepFactorAction(), action);
    // Triggering a checkable action toggles it, so picking the tab already shown would clear its
    // mark; pageShown sets the mark again.
    connect(action, &QAction::triggered, this, [this, i] {
      if (currentPage() == i) {
        pageShown(i);  // the check mark stays on the shown page
      } else {
        setCurrentPage(i);
      }
    });
    pageItems_[i] = action;
  }
  menu->insertSeparator(sweepFactorAction());
}

// Checks only the shown tab's item and stores the one-based Page. For example, index 2
// (kFourWindings) becomes Page::FourWindings, which is 3.
void TSDIAppForm::pageShown(int index) {
  for (int i = 0; i < 5; ++i) pageItems_[i]->setChecked(i == index);
  state_.page = static_cast<Page>(index + 1);
}

// Refresh rewrites every input edit (see Trigger), so whatever TakeFourWindingValues put into
// state_ shows in the edits at once.
void TSDIAppForm::takeFourWindingValues() {
  TakeFourWindingValues(state_);
  recalculate(Trigger::Refresh);
}

void TSDIAppForm::afterChange(const Row& row) {
  const auto changed = static_cast<Input>(row.input);
  // AskSide runs before lastChanged is updated, so it still sees the previous change, as the rule
  // for a turns change after another input needs. A dismissed dialog keeps the current side.
  if (AskSide(state_, changed)) state_.side = sideDlg_->ask(state_.side);
  state_.lastChanged = changed;
  // L1, L2 and k have an edit on two pages; the one not shown follows.
  for (const Field& f : fields_[changed]) {
    // Only edits on other tabs are rewritten, so the edit being typed in keeps its text. An input
    // with a single edit skips this.
    if (f.page != currentPage()) put(f.edit, EditText(changed, InputValue(state_, changed)));
  }
}

// The core works out state_ for the trigger, and FormatResults turns the results into text. Only
// the inputs listed in out.edits are rewritten, each one into all of its edits. Every output field
// and picture label is written each time.
void TSDIAppForm::recalculate(Trigger trigger) {
  const Texts out = FormatResults(state_, coilset::recalculate(state_, trigger), trigger);
  for (const EditUpdate& update : out.edits) {
    for (const Field& f : fields_[update.input]) put(f.edit, update.text);
  }

  put(p_, out.ideal.p);
  put(v_, out.ideal.v);
  put(crossSection_, out.ideal.crossSectionText);
  put(efficiency_, out.ideal.efficiencyText);

  const StrayFluxTexts& stray = out.strayFlux;
  put(sigma_, stray.sigma);
  put(m_, stray.m);
  put(ls1_, stray.ls1);
  put(ls2_, stray.ls2);
  for (std::size_t i = 0; i < strayLines_.size(); ++i) {
    QString line = Q(stray.lines[i]);
    // The gap before "L2/L1" holds the radical sign.
    line.replace(QStringLiteral("=    L2/L1"), QStringLiteral("= √(L2/L1)"));
    strayLines_[i]->setText(line);
  }
  for (std::size_t i = 0; i < strayLabels_.size(); ++i) strayLabels_[i]->setText(Q(stray.labels[i]));

  const FourWindingTexts& four = out.fourWindings;
  put(la_, four.la);
  put(lb_, four.lb);
  put(mab_, four.m);
  put(kab_, four.k);
  for (std::size_t i = 0; i < mutualLines_.size(); ++i) mutualLines_[i]->setText(Q(four.lines[i]));

  const AutoTransformerTexts& autoT = out.autoTransformer;
  put(autoSigma_, autoT.sigma);
  put(keff_, autoT.keff);
  put(autoM_, autoT.m);
  put(lsec_, autoT.lsec);
  put(lpri_, autoT.lpri);
  for (std::size_t i = 0; i < autoLabels_.size(); ++i) autoLabels_[i]->setText(Q(autoT.labels[i]));

  const CenterTapTexts& tap = out.centerTap;
  put(halfA_, tap.halfA);
  put(halfB_, tap.halfB);
  put(cross13_, tap.cross13);
  put(cross23_, tap.cross23);
}

}  // namespace coilset
