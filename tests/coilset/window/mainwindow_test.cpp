// The transformer calculator's window, driven as a person would. Each test
// process has a fresh configuration folder (qt_test_main).
#include "coilset/ui/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "support/fieldfit.h"
#include "support/windowdriver.h"

#include "coilset/ui/n1n2dlg.h"
#include "coilset/ui/pictures.h"
#include "ui/hilfebox.h"
#include "engine/valuetext.h"
#include "ui/spinbutton.h"

// Readable failure messages.
void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using namespace windowdriver;

using coilset::Side;
using coilset::TSDIAppForm;

// Types into a turns field, answering the side dialog.
int TypeTurns(TSDIAppForm& w, const char* name, const char* text, Side answer) {
  int asked = 0;
  QLineEdit* edit = Edit(w, name);
  edit->setFocus();
  edit->selectAll();
  for (const char* c = text; *c; ++c) {
    QTimer::singleShot(0, [&] {
      auto* dlg = qobject_cast<coilset::TN1N2Dlg*>(QApplication::activeModalWidget());
      if (!dlg) return;
      ++asked;
      EXPECT_EQ(dlg->windowTitle(), "Primary or secondary");
      QTest::mouseClick(answer == Side::Primary ? dlg->primaryButton() : dlg->secondaryButton(), Qt::LeftButton);
    });
    QTest::keyClicks(edit, QString(QChar(*c)));
    QApplication::processEvents();  // a timer left over from a keystroke without dialog
  }
  return asked;
}

TEST(CoilsetWindow, DefaultTenToOneTransformer) {
  TSDIAppForm w;
  EXPECT_EQ(w.windowTitle(), "Transformer");
  EXPECT_EQ(w.currentPage(), 0);
  EXPECT_TRUE(w.findChild<QAction*>("IdealerTransformator1")->isChecked());
  EXPECT_FALSE(w.findChild<QAction*>("Mittelanzapfung1")->isChecked());
  EXPECT_EQ(w.sweepFactor(), 1.02);
  // U2 = 10 V·10/100, I2 = 1 A·100/10, R2 = 1 Ω·(10/100)², P = 10 V·1 A.
  EXPECT_EQ(Shown(w, "U2Eingabe"), "1.0000");
  EXPECT_EQ(Shown(w, "I2Eingabe"), "10.0000");
  EXPECT_EQ(Shown(w, "R2Eingabe"), "10.000m");
  EXPECT_EQ(Shown(w, "N1Eingabe"), "100.0");
  EXPECT_EQ(Shown(w, "PAusgabe"), "10.0000");
  EXPECT_EQ(Shown(w, "vAusgabe"), "0.100");
  EXPECT_EQ(Shown(w, "qAusgabe"), "2.389");   // 0.6·10^0.6 cm²
  EXPECT_EQ(Shown(w, "etaAusgabe"), "61.9");  // 0.99·(1 − 1/(0.7·2.389 + 1))
  EXPECT_EQ(w.findChild<QWidget*>("SpinButtonU1")->toolTip(), "Increasing and decreasing V");
  EXPECT_EQ(w.findChild<QWidget*>("SpinButtonU2"), nullptr) << "only V1 spins on the first page";
  EXPECT_EQ(w.findChild<QWidget*>("qAusgabe")->toolTip(), "Minimum iron cross section as line transformer");
  EXPECT_EQ(w.findChild<QAction*>("OhmschesGesetz1")->text(), "&Ohms Law");
  EXPECT_EQ(w.findChild<QAction*>("Spulenberechnung1")->text(), "&Inductor Calculation");
  EXPECT_EQ(w.helpBox()->windowTitle(), "Help for Transformers");
}

