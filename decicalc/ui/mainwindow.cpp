/*
 * Builds the three-page window of the decibel calculator on InputForm and links it to the core
 * calculation. Each page registers its input and output line edits in fields_ at their Field
 * index, and any field left unregistered stays null and is skipped. Every recalculation runs the
 * core on state_, formats with FormatResults and writes only the texts returned, plus the picture
 * labels and VSWR hints. The Options menu has one checkable item per page, and each page change
 * leads to a Refresh that rewrites every field.
 */
#include "decicalc/ui/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "decicalc/ui/pictures.h"

namespace decicalc {

namespace {

// Each page places this heading on row 0 across columns 0 to 3, above the rows addInput and
// addOutput append.
QLabel* Heading(QWidget* page) {
  auto* label = new QLabel(QStringLiteral("Input/Output"), page);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

}  // namespace

// main uses this before any window exists to answer standard arguments, and the form passes it to
// its base class.
ui::AppInfo AppInformation() {
  ui::AppInfo info;
  info.stem = QStringLiteral("decicalc");
  info.title = QStringLiteral("dB Calculations");
  info.caption = QStringLiteral("dB Calculations");
  info.productName = QStringLiteral("Decibel Calculations");
  info.version = QStringLiteral("Version 3.0");
  info.comment = QStringLiteral("Levels, amplifier efficiency, reflection and VSWR");
  info.helpTitle = QStringLiteral("Help for Decibel Calculations");
  info.helpLines = {
      QStringLiteral("1. Usage :"),
      QStringLiteral("Please make your design inputs at Input. "),
      QStringLiteral("Then you get the results of the calculations at Output. You may export data to "
                     "other programs using the clipboard via Ctrl-C."),
      QStringLiteral("You may quit the program by pressing the Exit button."),
      QStringLiteral("2. Information :"),
      QStringLiteral("dB is a relative value (a ratio of two powers or voltages), while dBm and dBµV "
                     "are absolute values referred to 1 mW and 1 µV."),
      QStringLiteral("Further information in VELMOR in chapter Decibel"),
  };
  info.launchItems = {
      {QStringLiteral("&Voltage Divider"), QStringLiteral("Spannungsteiler1"), QStringLiteral("divcalc"), {}},
      {QStringLiteral("&Matching Networks"), QStringLiteral("Anpassnetzwerke1"), QStringLiteral("tunenet"), {}},
      {QStringLiteral("&Thermal Resistance"), QStringLiteral("Waermewiderstand1"), QStringLiteral("heatcalc"), {}},
  };
  return info;
}

// kInputs gives the base form every row's range, spin rule, step text and ini key.
TSDIAppForm::TSDIAppForm(QWidget* parent) : InputForm(AppInformation(), kInputs, parent) {
  setWindowIcon(ProgramIcon());
  setHint(okButton(), QStringLiteral("Make calculations"));
  setHint(exitAction(), QStringLiteral("Anwendung verlassen"));
  setHint(speedButton(QStringLiteral("SpeedButtonProgramm")), QStringLiteral("Call antother program"));
  sweepFactorAction()->setText(QStringLiteral("Sweep Factor"));

  // The pages are added as indices 0, 1 and 2, the same indices setCurrentPage, pageShown and the
  // menu items use. They must exist before startUp and the page switch below.
  buildLevelPage();
  buildAmplifierPage();
  buildReflectionPage();
  buildOptionsMenu();
  // 1.05 matches the default of State::sweep.
  bindSweepFactor(&state_.sweep, 1.05);
  startUp();
  setCurrentPage(2);  // opens on "r, VSWR, .."
  // This is connected only after the first setCurrentPage, so the opening page is handled once by
  // the explicit pageShown(2), which checks its menu item and fills every field.
  connect(this, &ui::TSDIAppForm::pageChanged, this, &TSDIAppForm::pageShown);
  pageShown(2);
}

// The edit returned by addInput is stored at the Field's index, and texts from FormatResults reach
// their widgets only through this index.
void TSDIAppForm::addField(QWidget* page, Field f, std::string_view name, ui::RowText text) {
  fields_[static_cast<std::size_t>(f)] = addInput(page, name, text);
}

void TSDIAppForm::buildLevelPage() {
  QWidget* page = addPage(QStringLiteral("dB, dBm, dBµV.."));
  grid(page)->addWidget(Heading(page), 0, 0, 1, 4);
  const QString spinV = QStringLiteral("Increasing and decreasing V");
  // The row order of the page follows the order of the calls below, and spinHint stays empty where
  // none is given.
  auto in = [&](Field f, const char* name, const char* caption, const char* unit, const char* hint,
                QString spinHint = {}) {
    addField(page, f, name,
             {.caption = QString::fromUtf8(caption), .unit = QString::fromUtf8(unit),
              .hint = QString::fromUtf8(hint), .spinHint = std::move(spinHint)});
  };
  in(Field::U, "U", "Voltage Vrms", "V", "", spinV);
  in(Field::Up, "Up", "Peak Voltage Vp", "V", "for sine waves", spinV);
  in(Field::I, "I", "Current Irms", "A", "", QStringLiteral("Increasing and decreasing I"));
  in(Field::Uref, "Uref", "Reference Voltage Vref", "V", "RMS value needed");
  in(Field::Rref, "Rref", "Reference Resistance Rref", "Ω", "");
  in(Field::L, "L", "Level 10dB·log(P/Pref)", "dB", "", QStringLiteral("Incresing and decreasing level"));
  in(Field::Lm, "Lm", "Level 10dB·log(P/1mW)", "dBm", "", QStringLiteral("Increasing and decreasing level"));
  in(Field::Lu, "Lu", "Level 20dB·log(U/1µV)", "dBµV", "");
  in(Field::pr, "pr", "Power Ratio P/Pref", "", "");
  // P, Pref and Np are show-only, so they are filled only from Results.
  fields_[static_cast<std::size_t>(Field::P)] =
      addOutput(page, {"P", QStringLiteral("Power P=U²/Rref"), QStringLiteral("W"), {}});
  fields_[static_cast<std::size_t>(Field::Pref)] =
      addOutput(page, {"Pref", QStringLiteral("Reference Power Pref=Uref²/Rref"), QStringLiteral("W"), {}});
  fields_[static_cast<std::size_t>(Field::Np)] =
      addOutput(page, {"Np", QStringLiteral("Level in Neper  ln(V/Vref)"), QStringLiteral("Np"),
                       QStringLiteral("1Np=(ln10)/20·dB")});
}

void TSDIAppForm::buildAmplifierPage() {
  QWidget* page = addPage(QStringLiteral("P, PAE, .."));
  QGridLayout* g = grid(page);
  g->addWidget(Heading(page), 0, 0, 1, 4);
  auto in = [&](Field f, const char* name, const char* caption, const char* unit, const char* spinHint) {
    addField(page, f, name,
             {.caption = QString::fromUtf8(caption), .unit = QString::fromUtf8(unit),
              .spinHint = QString::fromUtf8(spinHint)});
  };
  in(Field::Udc, "Udc", "DC Voltage V", "V", "Increasing and decreasing V");
  in(Field::Idc, "Idc", "DC Current I", "A", "Increasing and decreasing I");
  fields_[static_cast<std::size_t>(Field::Pdc)] =
      addOutput(page, {"Pdc", QStringLiteral("DC Power Pdc=V·I"), QStringLiteral("W"), {}});
  in(Field::P2, "P2", "Output Power P2", "W", "Increasing and decreasing P2");
  in(Field::L2, "L2", "Output Level L2", "dBm", "Increasing and decreasing L2");
  in(Field::P1, "P1", "Input Power P1", "W", "Increasing and decreasing P1");
  in(Field::L1, "L1", "Input Level L1", "dBm", "Increasing and decreasing L1");
  fields_[static_cast<std::size_t>(Field::Eta)] =
      addOutput(page, {"Eta", QStringLiteral("Efficiency η=P2/(P1+Pdc)"), QStringLiteral("%"), {}});
  fields_[static_cast<std::size_t>(Field::PAE)] =
      addOutput(page, {"PAE", QStringLiteral("Power Added Eff. PAE=(P2-P1)/Pdc"), QStringLiteral("%"), {}});

  // The picture spans rows 1 to 5 of column 4. The three labels sit below it on rows 6, 7 and 8,
  // and recalculate fills them from paeLossDamping, paeLossSupply and dissipated.
  auto* picture = new QLabel(page);
  picture->setObjectName(QStringLiteral("AmplifierImage"));
  picture->setPixmap(AmplifierPicture());
  g->addWidget(picture, 1, 4, 5, 1, Qt::AlignTop | Qt::AlignHCenter);
  int row = 6;
  for (QLabel** label : {&paeLossDamping_, &paeLossSupply_, &dissipated_}) {
    *label = new QLabel(page);
    g->addWidget(*label, row++, 4);
  }
  paeLossDamping_->setObjectName(QStringLiteral("PAELoss1Label"));
  paeLossSupply_->setObjectName(QStringLiteral("PAELoss2Label"));
  dissipated_->setObjectName(QStringLiteral("PtotLabel"));
  g->setColumnMinimumWidth(4, 210);
}

void TSDIAppForm::buildReflectionPage() {
  QWidget* page = addPage(QStringLiteral("r, VSWR, .."));
  QGridLayout* g = grid(page);
  g->addWidget(Heading(page), 0, 0, 1, 4);
  auto in = [&](Field f, const char* name, const char* caption, const char* unit, const char* spinHint) {
    addField(page, f, name,
             {.caption = QString::fromUtf8(caption), .unit = QString::fromUtf8(unit),
              .spinHint = QString::fromUtf8(spinHint)});
  };
  auto out = [&](Field f, const char* name, const char* caption, const char* unit) {
    fields_[static_cast<std::size_t>(f)] =
        addOutput(page, {QString::fromUtf8(name), QString::fromUtf8(caption), QString::fromUtf8(unit), {}});
  };
  in(Field::r1, "r1", "Reflection Coefficient |r1|", "", "Increasing and decreasing r");
  in(Field::d, "d", "Damping d", "dB", "Incresing and decreasing d");
  out(Field::Loss, "Loss", "Loss due to r1", "dB");
  out(Field::t, "t", "Transmission |S21|=|S12|", "");
  out(Field::VSWR1, "VSWR1", "VSWR1", "");
  out(Field::RL1, "RL1", "Return Loss1 = 20log|r1|", "dB");
  out(Field::VSWR2, "VSWR2", "VSWR2", "");
  out(Field::RL2, "RL2", "Return Loss2 = 20log|r2|", "dB");
  out(Field::r2, "r2", "Reflection Coefficient |r2|", "");
  // The caption labels are fetched by object name so that their hints can later carry the VSWR
  // impedance text.
  vswr1Caption_ = page->findChild<QLabel*>(QStringLiteral("VSWR1Label"));
  vswr2Caption_ = page->findChild<QLabel*>(QStringLiteral("VSWR2Label"));
  setHint(vswr1Caption_, QStringLiteral("Standing Wave Ratio"));
  setHint(vswr2Caption_, QStringLiteral("Standing Wave Ratio"));

  auto* text = new QLabel(
      QStringLiteral("A damping element (S21=S12<1, S11=S22=0) will reduce standing wave ratio VSWR"), page);
  text->setObjectName(QStringLiteral("AttenuatorText"));
  text->setWordWrap(true);
  text->setFixedWidth(210);
  // The text takes rows 1 to 3 of column 4, and the attenuator picture starts below it at row 4.
  g->addWidget(text, 1, 4, 3, 1, Qt::AlignTop);
  auto* picture = new QLabel(page);
  picture->setObjectName(QStringLiteral("AttenuatorImage"));
  picture->setPixmap(AttenuatorPicture());
  g->addWidget(picture, 4, 4, 5, 1, Qt::AlignTop | Qt::AlignHCenter);
}

void TSDIAppForm::buildOptionsMenu() {
  QMenu* menu = optionsMenu();
  const struct {
    const char* name;
    const char* caption;
  } items[] = {{"dBmdB1", "&dBm, dB, etc."}, {"PPAE1", "&P, PAE, etc."}, {"rVSWR1", "&r, VSWR, etc."}};
  // Item i switches to page i, so the items must stay in page order. All three go before the sweep
  // factor action, followed by a separator.
  for (int i = 0; i < 3; ++i) {
    auto* action = new QAction(QString::fromUtf8(items[i].caption), menu);
    action->setObjectName(QString::fromLatin1(items[i].name));
    action->setCheckable(true);
    menu->insertAction(sweepFactorAction(), action);
    connect(action, &QAction::triggered, this, [this, i] {
      if (currentPage() == i) {
        pageShown(i);  // keeps the check mark and refreshes as a page change would
      } else {
        setCurrentPage(i);
      }
    });
    pageItems_[i] = action;
  }
  menu->insertSeparator(sweepFactorAction());
}

// Only the shown page's item is checked, and the Refresh then rewrites all three pages from
// state_, inputs included.
void TSDIAppForm::pageShown(int index) {
  for (int i = 0; i < 3; ++i) pageItems_[i]->setChecked(i == index);
  recalculate(Trigger::Refresh);
}

QLineEdit* TSDIAppForm::field(Field f) const { return fields_[static_cast<std::size_t>(f)]; }

// The core updates state_ in place before formatting, so FormatResults sees the values the
// trigger's chain derived. A text is written only when the core produced one and its field is
// registered, which leaves the field being typed in as it is.
void TSDIAppForm::recalculate(Trigger t) {
  const Results results = decicalc::recalculate(state_, t);
  const Texts shown = FormatResults(state_, results, t);
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    if (shown.fields[i] && fields_[i]) showText(fields_[i], *shown.fields[i]);
  }
  if (shown.paeLossDamping) paeLossDamping_->setText(QString::fromStdString(*shown.paeLossDamping));
  if (shown.paeLossSupply) paeLossSupply_->setText(QString::fromStdString(*shown.paeLossSupply));
  if (shown.dissipated) dissipated_->setText(QString::fromStdString(*shown.dissipated));
  // The hint goes to both the caption label and the field, so hovering over either shows the two
  // impedances.
  if (shown.vswr1Hint) {
    setHint(vswr1Caption_, QString::fromStdString(*shown.vswr1Hint));
    setHint(field(Field::VSWR1), QString::fromStdString(*shown.vswr1Hint));
  }
  if (shown.vswr2Hint) {
    setHint(vswr2Caption_, QString::fromStdString(*shown.vswr2Hint));
    setHint(field(Field::VSWR2), QString::fromStdString(*shown.vswr2Hint));
  }
}

}  // namespace decicalc
