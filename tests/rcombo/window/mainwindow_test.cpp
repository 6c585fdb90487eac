// The series/parallel calculator's window, driven as a person would: type,
// spin, click, read. Each test process has a fresh configuration folder
// (qt_test_main). Expected values are hand calculations.
#include "rcombo/ui/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <ostream>

#include <gtest/gtest.h>

#include "support/fieldfit.h"
#include "support/windowdriver.h"

#include "rcombo/ui/rcdlg.h"
#include "ui/spinbutton.h"

// Readable failure messages for Qt strings.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using namespace windowdriver;

// Shown as a person sees it, so that clicks land on laid-out controls.
class TSDIAppForm : public rcombo::TSDIAppForm {
 public:
  explicit TSDIAppForm(const QStringList& arguments = {}) : rcombo::TSDIAppForm(arguments) {
    show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
  }
};

// Answers the modal dialogs that open while it lives: the element choice with
// the given button, message boxes with OK (their texts are kept).
class Answerer {
 public:
  explicit Answerer(const char* choiceButton = "Button2") {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this, choiceButton] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        messages << box->text();
        box->accept();
      } else if (auto* dialog = qobject_cast<rcombo::TRCDlg*>(modal)) {
        ++choices;
        title = dialog->windowTitle();
        defaultIsTwo = dialog->button2()->isDefault();
        dialog->findChild<QPushButton*>(choiceButton)->click();
      }
    });
    timer_.start();
  }
  int choices = 0;
  QString title;
  bool defaultIsTwo = false;
  QStringList messages;

 private:
  QTimer timer_;
};

TEST(RcomboWindow, StartsOnSeriesParallelWithBuiltInValues) {
  TSDIAppForm w;
  EXPECT_EQ(w.windowTitle(), "Series/Parallel Circuit");
  EXPECT_EQ(w.currentPage(), 1);
  EXPECT_TRUE(w.findChild<QAction*>("SerieParallel1")->isChecked());
  EXPECT_FALSE(w.findChild<QAction*>("SternDreieck1")->isChecked());
  EXPECT_EQ(Caption(w, "X1Label"), "Resistor R1");
  EXPECT_EQ(Caption(w, "XpLabel"), "Parallel Resistance Rp");
  EXPECT_EQ(Caption(w, "X1Einheit"), "Ω");
  // 1 kΩ ‖ 1 kΩ = 500 Ω, 2 kΩ in series; E12 around 1000: 820 and 1.00k.
  EXPECT_EQ(Shown(w, "X1Eingabe"), "1.000k");
  EXPECT_EQ(Shown(w, "XsEingabe"), "2.000k");
  EXPECT_EQ(Shown(w, "XpEingabe"), "500.0000");
  EXPECT_EQ(Shown(w, "X1N1Ausgabe"), "820.000");
  EXPECT_EQ(Shown(w, "X1N2Ausgabe"), "1.00k");
  EXPECT_TRUE(w.findChild<QRadioButton*>("E12Button1")->isChecked());
  EXPECT_TRUE(w.findChild<QAction*>("E12Element2")->isChecked());
  EXPECT_TRUE(w.findChild<QRadioButton*>("RadioButtonR")->isChecked());
  EXPECT_TRUE(w.findChild<QWidget*>("TypePanel")->isEnabled());
  EXPECT_FALSE(Edit(w, "kEingabe")->isVisibleTo(&w));
  EXPECT_EQ(w.sweepFactor(), 1.05);
  EXPECT_EQ(w.findChild<QAction*>("GemischteSchaltungen1")->text(), "&Mixed Series/Parallel Circuits");
  EXPECT_EQ(w.findChild<QAction*>("OhmschesGesetz1")->text(), "&Ohms Law");
  EXPECT_EQ(w.findChild<QAction*>("Anpassnetzwerke1")->text(), "&Matching Networks");
  EXPECT_EQ(w.findChild<QWidget*>("SpinButtonXs")->toolTip(), "Increasing and decreasing value");
  // Every page shows its values from the start.
  EXPECT_EQ(Shown(w, "D1Eingabe"), "3.000k");  // 3·1k²/1k
  EXPECT_EQ(Shown(w, "C1Ausgabe"), "500.000p");
}