TEST(CoilsetWindow, EachTypedFieldOfTheIdealTransformerDerivesItsPartner) {
  // Hand calculation with N1 = 100, N2 = 10 and the other defaults.
  const struct {
    const char* field;
    const char* typed;
    const char* partner;
    const char* expected;
    const char* power;
  } cases[] = {
      {"U1Eingabe", "230", "U2Eingabe", "23.0000", "230.0000"},      // 230 V/10, P = 230 V·1 A
      {"U2Eingabe", "2.5", "U1Eingabe", "25.0000", "25.0000"},       // 2.5 V·10
      {"I1Eingabe", "0.5", "I2Eingabe", "5.0000", "5.0000"},         // 0.5 A·10, P = 10 V·0.5 A
      {"I2Eingabe", "2", "I1Eingabe", "200.000m", "2.0000"},        // 2 A/10
      {"R1Eingabe", "4.7k", "R2Eingabe", "47.0000", "10.0000"},       // 4.7 kΩ/100
      {"R2Eingabe", "8", "R1Eingabe", "800.0000", "10.0000"},        // 8 Ω·100
  };
  for (const auto& c : cases) {
    TSDIAppForm w;
    Type(w, c.field, c.typed);
    EXPECT_EQ(Shown(w, c.partner), c.expected) << c.field;
    EXPECT_EQ(Shown(w, "PAusgabe"), c.power) << c.field;
    EXPECT_EQ(Edit(w, c.field)->text(), c.typed) << "the field being typed in is left alone";
  }
}

// The relation written under the ideal transformer holds for whatever the
// page shows: R1 is R2 referred through the turns ratio, whichever field was
// typed and whichever side a turns change moved. (V1/I1, written there
// before, is 10 Ω beside R1 = 1 Ω at the defaults.)
TEST(CoilsetWindow, IdealTransformerNoteHoldsForTheShownValues) {
  EXPECT_EQ(coilset::IdealTransformerNote(), "R1 = (N1/N2)²·R2");
  TSDIAppForm w;
  auto holds = [&](const char* after) {
    const coilset::CoilsetState& s = w.state();
    const double referred = (s.n1 / s.n2) * (s.n1 / s.n2) * s.r2;
    EXPECT_NEAR(s.r1, referred, 1e-12 * referred) << after;
  };
  holds("defaults");
  Type(w, "U1Eingabe", "230");
  holds("V1");
  Type(w, "I2Eingabe", "3");
  holds("I2");
  Type(w, "R1Eingabe", "4.7k");
  holds("R1");
  TypeTurns(w, "N2Eingabe", "33", Side::Secondary);
  holds("N2, secondary side moved");
  Type(w, "R2Eingabe", "8");
  holds("R2");
  TypeTurns(w, "N1Eingabe", "7", Side::Primary);
  holds("N1, primary side moved");
}

TEST(CoilsetWindow, SpinOfV1StepsBySweepFactor) {
  TSDIAppForm w;
  // The sweep step of 10 with a factor 1.02 goes to 10.5 (the spin rule
  // rounds up to the next step of the standard grid).
  Spin(w, "SpinButtonU1", true);
  EXPECT_DOUBLE_EQ(w.state().u1, 10.5);
  EXPECT_EQ(Shown(w, "U1Eingabe"), "10.500");
  EXPECT_EQ(Shown(w, "U2Eingabe"), "1.0500");  // 10.5 V/10
  EXPECT_EQ(Shown(w, "PAusgabe"), "10.5000");
  Spin(w, "SpinButtonU1", false);
  EXPECT_DOUBLE_EQ(w.state().u1, 10);
}

