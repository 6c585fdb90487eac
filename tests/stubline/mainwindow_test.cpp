// The line transformer's window, driven as a person would. Each test process
// has a fresh configuration folder (qt_test_main).
#include "stubline/ui/mainwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "support/fieldfit.h"
#include "support/windowdriver.h"

#include "stubline/ui/zgendlg.h"
#include "ui/spinbutton.h"

namespace {

using namespace windowdriver;

using stubline::TSDIAppForm;

// Relies on the fresh configuration folder of each test process, so no saved ini file changes
// these start values.
TEST(StublineWindow, StartsWithTheMatchedDefaults) {
  TSDIAppForm w;
  EXPECT_EQ(w.windowTitle(), "Transmission Line Transformations");
  EXPECT_EQ(w.sweepFactor(), 1.02);
  // Za = Zo = 50 Ω: Ze = 50∠0°, no reflection, SWR 1.
  EXPECT_EQ(Shown(w, "Ze1Ausgabe"), "50.0000");
  EXPECT_EQ(Shown(w, "Ze2Ausgabe"), "0.00");
  EXPECT_EQ(Shown(w, "SWRAusgabe"), "1.0000");
  EXPECT_EQ(Shown(w, "MismatchAusgabe"), "0.000");
  EXPECT_EQ(Shown(w, "ZoEingabe"), "50.0000");
  EXPECT_EQ(Shown(w, "eeffEingabe"), "2.00");
  EXPECT_EQ(Shown(w, "tpdEingabe"), "4.717n");  // 1 m / (2.9979e8/√2 m/s)
  EXPECT_EQ(Caption(w, "Za1Label"), "| Za | =");
  EXPECT_EQ(Caption(w, "PiFLabel"), "at 100.00MHz :");
  EXPECT_EQ(w.findChild<QLabel*>("SWRLabel")->toolTip(), "equal to RL=      ∞dB and Prück/Pvor= 0.0000");
  EXPECT_EQ(Edit(w, "ra1Ausgabe")->toolTip(), "equal to Return Loss=-∞dB");
  EXPECT_EQ(w.findChild<QWidget*>("SpinButtonZo")->toolTip(), "Increasing and decreasing ZL");
  EXPECT_EQ(w.findChild<QWidget*>("SpinButtonZa2")->toolTip(), "Increasing and decreasing Z");
  // Eeff has no spin button, so no child with this name exists.
  EXPECT_EQ(w.findChild<QWidget*>("SpinButtoneeff"), nullptr);
  EXPECT_EQ(w.findChild<QAction*>("TRLParameter1")->text(), "&TRL Parameters");
  EXPECT_EQ(w.findChild<QAction*>("GemischteSchaltungen1")->text(), "&Mixed Series/Parallel Circuits");
  EXPECT_EQ(w.findChild<QAction*>("Kartesisch1")->shortcut(), QKeySequence("Ctrl+K"));
  // Only the prefix of the status tip is compared.
  EXPECT_TRUE(w.printAction()->statusTip().startsWith("Fenster drucken with "));
  EXPECT_EQ(w.okButton()->toolTip(), "For the calculation of r, SWR, etc.");
}

// A frequency change leaves s and tpd as they were and moves only the phase: 360 · 200 MHz ·
// 4.71735 ns ≈ 339.6°. The field being edited keeps the raw text the user typed.
TEST(StublineWindow, TypingFrequencyKeepsLengthAndPropagationTime) {
  TSDIAppForm w;
  const QString s = Shown(w, "sEingabe"), tpd = Shown(w, "tpdEingabe");
  Type(w, "fEingabe", "200M");
  EXPECT_EQ(Shown(w, "sEingabe"), s);
  EXPECT_EQ(Shown(w, "tpdEingabe"), tpd);
  EXPECT_EQ(Edit(w, "fEingabe")->text(), "200M") << "the field being typed in is left alone";
  EXPECT_EQ(Shown(w, "PhaseAusgabe"), "339.6");  // 360 · 200 MHz · 4.71735 ns
  EXPECT_EQ(Caption(w, "PiFLabel"), "at 200.00MHz :");
}

// tpd and s derive each other through vph. Whichever field is typed, the other one is written
// back.
TEST(StublineWindow, TypingPropagationTimeChangesLengthAndBack) {
  TSDIAppForm w;
  Type(w, "tpdEingabe", "10n");
  EXPECT_EQ(Shown(w, "sEingabe"), "2.1200");  // 10 ns · 2.9979e8/√2 m/s = 2.11984 m
  Type(w, "sEingabe", "0.5");
  EXPECT_EQ(Shown(w, "tpdEingabe"), "2.359n");  // 0.5 m / 2.11984e8 m/s
  // The state keeps more digits than the four shown in the field.
  EXPECT_NEAR(w.state().tpd, 2.35867e-9, 1e-14);
}

// The radio button, the menu actions and the captions must stay in step. A click on KartesischBtn
// checks Kartesisch1, and triggering Polar1 checks PolarBtn.
TEST(StublineWindow, ModeSwitchConvertsZaAndCaptions) {
  TSDIAppForm w;
  Type(w, "Za1Eingabe", "100");
  Type(w, "Za2Eingabe", "90");
  EXPECT_EQ(w.state().Za.form, engine::ComplexForm::Polar);
  w.findChild<QRadioButton*>("KartesischBtn")->click();
  EXPECT_EQ(Shown(w, "Za1Eingabe"), "0.0000");
  EXPECT_EQ(Shown(w, "Za2Eingabe"), "100.0000");
  EXPECT_EQ(Caption(w, "Za1Label"), "Re(Za) =");
  EXPECT_EQ(Caption(w, "Za2Label"), "Im(Za) =");
  EXPECT_EQ(Caption(w, "Ze1Label"), "Re(Ze) =");
  EXPECT_EQ(Caption(w, "Za2Einheit"), "Ω");
  EXPECT_EQ(Caption(w, "ra1Label"), "Re(ra) =");
  EXPECT_TRUE(w.findChild<QAction*>("Kartesisch1")->isChecked());
  EXPECT_FALSE(w.findChild<QAction*>("Polar1")->isChecked());

  // Typing in cartesian mode edits the real and imaginary part.
  Type(w, "Za1Eingabe", "30");
  Type(w, "Za2Eingabe", "-40");
  w.findChild<QAction*>("Polar1")->trigger();
  EXPECT_EQ(Shown(w, "Za1Eingabe"), "50.0000");
  EXPECT_EQ(Shown(w, "Za2Eingabe"), "-53.13");  // atan(−40/30)
  EXPECT_EQ(Caption(w, "Za1Label"), "|Za| =");
  EXPECT_EQ(Caption(w, "Za2Einheit"), "°");
  EXPECT_TRUE(w.findChild<QRadioButton*>("PolarBtn")->isChecked());
}

// Za = 100 Ω on 50 Ω gives ra = 1/3. Toggling rZBox shows the reflections in Cartesian form while
// Za stays polar. The return-loss tooltip is given only for the polar form, so it becomes empty.
TEST(StublineWindow, BoxShowsReflectionsInTheOtherForm) {
  TSDIAppForm w;
  Type(w, "Za1Eingabe", "100");  // ra = 1/3
  EXPECT_EQ(Shown(w, "ra1Ausgabe"), "333.333m");
  EXPECT_EQ(Edit(w, "ra1Ausgabe")->toolTip(), "equal to Return Loss=-9.54dB");
  w.findChild<QCheckBox*>("rZBox")->click();
  EXPECT_EQ(Caption(w, "ra1Label"), "Re(ra) =");
  EXPECT_EQ(Caption(w, "ra2Label"), "Im(ra) =");
  EXPECT_EQ(Caption(w, "Za1Label"), "|Za| =");
  EXPECT_EQ(Shown(w, "ra2Ausgabe"), "0.0000");
  EXPECT_TRUE(Edit(w, "ra1Ausgabe")->toolTip().isEmpty());
}

// Past half a wavelength the π branches change type; the captions and
// units follow (NL = 0.7 at 100 MHz, 50 Ω: 33.47 pF series, 57.816 nH shunt).
TEST(StublineWindow, PiEquivalentShowsCapacitorOrInductorBySign) {
  // At the default length the series branch is an inductor. The length typed here is 0.7 of the
  // 2.119835 m wavelength, which makes it a capacitor and the shunt branch an inductor.
  TSDIAppForm w;
  EXPECT_TRUE(Caption(w, "PiSeriesLabel").contains("L"));
  EXPECT_EQ(Caption(w, "PiSeriesEinheit"), "H");
  Type(w, "sEingabe", "1.483885");  // 0.7 · 2.119835 m
  EXPECT_EQ(Shown(w, "NLAusgabe"), "0.7000");
  EXPECT_TRUE(Caption(w, "PiSeriesLabel").contains("C"));
  EXPECT_EQ(Caption(w, "PiSeriesEinheit"), "F");
  EXPECT_EQ(Shown(w, "PiSeriesAusgabe"), "33.469p");
  EXPECT_TRUE(Caption(w, "PiShuntLabel").contains("L"));
  EXPECT_EQ(Caption(w, "PiShuntEinheit"), "H");
  EXPECT_EQ(Shown(w, "PiShuntAusgabe"), "57.816n");
}

// The window's default sweep factor is 1.02.
TEST(StublineWindow, SpinButtonsStepAndStayInRange) {
  TSDIAppForm w;
  Spin(w, "SpinButtonf", true);  // 100 MHz + Round125(100 MHz · 0.02…) = 105 MHz
  EXPECT_EQ(Shown(w, "fEingabe"), "105.000M");
  EXPECT_EQ(Caption(w, "PiFLabel"), "at 105.00MHz :");
  Type(w, "ZoEingabe", "1M");
  // Zo already sits at its upper limit of 1e6, so stepping up leaves it there.
  Spin(w, "SpinButtonZo", true);
  EXPECT_EQ(w.state().Zo, 1e6);
  EXPECT_EQ(Shown(w, "ZoEingabe"), "1.000M");
  // The phase of Za steps by 2·(1.02 − 1) degrees.
  Spin(w, "SpinButtonZa2", true);
  // The phase starts at 0°, and one step up adds 2·0.02 = 0.04°.
  EXPECT_EQ(Shown(w, "Za2Eingabe"), "0.04");
}

TEST(StublineWindow, GeneratorDialogSetsZGAndRefreshes) {
  TSDIAppForm w;
  // Clicking ZGBtn blocks in the modal dialog. The zero-delay timer therefore runs this lambda
  // inside the dialog's event loop, where activeModalWidget finds it. An ASSERT failing here
  // returns from the lambda only.
  QTimer::singleShot(0, [] {
    auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->windowTitle(), "Generator Impedance");
    auto* re = dlg->findChild<QLineEdit*>("ReZGEingabe");
    EXPECT_EQ(re->text(), "   50.000");
    re->selectAll();
    QTest::keyClicks(re, "75");
    // Abort keeps what was typed.
    QTest::mouseClick(dlg->findChild<QAbstractButton*>("AbbruchBtn"), Qt::LeftButton);
  });
  w.findChild<QAbstractButton*>("ZGBtn")->click();
  // The value typed before pressing Abort is taken as ZG, and the results are recalculated against
  // the default Za of 50 Ω.
  EXPECT_EQ(engine::CRe(w.state().ZG), 75);
  // rG = (50 − 75)/(50 + 75) = −0.2: ML = −10·log10(0.96) = 0.177 dB, SWR 1.5.
  EXPECT_EQ(Shown(w, "MismatchAusgabe"), "0.177");
  EXPECT_EQ(Shown(w, "SWRGAusgabe"), "1.5000");
}

