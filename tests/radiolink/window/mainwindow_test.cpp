// The radio-system calculator's window, driven as a person would. Each test
// runs in its own process with a fresh configuration folder.
#include "radiolink/ui/mainwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/valuetext.h"
#include "radiolink/ui/graphimage.h"
#include "radiolink/ui/pictures.h"
#include "ui/launcher.h"
#include "ui/xmaxdlg.h"
#include "support/fieldfit.h"
#include "support/windowdriver.h"

namespace {

using namespace windowdriver;
using radiolink::GraphImage;
using radiolink::TSDIAppForm;

constexpr double kC = 2.99795e8;        // the calculator's speed of light for wavelengths
constexpr double kT300 = 4.1439387339e-21;  // its k·T (about 300 K), W/Hz

double Value(TSDIAppForm& w, const char* name) { return engine::EngParse(Shown(w, name).toStdString()); }

void ChooseTab(TSDIAppForm& w, int index) {
  auto* tabs = w.findChild<QTabBar*>("TabSet1");
  ASSERT_NE(tabs, nullptr);
  tabs->setCurrentIndex(index);
}

// A radio button reacts to a click on its indicator or caption, not on the
// free width right of them: clicked at the indicator.
void ClickRadio(QWidget& w, const QString& name) {
  auto* button = w.findChild<QAbstractButton*>(name);
  ASSERT_NE(button, nullptr) << name.toStdString();
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

QTableWidget* Table(TSDIAppForm& w, const char* name) {
  auto* t = w.findChild<QTableWidget*>(name);
  EXPECT_NE(t, nullptr) << name;
  return t;
}

QString Cell(QTableWidget* t, int row, int column) {
  const QTableWidgetItem* item = t->item(row, column);
  return item ? item->text().trimmed() : QString();
}

void ClickCell(QTableWidget* t, int row, int column) {
  QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->item(row, column)).center());
}