TEST(CoilsetWindow, TurnsChangeAsksOnceAndMovesTheChosenSide) {
  {
    TSDIAppForm w;
    EXPECT_EQ(TypeTurns(w, "N2Eingabe", "20", Side::Secondary), 1) << "asked once for the editing run";
    // U2 = 20·10 V/100, I2 = 100·1 A/20, R2 = (20/100)²·1 Ω.
    EXPECT_EQ(Shown(w, "U2Eingabe"), "2.0000");
    EXPECT_EQ(Shown(w, "I2Eingabe"), "5.0000");
    EXPECT_EQ(Shown(w, "R2Eingabe"), "40.000m");
    EXPECT_EQ(Shown(w, "vAusgabe"), "0.200");
    EXPECT_EQ(Shown(w, "PAusgabe"), "10.0000");
  }
  {
    TSDIAppForm w;
    EXPECT_EQ(TypeTurns(w, "N2Eingabe", "20", Side::Primary), 1);
    // From U2 = 1 V, I2 = 10 A, R2 = 10 mΩ: U1 = 100·1 V/20, I1 = 20·10 A/100,
    // R1 = 10 mΩ/0.2²; the power stays 10 W.
    EXPECT_EQ(Shown(w, "U1Eingabe"), "5.0000");
    EXPECT_EQ(Shown(w, "I1Eingabe"), "2.0000");
    EXPECT_EQ(Shown(w, "R1Eingabe"), "250.000m");
    EXPECT_EQ(Shown(w, "PAusgabe"), "10.0000");
    EXPECT_EQ(Shown(w, "U2Eingabe"), "1.0000") << "the secondary side stays";
    // The answer is kept: N1 next asks again (another field), then the other
    // turns field once more.
    EXPECT_EQ(TypeTurns(w, "N1Eingabe", "200", Side::Primary), 1);
    Type(w, "U2Eingabe", "1");
    EXPECT_EQ(TypeTurns(w, "N1Eingabe", "0", Side::Secondary), 1);
    EXPECT_EQ(w.state().n1, 0.1) << "clamped into range";
  }
}

TEST(CoilsetWindow, StrayFluxPage) {
  TSDIAppForm w;
  w.setCurrentPage(1);
  // L1 = L2 = 1 µH, k = 0.5: σ = 0.75, M = 0.5 µH, Ls = 0.75 µH, v(ideal) = 1.
  EXPECT_EQ(Shown(w, "sigmaAusgabe"), "750.000m");
  EXPECT_EQ(Shown(w, "MAusgabe"), "500.000n");
  EXPECT_EQ(Shown(w, "Ls1Ausgabe"), "750.000n");
  EXPECT_EQ(Caption(w, "RatioLine3"), "v(ideal) = √(L2/L1) =   1.000");

  Type(w, "L2Eingabe", "4u");
  // M = 0.5·√(1 µH·4 µH) = 1 µH; Ls2 = 0.75·4 µH; v(ideal) = √4.
  EXPECT_EQ(Shown(w, "MAusgabe"), "1.000u");
  EXPECT_EQ(Shown(w, "Ls2Ausgabe"), "3.000u");
  EXPECT_EQ(Caption(w, "RatioLine1"), "V2/V1 | I2=0 = M/L1 =   1.000");
  EXPECT_EQ(Caption(w, "RatioLine2"), "I2/I1 | V2=0 = M/L2 =   0.250");
  EXPECT_EQ(Caption(w, "RatioLine3"), "v(ideal) = √(L2/L1) =   2.000");
  EXPECT_EQ(Caption(w, "StrayFluxLabel2"), "=3.00uH");  // L2 − M
  EXPECT_EQ(Shown(w, "L2aEingabe"), "4.000u") << "the auto-transformer page shows the same L2";

  Spin(w, "SpinButtonk", true);  // 0.5 + (1.02 − 1)
  EXPECT_DOUBLE_EQ(w.state().k, 0.52);
  EXPECT_EQ(Shown(w, "kEingabe"), "0.5200");
  EXPECT_EQ(Shown(w, "sigmaAusgabe"), "729.600m");  // 1 − 0.52²
  EXPECT_EQ(Shown(w, "kaEingabe"), "0.5200");

  Type(w, "kEingabe", "1");
  EXPECT_EQ(w.state().k, 0.99999);
  Spin(w, "SpinButtonk", true);
  EXPECT_EQ(w.state().k, 0.99999) << "a spin stays inside the range";
}