TEST(RcomboWindow, TypingCombinesAndTypedCombinationsAskWhichElementFollows) {
  TSDIAppForm w;
  {
    Answerer answer("Button2");
    // 1k + 1k typed as 3000 in series with "#2": R2 = 2 kΩ, Rp = 2k·1k/3k.
    Type(w, "XsEingabe", "3000");
    EXPECT_EQ(answer.choices, 1);  // asked on the first keystroke only
    EXPECT_EQ(answer.title, "Element 1 or 2");
    EXPECT_TRUE(answer.defaultIsTwo);
    EXPECT_EQ(Shown(w, "X2Eingabe"), "2.000k");
    EXPECT_EQ(Shown(w, "X1Eingabe"), "1.000k");
    EXPECT_EQ(Shown(w, "XpEingabe"), "666.6670");
    // Another field typed: asked again. R2 = 1/(1/500 − 1/1000) = 1 kΩ.
    Type(w, "XpEingabe", "500");
    EXPECT_EQ(answer.choices, 2);
    EXPECT_EQ(Shown(w, "X2Eingabe"), "1.000k");
    EXPECT_EQ(Shown(w, "XsEingabe"), "2.000k");
  }
  {
    Answerer answer("Button1");
    Type(w, "XsEingabe", "5k");  // "#1": R1 = 5k − 1k
    EXPECT_EQ(answer.choices, 1);
    EXPECT_EQ(Shown(w, "X1Eingabe"), "4.000k");
  }
  // Forward: 2k ‖ 1k = 666.667, 3k in series; E12 of 2000: 1.80k / 2.20k.
  Type(w, "X1Eingabe", "2k");
  EXPECT_EQ(Shown(w, "XsEingabe"), "3.000k");
  EXPECT_EQ(Shown(w, "XpEingabe"), "666.6670");
  EXPECT_EQ(Shown(w, "X1N1Ausgabe"), "1.80k");
  EXPECT_EQ(Shown(w, "X1N2Ausgabe"), "2.20k");
  // A negative element keeps its sign: −500 + 1000 = 500 in series.
  Type(w, "X1Eingabe", "-500");
  EXPECT_EQ(Shown(w, "XsEingabe"), "500.0000");
  EXPECT_EQ(Shown(w, "X1N1Ausgabe"), "-470.000");
}

TEST(RcomboWindow, SpinButtonsStepBySweepFactorAndStayInRange) {
  TSDIAppForm w;
  // The engine's spin rule: the step 1000·(1.05 − 1) lies a hair above 50
  // and rounds on the 1-2-5 scale to 100 (as StepUp(10, 1.05) = 11), so
  // X1 = 1100 and 1100 ‖ 1000 = 523.81.
  Spin(w, "SpinButtonX1", true);
  EXPECT_EQ(Shown(w, "X1Eingabe"), "1.100k");
  EXPECT_EQ(Shown(w, "XsEingabe"), "2.100k");
  EXPECT_EQ(Shown(w, "XpEingabe"), "523.8100");
  // The lower limit of a resistor is 1 µΩ; a step below it is clamped.
  Type(w, "X2Eingabe", "1u");
  Spin(w, "SpinButtonX2", false);
  EXPECT_EQ(w.state().x2, 1e-6);
  // Spinning the series value follows the last choice without asking.
  Answerer answer;
  Spin(w, "SpinButtonXs", true);
  EXPECT_EQ(answer.choices, 0);
  EXPECT_NEAR(w.state().x1 + w.state().x2, w.state().xs, 1e-9);
}