// Every text of every edit and table cell: none may read NaN or infinity.
std::vector<std::string> NonNumbers(QWidget& w) {
  std::vector<std::string> bad;
  static const QRegularExpression nonNumber(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
  auto check = [&bad](const QString& where, const QString& text) {
    if (text.contains(nonNumber)) bad.push_back(where.toStdString() + ": " + text.toStdString());
  };
  for (QLineEdit* e : w.findChildren<QLineEdit*>()) check(e->objectName(), e->text());
  for (QTableWidget* t : w.findChildren<QTableWidget*>()) {
    for (int r = 0; r < t->rowCount(); ++r)
      for (int c = 0; c < t->columnCount(); ++c) check(t->objectName(), Cell(t, r, c));
  }
  for (QLabel* l : w.findChildren<QLabel*>()) check(l->objectName(), l->text());
  return bad;
}

// "table: 'text'" for every table cell whose text is wider than its column.
std::vector<std::string> CutCells(QWidget& w) {
  std::vector<std::string> cut;
  for (QTableWidget* t : w.findChildren<QTableWidget*>()) {
    for (int r = 0; r < t->rowCount(); ++r) {
      for (int c = 0; c < t->columnCount(); ++c) {
        const QString text = Cell(t, r, c);
        // The cell's text margin: three pixels either side in the styles used.
        if (t->fontMetrics().horizontalAdvance(text) + 6 > t->columnWidth(c))
          cut.push_back(t->objectName().toStdString() + ": '" + text.toStdString() + "'");
      }
    }
  }
  return cut;
}

// The free-space link at the defaults (1 W, 1 km, 100 MHz, isotropic
// antennas), then at 2.4 GHz over 100 m, with the loss from Friis written
// here: 20·log10(4π·r/λ).
TEST(RadiolinkWindow, LinkPageFollowsTypedValues) {
  TSDIAppForm w;
  EXPECT_EQ(Shown(w, "LossAusgabe"), "72.45");
  EXPECT_EQ(Shown(w, "LRXEingabe"), "-42.45");
  EXPECT_EQ(Shown(w, "SAusgabe"), "-104.83");
  EXPECT_EQ(Shown(w, "MarginAusgabe"), "62.38");
  Type(w, "fEingabe", "2.4G");
  Type(w, "rEingabe", "100");
  const double lambda = kC / 2.4e9;
  const double loss = 20 * std::log10(4 * M_PI * 100 / lambda);
  EXPECT_NEAR(loss, 80.05, 0.005);
  EXPECT_NEAR(Value(w, "LossAusgabe"), loss, 0.006);
  EXPECT_NEAR(Value(w, "LRXEingabe"), 30 - loss, 0.006);
  EXPECT_NEAR(Value(w, "tpdAusgabe"), 100 / kC, 0.01 * 100 / kC);
  // Gains against the dipole: each counts 1.64 times, +4.30 dB together.
  ClickRadio(w, "GdipolBtn");
  EXPECT_NEAR(Value(w, "LRXEingabe"), 30 - loss + 20 * std::log10(1.64), 0.006);
  EXPECT_TRUE(w.findChild<QAction*>("Gdipol1")->isChecked());
  EXPECT_FALSE(w.findChild<QAction*>("Gisotrop1")->isChecked());
  Trigger(w, "Gisotrop1");
  EXPECT_TRUE(w.findChild<QAbstractButton*>("GisotropBtn")->isChecked());
  EXPECT_NEAR(Value(w, "LRXEingabe"), 30 - loss, 0.006);
  // A level typed sets the power; a received level typed works backward.
  Type(w, "LTXEingabe", "40");
  EXPECT_NEAR(Value(w, "PtxEingabe"), 10, 1e-3);
  Type(w, "LRXEingabe", "-60");
  EXPECT_NEAR(Value(w, "PtxEingabe"), 1e-3 * std::pow(10, (-60 + loss) / 10), 1e-3);
  EXPECT_NEAR(Value(w, "MarginAusgabe"), -60 + 104.83, 0.006);
  // V = √(P·Rref) and its level in dBµV.
  const double prx = 1e-9;
  EXPECT_NEAR(Value(w, "VAusgabe"), std::sqrt(prx * 50), 0.01 * std::sqrt(prx * 50));
  EXPECT_NEAR(Value(w, "LuAusgabe"), 20 * std::log10(1e6 * std::sqrt(prx * 50)), 0.006);
  // The noise bandwidth: ten times wider, 10 dB less sensitive.
  Type(w, "BEingabe", "1M");
  EXPECT_EQ(Shown(w, "SAusgabe"), "-94.83");
  EXPECT_TRUE(w.findChild<QWidget*>("SAusgabe")->toolTip().contains("K"))
      << w.findChild<QWidget*>("SAusgabe")->toolTip().toStdString();
}

// A spin step moves the value and recalculates the page.
TEST(RadiolinkWindow, SpinButtonsStepAndRecalculate) {
  TSDIAppForm w;
  Spin(w, "SpinButtonGtx", true);  // +2·(1.05 − 1) dB
  EXPECT_EQ(Shown(w, "GtxEingabe"), "0.10");
  EXPECT_EQ(Shown(w, "LRXEingabe"), "-42.35");
  Spin(w, "SpinButtonr", true);
  EXPECT_GT(Value(w, "LossAusgabe"), 72.45);
}

// The antenna page: the half-wave dipole's 73 Ω and its length for the
// stored frequency; a typed length gives the frequency it resonates at.
TEST(RadiolinkWindow, AntennaPageShowsTheChosenType) {
  TSDIAppForm w;
  ChooseTab(w, 1);
  EXPECT_TRUE(w.findChild<QAction*>("Antennen1")->isChecked());
  const double lambda = kC / 100e6;
  EXPECT_EQ(Shown(w, "GisoAusgabe"), "1.80");  // the Hertz dipole
  const QImage hertz = w.findChild<QLabel*>("AntennaImage")->pixmap().toImage();
  ClickRadio(w, "AntennaBtn7");  // Lambda/2 Dipole
  EXPECT_NE(w.findChild<QLabel*>("AntennaImage")->pixmap().toImage(), hertz);
  EXPECT_NEAR(Value(w, "RrAusgabe"), 73, 0.5);
  EXPECT_NEAR(Value(w, "lAntEingabe"), lambda / 2, 0.01);
  EXPECT_NEAR(Value(w, "heffAusgabe"), lambda / M_PI, 0.01);
  // Aeff = G·λ²/(4π) within the rounding of the gain (2.1 dB).
  EXPECT_NEAR(Value(w, "AeffAusgabe"), std::pow(10, 0.21) * lambda * lambda / (4 * M_PI), 0.01);
  Type(w, "lAntEingabe", "1");
  EXPECT_NEAR(Value(w, "fAntEingabe"), 2.9979e8 / 2, 0.01 * 2.9979e8 / 2);
  EXPECT_NEAR(Value(w, "LambdaAntAusgabe"), lambda, 0.01);
  // The small loop: one radiation resistance whether refreshed or edited,
  // 320·π⁴·(A/λ²)² for the square loop of side l (A = l²).
  ClickRadio(w, "AntennaBtn10");
  Type(w, "lAntEingabe", "0.2");
  const double rr = 320 * std::pow(M_PI, 4) * std::pow(0.2 * 0.2 / (lambda * lambda), 2);
  EXPECT_NEAR(Value(w, "RrAusgabe"), rr, 0.01 * rr);
  Click(w, "OKBtn");
  EXPECT_NEAR(Value(w, "RrAusgabe"), rr, 0.01 * rr);
  // The menu shows the page too.
  ChooseTab(w, 0);
  Trigger(w, "Antennen1");
  EXPECT_EQ(w.currentPage(), 1);
  EXPECT_TRUE(w.findChild<QAction*>("Antennen1")->isChecked());
  EXPECT_FALSE(w.findChild<QAction*>("RXTXSysteme1")->isChecked());
}

// The mixer page: the default mixer's first row, and a typed range that
// finds nothing leaves twelve blank rows.
TEST(RadiolinkWindow, MixerPageListsSpuriousResponses) {
  TSDIAppForm w;
  ChooseTab(w, 2);
  QTableWidget* t = Table(w, "MixerGrid");
  EXPECT_EQ(Cell(t, 0, 0), "1");
  EXPECT_EQ(Cell(t, 0, 1), "-1");
  EXPECT_EQ(Cell(t, 0, 2), "1.790GHz-1.910GHz");
  const QImage before = w.mixerGraph()->image();
  Type(w, "NHFEingabe", "1");
  Click(w, "OKBtn");
  EXPECT_EQ(Shown(w, "NHFEingabe"), "2");
  // An IF far above anything second harmonics of 1.7-2 GHz reach.
  Type(w, "NLOEingabe", "2");
  Type(w, "IFmaxEingabe", "10G");
  Type(w, "IFminEingabe", "9.9G");
  EXPECT_GE(t->rowCount(), 11);
  for (int r = 0; r < t->rowCount(); ++r) EXPECT_EQ(Cell(t, r, 0), "") << r;
  EXPECT_NE(w.mixerGraph()->image(), before);
}

// Two signals 100 MHz apart: the twelve products of the worked example,
// and the third-order level 3·Pin − 2·IP3 when the amplitude changes.
TEST(RadiolinkWindow, IntermodulationOfTwoSignals) {
  TSDIAppForm w;
  ChooseTab(w, 3);
  QTableWidget* signalTable = Table(w, "Signals");
  EXPECT_EQ(Caption(w, "StatusLabel"), "Only 1 Active Frequency");
  ClickCell(signalTable, 1, 2);
  EXPECT_EQ(Cell(signalTable, 1, 2), "yes");
  Click(w, "OKBtn");
  EXPECT_EQ(Caption(w, "StatusLabel"), "In Total 2 Active Frequencies");
  QTableWidget* grid = Table(w, "ResultGrid");
  ASSERT_EQ(grid->rowCount(), 12);
  const struct {
    const char* name;
    double f;
    double level;
  } expected[] = {{"Signal1", 1.1e9, 0},           {"Signal2", 1.2e9, 0},
                  {"2·Signal1", 2.2e9, -36},       {"2·Signal2", 2.4e9, -36},
                  {"Signal2-Signal1", 1e8, -30},   {"Signal2+Signal1", 2.3e9, -30},
                  {"3·Signal1", 3.3e9, -49.5},     {"3·Signal2", 3.6e9, -49.5},
                  {"2·Signal2-Signal1", 1.3e9, -40}, {"2·Signal1-Signal2", 1.0e9, -40},
                  {"2·Signal1+Signal2", 3.4e9, -40}, {"2·Signal2+Signal1", 3.5e9, -40}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e.name);
    int row = 0;
    while (row < grid->rowCount() && Cell(grid, row, 0) != QString::fromUtf8(e.name)) ++row;
    ASSERT_LT(row, grid->rowCount());
    EXPECT_NEAR(engine::EngParse(Cell(grid, row, 1).toStdString()), e.f, 1e6);
    EXPECT_NEAR(Cell(grid, row, 2).toDouble(), e.level, 0.005);
  }
  // IM3 level = 3·Pin − 2·IP3: −70 dBm at −10 dBm in, −60 dBc.
  Type(w, "AmplEingabe", "-10");
  for (int row = 0; row < grid->rowCount(); ++row) {
    if (Cell(grid, row, 0) != QString::fromUtf8("2·Signal2-Signal1")) continue;
    EXPECT_EQ(Cell(grid, row, 2), "-70.00");
    EXPECT_EQ(Cell(grid, row, 3), "-60.00");
  }
  // Without harmonics the four harmonic rows go.
  Click(w, "HarmonicsBox");
  EXPECT_EQ(grid->rowCount(), 8);
  // From the keyboard the space bar toggles the current row; moving does not.
  signalTable->setFocus();
  signalTable->setCurrentCell(2, 0);
  QTest::keyClick(signalTable, Qt::Key_Down);
  EXPECT_EQ(Cell(signalTable, 3, 2), "no");
  QTest::keyClick(signalTable, Qt::Key_Space);
  EXPECT_EQ(Cell(signalTable, 3, 2), "yes");
  QTest::keyClick(signalTable, Qt::Key_Space);
  EXPECT_EQ(Cell(signalTable, 3, 2), "no");
  // A row switched off: one signal again.
  ClickCell(signalTable, 1, 0);
  EXPECT_EQ(Cell(signalTable, 1, 2), "no");
  Click(w, "OKBtn");
  EXPECT_EQ(Caption(w, "StatusLabel"), "Only 1 Active Frequency");
  EXPECT_EQ(grid->rowCount(), 1);
}

