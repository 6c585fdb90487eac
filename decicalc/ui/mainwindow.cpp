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

// Texts written back after a spin step, in the field's own format.
std::function<std::string(double)> Format(Field f) {
  return [f](double v) { return FieldText(f, v); };
}

int Code(Trigger t) { return static_cast<int>(t); }

QLabel* Heading(QWidget* page) {
  auto* label = new QLabel(QStringLiteral("Input/Output"), page);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

}  // namespace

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

TSDIAppForm::TSDIAppForm(QWidget* parent) : ui::TSDIAppForm(AppInformation(), parent) {
  setWindowIcon(ProgramIcon());
  setHint(okButton(), QStringLiteral("Make calculations"));
  setHint(exitAction(), QStringLiteral("Anwendung verlassen"));
  setHint(speedButton(QStringLiteral("SpeedButtonProgramm")), QStringLiteral("Call antother program"));
  sweepFactorAction()->setText(QStringLiteral("Sweep Factor"));

  buildLevelPage();
  buildAmplifierPage();
  buildReflectionPage();
  buildOptionsMenu();
  bindIniKeys();
  bindSweepFactor(&state_.sweep, 1.05);
  startUp();
  setCurrentPage(2);  // opens on "r, VSWR, .."
  connect(this, &ui::TSDIAppForm::pageChanged, this, &TSDIAppForm::pageShown);
  pageShown(2);
}

// An input row bound to its state value, range, trigger and write-back format.
void TSDIAppForm::addField(QWidget* page, Field f, Trigger t, double* value, Range r, ui::InputSpec rowSpec) {
  rowSpec.value = value;
  rowSpec.lo = r.lo;
  rowSpec.hi = r.hi;
  rowSpec.trigger = Code(t);
  rowSpec.format = Format(f);
  fields_[static_cast<std::size_t>(f)] = addInput(page, std::move(rowSpec));
}

