// The calculator's second half, driven as a person would: the graph windows,
// the Monte-Carlo runs and their tolerance dialog, the standard values, the
// settings files, the export for gammaplot and the hints. Expected values
// come from the independent chain-matrix model, the E series typed in here
// and the ladder designer's own reader and model.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "circuit/circuitfile.h"
#include "engine/valuetext.h"
#include "support/qttempfolder.h"
#include "support/windowdriver.h"
#include "tunenetwindow.h"
#include "tunenet/chain_reference.h"
#include "tunenet/core/design.h"
#include "tunenet/ui/hintsdialog.h"
#include "tunenet/ui/mainwindow.h"
#include "tunenet/ui/responsewindows.h"
#include "tunenet/ui/tolerancedialog.h"
#include "ui/formphi.h"
#include "ui/formvu.h"
#include "ui/hilfebox.h"

namespace {

using namespace windowdriver;
using namespace tunenetwindow;
using namespace tunenet::reference;
using tunenet::MatchTopology;

// Joins a file name, read as Latin-1, onto the temporary folder's path, so each file written below
// lands inside a folder that belongs to one test.
QString Path(const testsupport::QtTempFolder& folder, const char* name) { return folder.filePath(QString::fromLatin1(name)); }

// The lossless series tank 50 → 200 Ω at 100 MHz, Q = 5.
void MatchedTank(Window& w) {
  // Both fields get 10000, the same 1e4 that the chain-model calls below pass to InductorZ and
  // CapacitorY, so the window and the model see the same losses. The frequency is not typed, so
  // the tank uses the window's starting fo.
  Type(w, "QLEingabe", "10000");
  Type(w, "QCEingabe", "10000");
  Type(w, "R1Eingabe", "50");
  Type(w, "R2Eingabe", "200");
  Type(w, "QEingabe", "5");
}

// Parses the read-out of one element, found by page and field number; page 1, field 3 reads
// "P1W3Ausgabe" through EngParse, so unit suffixes such as n or µ turn into plain numbers.
double Element(QWidget& w, int page, int field) {
  return engine::EngParse(Shown(w, QStringLiteral("P%1W%2Ausgabe").arg(page).arg(field).toLatin1().constData()).toStdString());
}

// ---- messages and controls ----

TEST(TunenetMessages, ThePadAndTheBandPassSayWhyTheyCannotDesign) {
  {
    Window w;
    Choose(w, MatchTopology::PassivePad);
    Type(w, "R1Eingabe", "200");
    Type(w, "R2Eingabe", "50");
    Type(w, "vEingabe", "0.5");
    // A pad that can be built comes first, so any message seen afterwards can only come from the
    // change to v = 0.9.
    ASSERT_TRUE(w.lastMessage().isEmpty()) << w.lastMessage().toStdString();
    // v = 0.9 needs a negative shunt resistor at R1.
    Type(w, "vEingabe", "0.9");
    // The message box arrives through the event loop, so the window's stored message is read only
    // after a short wait.
    QTest::qWait(20);
    EXPECT_EQ(w.lastMessage(), QString::fromUtf8(tunenet::kUnphysicalPad));
    // The message is kept twice: as the window's last message and as the text of a box that the
    // recorder in `boxes` answered.
    EXPECT_TRUE(w.boxes.texts().contains(QString::fromUtf8(tunenet::kUnphysicalPad)));
  }
  {
    Window w;
    // Q = 1 gives an external resistance ωo·L·Q·g1 of some 6 Ω, below R1 and R2.
    Choose(w, MatchTopology::BandPass);
    QTest::qWait(20);
    EXPECT_EQ(w.lastMessage(), QString::fromUtf8(tunenet::kBandPassError));
    // The formula in the comment above grows in proportion to Q, so Q = 20 lifts some 6 Ω to
    // roughly 120 Ω, above R1 = 50 Ω. The message then clears without any other input.
    Type(w, "QEingabe", "20");
    EXPECT_TRUE(w.lastMessage().isEmpty());
  }
  {
    Window w;
    Choose(w, MatchTopology::TSection);
    Type(w, "R1Eingabe", "50");
    Type(w, "R2Eingabe", "200");
    Type(w, "QEingabe", "1.5");  // below √(200/50 − 1) = 1.73
    QTest::qWait(20);
    // The minimum √3 ≈ 1.732 appears as 1.74, so the shown limit is rounded up rather than to the
    // nearest value.
    EXPECT_EQ(w.lastMessage(), QStringLiteral("Q-factor too small! Choose Q>=1.74 for these resistances!"));
    Type(w, "QEingabe", "2");
    EXPECT_TRUE(w.lastMessage().isEmpty());
  }
}

// Each of these controls is checked the same way: it must change the shown design, and undoing it
// must restore the previous result exactly.
TEST(TunenetOptimiserControls, QByDAndTheWeightBarsChangeTheDesign) {
  Window w;
  MatchedTank(w);
  // QL drops from 10000 to 100, so the losses take part in the design.
  Type(w, "QLEingabe", "100");
  const QString withPhase = Shown(w, "P1W1Ausgabe");
  Tick(w, "QbydBox");
  // The first tick clears qByPhase. The box therefore starts ticked, and the window reads the box
  // state into the design.
  EXPECT_FALSE(w.state().qByPhase);
  EXPECT_NE(Shown(w, "P1W1Ausgabe"), withPhase);
  Tick(w, "QbydBox");
  // A second tick must give back the very same text, so switching back and forth leaves no drift
  // in the design.
  EXPECT_EQ(Shown(w, "P1W1Ausgabe"), withPhase);

  Choose(w, MatchTopology::Transformer);
  // The transformer's values are read before the weighting is switched on, as the baseline for the
  // comparison below.
  const double L1 = Number(w, "L1TEingabe"), L2 = Number(w, "L2TEingabe");
  Tick(w, "L1L2Box");
  const double L1eq = Number(w, "L1TEingabe"), L2eq = Number(w, "L2TEingabe");
  // The weight pulls L1 and L2 together.
  EXPECT_LT(std::fabs(L1eq - L2eq) / (L1eq + L2eq), std::fabs(L1 - L2) / (L1 + L2));
  // Moving the bar further strengthens the pull, so the absolute gap between L1 and L2 must shrink
  // again.
  w.findChild<QScrollBar*>(QStringLiteral("L1L2Bar"))->setValue(100);
  EXPECT_LT(std::fabs(Number(w, "L1TEingabe") - Number(w, "L2TEingabe")), std::fabs(L1eq - L2eq));
  const QString C1 = Shown(w, "C1TEingabe");
  Tick(w, "C10Box");  // C1 starts from 1e-4/fo and is weighted towards nothing
  const QString C1zero = Shown(w, "C1TEingabe");
  EXPECT_NE(C1zero, C1);
  // Moving the bar on its own changes C1 again, so the weight's strength comes from the bar, not
  // only from the box.
  w.findChild<QScrollBar*>(QStringLiteral("C10Bar"))->setValue(0);
  EXPECT_NE(Shown(w, "C1TEingabe"), C1zero);
}

// ---- graph windows ----

TEST(TunenetGraphs, TheTransferWindowShowsTheTankAgainstTheChainModel) {
  Window w;
  MatchedTank(w);
  // The button opens the transfer window. Its form is then reached through responseWindows(), and
  // that returns null until the window has been made.
  Click(w, "VfSpeedBtn");
  ui::TFormVu* form = w.responseWindows()->transfer();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Transfer Function"));
  const auto& g = form->graph();
  EXPECT_EQ(g.x.mode, engine::AxisMode::Logarithmic);
  // Round125(30·fo) = 5 GHz and a thousandth of it, widened by the graph
  // window to whole decades on its logarithmic axis.
  EXPECT_DOUBLE_EQ(g.x.max, 1e10);
  EXPECT_DOUBLE_EQ(g.x.min, 1e7);
  // The dB axis spans −40 … 20 for this tank, with no dependence on the curve's own extremes.
  EXPECT_DOUBLE_EQ(g.y.min, -40);
  EXPECT_DOUBLE_EQ(g.y.max, 20);
  ASSERT_EQ(form->curves().size(), 1u);
  const auto& curve = form->curves().front();
  // The transfer curve has 512 samples, and its last frequency lies exactly on the axis maximum.
  ASSERT_EQ(curve.x.size(), 512u);
  EXPECT_EQ(curve.x.back(), g.x.max);
  // The element values come from the design state rather than the shown text, so rounding on
  // screen cannot affect the comparison.
  const double L = w.state().L1, C1 = w.state().C1, C2 = w.state().C2;
  // Four samples are checked: both ends of the sweep and two points in between.
  for (const std::size_t i : {std::size_t{0}, std::size_t{150}, std::size_t{300}, std::size_t{511}}) {
    const double f = curve.x[i];
    // The chain model is series L1, series C1 (as impedance 1/Y) and shunt C2, placed between 50 Ω
    // and 200 Ω. At a 1e-9 dB tolerance the window and the model must agree almost to the last
    // digit.
    const C v = Transfer(Cascade({Series(InductorZ(f, L, 1e4)), Series(1.0 / CapacitorY(f, C1, 1e4)),
                                  Shunt(CapacitorY(f, C2, 1e4))}),
                         50, 200);
    EXPECT_NEAR(curve.y[i], 20 * std::log10(std::abs(v)), 1e-9) << f;
  }
  // GT(f) lies 20·log10 √(R2/R1) below V(f); the maximum at fo is 0 dB.
  Tick(*form, "GTRadioButton");
  ASSERT_EQ(form->curves().size(), 1u);
  // The peak is searched over all samples. The 0.02 dB margin covers the small losses at Q = 10⁴
  // and a frequency grid that need not hit fo exactly.
  const double peak = *std::max_element(form->curves().front().y.begin(), form->curves().front().y.end());
  EXPECT_NEAR(peak, 0, 0.02);
  // A linear axis is sampled up to its upper limit, not a step beyond.
  form->toggleXLogarithmic();
  form->recomputeAndRedraw();
  EXPECT_EQ(form->curves().front().x.back(), form->graph().x.max);
  EXPECT_EQ(form->curves().front().x.front(), form->graph().x.min);
  // A page without a design draws no curve of another page's elements.
  Type(w, "R1Eingabe", "500");  // the series tank wants R1 < R2
  // Once R1 = 500 Ω has been refused, recomputing leaves the curve list empty. Typing 50 again
  // brings exactly one curve back.
  form->recomputeAndRedraw();
  EXPECT_TRUE(form->curves().empty());
  Type(w, "R1Eingabe", "50");
  form->recomputeAndRedraw();
  EXPECT_EQ(form->curves().size(), 1u);
}

TEST(TunenetGraphs, ThePhaseWindowAndTheTableFile) {
  Window w;
  MatchedTank(w);
  Click(w, "PhiBtn");
  ui::TFormPhi* form = w.responseWindows()->phase();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Phase Shift"));
  // The phase window's frequency axis reaches further down than the transfer window's 1e7.
  EXPECT_DOUBLE_EQ(form->graph().x.min, 1e6);  // 5e9/10⁴ to its decade
  EXPECT_DOUBLE_EQ(form->graph().y.min, -270);
  ASSERT_EQ(form->curves().size(), 1u);
  const auto& curve = form->curves().front();
  // The phase curve has 255 samples, unlike the 512 of the transfer curve.
  EXPECT_EQ(curve.x.size(), 255u);
  const double f = curve.x[100];
  const C v = Transfer(Cascade({Series(InductorZ(f, w.state().L1, 1e4)), Series(1.0 / CapacitorY(f, w.state().C1, 1e4)),
                                Shunt(CapacitorY(f, w.state().C2, 1e4))}),
                       50, 200);
  // std::arg gives radians in (−π, π]. The degrees are moved by +360 below −90, so −120° becomes
  // 240°, as on the window's axis that runs down to −270.
  double phase = std::arg(v) * 180 / kPi;
  if (phase < -90) phase += 360;
  EXPECT_NEAR(curve.y[100], phase, 1e-9);

  const testsupport::QtTempFolder folder;
  // The table is written into the temporary folder, then read back raw so that the line endings
  // can be checked byte by byte.
  ASSERT_TRUE(form->saveTableTo(Path(folder, "phase.tab")));
  const QList<QByteArray> lines = ReadFile(Path(folder, "phase.tab")).split('\n');
  ASSERT_EQ(lines.size(), 515);  // 514 lines ended by CR LF, and nothing after the last
  // Splitting on '\n' leaves each '\r' at the end of its piece, so the header line is compared
  // with its CR.
  EXPECT_EQ(lines[0], QByteArray("Calculated by tunenet : f/Hz GT/dB V/dB Phi(Vu)/\xB0\r"));
  // The first eight characters of the first data row hold the frequency column.
  EXPECT_DOUBLE_EQ(engine::EngParse(lines[1].left(8).toStdString()), form->graph().x.min);  // the first is xmin
}

// ---- Monte-Carlo ----

TEST(TunenetMonteCarlo, RunsDrawNewCurvesAndAFixedSeedRepeatsThem) {
  Window w;
  MatchedTank(w);
  // QL = 200 makes the inductors lossy, compared with the 10000 set by MatchedTank.
  Type(w, "QLEingabe", "200");
  Click(w, "VfSpeedBtn");
  ui::TFormVu* form = w.responseWindows()->transfer();
  ASSERT_NE(form, nullptr);
  // Each run restores the nominal picture, optionally seeds the source and clicks once. It returns
  // a deep copy of the picture, so later redraws cannot change an image already held.
  auto run = [&](std::uint64_t* seed) {
    form->recomputeAndRedraw();  // the nominal curve alone
    // With no seed given, the run continues from wherever the random source stands after earlier
    // draws.
    if (seed) w.responseWindows()->seedRandom(*seed);
    Click(*form, "MC1Btn");
    return form->image().copy();
  };
  form->recomputeAndRedraw();
  const QImage nominal = form->image().copy();
  std::uint64_t seven = 7, eight = 8;
  const QImage a = run(&seven);
  // A run must add something to the nominal picture.
  EXPECT_NE(a, nominal);
  // The same seed must repeat the picture pixel for pixel; a different seed must not.
  EXPECT_EQ(run(&seven), a);
  EXPECT_NE(run(&eight), a);
  EXPECT_NE(run(nullptr), run(nullptr));  // one source, drawn on: runs differ
  // "MCx" draws ten curves over the picture.
  form->recomputeAndRedraw();
  // MCx is seeded like run(&seven), yet it must still differ from a one-curve picture.
  w.responseWindows()->seedRandom(7);
  Click(*form, "MCxBtn");
  EXPECT_NE(form->image(), a);
}

TEST(TunenetMonteCarlo, TheToleranceDialogLimitsAndAbortKeeps) {
  Window w;
  tunenet::TToldlg* dialog = w.toleranceDialog();
  // refresh() loads the window's tolerances into the dialog. It comes before every show, including
  // the second one below, so each session starts from the window's values.
  dialog->refresh();
  dialog->show();
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Monte-Carlo Analysis"));
  // The value is right-aligned in seven characters, with one decimal.
  EXPECT_EQ(Edit(*dialog, "CTolEingabe")->text(), QStringLiteral("    5.0"));
  Type(*dialog, "CTolEingabe", "50");
  Type(*dialog, "LTolEingabe", "0");
  // Typing 50 keeps 35 and typing 0 keeps 0.1, so the dialog clamps each entry to its range as it
  // is typed.
  EXPECT_EQ(dialog->working().capacitance, 35);
  EXPECT_EQ(dialog->working().inductance, 0.1);
  // Abort throws the working copy away, so the window keeps 5 % for both tolerances.
  Click(*dialog, "AbortBtn");
  EXPECT_EQ(w.tolerances().capacitance, 5);
  EXPECT_EQ(w.tolerances().inductance, 5);
  dialog->refresh();
  dialog->show();
  Type(*dialog, "CTolEingabe", "50");
  Type(*dialog, "ZTolEingabe", "2.5");
  // OK copies the whole working set: the clamped 35, the typed 2.5 and the inductance of 5 that
  // was never touched.
  Click(*dialog, "OKBtn");
  EXPECT_EQ(w.tolerances().capacitance, 35);
  EXPECT_EQ(w.tolerances().impedance, 2.5);
  EXPECT_EQ(w.tolerances().inductance, 5);
}

// ---- standard values ----

const std::vector<double> kE12 = {1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2, 10.0};
// The E6 values, closed by 10.0 in the same way.
const std::vector<double> kE6 = {1.0, 1.5, 2.2, 3.3, 4.7, 6.8, 10.0};

// The series value at or below x, and the nearer one (the upper on a tie).
std::pair<double, double> Bracket(double x, const std::vector<double>& series) {
  // The decade is 10 to the power floor(log10 x), so r lies in [1, 10). For x = 4.2e-4 the decade
  // is 1e-4 and r = 4.2.
  const double decade = std::pow(10.0, std::floor(std::log10(x)));
  const double r = x / decade;
  // The search starts at k = 1 because series[0] = 1 is never above r. For r = 4.2 in E12 it stops
  // at 4.7, so lower = 3.9. The nearer value is also 3.9, since 0.3 < 0.5, and a tie goes to the
  // upper value because the comparison is strict.
  for (std::size_t k = 1; k < series.size(); ++k) {
    if (r < series[k]) {
      const double lower = series[k - 1], upper = series[k];
      return {lower * decade, (r - lower < upper - r ? lower : upper) * decade};
    }
  }
  // This is reached only when r is not below the closing 10.0; both results are then 10 times the
  // decade.
  return {series.back() * decade, series.back() * decade};
}

TEST(TunenetStandardValues, ADoubleClickShowsTheSeriesValueAndKeepsTheDesign) {
  Window w;
  Type(w, "R1Eingabe", "50");
  Type(w, "R2Eingabe", "200");
  Type(w, "QEingabe", "3");
  const double L = w.state().L1;
  auto* field = Edit(w, "P1W1Ausgabe");
  const QString v = Shown(w, "VAusgabe");
  QTest::mouseDClick(field, Qt::LeftButton);
  // In this series the double click shows the value at or below L1, not the nearer one, within a
  // relative 1e-6.
  EXPECT_NEAR(Element(w, 1, 1), Bracket(L, kE12).first, 1e-6 * L);
  EXPECT_TRUE(field->text().endsWith(QStringLiteral("H")));
  EXPECT_EQ(w.state().L1, L);  // only the text
  // The gain read-out does not change, so the double click alters text only and triggers no
  // recalculation.
  EXPECT_EQ(Shown(w, "VAusgabe"), v);
  // Another series from the menu, the radio button follows.
  Trigger(w, "EReihe1");
  EXPECT_TRUE(w.findChild<QRadioButton*>(QStringLiteral("E1Radio"))->isChecked());
  EXPECT_FALSE(w.findChild<QAction*>(QStringLiteral("EReihe2"))->isChecked());
  const double C2 = w.state().C2;
  QTest::mouseDClick(Edit(w, "P1W3Ausgabe"), Qt::LeftButton);
  // After EReihe1, the capacitor is compared with the E6 list from this file.
  EXPECT_NEAR(Element(w, 1, 3), Bracket(C2, kE6).first, 1e-6 * C2);

  // The pad's resistors take the nearer value.
  Click(w, "E2Radio");
  EXPECT_TRUE(w.findChild<QAction*>(QStringLiteral("EReihe2"))->isChecked());
  Choose(w, MatchTopology::PassivePad);
  Type(w, "R1Eingabe", "200");
  Type(w, "R2Eingabe", "50");
  Type(w, "vEingabe", "0.3");
  for (int field = 1; field <= 6; ++field) {
    // The value before the click is read from the text, because the pad's fields are compared one
    // after another on their own shown values.
    const double before = Element(w, 8, field);
    QTest::mouseDClick(Edit(w, QStringLiteral("P8W%1Ausgabe").arg(field).toLatin1().constData()), Qt::LeftButton);
    // For these pad fields the nearer series value is expected, with a relative tolerance of 1e-3.
    EXPECT_NEAR(Element(w, 8, field), Bracket(before, kE12).second, 1e-3 * before) << field;
  }
  // A read-out that is no component (the line's length) stays as it is.
  Choose(w, MatchTopology::Trl);
  const QString length = Shown(w, "P6W2Ausgabe");
  QTest::mouseDClick(Edit(w, "P6W2Ausgabe"), Qt::LeftButton);
  // A double click on this read-out leaves its text as it is.
  EXPECT_EQ(Shown(w, "P6W2Ausgabe"), length);
}

// ---- settings files ----

TEST(TunenetSettings, SavedSettingsLoadBackExactly) {
  const testsupport::QtTempFolder folder;
  const QString file = Path(folder, "mine.ini");
  tunenet::MatchDesign saved;
  {
    Window w;
    // Values with many digits, plus a suffixed frequency, check that nothing is lost through the
    // text of the settings file.
    Type(w, "R2Eingabe", "12.345");
    Type(w, "R1Eingabe", "678.9");
    Type(w, "foEingabe", "433.92M");
    Type(w, "QEingabe", "3.3333");
    Type(w, "QLEingabe", "123");
    Choose(w, MatchTopology::BandPass);
    // The NBPBar scroll bar sets the band pass's element count. The page then moves on to the pad,
    // so the file must carry values from pages other than the current one.
    w.findChild<QScrollBar*>(QStringLiteral("NBPBar"))->setValue(6);
    Type(w, "LBPEingabe", "22n");
    Choose(w, MatchTopology::PassivePad);
    Type(w, "vEingabe", "0.25");
    // The state is copied before saving, so that the reloaded window can be compared with it field
    // by field.
    saved = w.state();
    ASSERT_TRUE(w.saveSettings(file));
  }
  Window w;
  EXPECT_EQ(w.currentPage(), 0);  // the built-in start
  ASSERT_TRUE(w.loadSettings(file));
  // An empty note means that no key needed mending on load.
  EXPECT_TRUE(w.settingsNote().isEmpty());
  const tunenet::MatchDesign& d = w.state();
  // Exact equality for doubles: the file must store enough digits for every value to come back bit
  // for bit.
  EXPECT_EQ(d.R1, saved.R1);
  EXPECT_EQ(d.R2, saved.R2);
  EXPECT_EQ(d.fo, saved.fo);
  EXPECT_EQ(d.Q, saved.Q);
  EXPECT_EQ(d.QL, saved.QL);
  EXPECT_EQ(d.bpN, 6);
  EXPECT_EQ(d.bpL, saved.bpL);
  EXPECT_EQ(d.v, saved.v);
  // Choose sets the tab index to the topology's value minus one, so the pad's tab index is 7, the
  // same page as the P8W… read-outs.
  EXPECT_EQ(w.currentPage(), 7);  // "Typ" opens the pi/T page
  EXPECT_EQ(w.findChild<QScrollBar*>(QStringLiteral("NBPBar"))->value(), 6);
  EXPECT_DOUBLE_EQ(Number(w, "R1Eingabe"), 678.9);
  EXPECT_TRUE(w.lastMessage().isEmpty());
}

// Closing keeps the inputs and the page in tunenet.ini; the next start
// takes them from there.
TEST(TunenetSettings, TheNextStartTakesUpWhereTheLastEnded) {
  {
    Window w;
    Type(w, "R2Eingabe", "75");
    Type(w, "QEingabe", "2.5");
    Choose(w, MatchTopology::PiSection);
    // close() writes tunenet.ini. The inner scope ends the first window before the second one
    // starts.
    w.close();
  }
  Window w;
  // Index 2 is the pi-section's tab, matching the checked Topologie3 menu item below.
  EXPECT_EQ(w.currentPage(), 2);
  EXPECT_EQ(w.state().topology, MatchTopology::PiSection);
  EXPECT_EQ(w.state().R2, 75);
  EXPECT_EQ(w.state().Q, 2.5);
  EXPECT_DOUBLE_EQ(Number(w, "QEingabe"), 2.5);
  EXPECT_TRUE(w.findChild<QAction*>(QStringLiteral("Topologie3"))->isChecked());
  EXPECT_TRUE(w.settingsNote().isEmpty());
  // The file is removed so that windows built later start from the built-in values again.
  QFile::remove(w.iniPath());
}

// The program's own file with every bad key the field has seen: the window
// starts on a page that exists, with values in their ranges, designs, and
// says which keys it mended.
TEST(TunenetSettings, ADamagedIniFileStartsWithSaneValues) {
  // tunenet.ini is read from this folder under XDG_CONFIG_HOME, so each damaged text is written
  // straight to the file the window opens.
  const QString folder = QString::fromLocal8Bit(std::getenv("XDG_CONFIG_HOME")) + QStringLiteral("/velmor");
  QDir().mkpath(folder);
  // Each file's expected page is 1-based. Typ = 0 lands on page 1, Typ = 40 on page 17, and Typ =
  // 4 stays on page 4, while the other keys in each file are out of range or unreadable.
  const struct {
    const char* text;
    int page;
  } files[] = {
      {"[Variablen]\r\nTyp=0\r\nQ=0\r\nN(BP)=0\r\n", 1},
      {"[Variablen]\r\nTyp=40\r\nQ=-3\r\nN(BP)=13\r\nQB(L)=0\r\nk=abc\r\n", 17},
      {"[Variablen]\r\nTyp=4\r\nQ=nan\r\nR1=0\r\nR2=1e300\r\nfo=0\r\nSweep=0\r\n", 4},
  };
  for (const auto& f : files) {
    {
      // The inner scope closes the file, so its bytes are on disk before the window is built.
      QFile ini(folder + QStringLiteral("/tunenet.ini"));
      ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
      ini.write(f.text);
    }
    MessageBoxes early;  // the note comes while the window is made
    Window w;
    QTest::qWait(20);
    // currentPage() counts from 0, hence the minus one.
    EXPECT_EQ(w.currentPage(), f.page - 1) << f.text;
    EXPECT_FALSE(w.settingsNote().isEmpty()) << f.text;
    // The note must also have appeared in a box while the window was being made, and the recorder
    // created earlier caught it.
    EXPECT_TRUE(early.texts().contains(w.settingsNote()));
    const tunenet::MatchDesign& d = w.state();
    // Every mended value must end up inside its range.
    EXPECT_GE(d.Q, tunenet::kQTypedRange.lo);
    EXPECT_GE(d.bpN, 2);
    EXPECT_LE(d.bpN, 12);
    EXPECT_GE(d.QL, 5);
    EXPECT_GE(d.fo, 1);
    EXPECT_GE(w.sweepFactor(), 1.0001);
    // No field may show a nan or inf that leaked through from the file.
    for (QLineEdit* e : w.findChildren<QLineEdit*>()) {
      EXPECT_FALSE(e->text().contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << e->objectName().toStdString();
      EXPECT_FALSE(e->text().contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << e->objectName().toStdString();
    }
  }
  QFile::remove(folder + QStringLiteral("/tunenet.ini"));
}

// ---- export ----

TEST(TunenetExport, TheTankGoesToGammaplotAndTheBandPassNowhere) {
  const testsupport::QtTempFolder folder;
  Window w;
  // The start resistances are kept and only Q changes, so the exported tank is the window's
  // start-up design.
  Type(w, "QEingabe", "2");
  ASSERT_TRUE(w.exportCircuit(Path(folder, "tank.gpc")));
  // The file is read back by the ladder designer's own reader, starting from its start-up circuit.
  const auto read = circuit::ReadCircuit(Path(folder, "tank.gpc").toStdString(), circuit::StartupCircuit());
  ASSERT_TRUE(read.ok()) << read.status.message;
  EXPECT_EQ(read.value.circuit.ladder.count, 3);
  // The ladder is driven from a real source resistance RG, with an imaginary part of 0.
  const circuit::LadderResult r = circuit::EvaluateLadder(read.value.circuit.ladder, read.value.circuit.settings,
                                                          engine::CMake(read.value.circuit.settings.RG, 0));
  // GT is a power ratio, so 10·log10 is used. It must match the window's loss read-out, with the
  // sign flipped, within 0.01 dB.
  EXPECT_NEAR(10 * std::log10(r.GT), -Number(w, "LossAusgabe"), 0.01);

  // Q = 20 lets the band pass design, as the message test showed, so the refusal below is about
  // export alone.
  Type(w, "QEingabe", "20");
  Choose(w, MatchTopology::BandPass);
  ASSERT_TRUE(w.lastMessage().isEmpty());
  // Both the disabled button and the direct call refuse. The call leaves a message and no file.
  EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("ExportBtn"))->isEnabled());
  EXPECT_FALSE(w.exportCircuit(Path(folder, "bp.gpc")));
  EXPECT_EQ(w.lastMessage(), QStringLiteral("Currently not supported."));
  EXPECT_FALSE(QFile::exists(Path(folder, "bp.gpc")));
  // The balun cannot be exported either, while KombLC can.
  Choose(w, MatchTopology::Balun);
  EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("ExportBtn"))->isEnabled());
  Choose(w, MatchTopology::KombLC);
  EXPECT_TRUE(w.findChild<QPushButton*>(QStringLiteral("ExportBtn"))->isEnabled());
  // A refused design exports and draws nothing either: its slots hold no design.
  Choose(w, MatchTopology::ParallelTank);  // R1 = 20 < R2 = 50
  EXPECT_FALSE(w.exportCircuit(Path(folder, "none.gpc")));
  EXPECT_FALSE(QFile::exists(Path(folder, "none.gpc")));
  // Both graph buttons go off together with the export whenever a page holds no design.
  EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("PhiBtn"))->isEnabled());
  EXPECT_FALSE(w.findChild<QToolButton*>(QStringLiteral("VfSpeedBtn"))->isEnabled());
  // After SchwitchBtn the tank designs again, and both graph buttons come back.
  Click(w, "SchwitchBtn");
  EXPECT_TRUE(w.findChild<QPushButton*>(QStringLiteral("PhiBtn"))->isEnabled());
  EXPECT_TRUE(w.findChild<QToolButton*>(QStringLiteral("VfSpeedBtn"))->isEnabled());
  // The pages without a network have no curves.
  Choose(w, MatchTopology::RLopt);
  EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("PhiBtn"))->isEnabled());
}