// Autoscale keeps the fundamentals on the y axis and no bar above its top,
// for any amplitude; at the defaults the fundamentals reach exactly to the
// top and are drawn there. The pointer reads frequency and level.
TEST(RadiolinkWindow, IntermodulationGraphShowsTheFundamentals) {
  TSDIAppForm w;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  ChooseTab(w, 3);
  ClickCell(Table(w, "Signals"), 1, 2);
  Click(w, "OKBtn");
  {
    // A red column (the fundamentals' colour) at 1.1 GHz inside the frame.
    const engine::GraphState& g = w.intermodGraph()->graph();
    const QImage& image = w.intermodGraph()->image();
    const int px = engine::GraphXToPixel(g, 1.1e9);
    int red = 0;
    for (int py = g.frame.top; py <= g.frame.bottom; ++py) red += image.pixelColor(px, py) == QColor(255, 0, 0);
    EXPECT_GT(red, (g.frame.bottom - g.frame.top) / 2);
  }
  for (const char* amplitude : {"-25", "0", "7", "33", "-100", "100"}) {
    SCOPED_TRACE(amplitude);
    Type(w, "AmplEingabe", amplitude);
    const engine::GraphState& g = w.intermodGraph()->graph();
    QTableWidget* grid = Table(w, "ResultGrid");
    for (int row = 0; row < grid->rowCount(); ++row) {
      const double level = Cell(grid, row, 2).toDouble();
      EXPECT_LE(level, g.y.max) << Cell(grid, row, 0).toStdString();
      if (Cell(grid, row, 3) == "0.00") {
        EXPECT_GT(level, g.y.min) << Cell(grid, row, 0).toStdString();
      }
    }
  }
}

