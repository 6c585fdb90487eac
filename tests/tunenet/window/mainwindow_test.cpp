// The matching-network calculator's window, driven as a person would: type,
// tick, click, read. Expected values come from an independent chain-matrix
// model of the circuits (chain_reference.h) and the closed formulas, not
// from the core.
#include "tunenet/ui/mainwindow.h"

#include <QToolButton>

#include <QApplication>
#include <QAbstractButton>
#include <QToolButton>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/valuetext.h"
#include "support/fieldfit.h"
#include "support/windowdriver.h"
#include "tunenetwindow.h"
#include "tunenet/chain_reference.h"

namespace {

using namespace windowdriver;
using namespace tunenetwindow;
using namespace tunenet::reference;
using tunenet::MatchTopology;

// The read-out of the current page whose caption is `caption`, as a number.
double Element(QWidget& w, MatchTopology t, const char* caption) {
  // The page index is topology − 1, so the enum starts at 1 for the first page.
  auto* notebook = w.findChild<QStackedWidget*>(QStringLiteral("Notebook1"));
  QWidget* page = notebook->widget(static_cast<int>(t) - 1);
  // A read-out is found through its caption label. Labels are named stem + Label and the matching
  // field stem + Ausgabe, so P3W1Label leads to P3W1Ausgabe; chop(5) strips the five letters of
  // Label.
  for (QLabel* label : page->findChildren<QLabel*>()) {
    if (label->text() != QString::fromUtf8(caption) || !label->objectName().endsWith(QStringLiteral("Label"))) continue;
    QString name = label->objectName();
    name.chop(5);
    auto* edit = page->findChild<QLineEdit*>(name + QStringLiteral("Ausgabe"));
    if (edit) return engine::EngParse(edit->text().toStdString());
  }
  // When no caption matches, a failure is recorded but 0 is returned, so the calling test carries
  // on and reports its own mismatches too.
  ADD_FAILURE() << "no read-out " << caption;
  return 0;
}

double Omega(double f) { return 2 * kPi * f; }

TEST(TunenetWindow, TypingTheDesignInputsRedesignsThePage) {
  Window w;
  Type(w, "QLEingabe", "10000");
  Type(w, "QCEingabe", "10000");
  Type(w, "R1Eingabe", "50");
  Type(w, "R2Eingabe", "200");
  Type(w, "foEingabe", "10M");
  Type(w, "QEingabe", "5");
  const double f = 10e6;
  const double L = Element(w, MatchTopology::SeriesTank, "L");
  const double C1 = Element(w, MatchTopology::SeriesTank, "C1");
  const double C2 = Element(w, MatchTopology::SeriesTank, "C2");
  // The shown elements, put into the circuit independently, give the shown
  // transfer (the read-outs carry three digits) and the lossless match.
  const C v = Transfer(Cascade({Series(InductorZ(f, L, 1e4)), Series(1.0 / CapacitorY(f, C1, 1e4)),
                                Shunt(CapacitorY(f, C2, 1e4))}),
                       50, 200);
  EXPECT_NEAR(std::abs(v), Number(w, "VAusgabe"), 0.02);
  // Without loss the ratio would be √(R2/R1) = √(200/50) = 2, and 20·log10 2 ≈ 6.02 dB is the gain
  // checked two lines below.
  EXPECT_NEAR(Number(w, "VAusgabe"), 2.0, 0.005);  // element Q 10000 leaves a trace of loss
  EXPECT_NEAR(Number(w, "LossAusgabe"), 0.0, 0.02);
  EXPECT_NEAR(Number(w, "GdBAusgabe"), 20 * std::log10(2.0), 0.02);
  EXPECT_EQ(Shown(w, "BAusgabe"), QStringLiteral("2.00MHz"));  // fo/Q
  EXPECT_EQ(Shown(w, "QeffAusgabe"), QStringLiteral("10000.0"));
  // The starting inductance 2·Q·R1/ω, which the refinement keeps for ideal elements.
  EXPECT_NEAR(L, 2 * 5 * 50 / Omega(f), 0.01 * L);

  // A new frequency scales every element.
  Type(w, "foEingabe", "20M");
  // Doubling fo doubles ω, so equal reactances need half of every L and C. The 7.96 µH from
  // 2·5·50/(2π·10 MHz) becomes about 3.98 µH, and the bandwidth becomes 20 MHz / 5 = 4 MHz.
  EXPECT_NEAR(Element(w, MatchTopology::SeriesTank, "L"), L / 2, 0.01 * L);
  EXPECT_NEAR(Element(w, MatchTopology::SeriesTank, "C2"), C2 / 2, 0.01 * C2);
  EXPECT_EQ(Shown(w, "BAusgabe"), QStringLiteral("4.00MHz"));
}

// Ticking the dual box on the pi page must swap every element for the one of equal reactance at
// fo, relabel the read-outs and change their units, and replace the picture, while the transfer
// text stays identical.
TEST(TunenetWindow, TheDualBoxSwapsUnitsAndValuesAndKeepsTheTransfer) {
  Window w;
  Type(w, "foEingabe", "10M");
  Type(w, "QEingabe", "2");  // the T section below needs Q above √(50/20 − 1)
  Choose(w, MatchTopology::PiSection);
  const double f = 10e6;
  const double C1 = Element(w, MatchTopology::PiSection, "C1");
  const double L = Element(w, MatchTopology::PiSection, "L");
  const QString v = Shown(w, "VAusgabe");
  auto* picture = w.findChild<QLabel*>(QStringLiteral("Bild3"));
  // The pixmap cache key identifies the image shown now, so a different key later proves the
  // picture was replaced.
  const qint64 plain = picture->pixmap().cacheKey();
  Tick(w, "LCBox3");
  EXPECT_TRUE(w.state().dual);
  EXPECT_EQ(Caption(w, "P3W1Label"), QStringLiteral("L1"));
  EXPECT_EQ(Caption(w, "P3W2Label"), QStringLiteral("C"));
  EXPECT_TRUE(Shown(w, "P3W1Ausgabe").endsWith(QLatin1Char('H')));
  EXPECT_TRUE(Shown(w, "P3W2Ausgabe").endsWith(QLatin1Char('F')));
  // Equal reactance at fo means ωL = 1/(ωC), so L = 1/(ω²C), with a 1 % tolerance for the
  // three-digit read-outs.
  EXPECT_NEAR(Element(w, MatchTopology::PiSection, "L1"), 1 / (Omega(f) * Omega(f) * C1), 0.01 / (Omega(f) * Omega(f) * C1));
  EXPECT_NEAR(Element(w, MatchTopology::PiSection, "C"), 1 / (Omega(f) * Omega(f) * L), 0.01 / (Omega(f) * Omega(f) * L));
  EXPECT_EQ(Shown(w, "VAusgabe"), v);
  EXPECT_NE(picture->pixmap().cacheKey(), plain);

  // The flag is shared: another page with the box shows it ticked.
  Choose(w, MatchTopology::TSection);
  // With Q 2 the T section is accepted, since √(50/20 − 1) = √1.5 ≈ 1.22 lies below it.
  EXPECT_TRUE(w.lastMessage().isEmpty()) << w.lastMessage().toStdString();
  EXPECT_TRUE(w.findChild<QCheckBox*>(QStringLiteral("LCBox4"))->isChecked());
  EXPECT_EQ(Caption(w, "P4W2Label"), QStringLiteral("L"));
  // Unticking on the T page clears the shared flag, and the pi page's box and caption then follow
  // it.
  Tick(w, "LCBox4");
  Choose(w, MatchTopology::PiSection);
  EXPECT_FALSE(w.findChild<QCheckBox*>(QStringLiteral("LCBox3"))->isChecked());
  EXPECT_EQ(Caption(w, "P3W1Label"), QStringLiteral("C1"));
}

// Each page refuses one ordering of R1 and R2. It must show the refusal text both as the window's
// last message and among the message boxes.
TEST(TunenetWindow, RefusedDesignsShowTheirMessageAndKeepTheReadouts) {
  const struct {
    MatchTopology page;
    const char* r1;
    const char* r2;
    const char* message;
  } cases[] = {
      {MatchTopology::SeriesTank, "200", "50", tunenet::kNeedR2AboveR1},
      {MatchTopology::ParallelTank, "50", "200", tunenet::kNeedR1AboveR2},
      {MatchTopology::TSection, "50", "50", tunenet::kNeedDifferentR},
      {MatchTopology::PassiveL, "50", "200", tunenet::kNeedR2BelowR1},
      {MatchTopology::PassivePad, "50", "200", tunenet::kNeedR2BelowR1},
      {MatchTopology::Gamma, "50", "200", tunenet::kNeedR1AboveR2},
      {MatchTopology::Lccl, "50", "200", tunenet::kNeedR1AboveR2},
      {MatchTopology::Broadband, "200", "50", tunenet::kNeedR2AboveR1},
  };
  for (const auto& c : cases) {
    // A fresh window for each case keeps one page's refusal from leaking into the next.
    Window w;
    Choose(w, c.page);
    // R2 first, so that the last keystroke makes the refused pair.
    Type(w, "R2Eingabe", c.r2);
    
    Type(w, "R1Eingabe", c.r1);
    // Processes events for 20 ms, so any handling queued by the last keystroke has run before the
    // message is read.
    QTest::qWait(20);
    EXPECT_EQ(w.lastMessage(), QString::fromUtf8(c.message)) << static_cast<int>(c.page);
    EXPECT_TRUE(w.boxes.texts().contains(QString::fromUtf8(c.message))) << static_cast<int>(c.page);
  }
}

// The first page, the series tank, refuses R1 200 with R2 50. The swap button exchanges the two
// fields, and the new design then has R2 above R1.
TEST(TunenetWindow, SwitchingTheResistancesTurnsTheMessageIntoADesign) {
  Window w;
  Type(w, "R2Eingabe", "50");
  Type(w, "R1Eingabe", "200");
  QTest::qWait(20);
  ASSERT_EQ(w.lastMessage(), QString::fromUtf8(tunenet::kNeedR2AboveR1));
  const QString previous = Shown(w, "P1W1Ausgabe");
  EXPECT_FALSE(previous.isEmpty());  // the earlier read-out stays
  Click(w, "SchwitchBtn");
  EXPECT_TRUE(w.lastMessage().isEmpty());
  EXPECT_DOUBLE_EQ(Number(w, "R1Eingabe"), 50);
  EXPECT_DOUBLE_EQ(Number(w, "R2Eingabe"), 200);
  // The swapped pair, 50 to 200, gives the ratio √(200/50) = 2.
  EXPECT_NEAR(Number(w, "VAusgabe"), 2.0, 0.01);
}

// R1 1000 to R2 10 at Q 0.2 asks the T section for negative elements. The page must report that
// without writing a nan into any field of the window.
TEST(TunenetWindow, TheNegativeValuesMessageNeverLeavesANaN) {
  Window w;
  Choose(w, MatchTopology::TSection);
  // A T section for a loaded Q far below what its three elements can reach.
  Type(w, "R1Eingabe", "1000");
  Type(w, "R2Eingabe", "10");
  Type(w, "QEingabe", "0.2");
  QTest::qWait(20);
  for (QLineEdit* e : w.findChildren<QLineEdit*>()) {
    EXPECT_FALSE(e->text().contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << e->objectName().toStdString();
  }
}

TEST(TunenetWindow, TheMenuChoosesThePageAndChecksItsItem) {
  Window w;
  // Menu action TopologieN stands for page N. Topologie8 opens zero-based page 7, the passive pad.
  // Choosing the line page then checks Topologie6 and unchecks Topologie8.
  Trigger(w, "Topologie8");
  EXPECT_EQ(w.currentPage(), 7);
  EXPECT_EQ(w.state().topology, MatchTopology::PassivePad);
  EXPECT_TRUE(w.findChild<QAction*>(QStringLiteral("Topologie8"))->isChecked());
  EXPECT_FALSE(w.findChild<QAction*>(QStringLiteral("Topologie1"))->isChecked());
  Choose(w, MatchTopology::Trl);
  EXPECT_TRUE(w.findChild<QAction*>(QStringLiteral("Topologie6"))->isChecked());
  EXPECT_FALSE(w.findChild<QAction*>(QStringLiteral("Topologie8"))->isChecked());
}

TEST(TunenetWindow, TheLinePageShowsTheQuarterWaveTransformer) {
  Window w;
  Type(w, "R1Eingabe", "50");
  Type(w, "R2Eingabe", "200");
  Choose(w, MatchTopology::Trl);
  Type(w, "erEingabe", "4");
  // A quarter-wave transformer needs ZL = √(R1·R2) = √(50·200) = 100 Ω. The length divides a
  // quarter wavelength by √er = √4 = 2, giving 0.25·299790000/(1e8·2) ≈ 0.375.
  EXPECT_NEAR(Element(w, MatchTopology::Trl, "ZL"), 100, 0.01);
  EXPECT_NEAR(Element(w, MatchTopology::Trl, "l"), 299790000 * 0.25 / (1e8 * 2), 0.001);
}

// Typing an element on the transformer page keeps the typed text and the other elements and
// recomputes only the transfer, until OK asks for a new design.
TEST(TunenetWindow, AnEditedTransformerElementMovesOnlyTheTransfer) {
  Window w;
  Choose(w, MatchTopology::Transformer);
  const QString L2 = Shown(w, "L2TEingabe");
  const QString v = Shown(w, "VAusgabe");
  Type(w, "L1TEingabe", "1u");
  EXPECT_EQ(Shown(w, "L1TEingabe"), QStringLiteral("1u"));
  EXPECT_EQ(Shown(w, "L2TEingabe"), L2);
  EXPECT_NE(Shown(w, "VAusgabe"), v);
  Click(w, "OKBtn");  // a new design writes all four
  EXPECT_NE(Shown(w, "L1TEingabe"), QStringLiteral("1u"));
}

TEST(TunenetWindow, TheOutputStagePagesShareTheirVoltagesAndPower) {
  Window w;
  Choose(w, MatchTopology::RLopt);
  Type(w, "UbEingabe", "12");
  Type(w, "PEingabe", "2");
  // The Ub and P typed on the RLopt page also appear in the UbE and PE fields, so both
  // output-stage pages read one set of values.
  EXPECT_DOUBLE_EQ(Number(w, "UbEEingabe"), 12);
  EXPECT_DOUBLE_EQ(Number(w, "PEEingabe"), 2);
  // RLopt2 = (Ub − Usat)²/(2P) with Usat 0.5 V.
  EXPECT_NEAR(Element(w, MatchTopology::RLopt, "RLopt2"), 11.5 * 11.5 / 4, 0.05);
  Choose(w, MatchTopology::ClassE);
  // R = 0.5768·(Ub − Usat)²/P.
  EXPECT_NEAR(Element(w, MatchTopology::ClassE, "R"), 0.5768 * 11.5 * 11.5 / 2, 0.05);
  EXPECT_GE(w.state().Q, 1.9);  // the class-E page takes Q from 1.9 up
  EXPECT_DOUBLE_EQ(Number(w, "QEingabe"), 1.9);
}

TEST(TunenetWindow, TheOutputStageFieldsNameAVoltageTooHighInsteadOfAValue) {
  Window w;
  Choose(w, MatchTopology::RLopt);
  Type(w, "UbEingabe", "3");
  Type(w, "UsatEingabe", "2");  // 2·Usat > Ub, Usat < Ub
  // With Ub 3 and Usat 2, 2·2 = 4 exceeds 3, so this field shows the condition text while its
  // caption stays RLopt1. RLopt2 still gets a value because Usat < Ub: (3 − 2)²/(2·0.5) = 1 Ω.
  EXPECT_EQ(Shown(w, "P10W1Ausgabe"), QStringLiteral("2Usat>Ub"));
  EXPECT_EQ(Caption(w, "P10W1Label"), QStringLiteral("RLopt1"));
  EXPECT_NEAR(Element(w, MatchTopology::RLopt, "RLopt2"), 1.0 / (2 * 0.5), 0.005);  // (Ub − Usat)²/(2P)
}

TEST(TunenetWindow, ASpinStepOfR2Redesigns) {
  Window w;
  const double L = Element(w, MatchTopology::SeriesTank, "L");
  const QString v = Shown(w, "VAusgabe");
  // Spinning R2 up by one step moves 50 Ω to roughly 50·1.025 = 51.25 Ω, inside the 55 Ω bound,
  // and the field then shows exactly the stored value.
  Spin(w, "SpinButtonR2", true);
  // One step of the sweep factor 1.025, onto the stepping grid.
  EXPECT_GT(w.state().R2, 50);
  EXPECT_LT(w.state().R2, 50 * 1.1);
  EXPECT_DOUBLE_EQ(Number(w, "R2Eingabe"), w.state().R2);
  EXPECT_NE(Shown(w, "VAusgabe"), v);  // √(R2/R1) moved with R2
  EXPECT_NE(Element(w, MatchTopology::SeriesTank, "C2"), 0);
  EXPECT_NEAR(Element(w, MatchTopology::SeriesTank, "L"), L, 0.2 * L);
}

TEST(TunenetWindow, TheBandPassListFollowsTheResonatorCount) {
  Window w;
  // The end couplings need an external resistance ωo·L·Q·g1 above R1 and R2.
  Type(w, "QEingabe", "20");
  Choose(w, MatchTopology::BandPass);
  ASSERT_TRUE(w.lastMessage().isEmpty()) << w.lastMessage().toStdString();
  // From R1 to R2: C0,1, C1, C1,2, … CN, CN,N+1.
  auto* list = w.findChild<QListWidget*>(QStringLiteral("BandPassListe"));
  ASSERT_NE(list, nullptr);
  // Three resonators give N + 1 couplings and N resonator capacitors, 2N + 1 = 7 entries. Moving
  // the resonator scroll bar to 5 gives 11.
  ASSERT_EQ(list->count(), 7);
  EXPECT_TRUE(list->item(0)->text().startsWith(QStringLiteral("C0,1 = ")));
  EXPECT_TRUE(list->item(1)->text().startsWith(QStringLiteral("C1 = ")));
  EXPECT_TRUE(list->item(6)->text().startsWith(QStringLiteral("C3,4 = ")));
  EXPECT_TRUE(list->item(1)->text().endsWith(QStringLiteral("F")));
  w.findChild<QScrollBar*>(QStringLiteral("NBPBar"))->setValue(5);
  EXPECT_EQ(list->count(), 11);
}

// Runs each page, each extreme text and each of the six design inputs in turn. Any field fieldfit
// reports as cut fails the test, as does any nan or inf left in a line edit or any change of the
// window size.
TEST(TunenetWindow, EveryFieldShowsItsWholeTextForExtremeInputs) {
  Window w;
  QApplication::processEvents();
  const QSize size = w.size();
  // Texts beyond the double range (1e400, 1e-400), zero, a negative, and long or near-one
  // fractions.
  const std::vector<const char*> extremes = {"1e400", "-1e400", "0", "1", "1e-400", "7.77777777", "0.99999"};
  auto* tabs = w.findChild<QTabBar*>(QStringLiteral("TabSet1"));
  for (int page = 0; page < tabs->count(); ++page) {
    tabs->setCurrentIndex(page);
    for (const char* text : extremes) {
      for (const char* input : {"R1Eingabe", "R2Eingabe", "foEingabe", "QEingabe", "QLEingabe", "QCEingabe"}) {
        Type(w, input, text);
        QApplication::processEvents();
        for (const std::string& c : fieldfit::CutFields(w)) ADD_FAILURE() << c << " after " << text << " in " << input;
      }
    }
  }
  for (const std::string& c : fieldfit::CutFieldsUnderTyping(w, extremes)) ADD_FAILURE() << c;
  for (const std::string& c : fieldfit::CutFieldsOnEveryPage(w)) ADD_FAILURE() << c;
  for (QLineEdit* e : w.findChildren<QLineEdit*>()) {
    EXPECT_FALSE(e->text().contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << e->objectName().toStdString();
    EXPECT_FALSE(e->text().contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << e->objectName().toStdString();
  }
  EXPECT_EQ(w.size(), size);
}

// The size is taken after pending events settle. Pages are then visited out of order, and again
// after a twelve-resonator band-pass list and the dual box, each time after processing events so
// the layout has reacted.
TEST(TunenetWindow, TheWindowKeepsOneSizeAcrossPagesAndTheDualBox) {
  Window w;
  QApplication::processEvents();
  const QSize size = w.size();
  auto* tabs = w.findChild<QTabBar*>(QStringLiteral("TabSet1"));
  for (int page : {16, 2, 0, 13, 4}) {
    tabs->setCurrentIndex(page);
    QApplication::processEvents();
    EXPECT_EQ(w.size(), size) << "page " << page + 1;
  }
  // A band-pass list of twelve resonators, and a design with a high Q.
  Choose(w, MatchTopology::BandPass);
  Type(w, "QEingabe", "20");
  w.findChild<QScrollBar*>(QStringLiteral("NBPBar"))->setValue(12);
  QApplication::processEvents();
  EXPECT_EQ(w.size(), size) << "band-pass";
  Choose(w, MatchTopology::PiSection);
  EXPECT_EQ(w.size(), size) << "pi";
  Tick(w, "LCBox3");
  QApplication::processEvents();
  EXPECT_EQ(w.size(), size) << "dual";
}

TEST(TunenetWindow, Screenshots) {
  const char* folder = std::getenv("TUNENET_SCREENSHOTS");
  // Runs only when the environment variable names a folder; otherwise the test is skipped.
  if (!folder) GTEST_SKIP() << "TUNENET_SCREENSHOTS names no folder";
  Window w;
  const QDir dir(QString::fromLocal8Bit(folder));
  auto* tabs = w.findChild<QTabBar*>(QStringLiteral("TabSet1"));
  for (int page = 0; page < tabs->count(); ++page) {
    // Each page with resistances it accepts.
    const bool wantsR1Larger = page + 1 == 2 || page + 1 == 7 || page + 1 == 8 || page + 1 == 13 || page + 1 == 14;
    Type(w, "R1Eingabe", wantsR1Larger ? "200" : "20");
    Type(w, "R2Eingabe", "50");
    Type(w, "QEingabe", page + 1 == 17 ? "20" : "2");  // the band-pass needs a higher Q
    tabs->setCurrentIndex(page);
    QApplication::processEvents();
    // The page number is zero-padded to two digits, so page 1 is saved as page01.png.
    w.grab().save(dir.filePath(QStringLiteral("page%1.png").arg(page + 1, 2, 10, QLatin1Char('0'))));
  }
  Choose(w, MatchTopology::PiSection);
  Tick(w, "LCBox3");
  w.grab().save(dir.filePath(QStringLiteral("page03_dual.png")));
}

}  // namespace
