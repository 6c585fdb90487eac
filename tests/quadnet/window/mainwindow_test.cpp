// The two-port calculator's window, driven as a person would: type, click,
// read. Each test process has a fresh configuration folder (qt_test_main).
// Expected values come from the reference two-port formulas of the tests
// (engine/twoport_reference.h) and textbook connections, not from the core.
#include "quadnet/ui/mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTabBar>
#include <QTableWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <functional>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/twoport_reference.h"
#include "engine/valuetext.h"
#include "quadnet/ui/conversiondlg.h"
#include "quadnet/ui/feedbackdlg.h"
#include "quadnet/ui/manipulationdlg.h"
#include "quadnet/ui/tabledlg.h"
#include "ui/questiondlg.h"
#include "ui/smithchart.h"
#include "support/fieldfit.h"
#include "support/windowdriver.h"
#include "ui/historylist.h"
#include "ui/spardialog.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using namespace windowdriver;
using engine::reference::C;
using engine::reference::M;
using engine::reference::Polar;

const QString kFixture = QStringLiteral(QUADNET_TEST_DATA "/amp.s2p");

// Shown as a person sees it, so that clicks land on laid-out controls.
class Window : public quadnet::TSDIAppForm {
 public:
  explicit Window(const QStringList& arguments = {}) : quadnet::TSDIAppForm(arguments) {
    if (startFailed()) return;
    show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
  }
};

// Answers the modal dialogs that open while it lives: message boxes with the
// named button (or OK), the reading dialog and the feedback dialog through
// what `reading` and `feedback` type into them, then OK. Texts are kept.
class Answerer {
 public:
  explicit Answerer(QString button = {}) : button_(std::move(button)) {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        messages << box->text();
        auto* chosen = button_.isEmpty() ? nullptr : box->findChild<QPushButton*>(button_);
        if (chosen) chosen->click();
        else box->accept();
      } else if (auto* dialog = qobject_cast<ui::TfnEingabeDlg*>(modal)) {
        if (reading) reading(*dialog);
        dialog->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
      } else if (auto* dialog = qobject_cast<quadnet::TGKDlg*>(modal)) {
        if (feedback) feedback(*dialog);
        dialog->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
      } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        // Any other dialog: `other` answers it; one left open is closed.
        if (other) other(*dialog);
        if (dialog->isVisible()) dialog->reject();
      }
    });
    timer_.start();
  }
  QStringList messages;
  std::function<void(QWidget&)> reading;
  std::function<void(QWidget&)> feedback;
  std::function<void(QDialog&)> other;

 private:
  QString button_;
  QTimer timer_;
};

// A radio button or check box is hit on its indicator, at its left end.
void Tick(QWidget& w, const char* name) {
  auto* button = w.findChild<QAbstractButton*>(QString::fromLatin1(name));
  ASSERT_NE(button, nullptr) << name;
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
}

double Number(QWidget& w, const char* name) { return engine::EngParse(Shown(w, name).toStdString()); }

// An element as the window shows it in polar display.
C ShownPolar(QWidget& w, const std::string& stem) {
  const std::string a = stem + "aEingabe", b = stem + "bEingabe";
  return Polar(Number(w, a.c_str()), Number(w, b.c_str()));
}

// The four shown elements of a matrix set, in the order 11, 12, 21, 22.
M ShownMatrix(QWidget& w, const char* set) {
  const std::string s(set);
  return {ShownPolar(w, s + "11"), ShownPolar(w, s + "12"), ShownPolar(w, s + "21"), ShownPolar(w, s + "22")};
}

// Every element within the display's four significant digits; `absolute`
// for magnitudes shown with three decimals and no prefix (S11, A11, ...).
void ExpectShown(const M& shown, const M& expected, const char* what, double absolute = 0) {
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(std::abs(shown[i] - expected[i]), 0, 2e-3 * std::abs(expected[i]) + absolute + 1e-15) << what << " element " << i
                                                                                        << ": " << shown[i] << " vs "
                                                                                        << expected[i];
  }
}

M DefaultS() { return {Polar(0.1, -10), Polar(0.001, 85), Polar(10, 170), Polar(0.8, -10)}; }