TEST(RcomboWindow, InductorsAndCapacitors) {
  TSDIAppForm w;
  Click(w, "RadioButtonL");
  EXPECT_EQ(Caption(w, "X1Label"), "Inductor L1");
  EXPECT_EQ(Caption(w, "XsLabel"), "Series Inductance Ls");
  EXPECT_EQ(Caption(w, "X1ShortLabel"), "L1");
  EXPECT_EQ(Caption(w, "X1Einheit"), "H");
  EXPECT_EQ(Shown(w, "X1Eingabe"), "1.000m");  // 1 kΩ stands for 1 mH
  EXPECT_TRUE(Edit(w, "kEingabe")->isVisibleTo(&w));
  EXPECT_EQ(Caption(w, "S1Label"), "Inductor L1");  // the star-delta page follows
  EXPECT_EQ(Shown(w, "S1Eingabe"), "1.000m");
  // Two 1 µH coils with k = 0.5: 1 + 1 + 2·0.5·1 = 3 µH aiding;
  // 1·1·(1 − 0.25)/(1 + 1 − 2·0.5·1) = 0.75 µH in parallel.
  Type(w, "X1Eingabe", "1u");
  Type(w, "X2Eingabe", "1u");
  Type(w, "kEingabe", "0.5");
  EXPECT_EQ(Shown(w, "XsEingabe"), "3.000u");
  EXPECT_EQ(Shown(w, "XpEingabe"), "750.000n");
  {
    Answerer answer;
    Type(w, "XsEingabe", "5u");
    EXPECT_EQ(answer.choices, 0);
    ASSERT_FALSE(answer.messages.isEmpty());
    EXPECT_EQ(answer.messages.first(), "Only possible for k=0");
    EXPECT_EQ(w.state().x1, 1e-6);  // nothing derived
    EXPECT_EQ(Shown(w, "XsEingabe"), "5u");  // the typed text stays
    EXPECT_EQ(Shown(w, "XpEingabe"), "750.000n");
  }
  // Coupled inductors need positive values: the combination is left blank.
  Type(w, "X2Eingabe", "-1u");
  EXPECT_EQ(Shown(w, "XsEingabe"), "");
  EXPECT_EQ(Shown(w, "XpEingabe"), "");

  // 1 µH stands for 1 nF; 1 nF ‖ 1 nF = 2 nF, in series 0.5 nF.
  Click(w, "RadioButtonC");
  EXPECT_EQ(Caption(w, "XpLabel"), "Parallel Capacitance Cp");
  EXPECT_FALSE(Edit(w, "kEingabe")->isVisibleTo(&w));
  EXPECT_EQ(Shown(w, "X1Eingabe"), "1.000n");
  Type(w, "X2Eingabe", "1n");
  EXPECT_EQ(Shown(w, "XpEingabe"), "2.000n");
  EXPECT_EQ(Shown(w, "XsEingabe"), "500.000p");
}

TEST(RcomboWindow, StandardSeriesPanelsAndMenusAgree) {
  TSDIAppForm w;
  Click(w, "E24Button1");
  EXPECT_TRUE(w.findChild<QAction*>("E24Element1")->isChecked());
  // IEC 60063 E24: 470 < 500 <= 510.
  Type(w, "X1Eingabe", "500");
  EXPECT_EQ(Shown(w, "X1N1Ausgabe"), "470.000");
  EXPECT_EQ(Shown(w, "X1N2Ausgabe"), "510.000");
  // Double-click takes the value over; on a standard value it is the upper one.
  QTest::mouseDClick(Edit(w, "X1N1Ausgabe"), Qt::LeftButton);
  EXPECT_EQ(Shown(w, "X1Eingabe"), "470.0000");
  EXPECT_EQ(Shown(w, "XsEingabe"), "1.470k");
  EXPECT_EQ(Shown(w, "X1N1Ausgabe"), "430.000");
  EXPECT_EQ(Shown(w, "X1N2Ausgabe"), "470.000");
  // The menu for element 2: E6 around 1000 is 680 / 1.00k.
  Trigger(w, "E6Element2");
  EXPECT_TRUE(w.findChild<QRadioButton*>("E6Button2")->isChecked());
  EXPECT_EQ(Shown(w, "X2N1Ausgabe"), "680.000");
  EXPECT_EQ(Shown(w, "X2N2Ausgabe"), "1.00k");
  Type(w, "X2Eingabe", "5k");
  Trigger(w, "E96Element2");
  EXPECT_EQ(Shown(w, "X2N1Ausgabe"), "4.99k");
  EXPECT_EQ(Shown(w, "X2N2Ausgabe"), "5.11k");
}