// The inner scope closes and destroys the window before the file is read, so its settings are on
// disk. The test expects CRLF line endings. Za is stored as magnitude and phase even though it was
// typed in Cartesian form.
TEST(StublineWindow, IniRoundTripKeepsZaAsMagnitudeAndPhase) {
  QString path;
  {
    TSDIAppForm w;
    path = w.iniPath();
    Type(w, "ZoEingabe", "75");
    Type(w, "sEingabe", "0.25");
    Type(w, "eeffEingabe", "4.5");
    Type(w, "fEingabe", "433M");
    w.findChild<QRadioButton*>("KartesischBtn")->click();
    Type(w, "Za1Eingabe", "30");
    Type(w, "Za2Eingabe", "-40");
    w.close();
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("[Variablen]\r\ns= 0.25\r\neeff= 4.5\r\nf= 4.33e+08\r\nZL= 75\r\nr(Za)= 50"))
      << bytes.toStdString();
  const QList<QByteArray> lines = bytes.split('\n');
  ASSERT_GE(lines.size(), 10);
  EXPECT_TRUE(lines[6].startsWith("fstr(Za)= -53.13")) << lines[6].toStdString();
  EXPECT_TRUE(lines[7].startsWith("r(Ze)= "));
  EXPECT_TRUE(lines[8].startsWith("fstr(Ze)= "));
  EXPECT_TRUE(lines[9].startsWith("Sweep= 1.02"));

  // The second window reads the same ini file in the same configuration folder and shows Za again
  // as 50∠−53.13°.
  TSDIAppForm again;  // starts in polar mode
  EXPECT_EQ(again.state().Zo, 75);
  EXPECT_EQ(again.state().s, 0.25);
  EXPECT_EQ(again.state().eeff, 4.5);
  EXPECT_EQ(again.state().f, 433e6);
  EXPECT_EQ(Shown(again, "Za1Eingabe"), "50.0000");
  EXPECT_EQ(Shown(again, "Za2Eingabe"), "-53.13");
}