TEST(QuadnetWindow, TypingIntoAnSFieldRefreshesEveryOtherSet) {
  Window w;
  Type(w, "S21aEingabe", "5");
  EXPECT_EQ(Shown(w, "S21aEingabe"), QStringLiteral("5"));  // the field typed into keeps the user's text
  M s = DefaultS();
  s[2] = Polar(5, 170);
  const M y = engine::reference::YFromS(s, 50);
  ExpectShown(ShownMatrix(w, "Y"), y, "Y");
  ExpectShown(ShownMatrix(w, "Z"), engine::reference::Inverse(y), "Z");
  ExpectShown(ShownMatrix(w, "A"), engine::reference::ChainFromS(s, 50), "A", 6e-4);
  // H from Y: H11 = 1/Y11, H12 = −Y12/Y11, H21 = Y21/Y11, H22 = ΔY/Y11.
  const C det = y[0] * y[3] - y[1] * y[2];
  ExpectShown(ShownMatrix(w, "H"), {1.0 / y[0], -y[1] / y[0], y[2] / y[0], det / y[0]}, "H");
  // Pi: the bridging branch is −Y12, the source Y21 − Y12.
  EXPECT_NEAR(std::abs(ShownPolar(w, "PiYr") - (-y[1])), 0, 2e-3 * std::abs(y[1]));
  EXPECT_NEAR(std::abs(ShownPolar(w, "PiYm") - (y[2] - y[1])), 0, 2e-3 * std::abs(y[2]));
  // The gain read-out follows: MSG = |S21|/|S12| = 5000.
  EXPECT_EQ(Shown(w, "MSGAusgabe"), QStringLiteral("5.00k"));
  EXPECT_EQ(Shown(w, "MSGdBAusgabe"), QStringLiteral("36.99"));
}

TEST(QuadnetWindow, ReferenceQuestionAnsweredOtherKeepsSAndChangesTheTwoPort) {
  Window w;
  const QString s21 = Shown(w, "S21aEingabe");
  Answerer answer(QStringLiteral("AndereBtn"));
  Type(w, "Z0Eingabe", "75");  // two keystrokes, one question
  ASSERT_EQ(answer.messages.size(), 1);
  EXPECT_EQ(answer.messages.first(), QStringLiteral("Should the S-parameters or the other ones be recalculated ?"));
  EXPECT_EQ(Shown(w, "S21aEingabe"), s21);
  ExpectShown(ShownMatrix(w, "S"), DefaultS(), "S");
  ExpectShown(ShownMatrix(w, "Y"), engine::reference::YFromS(DefaultS(), 75), "Y at 75 Ω");
  // Any other edit clears the answer: the next Z0 change asks again.
  Type(w, "S11aEingabe", "0.2");
  Type(w, "Z0Eingabe", "60");
  EXPECT_EQ(answer.messages.size(), 2);
}

TEST(QuadnetWindow, ReferenceQuestionAnsweredSParametersKeepsTheTwoPort) {
  Window w;
  const M y = engine::reference::YFromS(DefaultS(), 50);
  Answerer answer(QStringLiteral("SParameterBtn"));
  Type(w, "Z0Eingabe", "75");
  ASSERT_EQ(answer.messages.size(), 1);
  ExpectShown(ShownMatrix(w, "Y"), y, "Y");
  ExpectShown(ShownMatrix(w, "S"), engine::reference::SFromY(y, 75), "S at 75 Ω");
}

TEST(QuadnetWindow, FeedbackOnAndOffThroughItsDialog) {
  Window w;
  const M y = ShownMatrix(w, "Y");
  Answerer answer;
  // A 1 kΩ bridging resistor (the series branch's L and C vanish at 1 GHz)
  // and a common lead shorted by 1 nΩ.
  answer.feedback = [](QWidget& d) {
    for (const auto& [name, text] : {std::pair{"RsEingabe", "1k"}, std::pair{"LsEingabe", "1p"},
                                     std::pair{"CsEingabe", "1k"}, std::pair{"RpEingabe", "1n"}}) {
      auto* e = d.findChild<QLineEdit*>(QString::fromLatin1(name));
      e->setFocus();
      e->selectAll();
      QTest::keyClicks(e, QString::fromLatin1(text));
    }
  };
  Click(w, "GegenkopplungBtn");
  auto* box = w.findChild<QCheckBox*>(QStringLiteral("GegenkopplungCheck"));
  const QString before = Shown(w, "Y11aEingabe");
  Tick(w, "GegenkopplungCheck");
  ASSERT_TRUE(box->isChecked());
  EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("GegenkopplungBtn"))->isEnabled());
  // A shunt admittance between the ports adds to Y: (+Yp −Yp; −Yp +Yp).
  const C yp = 1e-3;
  ExpectShown(ShownMatrix(w, "Y"), {y[0] + yp, y[1] - yp, y[2] - yp, y[3] + yp}, "Y with feedback");
  Tick(w, "GegenkopplungCheck");
  EXPECT_FALSE(box->isChecked());
  EXPECT_EQ(Shown(w, "Y11aEingabe"), before);
  ExpectShown(ShownMatrix(w, "S"), DefaultS(), "S after feedback off");
  EXPECT_NEAR(std::abs(engine::reference::ToStd(w.state().two.S.S21) - Polar(10, 170)), 0, 1e-12);
}

TEST(QuadnetWindow, AreaFactorScalesY) {
  Window w;
  const M y = ShownMatrix(w, "Y");
  Type(w, "AEingabe", "2");
  EXPECT_EQ(Shown(w, "AEingabe"), QStringLiteral("2"));
  ExpectShown(ShownMatrix(w, "Y"), engine::reference::Scale(y, 2), "Y at area 2");
  Spin(w, "SpinButtonA", true);
  EXPECT_EQ(Number(w, "AEingabe"), 4);
  ExpectShown(ShownMatrix(w, "Y"), engine::reference::Scale(y, 4), "Y at area 4");
}