TEST(RcomboWindow, StarDeltaBothWays) {
  TSDIAppForm w;
  Trigger(w, "SternDreieck1");
  EXPECT_EQ(w.currentPage(), 0);
  EXPECT_TRUE(w.findChild<QAction*>("SternDreieck1")->isChecked());
  EXPECT_EQ(Caption(w, "D1Label"), "Resistor R23");
  // g = 1·2 + 2·3 + 3·1 = 11: delta 11/1, 11/2, 11/3.
  Type(w, "S1Eingabe", "1");
  Type(w, "S2Eingabe", "2");
  Type(w, "S3Eingabe", "3");
  EXPECT_EQ(Shown(w, "D1Eingabe"), "11.0000");
  EXPECT_EQ(Shown(w, "D2Eingabe"), "5.5000");
  EXPECT_EQ(Shown(w, "D3Eingabe"), "3.6670");
  // Back: S1 = D2·D3/ΣD with D1 typed as 22: 5.5·3.667/31.167.
  Type(w, "D1Eingabe", "22");
  EXPECT_EQ(Shown(w, "S1Eingabe"), "647.059m");
  EXPECT_EQ(Shown(w, "S2Eingabe"), "2.5880");  // 22·3.667/31.167
  EXPECT_TRUE(w.findChild<QWidget*>("TypePanel")->isEnabled());
  w.setCurrentPage(2);
  EXPECT_FALSE(w.findChild<QWidget*>("TypePanel")->isEnabled());
}

TEST(RcomboWindow, NortonAndKuroda) {
  TSDIAppForm w;
  w.setCurrentPage(2);
  // n = Cb/Ca + 1 = 4: C1 = 1n/4, C2 = 3n/4, n²·L = 16 µH.
  Type(w, "CbEingabe", "3n");
  EXPECT_EQ(Shown(w, "C1Ausgabe"), "250.000p");
  EXPECT_EQ(Shown(w, "C2Ausgabe"), "750.000p");
  EXPECT_EQ(Shown(w, "kLAusgabe"), "16.000u");

  Trigger(w, "Kuroda1");
  EXPECT_EQ(w.currentPage(), 3);
  // Zo' = 150/(150/100 + 1) = 60; Z1' = 150²/(150 + 100) = 90.
  Type(w, "ZoEingabe", "150");
  EXPECT_EQ(Shown(w, "ZosEingabe"), "60.0000");
  EXPECT_EQ(Shown(w, "Z1sEingabe"), "90.0000");
  // Back: Zo = 60 + 30 = 90; Z1 = 60·90/30 = 180.
  Type(w, "Z1sEingabe", "30");
  EXPECT_EQ(Shown(w, "ZoEingabe"), "90.0000");
  EXPECT_EQ(Shown(w, "Z1Eingabe"), "180.0000");
}

void TypeCell(QTableWidget* grid, int row, const char* text) {
  QApplication::processEvents();
  grid->setFocus();
  grid->setCurrentCell(row, 0);
  grid->editItem(grid->item(row, 0));
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, text);
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();  // the closed editor goes away
}