void TSDIAppForm::buildLevelPage() {
  QWidget* page = addPage(QStringLiteral("dB, dBm, dBµV.."));
  grid(page)->addWidget(Heading(page), 0, 0, 1, 4);
  const QString spinV = QStringLiteral("Increasing and decreasing V");
  auto in = [&](Field f, Trigger t, double* value, decicalc::Range r, QString name, QString caption,
                QString unit, QString hint, ui::Spin spin, double linear, QString spinHint) {
    addField(page, f, t, value, r,
             {.name = std::move(name), .caption = std::move(caption), .unit = std::move(unit),
              .hint = std::move(hint), .spin = spin, .linearStep = linear, .spinHint = std::move(spinHint)});
  };
  using ui::Spin;
  State& s = state_;
  in(Field::U, Trigger::U, &s.U, kRangeU, "U", "Voltage Vrms", "V", {}, Spin::Sweep, 0, spinV);
  in(Field::Up, Trigger::Up, &s.Up, kRangeU, "Up", "Peak Voltage Vp", "V", "for sine waves", Spin::Sweep, 0,
     spinV);
  in(Field::I, Trigger::I, &s.I, kRangeI, "I", "Current Irms", "A", {}, Spin::Sweep, 0,
     "Increasing and decreasing I");
  in(Field::Uref, Trigger::Uref, &s.Uref, kRangeU, "Uref", "Reference Voltage Vref", "V", "RMS value needed",
     Spin::None, 0, {});
  in(Field::Rref, Trigger::Rref, &s.Rref, kRangeRref, "Rref", "Reference Resistance Rref", "Ω", {},
     Spin::None, 0, {});
  in(Field::L, Trigger::L, &s.L, kRangeLevel, "L", "Level 10dB·log(P/Pref)", "dB", {}, Spin::Linear, 2,
     "Incresing and decreasing level");
  in(Field::Lm, Trigger::Lm, &s.Lm, kRangeLevel, "Lm", "Level 10dB·log(P/1mW)", "dBm", {}, Spin::Linear, 2,
     "Increasing and decreasing level");
  in(Field::Lu, Trigger::Lu, &s.Lu, kRangeLu, "Lu", "Level 20dB·log(U/1µV)", "dBµV", {}, Spin::None, 0, {});
  in(Field::pr, Trigger::pr, &s.pr, kRangePr, "pr", "Power Ratio P/Pref", {}, {}, Spin::None, 0, {});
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
  auto in = [&](Field f, Trigger t, double* value, decicalc::Range r, QString name, QString caption,
                QString unit, ui::Spin spin, double linear, QString spinHint) {
    addField(page, f, t, value, r,
             {.name = std::move(name), .caption = std::move(caption), .unit = std::move(unit), .spin = spin,
              .linearStep = linear, .spinHint = std::move(spinHint)});
  };
  using ui::Spin;
  State& s = state_;
  in(Field::Udc, Trigger::Udc, &s.Udc, kRangeUdc, "Udc", "DC Voltage V", "V", Spin::Sweep, 0,
     "Increasing and decreasing V");
  in(Field::Idc, Trigger::Idc, &s.Idc, kRangeIdc, "Idc", "DC Current I", "A", Spin::Sweep, 0,
     "Increasing and decreasing I");
  fields_[static_cast<std::size_t>(Field::Pdc)] =
      addOutput(page, {"Pdc", QStringLiteral("DC Power Pdc=V·I"), QStringLiteral("W"), {}});
  in(Field::P2, Trigger::P2, &s.P2, kRangeP2, "P2", "Output Power P2", "W", Spin::Sweep, 0,
     "Increasing and decreasing P2");
  in(Field::L2, Trigger::L2, &s.L2, kRangeLevel, "L2", "Output Level L2", "dBm", Spin::Linear, 1,
     "Increasing and decreasing L2");
  in(Field::P1, Trigger::P1, &s.P1, kRangeP1, "P1", "Input Power P1", "W", Spin::Sweep, 0,
     "Increasing and decreasing P1");
  in(Field::L1, Trigger::L1, &s.L1, kRangeL1, "L1", "Input Level L1", "dBm", Spin::Linear, 1,
     "Increasing and decreasing L1");
  fields_[static_cast<std::size_t>(Field::Eta)] =
      addOutput(page, {"Eta", QStringLiteral("Efficiency η=P2/(P1+Pdc)"), QStringLiteral("%"), {}});
  fields_[static_cast<std::size_t>(Field::PAE)] =
      addOutput(page, {"PAE", QStringLiteral("Power Added Eff. PAE=(P2-P1)/Pdc"), QStringLiteral("%"), {}});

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
  auto in = [&](Field f, Trigger t, double* value, decicalc::Range r, QString name, QString caption,
                QString unit, QString spinHint) {
    addField(page, f, t, value, r,
             {.name = std::move(name), .caption = std::move(caption), .unit = std::move(unit),
              .spin = ui::Spin::Sweep, .spinHint = std::move(spinHint)});
  };
  auto out = [&](Field f, const char* name, const char* caption, const char* unit) {
    fields_[static_cast<std::size_t>(f)] =
        addOutput(page, {QString::fromUtf8(name), QString::fromUtf8(caption), QString::fromUtf8(unit), {}});
  };
  in(Field::r1, Trigger::r1, &state_.r1, kRangeR1, "r1", "Reflection Coefficient |r1|", {},
     "Increasing and decreasing r");
  in(Field::d, Trigger::d, &state_.d, kRangeD, "d", "Damping d", "dB", "Incresing and decreasing d");
  out(Field::Loss, "Loss", "Loss due to r1", "dB");
  out(Field::t, "t", "Transmission |S21|=|S12|", "");
  out(Field::VSWR1, "VSWR1", "VSWR1", "");
  out(Field::RL1, "RL1", "Return Loss1 = 20log|r1|", "dB");
  out(Field::VSWR2, "VSWR2", "VSWR2", "");
  out(Field::RL2, "RL2", "Return Loss2 = 20log|r2|", "dB");
  out(Field::r2, "r2", "Reflection Coefficient |r2|", "");
  vswr1Caption_ = page->findChild<QLabel*>(QStringLiteral("VSWR1Label"));
  vswr2Caption_ = page->findChild<QLabel*>(QStringLiteral("VSWR2Label"));
  setHint(vswr1Caption_, QStringLiteral("Standing Wave Ratio"));
  setHint(vswr2Caption_, QStringLiteral("Standing Wave Ratio"));

  auto* text = new QLabel(
      QStringLiteral("A damping element (S21=S12<1, S11=S22=0) will reduce standing wave ratio VSWR"), page);
  text->setObjectName(QStringLiteral("AttenuatorText"));
  text->setWordWrap(true);
  text->setFixedWidth(210);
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

void TSDIAppForm::bindIniKeys() {
  // Written in this order; "Sweep" last.
  bindIni("Ueff", &state_.U, kRangeU.lo, kRangeU.hi);
  bindIni("Rref", &state_.Rref, kRangeRref.lo, kRangeRref.hi);
  bindIni("Uref", &state_.Uref, kRangeU.lo, kRangeU.hi);
  bindIni("Udc", &state_.Udc, kRangeUdc.lo, kRangeUdc.hi);
  bindIni("Idc", &state_.Idc, kRangeIdc.lo, kRangeIdc.hi);
  bindIni("P1", &state_.P1, kRangeP1.lo, kRangeP1.hi);
  bindIni("P2", &state_.P2, kRangeP2.lo, kRangeP2.hi);
  bindIni("r1", &state_.r1, kRangeR1.lo, kRangeR1.hi);
  bindIni("d", &state_.d, kRangeD.lo, kRangeD.hi);
  bindIni("Sweep", &state_.sweep, kRangeSweep.lo, kRangeSweep.hi);
}

void TSDIAppForm::pageShown(int index) {
  for (int i = 0; i < 3; ++i) pageItems_[i]->setChecked(i == index);
  recalculate(Code(Trigger::Refresh));
}

QLineEdit* TSDIAppForm::field(Field f) const { return fields_[static_cast<std::size_t>(f)]; }

void TSDIAppForm::recalculate(int trigger) {
  const auto t = static_cast<Trigger>(trigger);
  decicalc::recalculate(state_, t);
  const Display shown = Show(state_, t);
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    if (shown.fields[i] && fields_[i]) showText(fields_[i], *shown.fields[i]);
  }
  if (shown.paeLossDamping) paeLossDamping_->setText(QString::fromStdString(*shown.paeLossDamping));
  if (shown.paeLossSupply) paeLossSupply_->setText(QString::fromStdString(*shown.paeLossSupply));
  if (shown.dissipated) dissipated_->setText(QString::fromStdString(*shown.dissipated));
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