TEST(QuadnetWindow, CloseAndReopenRestoresTheBareDeviceExactly) {
  const engine::ScatterParams start = [] {
    Window w;
    return w.state().two.S;
  }();
  {
    Window w;
    Answerer answer;
    Type(w, "AEingabe", "3");
    Tick(w, "GegenkopplungCheck");
    Tick(w, "BasisBtn");
    ASSERT_EQ(w.state().stage, quadnet::Stage::CommonBase);
    ASSERT_TRUE(w.state().feedbackOn);
    ASSERT_GT(std::abs(engine::reference::ToStd(w.state().two.S.S21) - Polar(10, 170)), 0.1);
    w.close();
  }
  Window w;
  const auto near = [](engine::Complex a, engine::Complex b) {
    return std::abs(engine::reference::ToStd(a) - engine::reference::ToStd(b));
  };
  EXPECT_LT(near(w.state().two.S.S11, start.S11), 1e-12);
  EXPECT_LT(near(w.state().two.S.S21, start.S21), 1e-12);
  EXPECT_LT(near(w.state().two.S.S12, start.S12), 1e-12);
  EXPECT_LT(near(w.state().two.S.S22, start.S22), 1e-12);
  EXPECT_EQ(w.state().area, 1);
  EXPECT_FALSE(w.state().feedbackOn);
  EXPECT_TRUE(w.findChild<QRadioButton*>(QStringLiteral("EmitterBtn"))->isChecked());
  EXPECT_EQ(Shown(w, "S21aEingabe"), QStringLiteral("10.0000"));
}

TEST(QuadnetWindow, OpeningATouchstoneFileAtAChosenRow) {
  Window w;
  w.setFileChooser([](const QString&, const QString&, bool) { return kFixture; });
  Answerer answer;
  answer.reading = [](QWidget& d) {
    auto* row = d.findChild<QLineEdit*>(QStringLiteral("ZeileEingabe"));
    row->setFocus();
    row->selectAll();
    QTest::keyClicks(row, QStringLiteral("2"));
  };
  Trigger(w, "SParameterLaden1");
  EXPECT_EQ(w.fileRow(), 2);
  EXPECT_EQ(Number(w, "fEingabe"), 2e9);
  ExpectShown(ShownMatrix(w, "S"), {Polar(0.55, -150), Polar(0.06, 45), Polar(4.5, 80), Polar(0.4, -55)}, "row 2");
  EXPECT_TRUE(Caption(w, "DateiLabel").endsWith(QStringLiteral("amp.s2p")));
  EXPECT_EQ(w.recentFiles()->paths().value(0), kFixture);
  // The spin beside f walks the file's rows.
  Spin(w, "SpinButtonf", true);
  EXPECT_EQ(Number(w, "fEingabe"), 3e9);
  ExpectShown(ShownMatrix(w, "S"), {Polar(0.52, -170), Polar(0.075, 48), Polar(3.1, 65), Polar(0.38, -70)}, "row 3");
}

TEST(QuadnetWindow, AFilePointIsShownWithTheAreaFactor) {
  Window w;
  Type(w, "AEingabe", "2");
  w.setFileChooser([](const QString&, const QString&, bool) { return kFixture; });
  Answerer answer;
  Trigger(w, "SParameterLaden1");
  ASSERT_EQ(w.fileRow(), 1);
  // The file holds the bare device; twice its area doubles Y.
  const M s = {Polar(0.6, -120), Polar(0.04, 40), Polar(8, 100), Polar(0.5, -40)};
  ExpectShown(ShownMatrix(w, "Y"), engine::reference::Scale(engine::reference::YFromS(s, 50), 2), "Y at area 2");
  EXPECT_EQ(Number(w, "AEingabe"), 2);
}

TEST(QuadnetWindow, CommandLineNamesFileAndRow) {
  Answerer answer;
  {
    Window w({kFixture, QStringLiteral("3")});
    ASSERT_FALSE(w.startFailed());
    EXPECT_EQ(Number(w, "fEingabe"), 3e9);
    EXPECT_EQ(ShownPolar(w, "S21"), Polar(3.1, 65));
    EXPECT_TRUE(w.findChild<ui::TSpinButton*>(QStringLiteral("SpinButtonf"))->isEnabled());
  }
  {
    Window w({kFixture, QStringLiteral("x")});  // no number: the first row
    EXPECT_EQ(Number(w, "fEingabe"), 1e9);
  }
  {
    Window w({QStringLiteral("/nonexistent/none.s2p")});
    EXPECT_TRUE(w.startFailed());
  }
  ASSERT_EQ(answer.messages.size(), 3);
  EXPECT_EQ(answer.messages[0], QStringLiteral(" Frequency number 3 of %1 is selected!").arg(kFixture));
  EXPECT_EQ(answer.messages[2], QStringLiteral("Error! Selected file not available!"));
}