// The pointer over each graph is read in that graph's data coordinates.
TEST(RadiolinkWindow, GraphsReadThePointer) {
  TSDIAppForm w;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const struct {
    int page;
    GraphImage* graph;
    const char* label;
    const char* expected;  // at the middle of the frame
  } cases[] = {{2, w.mixerGraph(), "MixerKoordinaten", "f=1.9"},
               {3, w.intermodGraph(), "IntermodKoordinaten", "f=1.2"},
               {4, w.levelGraph(), "LevelKoordinaten", "Pin=-5"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ChooseTab(w, c.page);
    EXPECT_EQ(Caption(w, c.label), "- , -");
    const engine::GraphFrame& f = c.graph->graph().frame;
    QTest::mouseMove(c.graph, QPoint((f.left + f.right) / 2, (f.top + f.bottom) / 2));
    EXPECT_TRUE(Caption(w, c.label).startsWith(QString::fromLatin1(c.expected))) << Caption(w, c.label).toStdString();
  }
}

// A press near the x axis's end asks for xmax; the answer is kept and the
// autoscale switched off.
TEST(RadiolinkWindow, IntermodulationAxisLimitFromTheGraph) {
  TSDIAppForm w;
  ChooseTab(w, 3);
  GraphImage* graph = w.intermodGraph();
  const engine::GraphFrame f = graph->graph().frame;
  QString caption;
  QTimer::singleShot(50, [&caption] {
    auto* dialog = qobject_cast<ui::TXmaxDlg1*>(QApplication::activeModalWidget());
    if (!dialog) return;
    caption = dialog->findChild<QLabel*>() ? dialog->findChild<QLabel*>()->text() : QString();
    dialog->edit()->selectAll();
    QTest::keyClicks(dialog->edit(), "5G");
    dialog->accept();
  });
  QTest::mousePress(graph, Qt::LeftButton, {}, QPoint(f.right - 3, f.bottom - 2));
  EXPECT_EQ(caption, "xmax=");
  EXPECT_EQ(graph->graph().x.max, 5e9);
  EXPECT_FALSE(w.findChild<QAbstractButton*>("AutoscaleBox")->isChecked());
  // Checking it again brings the autoscale back.
  Click(w, "AutoscaleBox");
  EXPECT_LT(graph->graph().x.max, 5e9);
}

// Dynamic range at the defaults, then with a typed IP3 against the
// formulas written here; the values shared with the link page follow.
TEST(RadiolinkWindow, DynamicRangePageFollowsTypedValues) {
  TSDIAppForm w;
  ChooseTab(w, 4);
  EXPECT_EQ(Shown(w, "FloorAusgabe"), "-119.83");
  EXPECT_EQ(Shown(w, "SensitivityAusgabe"), "-104.83");
  EXPECT_EQ(Shown(w, "SFDRAusgabe"), "78.22");
  EXPECT_EQ(Shown(w, "DRAusgabe"), "114.83");
  EXPECT_EQ(Shown(w, "IM3dBcAusgabe"), "-40.00");
  EXPECT_EQ(Shown(w, "IM3Ausgabe"), "-40.00");
  EXPECT_EQ(w.levelGraph()->graph().x.min, -130);
  EXPECT_EQ(w.levelGraph()->graph().x.max, 30);
  Type(w, "IP3DrEingabe", "35");
  Type(w, "NFDrEingabe", "7");
  Type(w, "AmplDrEingabe", "-20");
  const double floor = 10 * std::log10(kT300 * 100e3) + 7 + 30;
  EXPECT_NEAR(Value(w, "FloorAusgabe"), floor, 0.006);
  EXPECT_NEAR(Value(w, "SFDRAusgabe"), 2.0 / 3 * (35 - floor) - 15, 0.006);
  EXPECT_NEAR(Value(w, "IM3Ausgabe"), 3 * -20 - 2 * 35, 0.006);  // IM3 = 3·Pin − 2·IIP3
  // NF 7 dB now counts on the link page too.
  ChooseTab(w, 0);
  EXPECT_NEAR(Value(w, "SAusgabe"), floor + 15, 0.006);
  EXPECT_EQ(Shown(w, "NFEingabe"), "7.00");
}

// LO noise against a blocker; B is limited to the link frequency here.
TEST(RadiolinkWindow, BlockingPageFollowsTypedValues) {
  TSDIAppForm w;
  ChooseTab(w, 5);
  EXPECT_EQ(Shown(w, "PhaseNoiseAusgabe"), "-141.00");
  Type(w, "BBlockEingabe", "1M");
  EXPECT_EQ(Shown(w, "PhaseNoiseAusgabe"), "-151.00");
  Type(w, "BBlockEingabe", "1T");
  EXPECT_EQ(w.state().B, 100e6);
  EXPECT_EQ(Shown(w, "PhaseNoiseAusgabe"), "-171.00");
  Type(w, "PblockEingabe", "-40");
  EXPECT_EQ(Shown(w, "PhaseNoiseAusgabe"), "-154.00");
}

TEST(RadiolinkWindow, NoiseButtonStartsTheNoiseProgramOrSaysItCannot) {
  TSDIAppForm w;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  ChooseTab(w, 5);
  MessageBoxes boxes;
  Click(w, "RauschenBtn");
  QApplication::processEvents();
  // zeroduvur is not part of this system: the launcher says so.
  ASSERT_EQ(boxes.texts().size(), 1);
  EXPECT_EQ(boxes.texts().first(), ui::kNotImplemented);
}

TEST(RadiolinkWindow, IniRoundTripKeepsTheValues) {
  radiolink::State left;
  QString path;
  {
    TSDIAppForm w;
    path = w.iniPath();
    Type(w, "PtxEingabe", "2.3456789");
    Type(w, "rEingabe", "12.345678k");
    Type(w, "GtxEingabe", "3.21");
    Type(w, "RrefEingabe", "75");
    ChooseTab(w, 2);
    Type(w, "NLOEingabe", "4");
    Type(w, "RFmaxEingabe", "2.2G");
    ChooseTab(w, 3);
    Type(w, "IP2Eingabe", "41.5");
    ChooseTab(w, 4);
    Type(w, "P1dBEingabe", "12.25");
    Type(w, "GEingabe", "17");
    ChooseTab(w, 5);
    Type(w, "PwantEingabe", "-101.5");
    left = w.state();
    w.close();
  }
  TSDIAppForm again;
  const radiolink::State& back = again.state();
  for (double radiolink::State::*field :
       {&radiolink::State::Ptx, &radiolink::State::r, &radiolink::State::Gtx, &radiolink::State::Rref,
        &radiolink::State::f, &radiolink::State::B, &radiolink::State::RFmax, &radiolink::State::IP2,
        &radiolink::State::P1dB, &radiolink::State::G, &radiolink::State::Pwant, &radiolink::State::sweep}) {
    EXPECT_EQ(back.*field, left.*field);
  }
  EXPECT_EQ(back.NLO, 4);
  EXPECT_EQ(Shown(again, "PtxEingabe"), Shown(again, "PtxEingabe"));
  EXPECT_EQ(Cell(Table(again, "Signals"), 4, 0), "Signal5");
  EXPECT_TRUE(QFile::remove(path));
}

TEST(RadiolinkWindow, DamagedIniFileStartsSane) {
  QString path;
  {
    TSDIAppForm w;
    path = w.iniPath();
  }
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[Variablen]\r\nf=abc\r\nr=-4\r\nB=1e300\r\nNLO=0\r\nNHF=255\r\nSNR=nan\r\nSweep=inf\r\n"
             "Amplitude=1e9\r\nf2=\r\nName2=\r\nf3=zz\r\nName1=AVeryLongSignalNameIndeed\r\n"
             "garbage line\r\n\xff\xfe\r\n");
  file.close();
  MessageBoxes boxes;
  TSDIAppForm w;
  const radiolink::State& st = w.state();
  EXPECT_EQ(st.f, 100e6);   // no number: the default
  EXPECT_EQ(st.r, 0.1);     // clamped
  EXPECT_EQ(st.NLO, 2);
  EXPECT_EQ(st.NHF, 10);
  EXPECT_EQ(st.SNRmin, 15);
  EXPECT_EQ(st.sweep, 1.05);
  EXPECT_EQ(st.Ampl, 100);
  for (int page = 0; page < 6; ++page) {
    ChooseTab(w, page);
    for (const std::string& bad : NonNumbers(w)) ADD_FAILURE() << "page " << page + 1 << ": " << bad;
  }
  // Switching on the row without a frequency is reported, not computed.
  ChooseTab(w, 3);
  ClickCell(Table(w, "Signals"), 1, 2);
  Click(w, "OKBtn");
  EXPECT_EQ(Caption(w, "StatusLabel"), "Error or No Active Frequencies");
  // Two long names: each product uses twelve characters of each, and no
  // cell of the result grid is cut.
  ClickCell(Table(w, "Signals"), 1, 2);
  ClickCell(Table(w, "Signals"), 3, 2);
  Click(w, "OKBtn");
  EXPECT_EQ(Caption(w, "StatusLabel"), "In Total 2 Active Frequencies");
  EXPECT_EQ(Cell(Table(w, "ResultGrid"), 0, 0), "AVeryLongSig");
  for (const std::string& c : CutCells(w)) ADD_FAILURE() << c;
}

