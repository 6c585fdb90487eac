// The designer window driven through its controls as a person would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QMenu>
#include <QSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "engine/valuetext.h"
#include "gammaplot/ui/circuitstrip.h"
#include "gammaplot/ui/mainwindow.h"
#include "ui/aboutbox.h"
#include "ui/spinbutton.h"

namespace gammaplot {

using namespace circuit;
namespace {

class DesignerWindow : public ::testing::Test {
 protected:
  DesignerWindow() {
    window.setQuietMessages(true);
    window.setCurrentPage(1);
  }

  template <typename T>
  T* find(const char* name) {
    T* w = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  void type(const char* edit, const QString& text) { type(find<QLineEdit>(edit), text); }
  static void type(QLineEdit* e, const QString& text) {
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
  }
  void click(const char* name) { find<QAbstractButton>(name)->click(); }
  // The number after the "=" of a read-out such as "GT=-0.020dB".
  static double Number(const QString& text) {
    const QString tail = text.mid(text.indexOf('=') + 1);
    int end = 0;
    while (end < tail.size() && (tail[end].isDigit() || tail[end] == '-' || tail[end] == '.')) ++end;
    return tail.left(end).toDouble();
  }
  // Types the L-match of the ladder tests: shunt 15.9155 pF, series
  // 79.5775 nH, matching RG = 100 Ω to Zo = 50 Ω at 100 MHz, parasitics at
  // their lowest values.
  void BuildLMatch() {
    type("fEingabe", "100M");
    type("RGEingabe", "100");
    type("ZoEingabe", "50");
    find<QToolButton>("LoeschenBtn")->click();  // the one element at start
    click("MasseRadio");
    click("Art2");  // Capacitor
    type(window.valueField(1), "15.9155p");
    type(window.valueField(2), "0");
    type(window.valueField(3), "0");
    click("AnhaengenBtn");
    click("SerieRadio");
    click("Art1");  // Inductor
    type(window.valueField(1), "79.5775n");
    type(window.valueField(2), "0");
    type(window.valueField(3), "0");
    click("AnhaengenBtn");
  }

  TSDIAppForm window;
};

TEST_F(DesignerWindow, LMatchFromTheControls) {
  BuildLMatch();
  ASSERT_EQ(window.editor().ladder.count, 2);
  EXPECT_EQ(window.editor().ladder.At(1).kind, ElementKind::Capacitor);
  EXPECT_FALSE(window.editor().ladder.At(1).series);
  // A matched lossless L-section: Zout = 50 Ω and GT = 0 dB, as the ladder
  // tests show by hand calculation (the parasitics leave a few milliohms).
  const QString zout = window.infoDialog()->text("ZoutAusgabe");
  EXPECT_TRUE(zout.startsWith("Zout=50.00")) << zout.toStdString();
  const QString gt = find<QLabel>("GTAusgabe")->text();
  EXPECT_NEAR(Number(gt), 0, 0.001) << gt.toStdString();
  EXPECT_EQ(window.editor().ladder.current, 3);
  EXPECT_EQ(find<QLineEdit>("PositionEingabe")->text(), "  3");
}

TEST_F(DesignerWindow, DeleteAndUndo) {
  BuildLMatch();
  QTest::mouseClick(window.strip(), Qt::LeftButton, {}, QPoint(1 * 32 + 10, 50));  // onto the capacitor
  EXPECT_EQ(window.editor().ladder.current, 1);
  click("LoeschenBtn");
  EXPECT_EQ(window.editor().ladder.count, 1);
  EXPECT_EQ(window.editor().ladder.At(1).kind, ElementKind::Inductor);
  window.undoDelete();
  EXPECT_EQ(window.editor().ladder.count, 2);
  EXPECT_EQ(window.editor().ladder.At(1).kind, ElementKind::Capacitor);
  EXPECT_NEAR(Number(find<QLabel>("GTAusgabe")->text()), 0, 0.001);
}

TEST_F(DesignerWindow, InterchangeReversesAndRelabels) {
  BuildLMatch();
  click("VertauschenBtn");
  EXPECT_EQ(window.editor().ladder.At(1).kind, ElementKind::Inductor);
  EXPECT_EQ(window.editor().ladder.At(2).kind, ElementKind::Capacitor);
  EXPECT_EQ(find<QLabel>("VertauschtLabel")->text(), "Input and output have been interchanged");
  // RG and Zo exchanged: the network now matches 50 Ω to 100 Ω, still lossless.
  EXPECT_DOUBLE_EQ(window.editor().settings.Zo, 100);
  EXPECT_NEAR(Number(find<QLabel>("GTAusgabe")->text()), 0, 0.001);
}

TEST_F(DesignerWindow, InsertIntoEmptyLadderAndLimits) {
  window.deleteAll();
  click("EinfuegenBtn");  // no dialog: with no elements insert appends
  EXPECT_EQ(window.editor().ladder.count, 1);
  for (int k = 0; k < 12; ++k) window.appendBlock();
  EXPECT_EQ(window.editor().ladder.count, 10);
  EXPECT_EQ(window.editor().ladder.current, 10);
  EXPECT_EQ(window.lastMessage(), "No more than 10 elements possible.");
}

TEST_F(DesignerWindow, FirstPageThirtyMinusJForty) {
  window.setCurrentPage(0);
  type("f1Eingabe", "1M");
  type("Zo1Eingabe", "50");
  type("ReZEingabe", "30");
  type("ImZEingabe", "-40");
  // Γ = (−20 − j40)/(80 − j40) = 0.5∠−90°; VSWR 3; Rp = 2500/30 = 83.33 Ω.
  EXPECT_EQ(find<QLineEdit>("rBetragEingabe")->text().trimmed(), "0.5000");
  EXPECT_EQ(find<QLineEdit>("rPhaseEingabe")->text().trimmed(), "-90.00");
  EXPECT_EQ(find<QLineEdit>("VSWRAusgabe")->text().trimmed(), "3.00");
  EXPECT_TRUE(find<QLineEdit>("RpAusgabe")->text().trimmed().startsWith("83.33"))
      << find<QLineEdit>("RpAusgabe")->text().toStdString();
}

TEST_F(DesignerWindow, StripHoverWritesTheStatusLine) {
  BuildLMatch();
  // The offscreen platform has no cursor to move, so the move arrives as the
  // event the mouse would send.
  const QPointF at(3 * 32 + 12, 50);
  QMouseEvent move(QEvent::MouseMove, at, window.strip()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(window.strip(), &move);
  EXPECT_EQ(window.statusBar()->currentMessage(), "Load : Z=50.00Ohms");
}

TEST_F(DesignerWindow, LastImpedanceGoesToTheFirstPage) {
  BuildLMatch();
  QMenu* menu = find<QMenu>("Impedanz1");
  for (QAction* a : menu->actions()) {
    if (a->text() == "&Last Impedance") a->trigger();
  }
  // Z[2] of the matched L-section is 50 Ω, so page 1 shows Γ ≈ 0.
  EXPECT_NEAR(engine::CRe(engine::CToCartesian(window.impedancePage().z)), 50, 0.01);
  EXPECT_EQ(find<QLineEdit>("VSWRAusgabe")->text().trimmed(), "1.00");
  // Nodes beyond N are not offered.
  for (QAction* a : menu->actions()) {
    if (a->text() == "&1st Impedance" || a->text() == "&2nd Impedance") {
      EXPECT_TRUE(a->isEnabled());
    }
    if (a->text() == "&3rd Impedance") {
      EXPECT_FALSE(a->isEnabled());
    }
  }
}

TEST_F(DesignerWindow, OptionsDialogSetsTheCircuitConstantsWithinRange) {
  QTimer::singleShot(0, [] {
    auto* dlg = qobject_cast<TOptionsDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(dlg, nullptr);
    dlg->field("Beta")->setText("1e20");  // above the entry range
    dlg->field("VAF")->setText("75");
    dlg->accept();
  });
  click("OptionenBtn");
  EXPECT_DOUBLE_EQ(window.editor().settings.Beta, 1e10);
  EXPECT_DOUBLE_EQ(window.editor().settings.VAF, 75);
}

TEST_F(DesignerWindow, ConnectionEnablesTheKinds) {
  click("MasseRadio");
  EXPECT_FALSE(find<QRadioButton>("Art3")->isEnabled());  // "Transm. Line"
  EXPECT_TRUE(find<QRadioButton>("Art9")->isEnabled());   // "Transistor"
  click("Art5");  // "Open Line"
  click("SerieRadio");
  EXPECT_TRUE(find<QRadioButton>("Art3")->isChecked());  // the stub became a series line
  EXPECT_FALSE(find<QRadioButton>("Art9")->isEnabled());
  EXPECT_EQ(find<QLabel>("Feld1Label")->text(), "Length NL");
  EXPECT_TRUE(find<QLineEdit>("Feld4Eingabe")->isVisibleTo(&window));
}

TEST(PositionDialog, RangeAndDescription) {
  Ladder ladder;
  ladder.At(1).kind = ElementKind::Capacitor;
  ladder.At(1).series = false;
  ladder.At(1).Cx = 4.7e-12;
  ladder.At(2).kind = ElementKind::Resistor;
  ladder.count = 2;
  TPositionDlg dlg(nullptr, ladder);
  EXPECT_EQ(dlg.spin()->maximum(), 2);
  dlg.spin()->setValue(2);
  const auto* text = dlg.findChild<QLabel*>("PositionText");
  EXPECT_EQ(text->text(), "now after the 4.70pF shunt capacitor");
  dlg.spin()->setValue(1);
  EXPECT_EQ(text->text(), "now directly after the generator");
  EXPECT_EQ(dlg.position(), 0);  // not accepted
}

// The names the program shows: window caption, message-box title, the
// information box and the splash (both built from the same record).
TEST_F(DesignerWindow, TitlesNameTheProgram) {
  EXPECT_EQ(window.windowTitle(), "Smith Diagram and Mixed Series and Parallel Connections");
  EXPECT_EQ(window.info().title, "Smith Diagram & Mixed Series/Parallel Connections");
  ui::TAboutBox about(&window, window.info());
  EXPECT_EQ(about.findChild<QLabel*>("ProductName")->text(), "Smith Diagram and Mixed Series and Parallel Connections");
  EXPECT_EQ(about.findChild<QLabel*>("Version")->text(), "Version 1.15");
  for (const QWidget* w : QApplication::allWidgets()) {
    EXPECT_FALSE(w->windowTitle().contains("Smith Chart Designer")) << w->objectName().toStdString();
  }
}

// A full recalculation ("OK", "Make calculations") changes neither the label
// under the strip, which only loading and interchanging set, nor page 1's
// impedance typed since the start.
TEST_F(DesignerWindow, FullRecalculationKeepsTheLoadedLabelAndPageOne) {
  ASSERT_TRUE(window.OpenCircuitFileHook(QStringLiteral(GAMMAPLOT_TEST_DATA "/lmatch.gpc")).ok);
  const QString loaded = find<QLabel>("VertauschtLabel")->text();
  ASSERT_TRUE(loaded.startsWith("Circuit loaded from ")) << loaded.toStdString();
  window.setCurrentPage(0);
  type("ReZEingabe", "30");
  type("ImZEingabe", "-40");
  window.setCurrentPage(1);
  click("OKBtn");
  click("SpeedButtonBerechnen");
  EXPECT_EQ(find<QLabel>("VertauschtLabel")->text(), loaded);
  EXPECT_EQ(engine::CToCartesian(window.impedancePage().z).a, 30);
  EXPECT_EQ(engine::CToCartesian(window.impedancePage().z).b, -40);
  click("VertauschenBtn");
  EXPECT_EQ(find<QLabel>("VertauschtLabel")->text(), "Input and output have been interchanged");
}

// After loading the L-match (shunt C, series L at 100 MHz) "Jump to the end"
// offers a new series inductor with its defaults: up(3/f) = 30 nH, 10 fF,
// 100 mΩ; "Append block" appends exactly that.
TEST_F(DesignerWindow, JumpToTheEndAfterLoadingOffersTheDefaults) {
  ASSERT_TRUE(window.OpenCircuitFileHook(QStringLiteral(GAMMAPLOT_TEST_DATA "/lmatch.gpc")).ok);
  ASSERT_EQ(window.editor().ladder.count, 2);
  click("EndeBtn");
  EXPECT_EQ(window.editor().ladder.current, 3);
  EXPECT_TRUE(find<QRadioButton>("Art1")->isChecked());
  EXPECT_EQ(window.valueField(1)->text().trimmed(), "30.000n");
  EXPECT_EQ(window.valueField(2)->text().trimmed(), "10.000f");
  EXPECT_EQ(window.valueField(3)->text().trimmed(), "100.000m");
  click("AnhaengenBtn");
  ASSERT_EQ(window.editor().ladder.count, 3);
  EXPECT_DOUBLE_EQ(window.editor().ladder.At(3).Lx, 3e-8);
  EXPECT_TRUE(window.editor().ladder.At(3).series);
}

TEST(StartArguments, PageOrCircuitFile) {
  EXPECT_EQ(ParseStartArguments({"1"}).page, 1);
  EXPECT_EQ(ParseStartArguments({"2"}).page, 2);
  const StartRequest file = ParseStartArguments({"/tmp/a.gpc"});
  EXPECT_EQ(file.page, 2);
  EXPECT_EQ(file.circuitFile, "/tmp/a.gpc");
  EXPECT_EQ(ParseStartArguments({}).page, 0);
}

}  // namespace
}  // namespace gammaplot

namespace gammaplot {
namespace {

// The designer has two sweep factors, 1.02 each at start: one for the
// element values, one for the frequency; both are kept in the ini file.
TEST_F(DesignerWindow, FrequencyStepsWithItsOwnFactorAndBothFactorsAreKept) {
  EXPECT_DOUBLE_EQ(window.sweepFactor(), 1.02);
  EXPECT_DOUBLE_EQ(window.frequencySweepFactor(), 1.02);
  QTimer::singleShot(0, [] {
    auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dlg, nullptr);
    for (const auto& [name, typed] : {std::pair{"SweepEingabe", "1.5"}, std::pair{"SweepFEingabe", "3"}}) {
      auto* edit = dlg->findChild<QLineEdit*>(name);
      ASSERT_NE(edit, nullptr) << name;
      type(edit, typed);
    }
    dlg->accept();
  });
  window.editSweepFactor();
  type("fEingabe", "100M");
  auto* spin = find<ui::TSpinButton>("SpinButtonf");
  ASSERT_NE(spin, nullptr);
  QTest::mouseClick(spin->upButton(), Qt::LeftButton);
  // A factor of 2 or more multiplies: 100 MHz × 3 (the element factor 1.5 would give 150 MHz).
  EXPECT_DOUBLE_EQ(engine::EngParse(find<QLineEdit>("fEingabe")->text().toStdString()), 300e6);
  const QString path = window.iniPath();
  window.close();
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_TRUE(text.contains("\r\nSweep= 1.5\r\n")) << text.toStdString();
  EXPECT_TRUE(text.contains("\r\nSweep(f)= 3\r\n")) << text.toStdString();
}

}  // namespace
}  // namespace gammaplot