TEST(QuadnetWindow, SavedPointKeepsItsReference) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("point.s2p"));
  Window w;
  Answerer answer(QStringLiteral("AndereBtn"));
  Type(w, "Z0Eingabe", "75");
  w.setFileChooser([path](const QString&, const QString&, bool save) { return save ? path : QString(); });
  Trigger(w, "SParameterSpeichern1");
  const QByteArray text = ReadFile(path);
  EXPECT_TRUE(text.contains(" R 75")) << text.toStdString();
  // Read back, the point is the same two-port.
  const engine::Read<engine::SparData> read = engine::ReadTwoPortPoint(path.toStdString(), {}, 1);
  ASSERT_TRUE(read.ok()) << read.status.message;
  const engine::SparPoint& point = read.value.table.front();
  EXPECT_EQ(point.f, 1e9);
  EXPECT_NEAR(std::abs(engine::reference::ToStd(point.s.S21) - Polar(10, 170)), 0, 1e-9);
}

TEST(QuadnetWindow, PowerMatchSetsTheTerminationsForMaximumGain) {
  Window w;
  w.setCurrentPage(static_cast<int>(quadnet::Page::Terminations));
  Click(w, "AnpassungBtn");
  // Simultaneously matched, the transducer gain is MAG.
  EXPECT_EQ(Caption(w, "LeistungLabel"), QStringLiteral("Power gain ") + Shown(w, "MAGdBAusgabe") + QStringLiteral("dB"));
  EXPECT_NE(Shown(w, "ZGen1Eingabe"), QStringLiteral("50.000"));
  // A device that is not stable (k about 0.6) is refused with a message.
  Type(w, "S12aEingabe", "0.05");
  Answerer answer;
  Click(w, "AnpassungBtn");
  ASSERT_EQ(answer.messages.size(), 1);
  EXPECT_TRUE(answer.messages.first().startsWith(QStringLiteral("Two-port not stable.")));
}

TEST(QuadnetWindow, BothGainCirclePagesShareTheDesiredGain) {
  Window w;
  w.setCurrentPage(static_cast<int>(quadnet::Page::GainCircles1));
  Spin(w, "SpinButtonGp1", true);
  EXPECT_EQ(Shown(w, "Gp1Eingabe"), QStringLiteral("10.100"));  // ×1.01
  w.setCurrentPage(static_cast<int>(quadnet::Page::GainCircles2));
  EXPECT_EQ(Shown(w, "Gp2Eingabe"), QStringLiteral("10.100"));
  EXPECT_EQ(Shown(w, "GpdB2Ausgabe"), QStringLiteral("10.04"));
  // Above the available gain the circle would not exist: held at 0.999·MAG.
  Type(w, "Gp2Eingabe", "1e9");
  w.setCurrentPage(static_cast<int>(quadnet::Page::GainCircles1));
  EXPECT_NEAR(Number(w, "Gp1Eingabe"), 0.999 * Number(w, "Max1Ausgabe"), 0.01);
  EXPECT_EQ(Caption(w, "Max1Label"), QStringLiteral("Maximum Available Gain MAG"));
}