// Nothing overlaps and every caption fits, in both modes; with
// STUBLINE_SCREENSHOTS set to a folder the window is saved there as PNG.
TEST(StublineWindow, LayoutFitsInBothModes) {
  // Geometry is only valid once the window is shown and exposed. The length of 0.7 λ switches the
  // π captions to their C and L texts.
  TSDIAppForm w;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  Type(w, "sEingabe", "1.483885");
  for (bool polar : {true, false}) {
    w.setDisplayMode(polar);
    // Lets the layout settle after each mode switch before any geometry is read.
    QApplication::processEvents();
    for (const char* blockName : {"InputBlock", "OutputBlock"}) {
      auto* block = w.findChild<QWidget*>(blockName);
      ASSERT_NE(block, nullptr);
      QList<QWidget*> parts;
      // Only direct, visible children of each block are checked. Every label must be at least as
      // wide as its minimum size hint, and every pair of widgets is tested for overlap.
      for (QObject* o : block->children()) {
        auto* widget = qobject_cast<QWidget*>(o);
        if (widget && widget->isVisible()) parts << widget;
      }
      for (QWidget* a : parts) {
        if (auto* label = qobject_cast<QLabel*>(a)) {
          EXPECT_GE(label->width(), label->minimumSizeHint().width()) << label->objectName().toStdString();
        }
        for (QWidget* b : parts) {
          if (a == b) continue;
          EXPECT_FALSE(a->geometry().intersects(b->geometry()))
              << a->objectName().toStdString() << " / " << b->objectName().toStdString();
        }
      }
    }
    EXPECT_FALSE(w.findChild<QWidget*>("InputBlock")->geometry().intersects(
        w.findChild<QWidget*>("OutputBlock")->geometry()));
    // Screenshots are saved only when the environment variable is set. Otherwise the test just
    // checks the layout.
    if (const char* folder = std::getenv("STUBLINE_SCREENSHOTS")) {
      w.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(polar ? "polar.png" : "cartesian.png"));
    }
  }
  // The generator dialog is shown on its own so that its labels can be checked for width the same
  // way.
  stubline::TZgenDlg* dlg = w.generatorDialog();
  dlg->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
  for (QLabel* label : dlg->findChildren<QLabel*>())
    EXPECT_GE(label->width(), label->minimumSizeHint().width()) << label->text().toStdString();
  if (const char* folder = std::getenv("STUBLINE_SCREENSHOTS"))
    dlg->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath("generator.png"));
  dlg->hide();
}