TEST(CoilsetWindow, FourWindingsPageAndTakeValues) {
  TSDIAppForm w;
  w.setCurrentPage(2);
  // 1 µH windings, all k = 0.5: LA = LB = 1 + 1 + 2·0.5 = 3 µH,
  // MAB = 4·0.5 µH = 2 µH, kAB = 2/3.
  EXPECT_EQ(Shown(w, "LAAusgabe"), "3.000u");
  EXPECT_EQ(Shown(w, "MABAusgabe"), "2.000u");
  EXPECT_EQ(Shown(w, "kABAusgabe"), "0.6667");
  Type(w, "k34Eingabe", "0");
  // LB = 2 µH, kAB = 2/√(3·2).
  EXPECT_EQ(Shown(w, "LBAusgabe"), "2.000u");
  EXPECT_EQ(Shown(w, "kABAusgabe"), "0.8165");
  Type(w, "L44Eingabe", "4u");
  // M14 = 0.5·√(1·4) µH, M34 = 0.
  EXPECT_EQ(Caption(w, "M3Label").left(6), "M14 = ");
  EXPECT_EQ(Caption(w, "M3Label"), QString::fromStdString("M14 = " + engine::EngFormat(2, 1e-6) + "H"));
  EXPECT_EQ(Caption(w, "M6Label"), QString::fromStdString("M34 = " + engine::EngFormat(2, 0.0) + "H"));
  Spin(w, "SpinButtonL11", false);
  EXPECT_LT(w.state().l11, 1e-6);

  w.findChild<QPushButton*>("UebernehmenBtn")->click();
  const auto& s = w.state();
  // LA = L11 + 1 µH + 2·0.5·√(L11·1 µH); LB = 1 + 4 µH.
  EXPECT_NEAR(s.l1, s.l11 + 1e-6 + std::sqrt(s.l11 * 1e-6), 1e-18);
  EXPECT_NEAR(s.l2, 5e-6, 1e-18);
  w.setCurrentPage(1);
  EXPECT_EQ(Shown(w, "L2Eingabe"), "5.000u");
  EXPECT_EQ(Shown(w, "L2aEingabe"), "5.000u");
  EXPECT_EQ(Shown(w, "kEingabe"), QString::fromStdString(engine::FieldFormat(8, 4, s.k)).trimmed());
}

TEST(CoilsetWindow, AutoTransformerPage) {
  TSDIAppForm w;
  w.findChild<QAction*>("Spartransformator1")->trigger();
  EXPECT_EQ(w.currentPage(), 3);
  // L1 = L2 = 1 µH, k = 0.5: M = 0.5 µH, Lpri = 3 µH,
  // Lsec = 1.5·1.5/3 − 0.5 = 0.25 µH, keff = √(1 − 0.25).
  EXPECT_EQ(Shown(w, "MaAusgabe"), "500.000n");
  EXPECT_EQ(Shown(w, "LpriAusgabe"), "3.000u");
  EXPECT_EQ(Shown(w, "LsecAusgabe"), "250.000n");
  EXPECT_EQ(Shown(w, "keffAusgabe"), "0.866");
  EXPECT_EQ(Caption(w, "AutoTransformerLabel1"), "=1.50uH");  // L1 + M
  Type(w, "kaEingabe", "0");
  // Without coupling the two parts still share the current:
  // Lsec = 1·1/2 µH, keff = √(1 − 0.5), Lpri = 2 µH.
  EXPECT_EQ(Shown(w, "LsecAusgabe"), "500.000n");
  EXPECT_EQ(Shown(w, "keffAusgabe"), "0.707");
  EXPECT_EQ(Shown(w, "LpriAusgabe"), "2.000u");
  EXPECT_EQ(Shown(w, "kEingabe"), "0.0000") << "the stray-flux page shows the same k";
  Spin(w, "SpinButtonL1a", true);  // 1 µH·1.05 on the spin grid
  EXPECT_EQ(Shown(w, "L1aEingabe"), "1.05u");
  EXPECT_EQ(Shown(w, "L1Eingabe"), "1.050u") << "the stray-flux page follows";
  EXPECT_EQ(Shown(w, "LpriAusgabe"), "2.050u");  // 1.05 µH + 1 µH without coupling
}