TEST(QuadnetWindow, EveryFieldShowsItsWholeTextForExtremeInputs) {
  Window w;
  QApplication::processEvents();
  const QSize size = w.size();
  const std::vector<const char*> extremes = {"1e400", "-1e400", "0", "1", "1e-400", "7.77777777", "-0.001", "0.99999"};
  for (const char* display : {"PolarBtn", "KartesischBtn"}) {
    Tick(w, display);
    ASSERT_EQ(w.state().polar, std::string(display) == "PolarBtn");
    for (const std::string& c : fieldfit::CutFieldsUnderTyping(w, extremes)) ADD_FAILURE() << display << ": " << c;
    Click(w, "OKBtn");
    for (const std::string& c : fieldfit::CutFieldsOnEveryPage(w)) ADD_FAILURE() << display << " after OK: " << c;
    for (QLineEdit* e : w.findChildren<QLineEdit*>()) {
      EXPECT_FALSE(e->text().contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << e->objectName().toStdString();
      EXPECT_FALSE(e->text().contains(QStringLiteral("inf"), Qt::CaseInsensitive) &&
                   !e->text().contains(QStringLiteral("infinite")))
          << e->objectName().toStdString() << ": " << e->text().toStdString();
    }
  }
  EXPECT_EQ(w.size(), size);
}

// ---- the table, manipulation and conversion dialogs --------------------------

// The fixture's three points (GHz, magnitude and angle, 50 Ω) in the order 11, 12, 21, 22.
const M kFixturePoints[] = {
    {Polar(0.60, -120), Polar(0.040, 40), Polar(8.00, 100), Polar(0.50, -40)},
    {Polar(0.55, -150), Polar(0.060, 45), Polar(4.50, 80), Polar(0.40, -55)},
    {Polar(0.52, -170), Polar(0.075, 48), Polar(3.10, 65), Polar(0.38, -70)},
};

// A button of an open dialog clicked as a person would.
void Press(QWidget& d, const char* name) {
  auto* b = d.findChild<QAbstractButton*>(QString::fromLatin1(name));
  ASSERT_NE(b, nullptr) << name;
  QTest::mouseClick(b, Qt::LeftButton, {}, qobject_cast<QPushButton*>(b) ? QPoint() : QPoint(4, b->height() / 2));
}

void LoadFixture(Window& w, Answerer& answer) {
  w.setFileChooser([](const QString&, const QString&, bool) { return kFixture; });
  Trigger(w, "SParameterLaden1");
  ASSERT_EQ(answer.messages.size(), 0);
}

TEST(QuadnetWindow, TableListsEveryPointOfTheFileInTheChosenSet) {
  Window w;
  {
    Answerer answer;
    Click(w, "TabelleBtn");
    ASSERT_EQ(answer.messages.size(), 1);
    EXPECT_EQ(answer.messages.first(), QStringLiteral("Please define S-parameter file!"));
  }
  Type(w, "AEingabe", "2");  // the table shows the points as the window shows them
  Answerer answer;
  LoadFixture(w, answer);
  std::vector<QStringList> rows;
  QString title, cartesianTitle;
  C cartesianY11;
  answer.other = [&](QDialog& d) {
    auto* tabs = d.findChild<QTabBar*>(QStringLiteral("TabSet1"));
    auto* grid = d.findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
    ASSERT_TRUE(tabs && grid);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());  // "(Y)"
    title = grid->horizontalHeaderItem(1)->text();
    for (int r = 0; r < grid->rowCount(); ++r) {
      QStringList cells;
      for (int c = 0; c < grid->columnCount(); ++c) cells << grid->item(r, c)->text().trimmed();
      rows.push_back(cells);
    }
    // The options menu switches the grid to real and imaginary parts.
    d.findChild<QAction*>(QStringLiteral("Kartesisch1"))->trigger();
    cartesianTitle = grid->horizontalHeaderItem(1)->text();
    cartesianY11 = C(engine::EngParse(grid->item(0, 1)->text().trimmed().toStdString()),
                     engine::EngParse(grid->item(0, 2)->text().trimmed().toStdString()));
    Press(d, "OKBtn");
  };
  Click(w, "TabelleBtn");
  EXPECT_EQ(title, QStringLiteral("|Y11|/S"));
  EXPECT_EQ(cartesianTitle, QStringLiteral("Re(Y11)/S"));
  const C y11 = 2.0 * engine::reference::YFromS(kFixturePoints[0], 50)[0];
  EXPECT_NEAR(std::abs(cartesianY11 - y11), 0, 5e-3 * std::abs(y11));
  ASSERT_EQ(rows.size(), 3u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i][0], QStringLiteral("%1.00G").arg(i + 1));
    // Twice the device's Y, in the columns' order 11, 21, 12, 22.
    const M y = engine::reference::Scale(engine::reference::YFromS(kFixturePoints[i], 50), 2.0);
    const C expected[] = {y[0], y[2], y[1], y[3]};
    for (int e = 0; e < 4; ++e) {
      const C shown = Polar(engine::EngParse(rows[i][1 + 2 * e].toStdString()), rows[i][2 + 2 * e].toDouble());
      EXPECT_NEAR(std::abs(shown - expected[e]), 0, 5e-3 * std::abs(expected[e])) << "point " << i << " element " << e;
    }
  }
}

TEST(QuadnetWindow, ManipulationMakesSReciprocalAndSymmetrical) {
  Window w;
  Answerer answer;
  bool cleared = false;
  answer.other = [&](QDialog& d) {
    Press(d, "ReziprokMittelCheck");
    Press(d, "ReziprokCheck");  // one of a pair: the average is cleared
    cleared = !d.findChild<QCheckBox*>(QStringLiteral("ReziprokMittelCheck"))->isChecked();
    Press(d, "SymmetrischMittelCheck");
    Press(d, "AbbruchBtn");
  };
  Click(w, "EditBtn");
  EXPECT_TRUE(cleared);
  ExpectShown(ShownMatrix(w, "S"), DefaultS(), "S after Abort");
  answer.other = [](QDialog& d) {
    Press(d, "ReziprokCheck");
    Press(d, "SymmetrischMittelCheck");
    Press(d, "OKBtn");
  };
  Click(w, "EditBtn");
  // S12 := S21 = 10∠170°; S11 = S22 = (0.1∠−10° + 0.8∠−10°)/2 = 0.45∠−10°.
  ExpectShown(ShownMatrix(w, "S"), {Polar(0.45, -10), Polar(10, 170), Polar(10, 170), Polar(0.45, -10)}, "S", 6e-4);
  // The device follows: Y of the new S.
  ExpectShown(ShownMatrix(w, "Y"),
              engine::reference::YFromS({Polar(0.45, -10), Polar(10, 170), Polar(10, 170), Polar(0.45, -10)}, 50), "Y");
}