// Whatever the inputs, every field shows its whole text, in both display
// modes and with the reflections in either form; a window that keeps one
// size keeps it.
TEST(StublineWindow, EveryFieldShowsItsWholeTextForExtremeInputs) {
  TSDIAppForm w;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QApplication::processEvents();
  // The size recorded here must still hold after every extreme entry, in all four combinations of
  // display mode and box state.
  const QSize size = w.size();
  // The entries include values that overflow a double (±1e400), one that underflows (1e-400), a
  // long fraction and small negatives.
  const std::vector<const char*> extremes = {"1e400", "-1e400", "0", "1", "1e-400", "7.77777777", "-0.001"};
  for (const char* mode : {"PolarBtn", "KartesischBtn"}) {
    for (bool rLikeZ : {true, false}) {
      Click(w, mode);
      // The box is clicked only when its state differs from the wanted one, because each click
      // toggles it.
      if (w.findChild<QCheckBox*>("rZBox")->isChecked() != rLikeZ) Click(w, "rZBox");
      // Each string returned names a field whose text was cut. Each one becomes a non-fatal
      // failure tagged with the mode.
      for (const std::string& c : fieldfit::CutFieldsUnderTyping(w, extremes)) ADD_FAILURE() << mode << ": " << c;
      // Pressing OK refreshes every output, and then the fields on every page are checked again.
      Click(w, "OKBtn");
      for (const std::string& c : fieldfit::CutFieldsOnEveryPage(w)) ADD_FAILURE() << mode << " after OK: " << c;
    }
  }
  EXPECT_EQ(w.size(), size);
  if (const char* folder = std::getenv("STUBLINE_SCREENSHOTS")) {
    Click(w, "PolarBtn");
    Type(w, "fEingabe", "1u");
    w.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath("extreme.png"));
  }
}

// An entry too large for a double saturates: it reads as the upper limit of
// the field, and its negative as the lower limit; too small a one reads 0.
TEST(StublineWindow, OverflowingEntriesGiveTheFieldsLimits) {
  // Overflowing entries saturate to the field's limits: f goes to 1e15 and 1e-6, and Zo to 1e6. An
  // underflowing length reads as 0 and is raised to the 1e-9 floor.
  TSDIAppForm w;
  Type(w, "fEingabe", "1e400");
  EXPECT_EQ(w.state().f, 1e15);
  Type(w, "fEingabe", "-1e400");
  EXPECT_EQ(w.state().f, 1e-6);
  Type(w, "ZoEingabe", "1e400");
  EXPECT_EQ(w.state().Zo, 1e6);
  Type(w, "sEingabe", "1e-400");
  EXPECT_EQ(w.state().s, 1e-9);  // 0, clamped to the shortest line
}

}  // namespace