TEST(RcomboWindow, ResistorGridSumsAndReset) {
  TSDIAppForm w;
  Trigger(w, "nxParallelSerie1");
  auto* grid = w.findChild<QTableWidget*>("StringGrid1");
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "    Ri in Ohm");
  TypeCell(grid, 1, "1k");
  TypeCell(grid, 2, "500");
  EXPECT_EQ(grid->item(1, 0)->text().trimmed(), "1.000k");
  // 1k + 1k + 500; 1/(1/1k + 1/1k + 1/500) = 250.
  EXPECT_EQ(Shown(w, "Rs5Ausgabe"), "2.500k");
  EXPECT_EQ(Shown(w, "Gs5Ausgabe"), "400.000u");
  EXPECT_EQ(Shown(w, "Rp5Ausgabe"), "250.0000");
  EXPECT_EQ(Shown(w, "Gp5Ausgabe"), "4.000m");
  Click(w, "ResetBtn");
  EXPECT_EQ(grid->item(1, 0)->text().trimmed(), "0.0000");
  EXPECT_EQ(Shown(w, "Rs5Ausgabe"), "1.000k");
  TypeCell(grid, 0, "0");
  EXPECT_EQ(Edit(w, "Gs5Ausgabe")->text(), " unendlich");
  EXPECT_EQ(Edit(w, "Rp5Ausgabe")->text(), " unendlich");
}

TEST(RcomboWindow, FilterElementsFromThePrototype) {
  TSDIAppForm w;
  Trigger(w, "TPHPBPBS1");
  EXPECT_EQ(w.currentPage(), 5);
  EXPECT_EQ(Caption(w, "TPCaption"), "Low-Pass Elements :");
  // L·R/ω0 = 0.9941·200/(2π·4000) = 7.911 mH; C/(R·ω0) = 0.403 µF.
  EXPECT_EQ(Caption(w, "TPLabel"), "L=7.911mH, C=0.403uF");
  // The spin rule gives StepUp(4000, 1.05) = 4500 (step 200 rounds up to
  // 500 on the 1-2-5 scale): 0.9941·200/(2π·4500) = 7.032 mH, 0.358 µF.
  Spin(w, "SpinButtonftp", true);
  EXPECT_EQ(Shown(w, "ftpEingabe"), "4.500k");
  EXPECT_EQ(Caption(w, "TPLabel"), "L=7.032mH, C=0.358uF");
  // R = 50: the low-pass inductor scales with R (7.032 mH/4).
  Type(w, "RtpEingabe", "50");
  EXPECT_TRUE(Caption(w, "TPLabel").startsWith("L=1.758mH")) << Caption(w, "TPLabel").toStdString();
  EXPECT_TRUE(Caption(w, "BPLabel").startsWith("Ls="));
}

TEST(RcomboWindow, PageArgumentSelectsTheStartPage) {
  const struct {
    QStringList arguments;
    int page;
  } cases[] = {{{"1"}, 0}, {{"4"}, 3}, {{"6"}, 5}, {{"7"}, 1}, {{"x"}, 1}, {{"0"}, 1}, {{}, 1}};
  const char* items[] = {"SternDreieck1", "SerieParallel1", "Norton1", "Kuroda1", "nxParallelSerie1", "TPHPBPBS1"};
  for (const auto& c : cases) {
    TSDIAppForm w(c.arguments);
    EXPECT_EQ(w.currentPage(), c.page) << c.arguments.join(' ').toStdString();
    EXPECT_TRUE(w.findChild<QAction*>(items[c.page])->isChecked());
    EXPECT_EQ(static_cast<int>(w.state().page), c.page + 1);
  }
  // The page's own values are shown at once.
  TSDIAppForm kuroda({"4"});
  EXPECT_EQ(Shown(kuroda, "ZosEingabe"), "50.0000");
}