// The conversion of the fixture (copied to `input`) into `button`'s file;
// `overwrite` answers the question, and the questions asked are kept.
struct Conversion {
  QStringList questions;
  QStringList messages;
  bool sEnabled = true;
};
Conversion Convert(Window& w, const QString& input, const char* button, bool overwrite = true) {
  Conversion result;
  w.setFileChooser([input](const QString&, const QString&, bool) { return input; });
  Answerer answer;
  answer.other = [&](QDialog& d) {
    if (auto* question = qobject_cast<ui::TQuestionDlg*>(&d)) {
      result.questions << question->findChild<QLabel*>(QStringLiteral("QuestionText"))->text();
      Press(d, overwrite ? "Button1" : "Button2");
      return;
    }
    result.sEnabled = d.findChild<QRadioButton*>(QStringLiteral("SBtn"))->isEnabled();
    Press(d, button);
    Press(d, "OKBtn");
  };
  Trigger(w, "SParameterKonvertieren1");
  result.messages = answer.messages;
  return result;
}

TEST(QuadnetWindow, ConversionWritesBesideTheInputAFileThatReadsBack) {
  QTemporaryDir dir;
  // A folder with a dot in its name keeps the output beside the input.
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("v1.2")));
  const QString input = dir.filePath(QStringLiteral("v1.2/amp.s2p"));
  ASSERT_TRUE(QFile::copy(kFixture, input));
  Window w;
  {
    Answerer reading;  // the reading dialog of the load, for the file's format
    LoadFixture(w, reading);
  }
  const Conversion c = Convert(w, input, "YBtn");
  EXPECT_TRUE(c.messages.isEmpty()) << c.messages.join(QStringLiteral("; ")).toStdString();
  EXPECT_TRUE(c.questions.isEmpty());
  EXPECT_FALSE(c.sEnabled);  // S only with feedback
  const QString output = dir.filePath(QStringLiteral("v1.2/amp.y"));
  const QStringList lines = QString::fromLatin1(ReadFile(output)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 4) << lines.join(QStringLiteral("|")).toStdString();
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("! Konvertiert aus "))) << lines[0].toStdString();
  for (int i = 0; i < 3; ++i) {
    const QStringList n = lines[i + 1].simplified().split(QLatin1Char(' '));
    ASSERT_EQ(n.size(), 9) << lines[i + 1].toStdString();
    EXPECT_DOUBLE_EQ(n[0].toDouble(), (i + 1) * 1e9);
    const M y = engine::reference::YFromS(kFixturePoints[i], 50);
    const C expected[] = {y[0], y[2], y[1], y[3]};
    for (int e = 0; e < 4; ++e) {
      const C read = Polar(n[1 + 2 * e].toDouble(), n[2 + 2 * e].toDouble());
      EXPECT_NEAR(std::abs(read - expected[e]), 0, 2e-3 * std::abs(expected[e])) << "point " << i << " element " << e;
    }
  }
  // Again: the existing file is replaced only after a yes.
  QFile marker(output);
  ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
  marker.write("kept\n");
  marker.close();
  Conversion again = Convert(w, input, "YBtn", false);
  ASSERT_EQ(again.questions.size(), 1);
  EXPECT_TRUE(again.questions.first().contains(output)) << again.questions.first().toStdString();
  EXPECT_EQ(ReadFile(output), QByteArray("kept\n"));
  again = Convert(w, input, "YBtn", true);
  ASSERT_EQ(again.questions.size(), 1);
  EXPECT_TRUE(ReadFile(output).startsWith("! Konvertiert aus "));
  // The SPICE subcircuit goes to amp.ckt in the same folder.
  Convert(w, input, "CKTBtn");
  EXPECT_TRUE(ReadFile(dir.filePath(QStringLiteral("v1.2/amp.ckt"))).contains(".SUBCKT"));
}

TEST(QuadnetWindow, ConversionRefusesToWriteOverItsInput) {
  QTemporaryDir dir;
  const QString input = dir.filePath(QStringLiteral("point.s"));
  ASSERT_TRUE(QFile::copy(kFixture, input));
  const QByteArray before = ReadFile(input);
  Window w;
  Tick(w, "GegenkopplungCheck");  // S is offered with feedback on
  const Conversion c = Convert(w, input, "SBtn");
  EXPECT_TRUE(c.sEnabled);
  EXPECT_TRUE(c.questions.isEmpty());
  ASSERT_EQ(c.messages.size(), 1);
  EXPECT_TRUE(c.messages.first().contains(QStringLiteral("would replace its input"))) << c.messages.first().toStdString();
  EXPECT_EQ(ReadFile(input), before);
}

// ---- the Smith chart page ----------------------------------------------------