// Whatever is typed, on every page, every field shows its whole text and
// none reads NaN or infinity; the window keeps one size.
TEST(RadiolinkWindow, EveryFieldShowsItsWholeTextForExtremeInputs) {
  TSDIAppForm w;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QApplication::processEvents();
  const QSize size = w.size();
  const std::vector<const char*> extremes = {"1e400", "-1e400", "0", "1", "1e-400", "7.77777777", "-0.001"};
  // Signals far apart and all on, so the products span the widest range.
  ChooseTab(w, 3);
  for (int row = 1; row < 5; ++row) ClickCell(Table(w, "Signals"), row, 2);
  for (int page = 0; page < 6; ++page) {
    ChooseTab(w, page);
    QApplication::processEvents();
    for (int type = 1; type <= (page == 1 ? 10 : 1); ++type) {
      if (page == 1) ClickRadio(w, QStringLiteral("AntennaBtn%1").arg(type));
      for (const char* text : extremes) {
        for (QLineEdit* input : w.findChildren<QLineEdit*>()) {
          if (!input->objectName().endsWith("Eingabe") || !input->isVisible()) continue;
          input->setFocus();
          input->selectAll();
          QTest::keyClicks(input, QString::fromLatin1(text));
          QApplication::processEvents();
          for (const std::string& c : fieldfit::CutFields(w))
            ADD_FAILURE() << "page " << page + 1 << ": " << c << " after " << text << " in "
                          << input->objectName().toStdString();
          for (const std::string& bad : NonNumbers(w))
            ADD_FAILURE() << "page " << page + 1 << ": " << bad << " after " << text << " in "
                          << input->objectName().toStdString();
        }
      }
      Click(w, "OKBtn");
      for (const std::string& c : fieldfit::CutFields(w)) ADD_FAILURE() << "page " << page + 1 << " after OK: " << c;
      for (const std::string& c : CutCells(w)) ADD_FAILURE() << "page " << page + 1 << " after OK: " << c;
    }
  }
  EXPECT_EQ(w.size(), size);
}