TEST(CoilsetWindow, CenterTapPage) {
  TSDIAppForm w;
  w.setCurrentPage(4);
  // L1 = L2 = 1 µH·0.5/1.5; cross coupling √(1·1)·0.9·0.25/(1/3) = 0.675.
  EXPECT_EQ(Shown(w, "L12Ausgabe"), "333.333n");
  EXPECT_EQ(Shown(w, "L34Ausgabe"), "333.333n");
  EXPECT_EQ(Shown(w, "k1314Ausgabe"), "0.675");
  EXPECT_EQ(Shown(w, "k2324Ausgabe"), "0.675");
  Type(w, "k12cEingabe", "0");
  // Halves of 0.5 µH; 0.9·0.25/0.5 = 0.45.
  EXPECT_EQ(Shown(w, "L12Ausgabe"), "500.000n");
  EXPECT_EQ(Shown(w, "k1314Ausgabe"), "0.450");
  Type(w, "LBcEingabe", "4u");
  // L3 = 2 µH; √(1·4)·0.9·0.25/√(0.5·2) = 0.45.
  EXPECT_EQ(Shown(w, "L34Ausgabe"), "2.000u");
  EXPECT_EQ(Shown(w, "k2324Ausgabe"), "0.450");
  Spin(w, "SpinButtonkABc", false);
  EXPECT_DOUBLE_EQ(w.state().kabc, 0.88);
  EXPECT_EQ(Shown(w, "kABcEingabe"), "0.8800");
}

TEST(CoilsetWindow, PagesAndOptionsItemsFollowEachOther) {
  TSDIAppForm w;
  const char* items[] = {"IdealerTransformator1", "Streufluss1", "VierWicklungen1", "Spartransformator1",
                         "Mittelanzapfung1"};
  auto* tabs = w.findChild<QTabBar*>("TabSet1");
  ASSERT_EQ(tabs->count(), 5);
  EXPECT_EQ(tabs->tabText(2), "4 Windings");
  for (int page = 0; page < 5; ++page) {
    tabs->setCurrentIndex(page);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(w.findChild<QAction*>(items[i])->isChecked(), i == page) << page;
  }
  w.findChild<QAction*>(items[1])->trigger();
  EXPECT_EQ(tabs->currentIndex(), 1);
  w.findChild<QAction*>(items[1])->trigger();
  EXPECT_TRUE(w.findChild<QAction*>(items[1])->isChecked()) << "choosing the shown page keeps its mark";
}

TEST(CoilsetWindow, OkRefreshDerivesTheSecondarySideAgain) {
  TSDIAppForm w;
  Type(w, "U2Eingabe", "3");  // U1 = 30 V
  Type(w, "R2Eingabe", "1");  // R1 = 100 Ω
  QTest::mouseClick(w.okButton(), Qt::LeftButton);
  EXPECT_EQ(Shown(w, "U1Eingabe"), "30.0000");
  EXPECT_EQ(Shown(w, "U2Eingabe"), "3.0000");
  EXPECT_EQ(Shown(w, "R1Eingabe"), "100.0000");
  EXPECT_EQ(Shown(w, "R2Eingabe"), "1.0000");
  EXPECT_EQ(Shown(w, "k12Eingabe"), "0.5000");
  EXPECT_EQ(Shown(w, "L11Eingabe"), "1.00u");
}