// A device that is only potentially stable: both stability circles cut the chart.
const M kUnstable = {Polar(0.95, -30), Polar(0.02, 70), Polar(4.5, 150), Polar(0.85, -15)};

void TypeS(Window& w, const M& s) {
  const char* stems[] = {"S11", "S12", "S21", "S22"};
  for (int i = 0; i < 4; ++i) {
    const std::string a = std::string(stems[i]) + "aEingabe", b = std::string(stems[i]) + "bEingabe";
    Type(w, a.c_str(), QByteArray::number(std::abs(s[i]), 'g', 12).constData());
    Type(w, b.c_str(), QByteArray::number(std::arg(s[i]) * 180 / 3.14159265358979323846, 'g', 12).constData());
  }
}

// The chart's mapping: 60 pixels per unit, Γ = 0 at (61, 61), up is +j.
QPoint PixelOf(C r) {
  return {static_cast<int>(std::lround(61 + 60 * r.real())), static_cast<int>(std::lround(61 - 60 * r.imag()))};
}

// Red pixels of the chart outside the box of the S22 marker and its label.
std::vector<QPoint> RedPixels(const QImage& image, C s22) {
  const QPoint marker = PixelOf(s22);
  std::vector<QPoint> red;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != qRgb(255, 0, 0)) continue;
      if (x >= marker.x() - 20 && x <= marker.x() + 3 && y >= marker.y() - 10 && y <= marker.y() + 3) continue;
      red.push_back({x, y});
    }
  }
  return red;
}

TEST(QuadnetWindow, ChartDrawsTheOutputStabilityCircleWhereTheTextbookPutsIt) {
  Window w;
  TypeS(w, kUnstable);
  w.setCurrentPage(static_cast<int>(quadnet::Page::SmithChart));
  auto* box = w.findChild<QCheckBox*>(QStringLiteral("StabilitaetBtn"));
  ASSERT_TRUE(box->isEnabled());  // not unconditionally stable
  EXPECT_FALSE(w.findChild<QRadioButton*>(QStringLiteral("OptimumBtn"))->isEnabled());
  EXPECT_TRUE(RedPixels(w.chartImage(), kUnstable[3]).empty());
  // Output stability circle (Gonzalez, Microwave Transistor Amplifiers, 2nd
  // ed., eq. 3.3.7).
  const M& s = kUnstable;
  const C delta = s[0] * s[3] - s[1] * s[2];
  const double den = std::norm(s[3]) - std::norm(delta);
  const C centre = std::conj(s[3] - delta * std::conj(s[0])) / den;
  const double radius = std::abs(s[1] * s[2] / den);
  const auto offCircle = [&](QPoint p) {
    const C r((p.x() - 61) / 60.0, (61 - p.y()) / 60.0);
    return std::fabs(std::abs(r - centre) - radius) * 60;  // pixels
  };
  Tick(w, "StabilitaetBtn");  // the first tick hatches
  const std::size_t hatched = RedPixels(w.chartImage(), kUnstable[3]).size();
  Tick(w, "StabilitaetBtn");
  EXPECT_TRUE(RedPixels(w.chartImage(), kUnstable[3]).empty());
  Tick(w, "StabilitaetBtn");  // the next tick draws the outline alone
  const std::vector<QPoint> outline = RedPixels(w.chartImage(), kUnstable[3]);
  ASSERT_GT(outline.size(), 20u);
  EXPECT_GT(hatched, outline.size() + 50);
  for (const QPoint& p : outline) EXPECT_LE(offCircle(p), 1.5) << p.x() << "," << p.y();
  // Every point of the circle inside the picture has a red pixel within one pixel.
  const QImage image = w.chartImage();
  for (int a = 0; a < 360; a += 5) {
    const QPoint p = PixelOf(centre + std::polar(radius, a * 3.14159265358979323846 / 180));
    if (p.x() < 1 || p.y() < 1 || p.x() > 119 || p.y() > 119) continue;
    const QPoint marker = PixelOf(kUnstable[3]);
    if (std::abs(p.x() - marker.x()) < 22 && std::abs(p.y() - marker.y()) < 12) continue;
    bool found = false;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) found = found || image.pixel(p.x() + dx, p.y() + dy) == qRgb(255, 0, 0);
    }
    EXPECT_TRUE(found) << "circle point at " << a << "° (" << p.x() << "," << p.y() << ")";
  }
}

