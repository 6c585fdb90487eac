// The decibel calculator's window, driven as a person would. Each test
// process has a fresh configuration folder (qt_test_main).
#include "decicalc/ui/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "support/fieldfit.h"
#include "support/qttempfolder.h"
#include "support/windowdriver.h"

#include "ui/spinbutton.h"

namespace {

using namespace windowdriver;

using decicalc::TSDIAppForm;

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

TEST(DecicalcWindow, OpensOnThirdPageWithDefaults) {
  TSDIAppForm w;
  EXPECT_EQ(w.windowTitle(), "dB Calculations");
  EXPECT_EQ(w.currentPage(), 2);
  EXPECT_TRUE(w.findChild<QAction*>("rVSWR1")->isChecked());
  EXPECT_FALSE(w.findChild<QAction*>("dBmdB1")->isChecked());
  EXPECT_EQ(w.sweepFactor(), 1.05);
  // 1 V into 50 Ω: 20 mA, 20 mW = 13.010 dBm, 120 dBµV.
  EXPECT_EQ(Shown(w, "IEingabe"), "20.000m");
  EXPECT_EQ(Shown(w, "LmEingabe"), "13.010");
  EXPECT_EQ(Shown(w, "LuEingabe"), "120.000");
  EXPECT_EQ(Shown(w, "VSWR1Ausgabe"), "19.00:1");  // (1 + 0.9)/(1 − 0.9)
  EXPECT_EQ(Shown(w, "EtaAusgabe"), "55.49");      // 0.5 W/(0.9 W + 1 mW)
  EXPECT_EQ(w.findChild<QWidget*>("SpinButtonU")->toolTip(), "Increasing and decreasing V");
  EXPECT_EQ(w.findChild<QWidget*>("SpinButtonL2")->toolTip(), "Increasing and decreasing L2");
  EXPECT_EQ(w.findChild<QAction*>("Spannungsteiler1")->text(), "&Voltage Divider");
  EXPECT_EQ(w.findChild<QAction*>("Sweepfaktor1")->shortcut(), QKeySequence("Ctrl+S"));
}

TEST(DecicalcWindow, ZeroDbmInto50Ohm) {
  TSDIAppForm w;
  w.setCurrentPage(0);
  Type(w, "LmEingabe", "0");
  EXPECT_EQ(Shown(w, "UEingabe"), "223.607m");  // √(1 mW · 50 Ω)
  EXPECT_EQ(Shown(w, "LuEingabe"), "106.990");  // 20·log10(223607 µV)
  EXPECT_EQ(Shown(w, "PAusgabe"), "1.000m");
  EXPECT_EQ(Edit(w, "LmEingabe")->text(), "0") << "the field being typed in is left alone";
}

TEST(DecicalcWindow, HalfReflection) {
  TSDIAppForm w;
  Type(w, "r1Eingabe", "0.5");
  EXPECT_EQ(Shown(w, "VSWR1Ausgabe"), "3.00:1");  // 1.5/0.5
  EXPECT_EQ(Shown(w, "RL1Ausgabe"), "-6.021");    // 20·log10(0.5)
  // R = 50·1.5/0.5 = 150 Ω, 2500/R = 16.7 Ω
  EXPECT_EQ(w.findChild<QLabel*>("VSWR1Label")->toolTip(),
            "Standing wave ratio, now equal to 16.7Ohm to 150.0Ohm (Zo=50Ohm)");
}

TEST(DecicalcWindow, TypedValuesAreClampedAndUnreadableTextReadsAsZero) {
  TSDIAppForm w;
  Type(w, "r1Eingabe", "1");
  EXPECT_EQ(w.state().r1, 0.99999);
  EXPECT_EQ(Shown(w, "VSWR1Ausgabe"), "199999.00:1");  // 1.99999/0.00001
  Type(w, "r1Eingabe", "x");
  EXPECT_EQ(w.state().r1, 0);
  EXPECT_EQ(Shown(w, "RL1Ausgabe"), "-\u221E") << "level of a zero reflection";
  EXPECT_EQ(Shown(w, "VSWR1Ausgabe"), "1.00:1");
}

// If the texts the window writes re-entered the calculation, U would end up
// derived from a rounded text (e.g. the 3-decimal dBµV field), not exactly 2.
TEST(DecicalcWindow, WrittenTextsDoNotFeedBack) {
  TSDIAppForm w;
  w.setCurrentPage(0);
  Type(w, "UEingabe", "2");
  EXPECT_EQ(w.state().U, 2.0);
  EXPECT_EQ(Shown(w, "UpEingabe"), "2.8280");  // √2 · 2 V
  EXPECT_EQ(Shown(w, "IEingabe"), "40.000m");
}

TEST(DecicalcWindow, SpinButtons) {
  TSDIAppForm w;
  w.setCurrentPage(0);
  Spin(w, "SpinButtonLm", false);  // 13.0103 − 2·0.05 dB
  EXPECT_NEAR(w.state().Lm, 12.9103, 1e-4);
  EXPECT_EQ(Shown(w, "LmEingabe"), "12.910");
  EXPECT_EQ(Shown(w, "PAusgabe"), "19.545m");  // 10^1.29103 mW = 19.5447 mW

  w.setCurrentPage(2);
  Type(w, "r1Eingabe", "0.99999");
  Spin(w, "SpinButtonr1", true);
  EXPECT_EQ(w.state().r1, 0.99999) << "clamped after the step";
  EXPECT_EQ(Shown(w, "r1Eingabe"), "1.000");  // F(7,3) of 0.99999
}

// StepDown with a factor of 1.8 takes 10 W to 0 W; the value is clamped
// into its range (1e-12 W) before it is stored, so the levels stay finite.
TEST(DecicalcWindow, CoarseSpinStepIsClampedIntoRange) {
  TSDIAppForm w;
  w.setCurrentPage(1);
  Type(w, "P2Eingabe", "10");
  QTimer::singleShot(0, [] {
    auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dlg, nullptr);
    auto* edit = dlg->findChild<QLineEdit*>("SweepEingabe");
    edit->selectAll();
    QTest::keyClicks(edit, "1.8");
    dlg->accept();
  });
  w.findChild<QAction*>("Sweepfaktor1")->trigger();
  ASSERT_EQ(w.sweepFactor(), 1.8);
  Spin(w, "SpinButtonP2", false);
  EXPECT_EQ(w.state().P2, 1e-12);
  EXPECT_EQ(Shown(w, "L2Eingabe"), "-90.00");  // 10·log10(1e-9 mW)
}