TEST(RcomboWindow, IniRoundTrip) {
  QString path;
  {
    TSDIAppForm w;
    path = w.iniPath();
    Type(w, "X1Eingabe", "2.2k");
    Type(w, "CaEingabe", "2n");
    Click(w, "RadioButtonL");  // 2.2 kΩ becomes 2.2 mH
    Type(w, "kEingabe", "0.5");
    w.close();
  }
  const QByteArray text = ReadFile(path);
  EXPECT_TRUE(text.startsWith("[Variablen]\r\n")) << text.toStdString();
  // Elements are kept as their resistor equivalent: the program starts with R.
  EXPECT_TRUE(text.contains("R1= 2200\r\n")) << text.toStdString();
  EXPECT_TRUE(text.contains("k= 0.5\r\n")) << text.toStdString();
  EXPECT_TRUE(text.contains("Sweep= 1.05\r\n")) << text.toStdString();
  {
    TSDIAppForm w;
    EXPECT_TRUE(w.findChild<QRadioButton*>("RadioButtonR")->isChecked());
    EXPECT_EQ(Shown(w, "X1Eingabe"), "2.200k");
    EXPECT_EQ(Shown(w, "XsEingabe"), "3.200k");
    EXPECT_EQ(Shown(w, "kEingabe"), "500.000m");
    EXPECT_EQ(Shown(w, "CaEingabe"), "2.000n");
  }
  // Unreadable text and a missing key keep the built-in values.
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Variablen]\r\nR1=abc\r\n");
  }
  {
    TSDIAppForm w;
    EXPECT_EQ(Shown(w, "X1Eingabe"), "1.000k");
    EXPECT_EQ(Shown(w, "X2Eingabe"), "1.000k");
  }
  QFile::remove(path);
  TSDIAppForm fresh;
  EXPECT_EQ(Shown(fresh, "X1Eingabe"), "1.000k");
  EXPECT_EQ(Shown(fresh, "CaEingabe"), "1.000n");
}

// Whatever the inputs and element type, every field and label shows its
// whole text on every page, and the window keeps its size.
TEST(RcomboWindow, EveryFieldShowsItsWholeTextForExtremeInputs) {
  TSDIAppForm w;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QApplication::processEvents();
  const QSize size = w.size();
  const std::vector<const char*> extremes = {"1e400", "-1e400", "0", "1", "1e-400", "7.77777777", "-0.001", "0.99999"};
  for (const char* type : {"RadioButtonR", "RadioButtonC", "RadioButtonL"}) {
    w.setCurrentPage(1);
    Click(w, type);
    for (const std::string& c : fieldfit::CutFieldsUnderTyping(w, extremes)) ADD_FAILURE() << type << ": " << c;
    Click(w, "OKBtn");
    for (const std::string& c : fieldfit::CutFieldsOnEveryPage(w)) ADD_FAILURE() << type << " after OK: " << c;
  }
  EXPECT_EQ(w.size(), size);
  if (const char* folder = std::getenv("RCOMBO_SCREENSHOTS")) {
    for (int page = 0; page < 6; ++page) {
      w.setCurrentPage(page);
      QApplication::processEvents();
      w.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("extreme%1.png").arg(page)));
    }
  }
}

// rcombo keeps its own keys beside the frame's, in a second write of the
// same file: an unreadable ini is said once at start and left alone, and a
// save the disk refuses (the file size limit binds root too) is said once.
TEST(RcomboWindow, IniTroubleIsSaidOnce) {
  QString path;
  {
    TSDIAppForm w;
    path = w.iniPath();
    w.close();
  }
  const QByteArray before = ReadFile(path);
  ASSERT_FALSE(before.isEmpty());
  {
    MessageBoxes boxes;
    TSDIAppForm w;
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 16;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    w.close();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(boxes.texts().size(), 1) << boxes.texts().join(" | ").toStdString();
  }
  EXPECT_EQ(ReadFile(path), before);

  ASSERT_TRUE(QFile::remove(path));
  ASSERT_TRUE(QDir().mkpath(path));
  {
    MessageBoxes boxes;
    TSDIAppForm w;
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(boxes.texts()[0].contains(path)) << boxes.texts()[0].toStdString();
    w.close();
    EXPECT_EQ(boxes.texts().size(), 1);
  }
  EXPECT_TRUE(QFileInfo(path).isDir());
  QDir(path).removeRecursively();
}

}  // namespace