TEST(QuadnetWindow, ChartReadoutUnderTheMouse) {
  Window w;
  w.setCurrentPage(static_cast<int>(quadnet::Page::SmithChart));
  auto* view = w.findChild<ui::SmithChartView*>(QStringLiteral("SmithChart"));
  ASSERT_NE(view, nullptr);
  const auto move = [&](QPoint at) {
    QMouseEvent event(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &event);
    return w.statusBar()->currentMessage();
  };
  // (90, 30): Γ = 0.5 + 0.5j, Z = 50·(1.5 + 0.5j)/(0.5 − 0.5j) = 50 + 100j Ω.
  EXPECT_TRUE(move({90, 30}).contains(QStringLiteral("Z=50.00Ohms+j100.00Ohms"))) << w.statusBar()->currentMessage().toStdString();
  EXPECT_TRUE(move({60, 60}).startsWith(QStringLiteral("|r|=0.000, Phi=0.0°, Z=50.00Ohms")));
  EXPECT_TRUE(move({60, 60}).contains(QStringLiteral("VSWR=1.00")));
  Tick(w, "YDiagrammBtn");
  // Y = 1/(50 + 100j) = 4 − 8j mS.
  EXPECT_TRUE(move({90, 30}).contains(QStringLiteral("Y=4.00mS-j8.00mS"))) << w.statusBar()->currentMessage().toStdString();
  EXPECT_TRUE(move({120, 60}).contains(QStringLiteral("VSWR=undef.")));
}

TEST(QuadnetWindow, ChartGainControlsFollowTheOption) {
  Window w;
  w.setCurrentPage(static_cast<int>(quadnet::Page::SmithChart));
  auto* spin = w.findChild<ui::TSpinButton*>(QStringLiteral("SpinButtonGpChart"));
  EXPECT_FALSE(spin->isEnabled());
  Tick(w, "GewinnBtn2");
  ASSERT_TRUE(spin->isEnabled());
  const double gp = w.state().two.GainTarget;
  Spin(w, "SpinButtonGpChart", false);
  EXPECT_NEAR(w.state().two.GainTarget, 0.98 * gp, 1e-12 * gp);
  const double angle = w.state().angle1;
  Spin(w, "SpinButtonPunkt", true);
  EXPECT_EQ(w.state().angle1, angle + 1.5);
  // The transducer gain's caption carries its value (matched terminations of a
  // 50 Ω system: GT = |S21|² = 100, 20.00 dB).
  EXPECT_EQ(w.findChild<QRadioButton*>(QStringLiteral("GTOption"))->text(), QStringLiteral("GT(rG,rL)=20.00dB"));
}

TEST(QuadnetWindow, Screenshots) {
  const char* folder = std::getenv("QUADNET_SCREENSHOTS");
  if (!folder) GTEST_SKIP() << "QUADNET_SCREENSHOTS names no folder";
  Window w;
  const QDir dir(QString::fromLocal8Bit(folder));
  for (int page = 0; page < quadnet::kPageCount; ++page) {
    w.setCurrentPage(page);
    QApplication::processEvents();
    w.grab().save(dir.filePath(QStringLiteral("page%1.png").arg(page)));
  }
  Tick(w, "KartesischBtn");
  w.setCurrentPage(static_cast<int>(quadnet::Page::EquivalentCircuit));
  QApplication::processEvents();
  w.grab().save(dir.filePath(QStringLiteral("cartesian.png")));
  Answerer answer;
  answer.feedback = [&dir](QWidget& d) { d.grab().save(dir.filePath(QStringLiteral("feedback.png"))); };
  Click(w, "GegenkopplungBtn");

  // The chart page of a device that is only potentially stable, and the dialogs.
  Tick(w, "PolarBtn");
  TypeS(w, kUnstable);
  w.setCurrentPage(static_cast<int>(quadnet::Page::SmithChart));
  Tick(w, "StabilitaetBtn");
  Tick(w, "GewinnBtn1");
  QApplication::processEvents();
  w.grab().save(dir.filePath(QStringLiteral("chart.png")));
  w.chartImage().scaled(363, 363).save(dir.filePath(QStringLiteral("chart_zoom.png")));
  Tick(w, "ImpedanzOption");
  w.chartImage().scaled(605, 605).save(dir.filePath(QStringLiteral("chart_regions.png")));
  LoadFixture(w, answer);
  const auto shot = [&dir](const char* name) {
    return [&dir, name](QDialog& d) {
      QApplication::processEvents();
      d.grab().save(dir.filePath(QString::fromLatin1(name)));
    };
  };
  answer.other = [&](QDialog& d) {
    if (auto* tabs = d.findChild<QTabBar*>(QStringLiteral("TabSet1"))) tabs->setCurrentIndex(8);
    shot("table.png")(d);
  };
  Click(w, "TabelleBtn");
  answer.other = shot("manipulation.png");
  Click(w, "EditBtn");
  QTemporaryDir temp;
  const QString input = temp.filePath(QStringLiteral("amp.s2p"));
  QFile::copy(kFixture, input);
  QFile::copy(kFixture, temp.filePath(QStringLiteral("amp.y")));
  w.setFileChooser([input](const QString&, const QString&, bool) { return input; });
  answer.other = [&](QDialog& d) {
    if (qobject_cast<ui::TQuestionDlg*>(&d)) {
      shot("question.png")(d);
      return;
    }
    shot("conversion.png")(d);
    Press(d, "OKBtn");
  };
  Trigger(w, "SParameterKonvertieren1");
}

}  // namespace