TEST(DecicalcWindow, OptionsMenuSwitchesPagesWithCheckMarks) {
  TSDIAppForm w;
  w.findChild<QAction*>("PPAE1")->trigger();
  EXPECT_EQ(w.currentPage(), 1);
  EXPECT_TRUE(w.findChild<QAction*>("PPAE1")->isChecked());
  EXPECT_FALSE(w.findChild<QAction*>("rVSWR1")->isChecked());
  EXPECT_EQ(w.findChild<QTabBar*>("TabSet1")->currentIndex(), 1);
  EXPECT_EQ(w.findChild<QLabel*>("PtotLabel")->text(), "Ptot=0.401W");  // 0.9 + 0.001 − 0.5 W
}

TEST(DecicalcWindow, UndoRestoresTheEditAndRecalculates) {
  TSDIAppForm w;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  Type(w, "r1Eingabe", "0.5");
  ASSERT_EQ(Shown(w, "VSWR1Ausgabe"), "3.00:1");
  w.findChild<QAction*>("Rueckgaengig1")->trigger();
  EXPECT_EQ(Shown(w, "r1Eingabe"), "0.900");
  EXPECT_EQ(w.state().r1, 0.9);
  EXPECT_EQ(Shown(w, "VSWR1Ausgabe"), "19.00:1");
}