// ---- hints and help ----

TEST(TunenetHints, EachCombinationOfCriteriaHasItsSuggestion) {
  Window w;
  Click(w, "InfoSpeedBtn");
  tunenet::TInfoDlg* hints = w.hintsDialog();
  ASSERT_TRUE(hints->isVisible());
  EXPECT_EQ(hints->windowTitle(), QStringLiteral("Hints on Circuit Topologies"));
  // Before any criterion is chosen, the output asks for input.
  EXPECT_EQ(hints->output(), QStringLiteral("Please Make your inputs."));
  // The eight cases cover every combination of the three boxes. Only the start of each suggestion
  // is compared.
  const struct {
    bool few, wide, small;
    const char* starts;
  } cases[] = {
      {false, false, false, "You may choose all topologies."},
      {true, false, false, "If Q is not critical you may use a L-match"},
      {false, true, false, "For low frequencies a transformer will be a good solution"},
      {true, true, false, "At low frequencies a transformer is well suited"},
      {false, false, true, "Most of the circuits are quite compact."},
      {true, false, true, "Most of the circuits are quite compact."},
      {false, true, true, "Circuits for higher bandwidth are often more complex"},
      {true, true, true, "There is no perfect circuit!"},
  };
  for (const auto& c : cases) {
    // The boxes are set directly rather than clicked. The suggestion is read only after
    // SugestionBtn is clicked.
    hints->findChild<QCheckBox*>(QStringLiteral("FewBox"))->setChecked(c.few);
    hints->findChild<QCheckBox*>(QStringLiteral("WideBox"))->setChecked(c.wide);
    hints->findChild<QCheckBox*>(QStringLiteral("SmallBox"))->setChecked(c.small);
    Click(*hints, "SugestionBtn");
    EXPECT_TRUE(hints->output().startsWith(QString::fromLatin1(c.starts))) << hints->output().toStdString();
  }
  // Back hides the dialog rather than deleting it, so hintsDialog() can show it again later.
  Click(*hints, "BackBtn");
  EXPECT_FALSE(hints->isVisible());
  // The help box with its red last line.
  w.showHelpBox();
  // The title carries four leading blanks.
  EXPECT_EQ(w.helpBox()->windowTitle(), QStringLiteral("    Help for Matching Networks"));
}