TEST(CoilsetWindow, IniRoundTripKeepsEveryStoredInput) {
  coilset::CoilsetState left;
  QString path;
  {
    TSDIAppForm w;
    path = w.iniPath();
    Type(w, "U1Eingabe", "230");
    Type(w, "I1Eingabe", "0.123456789");
    Type(w, "R1Eingabe", "1.5k");
    TypeTurns(w, "N1Eingabe", "1150", Side::Secondary);
    TypeTurns(w, "N2Eingabe", "60", Side::Secondary);
    w.setCurrentPage(1);
    Type(w, "L1Eingabe", "2.2m");
    Type(w, "L2Eingabe", "47u");
    Type(w, "kEingabe", "-0.35");
    w.setCurrentPage(2);
    Type(w, "L33Eingabe", "3u");
    Type(w, "k24Eingabe", "0.25");
    w.setCurrentPage(4);
    Type(w, "LAcEingabe", "10u");
    Type(w, "kABcEingabe", "0.8");
    Type(w, "k12cEingabe", "0.3");
    left = w.state();
    w.close();
  }
  const QByteArray bytes = [&] {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  ASSERT_TRUE(path.endsWith("/coilset.ini"));
  const QList<QByteArray> lines = bytes.split('\n');
  const char* order[] = {"[Variablen]", "U1=",  "I1=",  "R1=",  "w1=",  "w2=",   "L1=",  "L2=", "L11=",
                         "L22=",        "L33=", "L44=", "k12=", "k13=", "k14=",  "k23=", "k24=", "k34=",
                         "k=",          "k125=", "kAB=", "LA=", "LB=",  "Sweep="};
  ASSERT_GE(lines.size(), 24);
  for (int i = 0; i < 24; ++i) EXPECT_TRUE(lines[i].startsWith(order[i])) << lines[i].constData();

  TSDIAppForm again;
  const auto& s = again.state();
  EXPECT_EQ(s.u1, 230);
  EXPECT_EQ(s.i1, 0.123456789);
  EXPECT_EQ(s.r1, 1500);
  EXPECT_EQ(s.n1, 1150);
  EXPECT_EQ(s.n2, 60);
  EXPECT_EQ(s.l1, 2.2e-3);
  EXPECT_EQ(s.l2, 47e-6);
  EXPECT_EQ(s.k, -0.35);
  EXPECT_EQ(s.l33, 3e-6);
  EXPECT_EQ(s.k24, 0.25);
  EXPECT_EQ(s.lac, 10e-6);
  EXPECT_EQ(s.kabc, 0.8);
  EXPECT_EQ(s.k12c, 0.3);
  EXPECT_EQ(s.sweep, 1.02);
  // U2 follows from the primary side: 230 V·60/1150.
  EXPECT_EQ(Shown(again, "U2Eingabe"), "12.0000");
  EXPECT_EQ(left.u2, s.u2);
}

TEST(CoilsetWindow, IniValuesAreLimitedToTheirRanges) {
  QString path;
  {
    TSDIAppForm probe;
    path = probe.iniPath();
  }
  QDir().mkpath(QFileInfo(path).path());
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Variablen]\r\nw1= 0\r\nk= 1.5\r\nL11= -1\r\nkAB=abc\r\nSweep= 99\r\n");
  }
  TSDIAppForm w;
  EXPECT_EQ(w.state().n1, 0.1);
  EXPECT_EQ(w.state().k, 0.99999);
  EXPECT_EQ(w.state().l11, 1e-12);
  EXPECT_EQ(w.state().kabc, 0.9) << "unreadable: the built-in value";
  EXPECT_EQ(w.state().sweep, 10);
  EXPECT_EQ(Shown(w, "U2Eingabe"), "1.000k");  // 10 V·10/0.1
}