TEST(DecicalcWindow, MissingSiblingShowsMessage) {
  const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  testsupport::QtTempFolder empty;
  setenv("PATH", empty.path().toLocal8Bit().constData(), 1);  // no divcalc anywhere
  TSDIAppForm w;
  QString text;
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      text = box->text();
      box->accept();
    }
  });
  w.findChild<QAction*>("Spannungsteiler1")->trigger();
  setenv("PATH", savedPath.c_str(), 1);
  EXPECT_EQ(text, "Not implemented in this version!");
}

TEST(DecicalcWindow, AltXWritesTheIniAndANewWindowRestoresEveryValue) {
  decicalc::State left;
  QString path;
  {
    TSDIAppForm w;
    path = w.iniPath();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.setCurrentPage(0);
    Type(w, "LmEingabe", "0");
    Type(w, "RrefEingabe", "75");
    Type(w, "UrefEingabe", "0.7");
    w.setCurrentPage(1);
    Type(w, "UdcEingabe", "12");
    Type(w, "IdcEingabe", "0.123456789");
    Type(w, "P1Eingabe", "3.3m");
    Type(w, "L2Eingabe", "33");
    w.setCurrentPage(2);
    Type(w, "r1Eingabe", "0.5");
    Type(w, "dEingabe", "3");
    QTimer::singleShot(0, [] {
      auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dlg, nullptr);
      auto* edit = dlg->findChild<QLineEdit*>("SweepEingabe");
      edit->selectAll();
      QTest::keyClicks(edit, "1.1");
      dlg->accept();
    });
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(w.sweepFactor(), 1.1);
    left = w.state();
    w.activateWindow();  // back from the sweep dialog
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(w.windowHandle(), Qt::Key_X, Qt::AltModifier);
    EXPECT_FALSE(w.isVisible());
  }
  EXPECT_TRUE(path.endsWith("/velmor/decicalc.ini"));
  const QByteArray bytes = ReadFile(path);
  ASSERT_FALSE(bytes.isEmpty());
  EXPECT_TRUE(bytes.startsWith("[Variablen]\r\nUeff= 0.2236"));
  EXPECT_EQ(bytes.count("\r\n"), 11);  // section and ten keys, every line CR LF
  EXPECT_EQ(bytes.count('\n'), 11);
  const QList<QByteArray> lines = bytes.split('\n');
  const char* order[] = {"[Variablen]", "Ueff= ", "Rref= ", "Uref= ", "Udc= ", "Idc= ",
                         "P1= ", "P2= ", "r1= ", "d= ", "Sweep= "};
  for (int i = 0; i < 11; ++i) EXPECT_TRUE(lines[i].startsWith(order[i])) << lines[i].constData();

  TSDIAppForm again;
  const decicalc::State& s = again.state();
  EXPECT_EQ(s.U, left.U);
  EXPECT_EQ(s.Rref, 75);
  EXPECT_EQ(s.Uref, 0.7);
  EXPECT_EQ(s.Udc, 12);
  EXPECT_EQ(s.Idc, 0.123456789) << "kept to the last digit, not rounded to three";
  EXPECT_EQ(s.P1, 0.0033);
  EXPECT_EQ(s.P2, left.P2);
  EXPECT_EQ(s.r1, 0.5);
  EXPECT_EQ(s.d, 3);
  EXPECT_EQ(s.sweep, 1.1);
  EXPECT_EQ(Shown(again, "VSWR1Ausgabe"), "3.00:1");
}

TEST(DecicalcWindow, IniValuesAreClampedAndBadOnesKeepTheDefault) {
  QString path;
  {
    TSDIAppForm probe;
    path = probe.iniPath();
    probe.hide();
  }  // closing without a close event writes nothing; the test writes the file
  QFile::remove(path);
  QDir().mkpath(QFileInfo(path).path());
  WriteFile(path,
            "; kept\r\n[VARIABLEN]\r\nUEFF=abc\r\nr1= 5\r\nRref= 1e999\r\nd= -3\r\nSweep= 0\r\n"
            "Udc= 24\r\nOther=keep me\r\n");
  {
    TSDIAppForm w;
    const decicalc::State& s = w.state();
    EXPECT_EQ(s.U, 1) << "unreadable: the built-in value";
    EXPECT_EQ(s.Rref, 50) << "not finite: the built-in value";
    EXPECT_EQ(s.r1, 0.99999);
    EXPECT_EQ(s.d, 0);
    EXPECT_EQ(s.sweep, 1.0001);
    EXPECT_EQ(s.Udc, 24);
    w.close();
  }
  const QByteArray bytes = ReadFile(path);
  EXPECT_TRUE(bytes.startsWith("; kept\r\n[VARIABLEN]\r\nUEFF= 1\r\n")) << bytes.constData();
  EXPECT_TRUE(bytes.contains("Other=keep me\r\n"));
}

