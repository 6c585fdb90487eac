/*
 * Builds and runs page 1, the impedance calculator. The constructor lays out four group boxes and
 * a chart column, and it builds each input row from the core's ImpedanceInputs() table. A typed or
 * stepped input first syncs the page's f and Zo copies from the ladder settings, lets the core
 * store or step the row, and copies f and Zo back. update() then recomputes the page, rewrites
 * every input outside the edited group and refreshes all outputs, hints and the small Smith chart.
 * The Input enum's order must match the rows of ImpedanceInputs(), because one index selects both
 * the row and the widget.
 */
#include "gammaplot/ui/impedancecalculatorpage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "circuit/entryranges.h"
#include "engine/numeric.h"
#include "engine/valuetext.h"
#include "gammaplot/ui/designerdocument.h"
#include "gammaplot/ui/fixedlabels.h"
#include "gammaplot/ui/mainwindow.h"
#include "ui/launcher.h"
#include "ui/smithchart.h"

namespace gammaplot {

using namespace circuit;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
// Prefixes a space to a seven-wide engineering format with three decimals. Every numeric input and
// output on the page is written this way.
std::string Aligned(double v) { return " " + engine::EngFormatAligned(7, 3, v); }
// The two L-section pictures: the shunt reactance Xp on the side of Z
// (Z above Zo) or on the side of Zo (Z below Zo); Xs in the series path.
QPixmap LSectionPixmap(bool shuntAtLoad) {
  // The picture is 170×64 pixels with a transparent background. The signal rail runs at y 14 and
  // the ground line at y 56, with Zo labelled at the left end and Z at the right.
  QPixmap pixmap(170, 64);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setPen(QPen(Qt::black, 1));
  const int rail = 14, ground = 56;
  p.drawText(QRect(0, rail - 8, 22, 16), Qt::AlignCenter, QStringLiteral("Zo"));
  p.drawText(QRect(148, rail - 8, 22, 16), Qt::AlignCenter, QStringLiteral("Z"));
  p.drawLine(24, rail, 146, rail);
  p.drawLine(24, ground, 146, ground);
  // With the shunt at the load, the series box sits at x 50 and the shunt at x 120, beside Z.
  // Otherwise the series box sits at x 100 and the shunt at x 50, beside Zo.
  const int seriesX = shuntAtLoad ? 50 : 100;
  const int shuntX = shuntAtLoad ? 120 : 50;
  // The box is filled white before its outline is drawn, so the rail line does not show through
  // it.
  p.fillRect(seriesX - 4, rail - 5, 28, 10, Qt::white);
  p.drawRect(seriesX - 4, rail - 5, 28, 10);
  p.drawText(QRect(seriesX - 4, rail + 6, 28, 12), Qt::AlignCenter, QStringLiteral("Xs"));
  p.fillRect(shuntX - 5, rail + 10, 10, 24, Qt::white);
  p.drawRect(shuntX - 5, rail + 10, 10, 24);
  // The shunt's two leads join its box to the rail and to ground. The box spans y 24 to 48, and
  // ground is at 56.
  p.drawLine(shuntX, rail, shuntX, rail + 10);
  p.drawLine(shuntX, rail + 34, shuntX, ground);
  p.drawText(QRect(shuntX + 7, rail + 14, 22, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Xp"));
  return pixmap;
}

// The page-1 output fields hold the widest text their formats give.
void WidenOutputs(QWidget* page) {
  // findChildren searches recursively, so this reaches the output fields inside every group box.
  // The frame names each output field after its row name with the suffix Ausgabe, and update()
  // looks the fields up under the same names.
  for (QLineEdit* e : page->findChildren<QLineEdit*>()) {
    if (!e->objectName().endsWith(QStringLiteral("Ausgabe"))) continue;
    int text = 0;
    // Three sample texts stand for the widest results of the page's formats. The widest of the
    // three sets the field width.
    for (const char* widest : {" >199999.00", " -8.88E+88", " -888.888m"}) {
      text = std::max(text, e->fontMetrics().horizontalAdvance(QString::fromLatin1(widest)));
    }
    const int frame = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e);
    // The width is the text width plus a frame on each side and six pixels. Taking the maximum
    // with the current width means a field never becomes narrower.
    e->setFixedWidth(std::max(e->width(), text + 2 * frame + 4 + 2));
  }
}

}  // namespace

ImpedanceCalculatorPage::ImpedanceCalculatorPage(TSDIAppForm& frame, QWidget* page, DesignerDocument& document)
    : QObject(page), frame_(frame), page_(page), document_(document) {
  // Makes a titled group box with a grid of its own. Column 3 keeps at least 22 pixels even on
  // rows that put nothing there.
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

  // The frame builds each row of the core's input table with its spin
  // buttons; typing and stepping follow the table's rules.
  auto in = [this](QWidget* b, int row, int input, const QString& caption, const QString& unit) {
    // The row's name from the input table becomes the widget's name. The edit's label is later
    // found under that name with the suffix Label.
    const auto& r = ImpedanceInputs().rows[static_cast<std::size_t>(input)];
    const QString name = QString::fromLatin1(r.name.data(), static_cast<qsizetype>(r.name.size()));
    // Spin buttons are added only when the table gives the row a spin rule. The typed and stepped
    // callbacks carry the row's index into the table.
    QLineEdit* edit = frame_.addRow(b, name, {.caption = caption, .unit = unit}, r.spin != engine::SpinRule::None, row,
                                    [this, input] { typed(input); },
                                    [this, input](bool up) { stepped(input, up); });
    p1_[static_cast<std::size_t>(input)] = edit;
    // The label is kept so that showForm() can switch its caption between the cartesian and polar
    // wording.
    p1Labels_[static_cast<std::size_t>(input)] = b->findChild<QLabel*>(name + QStringLiteral("Label"));
  };
  // Output rows show text only. update() fills them by name through frame_.showText().
  auto out = [this](QWidget* b, int row, const QString& name, const QString& caption, const QString& unit,
                    const QString& hint = {}) { return frame_.addOutput(b, {name, caption, unit, hint}, row); };

  in(input, 0, kReZ, QStringLiteral("Re(Z) ="), QStringLiteral("Ω"));
  in(input, 1, kImZ, QStringLiteral("Im(Z) ="), QStringLiteral("Ω"));
  frame_.addText(input, QStringLiteral("AdmittanceHeading"), QStringLiteral("<b>Admittance Y</b>"), 2);
  in(input, 3, kReY, QStringLiteral("Re(Y) ="), QStringLiteral("S"));
  in(input, 4, kImY, QStringLiteral("Im(Y) ="), QStringLiteral("S"));
  in(input, 5, kF, QStringLiteral("Frequency f"), QStringLiteral("Hz"));
  in(input, 6, kZo, QStringLiteral("Charact. Impedance Zo"), QStringLiteral("Ω"));
  frame_.addText(input, QStringLiteral("ReflectionHeading"), QStringLiteral("<b>Reflection Coeff.</b>"), 7);
  in(input, 8, kGammaMag, QStringLiteral("|r| ="), {});
  in(input, 9, kGammaAngle, QStringLiteral("phi ="), QStringLiteral("°"));
  out(input, 10, "VSWR", QStringLiteral("VSWR"), {});
  out(input, 11, "RL", QStringLiteral("Return Loss"), QStringLiteral("dB"));
  out(input, 12, "Q1", QStringLiteral("Q"), {});
  out(input, 13, "tand", QStringLiteral("tan δ"), {});
  out(input, 14, "cosd", QStringLiteral("cos δ"), {});

  // The two radio buttons share one parent widget, so Qt keeps them mutually exclusive. They sit
  // in the input box's grid under the other rows.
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
  frame_.grid(input)->addWidget(modes, 15, 0, 1, 3);
  // A click only emits polarChosen. Relabelling the page and rewriting its values are left to
  // showForm() and the next update().
  connect(cartesian_, &QRadioButton::clicked, this, [this] { emit polarChosen(false); });
  connect(polarButton_, &QRadioButton::clicked, this, [this] { emit polarChosen(true); });

  in(powers, 0, kU, QStringLiteral("V"), QStringLiteral("V"));
  in(powers, 1, kI, QStringLiteral("I"), QStringLiteral("A"));
  out(powers, 2, "Peff", QStringLiteral("P<sub>eff</sub>"), QStringLiteral("W"),
      QStringLiteral("Effective power Peff = V·I·cos(delta)"));
  out(powers, 3, "Preac", QStringLiteral("P<sub>re</sub>"), QStringLiteral("W"),
      QStringLiteral("Reactive power Preac = V·I·sin(delta)"));
  out(powers, 4, "Papp", QStringLiteral("P<sub>app</sub>"), QStringLiteral("W"),
      QStringLiteral("Apparent power Pa = V·I"));

  frame_.addText(equivalents, QStringLiteral("ParallelHeading"), QStringLiteral("<b>in parallel to</b>"), 0);
  parallelR_ = frame_.addText(equivalents, QStringLiteral("ParallelR"), {}, 1);
  parallelX_ = frame_.addText(equivalents, QStringLiteral("ParallelX"), {}, 2);
  out(equivalents, 3, "Rp", QStringLiteral("Rp"), QStringLiteral("Ω"));
  out(equivalents, 4, "Gp", QStringLiteral("Gp"), QStringLiteral("S"));
  out(equivalents, 5, "Cp", QStringLiteral("Cp"), QStringLiteral("F"));
  out(equivalents, 6, "Lp", QStringLiteral("Lp"), QStringLiteral("H"));
  frame_.addText(equivalents, QStringLiteral("SeriesHeading"), QStringLiteral("<b>in series with</b>"), 7);
  seriesR_ = frame_.addText(equivalents, QStringLiteral("SeriesR"), {}, 8);
  seriesX_ = frame_.addText(equivalents, QStringLiteral("SeriesX"), {}, 9);
  out(equivalents, 10, "Rs", QStringLiteral("Rs"), QStringLiteral("Ω"));
  out(equivalents, 11, "Gs", QStringLiteral("Gs"), QStringLiteral("S"));
  out(equivalents, 12, "Cs", QStringLiteral("Cs"), QStringLiteral("F"));
  out(equivalents, 13, "Ls", QStringLiteral("Ls"), QStringLiteral("H"));

  matchPicture_ = frame_.addText(match, QStringLiteral("MatchPicture"), {}, 0);
  out(match, 1, "Xs1", QStringLiteral("X<sub>s</sub> (1)"), QStringLiteral("Ω"));
  out(match, 2, "Xp1", QStringLiteral("X<sub>p</sub> (1)"), QStringLiteral("Ω"));
  out(match, 3, "Xs2", QStringLiteral("X<sub>s</sub> (2)"), QStringLiteral("Ω"));
  out(match, 4, "Xp2", QStringLiteral("X<sub>p</sub> (2)"), QStringLiteral("Ω"));
  matchQ_ = frame_.addText(match, QStringLiteral("MatchQ"), {}, 5);
  // Measured while the match box already holds its rows, so the two-line box fits inside the box
  // with 20 pixels to spare.
  FixWrapped(matchQ_, match->sizeHint().width() - 20, 2);
  // The equivalent-circuit captions are sized for the widest value text or for "infinite". Their
  // text changing then never changes the page's width.
  for (QLabel* l : {parallelR_, parallelX_, seriesR_, seriesX_}) FixWidthFor(l, {"-j888.8E+88Ohms", "infinite"});

  auto* chartColumn = new QWidget(page);
  auto* chartLayout = new QVBoxLayout(chartColumn);
  chartLayout->setContentsMargins(0, 0, 0, 0);
  smallView_ = new ui::SmithChartView(ui::SmithChartView::Kind::Small, chartColumn);
  smallView_->setObjectName(QStringLiteral("SmallChart"));
  connect(smallView_, &ui::SmithChartView::readoutChanged, this,
          [this](const QString& t) { frame_.statusBar()->showMessage(t); });
  chartLayout->addWidget(smallView_, 0, Qt::AlignHCenter);
  loadZButton_ = new QPushButton(QStringLiteral("&Load Z"), chartColumn);
  loadZButton_->setObjectName(QStringLiteral("LoadZButton"));
  frame_.setHint(loadZButton_, QStringLiteral("Load an impedance of the Smith diagram"));
  // Stays disabled until enableLoadZ() is called.
  loadZButton_->setEnabled(false);
  chartLayout->addWidget(loadZButton_);
  auto* lines = new QPushButton(QStringLiteral("Transmission Lines"), chartColumn);
  lines->setObjectName(QStringLiteral("LeitungenButton"));
  connect(lines, &QPushButton::clicked, this, [this] { ui::StartSiblingProgram(&frame_, QStringLiteral("stubline")); });
  chartLayout->addWidget(lines);
  chartLayout->addWidget(powers);
  chartLayout->addStretch();

  QGridLayout* g = frame_.grid(page);
  g->addWidget(input, 0, 0, Qt::AlignTop);
  g->addWidget(equivalents, 0, 1, Qt::AlignTop);
  auto* right = new QWidget(page);
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  rightLayout->addWidget(match);
  rightLayout->addStretch();
  g->addWidget(right, 0, 2, Qt::AlignTop);
  g->addWidget(chartColumn, 0, 4, Qt::AlignTop);
  // Runs last, after every output row exists, so that each output field is widened.
  WidenOutputs(page);
}

void ImpedanceCalculatorPage::showForm(bool polar) {
  // Both buttons are set here, so a change of form made from outside also shows in the radio pair.
  cartesian_->setChecked(!polar);
  polarButton_->setChecked(polar);
  p1Labels_[kReZ]->setText(polar ? QStringLiteral("|Z| =") : QStringLiteral("Re(Z) ="));
  p1Labels_[kImZ]->setText(polar ? QStringLiteral("phi(Z) =") : QStringLiteral("Im(Z) ="));
  p1Labels_[kReY]->setText(polar ? QStringLiteral("|Y| =") : QStringLiteral("Re(Y) ="));
  p1Labels_[kImY]->setText(polar ? QStringLiteral("phi(Y) =") : QStringLiteral("Im(Y) ="));
  // The units of the two imaginary-part rows are found by name. In polar form these rows hold
  // angles, so their unit becomes degrees.
  page_->findChild<QLabel*>(QStringLiteral("ImZEinheit"))->setText(polar ? QStringLiteral("°") : QStringLiteral("Ω"));
  page_->findChild<QLabel*>(QStringLiteral("ImYEinheit"))->setText(polar ? QStringLiteral("°") : QStringLiteral("S"));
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

}  // namespace

// f and Zo are the ladder's: the page's copies are brought up to date
// before a row changes them and handed back after.
void ImpedanceCalculatorPage::typed(int input) {
  // f and Zo are held in the ladder settings. The page holds copies of them.
  LadderSettings& s = document_.editor().settings;
  ImpedancePage& page = document_.impedance();
  page.f = s.f;
  page.Zo = s.Zo;
  // The typed text is parsed and stored by the core's table rules. The returned change tells
  // update() which quantities to derive from which.
  const ImpedanceChange change = engine::StoreTypedRow(ImpedanceInputs(), page, static_cast<std::size_t>(input),
                                                       p1_[static_cast<std::size_t>(input)]->text().toStdString());
  // Copying back makes a typed f or Zo take effect on the ladder page as well.
  s.f = page.f;
  s.Zo = page.Zo;
  // Only the group being typed in keeps its text. The other inputs show the values derived from
  // it.
  update(change, GroupOf(input));
  emit impedanceEdited(true);
}

void ImpedanceCalculatorPage::stepped(int input, bool up) {
  LadderSettings& s = document_.editor().settings;
  ImpedancePage& page = document_.impedance();
  page.f = s.f;
  page.Zo = s.Zo;
  const auto index = static_cast<std::size_t>(input);
  // When the core refuses the step, nothing has changed. The page is then neither updated nor
  // signalled.
  if (!engine::StepRow(ImpedanceInputs(), page, index, up, {frame_.sweepFactor(), frame_.frequencySweepFactor()})) {
    return;
  }
  s.f = page.f;
  s.Zo = page.Zo;
  // The row's trigger in the table says what the step changed. With -1, every input is rewritten,
  // including the stepped one, which then shows its new value.
  update(ImpedanceInputs().rows[index].trigger, -1);
  emit impedanceEdited(false);
}

void ImpedanceCalculatorPage::update(ImpedanceChange change, int editedGroup) {
  // Synced again because update() is also called from outside, for example after the ladder page
  // changed f or Zo.
  document_.impedance().f = document_.editor().settings.f;
  document_.impedance().Zo = document_.editor().settings.Zo;
  UpdateImpedancePage(document_.impedance(), change);
  // Inputs are written before the output texts are made from the same page state.
  writeFields(editedGroup);
  const ImpedanceTexts t = MakeImpedanceTexts(document_.impedance());
  frame_.showText(QStringLiteral("VSWRAusgabe"), t.vswr);
  frame_.showText(QStringLiteral("RLAusgabe"), t.returnLoss);
  frame_.showText(QStringLiteral("Q1Ausgabe"), t.q);
  frame_.showText(QStringLiteral("tandAusgabe"), t.tanDelta);
  frame_.showText(QStringLiteral("cosdAusgabe"), t.cosDelta);
  frame_.showText(QStringLiteral("PeffAusgabe"), t.pEff);
  frame_.showText(QStringLiteral("PreacAusgabe"), t.pReac);
  frame_.showText(QStringLiteral("PappAusgabe"), t.pApp);
  // The eight equivalent-circuit outputs are named after their quantity plus the suffix Ausgabe.
  const std::pair<const char*, const std::string*> eq[] = {{"Rs", &t.Rs}, {"Gs", &t.Gs}, {"Cs", &t.Cs}, {"Ls", &t.Ls},
                                                          {"Rp", &t.Rp}, {"Gp", &t.Gp}, {"Cp", &t.Cp}, {"Lp", &t.Lp}};
  for (const auto& [name, text] : eq) frame_.showText(QString::fromLatin1(name) + QStringLiteral("Ausgabe"), *text);
  const std::pair<const char*, bool> grey[] = {{"Cs", t.CsPositive}, {"Ls", t.LsPositive}, {"Cp", t.CpPositive},
                                              {"Lp", t.LpPositive}};
  // A capacitance or inductance that is not positive is shown in grey. Otherwise the text uses the
  // frame's normal text colour.
  for (const auto& [name, positive] : grey) {
    auto* e = page_->findChild<QLineEdit*>(QString::fromLatin1(name) + QStringLiteral("Ausgabe"));
    QPalette p = e->palette();
    p.setColor(QPalette::Text, positive ? frame_.palette().color(QPalette::Text) : QColor(Qt::gray));
    e->setPalette(p);
  }
  // An empty hint leaves the previous hints on Cp and Lp as they were. Both fields get the same
  // hint.
  if (!t.CpHint.empty()) {
    frame_.setHint(page_->findChild<QLineEdit*>(QStringLiteral("CpAusgabe")), Q(t.CpHint));
    frame_.setHint(page_->findChild<QLineEdit*>(QStringLiteral("LpAusgabe")), Q(t.CpHint));
  }
  parallelR_->setText(Q(t.parallelR));
  if (!t.parallelX.empty()) parallelX_->setText(Q(t.parallelX));
  seriesR_->setText(Q(t.seriesR));
  seriesX_->setText(Q(t.seriesX));
  // An empty noMatch text means an L-section match exists. In that case the four reactances, their
  // hints, the match Q and the picture are shown.
  if (t.noMatch.empty()) {
    const std::pair<const char*, std::pair<const std::string*, const std::string*>> xs[] = {
        {"Xs1", {&t.Xs1, &t.Xs1Hint}}, {"Xp1", {&t.Xp1, &t.Xp1Hint}},
        {"Xs2", {&t.Xs2, &t.Xs2Hint}}, {"Xp2", {&t.Xp2, &t.Xp2Hint}}};
    for (const auto& [name, texts] : xs) {
      auto* e = page_->findChild<QLineEdit*>(QString::fromLatin1(name) + QStringLiteral("Ausgabe"));
      frame_.showText(e, *texts.first);
      frame_.setHint(e, Q(*texts.second));
    }
    matchQ_->setText(Q(t.matchQ));
    // The picture and its tooltip are redrawn from the core's choice of L-section.
    const bool shuntAtLoad = document_.impedance().match.picture == LSectionPicture::ShuntAtLoad;
    matchPicture_->setPixmap(LSectionPixmap(shuntAtLoad));
    matchPicture_->setToolTip(shuntAtLoad ? QStringLiteral("lglied2") : QStringLiteral("lglied1"));
  } else {
    // With no match, the four reactance fields and their hints are cleared. The reason is shown in
    // the match Q label, and the picture keeps its last drawing.
    for (const char* name : {"Xs1", "Xp1", "Xs2", "Xp2"}) {
      auto* e = page_->findChild<QLineEdit*>(QString::fromLatin1(name) + QStringLiteral("Ausgabe"));
      e->clear();
      frame_.setHint(e, {});
    }
    matchQ_->setText(Q(t.noMatch));
  }
  // The point is drawn from Γ. The view gets Zo so that its mouse readout is referred to the same
  // impedance, and the image is handed over last.
  smallChart_.DrawSmallChartPoint(document_.impedance().gamma);
  smallView_->SetReferenceImpedance(document_.editor().settings.Zo);
  smallView_->SetImage(smallChart_.Image());
}

void ImpedanceCalculatorPage::writeFields(int skipGroup) {
  // Writes a complex value into a pair of inputs. In polar form it writes the magnitude and the
  // signed angle with two decimals; in cartesian form it writes the real and imaginary parts.
  auto pair = [&](Complex v, int a, int b) {
    if (document_.polar()) {
      const Complex p = engine::CToPolar(v);
      frame_.showText(p1_[static_cast<std::size_t>(a)], Aligned(engine::CMag(p)));
      frame_.showText(p1_[static_cast<std::size_t>(b)], " " + engine::FieldFormat(7, 2, SignedAngle(p)));
    } else {
      const Complex c = engine::CToCartesian(v);
      frame_.showText(p1_[static_cast<std::size_t>(a)], Aligned(engine::CRe(c)));
      frame_.showText(p1_[static_cast<std::size_t>(b)], Aligned(engine::CIm(c)));
    }
  };
  // Each group is skipped only when it matches skipGroup. -1 matches none, so every input is
  // rewritten.
  if (skipGroup != 0) pair(document_.impedance().z, kReZ, kImZ);
  if (skipGroup != 1) pair(document_.impedance().y, kReY, kImY);
  if (skipGroup != 2) {
    // f and Zo are always taken from the ladder settings, not from the page's copies.
    frame_.showText(p1_[kF], Aligned(document_.editor().settings.f));
    frame_.showText(p1_[kZo], Aligned(document_.editor().settings.Zo));
  }
  if (skipGroup != 3) {
    // Γ is always shown as a magnitude with four decimals and a signed angle, whatever the polar
    // setting.
    const Complex g = engine::CToPolar(engine::CToCartesian(document_.impedance().gamma));
    frame_.showText(p1_[kGammaMag], " " + engine::FieldFormat(8, 4, engine::CMag(g)));
    frame_.showText(p1_[kGammaAngle], engine::FixedFormat(2, SignedAngle(g)));
  }
  if (skipGroup != 4) frame_.showText(p1_[kU], Aligned(document_.impedance().u));
  if (skipGroup != 5) frame_.showText(p1_[kI], Aligned(document_.impedance().i));
}

// Rewrites only f and Zo, from the document's settings. No other field changes.
void ImpedanceCalculatorPage::showSharedFields() {
  frame_.showText(p1_[kF], Aligned(document_.settings().f));
  frame_.showText(p1_[kZo], Aligned(document_.settings().Zo));
}

void ImpedanceCalculatorPage::enableLoadZ() { loadZButton_->setEnabled(true); }

}  // namespace gammaplot