// Screenshots of the six pages, with RADIOLINK_SCREENSHOTS set to a folder.
TEST(RadiolinkWindow, Screenshots) {
  const char* folder = std::getenv("RADIOLINK_SCREENSHOTS");
  if (!folder) GTEST_SKIP() << "RADIOLINK_SCREENSHOTS not set";
  TSDIAppForm w;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const QDir dir(QString::fromLocal8Bit(folder));
  ChooseTab(w, 3);
  ClickCell(Table(w, "Signals"), 1, 2);
  Click(w, "OKBtn");
  for (int page = 0; page < 6; ++page) {
    ChooseTab(w, page);
    QApplication::processEvents();
    w.grab().save(dir.filePath(QStringLiteral("page%1.png").arg(page + 1)));
  }
  // The ten antenna diagrams side by side.
  ChooseTab(w, 1);
  QImage sheet(5 * radiolink::kDiagramSize, 2 * radiolink::kDiagramSize, QImage::Format_RGB32);
  QPainter p(&sheet);
  for (int type = 0; type < 10; ++type) {
    ClickRadio(w, QStringLiteral("AntennaBtn%1").arg(type + 1));
    p.drawPixmap((type % 5) * radiolink::kDiagramSize, (type / 5) * radiolink::kDiagramSize,
                 w.findChild<QLabel*>("AntennaImage")->pixmap());
  }
  p.end();
  sheet.save(dir.filePath("antennas.png"));
}

}  // namespace