// Every page, laid out as shown: no two controls overlap and every caption
// gets the width its text needs. With COILSET_SCREENSHOTS set to a folder the
// pages are saved there as PNG files for a look.
TEST(CoilsetWindow, PagesLayOutWithoutOverlapsAndCaptionsFit) {
  TSDIAppForm w;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const QString folder = qEnvironmentVariable("COILSET_SCREENSHOTS");
  // Wide values: L2 − M = 1 µH − 0.99999·√(0.9 H·1 µH) ≈ −947.7 µH.
  w.setCurrentPage(1);
  Type(w, "L1Eingabe", "900m");
  Type(w, "kEingabe", "0.99999");
  ASSERT_TRUE(Caption(w, "StrayFluxLabel2").startsWith("=-0.95m")) << Caption(w, "StrayFluxLabel2").toStdString();
  for (int page = 0; page < 5; ++page) {
    w.setCurrentPage(page);
    QApplication::processEvents();
    QWidget* shown = w.findChild<QWidget*>(QStringLiteral("Page%1").arg(page + 1));
    ASSERT_NE(shown, nullptr);
    std::vector<QWidget*> controls;
    for (QWidget* child : shown->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child->isVisible()) controls.push_back(child);
    }
    ASSERT_GT(controls.size(), 8u);
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const QRect a = controls[i]->geometry();
      EXPECT_TRUE(shown->rect().contains(a)) << controls[i]->objectName().toStdString();
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        EXPECT_FALSE(a.intersects(controls[j]->geometry()))
            << controls[i]->objectName().toStdString() << " / " << controls[j]->objectName().toStdString();
      }
      if (auto* label = qobject_cast<QLabel*>(controls[i]); label && label->pixmap().isNull()) {
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
      }
    }
    // Value boxes inside the pictures stay inside them and fit their text.
    for (QLabel* box : shown->findChildren<QLabel*>()) {
      if (box->parentWidget() == shown) continue;
      EXPECT_TRUE(box->parentWidget()->rect().contains(box->geometry())) << box->objectName().toStdString();
      EXPECT_GE(box->width(), box->sizeHint().width()) << box->objectName().toStdString();
    }
    if (!folder.isEmpty()) w.grab().save(QStringLiteral("%1/coilset-page%2.png").arg(folder).arg(page + 1));
  }

  coilset::TN1N2Dlg* dlg = w.sideDialog();
  dlg->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
  for (QLabel* label : dlg->findChildren<QLabel*>()) {
    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->objectName().toStdString();
    EXPECT_GE(label->width(), label->minimumSizeHint().width()) << label->objectName().toStdString();
  }
  EXPECT_FALSE(dlg->primaryButton()->geometry().intersects(dlg->secondaryButton()->geometry()));
  EXPECT_TRUE(dlg->secondaryButton()->isDefault());
  if (!folder.isEmpty()) dlg->grab().save(folder + QStringLiteral("/coilset-side-dialog.png"));
  dlg->hide();
}

// Whatever the inputs, every field and label shows its whole text on every
// page, and the window keeps its size.
TEST(CoilsetWindow, EveryFieldShowsItsWholeTextForExtremeInputs) {
  TSDIAppForm w;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QApplication::processEvents();
  const QSize size = w.size();
  const std::vector<const char*> extremes = {"1e400", "-1e400", "0", "1", "1e-400", "7.77777777", "-0.001", "0.99999"};
  for (const std::string& c : fieldfit::CutFieldsUnderTyping(w, extremes)) ADD_FAILURE() << c;
  Click(w, "OKBtn");
  for (const std::string& c : fieldfit::CutFieldsOnEveryPage(w)) ADD_FAILURE() << "after OK: " << c;
  EXPECT_EQ(w.size(), size);
  if (const char* folder = std::getenv("COILSET_SCREENSHOTS")) {
    for (int page = 0; page < 5; ++page) {
      w.setCurrentPage(page);
      QApplication::processEvents();
      w.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("extreme%1.png").arg(page)));
    }
  }
}

}  // namespace