// Whatever the inputs, every field and label shows its whole text (PAE at
// the smallest DC current, levels at the range ends, VSWR near total
// reflection); WindowKeepsOneSizeOnEveryPageAndForExtremeInputs checks the size.
TEST(DecicalcWindow, EveryFieldShowsItsWholeTextForExtremeInputs) {
  TSDIAppForm w;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const std::vector<const char*> extremes = {"1e400", "-1e400", "0", "1", "1e-400", "7.77777777", "-0.001", "0.99999"};
  for (const std::string& c : fieldfit::CutFieldsUnderTyping(w, extremes)) ADD_FAILURE() << c;
  Click(w, "OKBtn");
  for (const std::string& c : fieldfit::CutFieldsOnEveryPage(w)) ADD_FAILURE() << "after OK: " << c;
  if (const char* folder = std::getenv("DECICALC_SCREENSHOTS")) {
    for (int page = 0; page < 3; ++page) {
      w.setCurrentPage(page);
      QApplication::processEvents();
      w.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("extreme%1.png").arg(page)));
    }
  }
}

// The window is created at the size that holds its tallest page ("dB, dBm,
// dBµV..", though it opens on "r, VSWR, .."), and keeps it: shown, on every
// page chosen on the tab set or in the Options menu, with each extreme
// typed into every input of every page, and after OK has rewritten the
// fields of the pages not shown.
TEST(DecicalcWindow, WindowKeepsOneSizeOnEveryPageAndForExtremeInputs) {
  TSDIAppForm w;
  const QSize created = w.size();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  auto* notebook = w.findChild<QStackedWidget*>("Notebook1");
  auto* tabs = w.findChild<QTabBar*>("TabSet1");
  ASSERT_EQ(notebook->count(), 3);
  // The first change is reported; later ones would only repeat it.
  auto holds = [&]() -> testing::AssertionResult {
    QApplication::processEvents();
    if (w.size() != created) {
      return testing::AssertionFailure() << w.width() << "x" << w.height() << " instead of " << created.width()
                                         << "x" << created.height();
    }
    const int needed = notebook->currentWidget()->minimumSizeHint().height();
    if (notebook->height() < needed) {
      return testing::AssertionFailure() << "the page is squeezed into " << notebook->height() << " px of "
                                         << needed;
    }
    return testing::AssertionSuccess();
  };
  ASSERT_TRUE(holds()) << "shown";
  const char* extremes[] = {"1e400", "-1e400", "0", "1", "1e-400", "7.77777777", "-0.001", "0.99999"};
  for (int page = 0; page < 3; ++page) {
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
    ASSERT_EQ(w.currentPage(), page);
    ASSERT_TRUE(holds()) << "page " << page << " chosen on the tab set";
    for (const char* text : extremes) {
      for (QLineEdit* input : notebook->currentWidget()->findChildren<QLineEdit*>()) {
        if (input->isReadOnly()) continue;
        Type(w, input->objectName().toLatin1().constData(), text);
        ASSERT_TRUE(holds()) << text << " typed in " << input->objectName().toStdString();
      }
    }
  }
  Click(w, "OKBtn");
  ASSERT_TRUE(holds()) << "OK";
  for (const char* item : {"dBmdB1", "PPAE1", "rVSWR1"}) {
    Trigger(w, item);
    ASSERT_TRUE(holds()) << item << " chosen in the Options menu";
  }
}

}  // namespace