TEST(TunenetResponseScreens, Screenshots) {
  const char* folder = std::getenv("TUNENET_SCREENSHOTS");
  // Without the variable the test is skipped, so ordinary runs write no pictures.
  if (!folder) GTEST_SKIP() << "TUNENET_SCREENSHOTS names no folder";
  const QDir dir(QString::fromLocal8Bit(folder));
  Window w;
  MatchedTank(w);
  Type(w, "QLEingabe", "200");
  // Lossy parts and a fixed seed of 1 make the Monte-Carlo curves visible and the picture
  // repeatable.
  Type(w, "QCEingabe", "200");
  Click(w, "VfSpeedBtn");
  ui::TFormVu* vu = w.responseWindows()->transfer();
  w.responseWindows()->seedRandom(1);
  Click(*vu, "MCxBtn");
  // A short wait lets the window paint before it is grabbed.
  QTest::qWait(50);
  vu->grab().save(dir.filePath(QStringLiteral("transfer.png")));
  Click(w, "PhiBtn");
  QTest::qWait(50);
  w.responseWindows()->phase()->grab().save(dir.filePath(QStringLiteral("phase.png")));
  tunenet::TToldlg* tol = w.toleranceDialog();
  tol->refresh();
  tol->show();
  QTest::qWait(50);
  tol->grab().save(dir.filePath(QStringLiteral("tolerances.png")));
  // The tolerance dialog is hidden again once its picture has been taken.
  tol->hide();
  Click(w, "InfoSpeedBtn");
  w.hintsDialog()->findChild<QCheckBox*>(QStringLiteral("WideBox"))->setChecked(true);
  Click(*w.hintsDialog(), "SugestionBtn");
  QTest::qWait(50);
  w.hintsDialog()->grab().save(dir.filePath(QStringLiteral("hints.png")));
  w.showHelpBox();
  QTest::qWait(50);
  w.helpBox()->grab().save(dir.filePath(QStringLiteral("help.png")));
  // The main window is grabbed last, after every other window has been opened from it.
  w.grab().save(dir.filePath(QStringLiteral("main.png")));
}

}  // namespace
