// The transmission line calculator's window, driven as a person would. Each
// test runs in its own process with a fresh configuration folder.
#include "lineparm/ui/mainwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "circuit/circuitfile.h"
#include "engine/valuetext.h"
#include "support/fieldfit.h"
#include "support/windowdriver.h"

namespace {

using namespace windowdriver;
using lineparm::TSDIAppForm;

constexpr double kC = 2.9979e8;  // the speed of light as this calculator rounds it

double Value(TSDIAppForm& w, const char* name) { return engine::EngParse(Shown(w, name).toStdString()); }

void ChooseTab(TSDIAppForm& w, int index) {
  auto* tabs = w.findChild<QTabBar*>("TabSet1");
  ASSERT_NE(tabs, nullptr);
  tabs->setCurrentIndex(index);
}

// Every text of every edit: none may read NaN or infinity.
std::vector<std::string> NonNumbers(QWidget& w) {
  std::vector<std::string> bad;
  for (QLineEdit* e : w.findChildren<QLineEdit*>()) {
    const QString t = e->text().toLower();
    if (t.contains("nan") || t.contains("inf")) bad.push_back(e->objectName().toStdString() + ": " + t.toStdString());
  }
  return bad;
}

// The default coax: εr 2.3 fills the line. On the cross-section page
// vph = c/√2.3; on the per-length page the same L′ and C′ give
// vph = 1/√(L′C′) = 1/√(μ0·ε0·2.3) with μ0 = 4π·1e-7 and ε0 = 8.85e-12 (the
// small R′ and G′ change it far below the tolerance). The other two of
// length, time and phase follow from f = 100 MHz.
TEST(LineparmWindow, LengthTimeAndPhaseFollowEachOther) {
  const double f = 100e6;
  const double vphOfPage[] = {kC / std::sqrt(2.3), 1 / std::sqrt(4 * M_PI * 1e-7 * 8.85e-12 * 2.3)};
  struct Case {
    const char* field;
    const char* text;
    double s, tpd, phase;  // the typed one; the other two are 0 and derived
  };
  const Case cases[] = {
      {"sEingabe", "2", 2, 0, 0},
      {"tpdEingabe", "10n", 0, 10e-9, 0},
      {"PhaseEingabe", "90", 0, 0, 90},
  };
  for (int page : {0, 1}) {
    const double vph = vphOfPage[page];
    TSDIAppForm w;
    ChooseTab(w, page);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.field) + " on page " + std::to_string(page + 1));
      double tpd = c.tpd;
      if (c.s != 0) tpd = c.s / vph;
      if (c.phase != 0) tpd = c.phase / (360 * f);
      const double s = tpd * vph;
      const double phase = 360 * f * tpd;
      Type(w, c.field, c.text);
      EXPECT_NEAR(w.state().s, s, 1e-7 * s);
      EXPECT_NEAR(w.state().tpd, tpd, 1e-7 * tpd);
      EXPECT_NEAR(w.state().phase, phase, 1e-7 * phase);
      // The fields the edit did not touch show the derived values.
      EXPECT_NEAR(Value(w, "sEingabe"), s, 0.01 * s);
      EXPECT_NEAR(Value(w, "tpdEingabe"), tpd, 0.01 * tpd);
      EXPECT_NEAR(Value(w, "PhaseEingabe"), phase, 0.001 * phase);
      EXPECT_NEAR(Value(w, "PhiAusgabe"), phase, 0.001 * phase);
    }
  }
}

// The stored doubles are what the user typed: neither a refresh nor another
// edit reads them back from the rounded texts the program wrote.
TEST(LineparmWindow, TypedValuesSurviveTheirOwnRoundedTexts) {
  TSDIAppForm w;
  Type(w, "tandEingabe", "0.00003");
  Type(w, "fEingabe", "123.456789M");
  Type(w, "sEingabe", "0.123456789");
  Click(w, "OKBtn");
  Type(w, "erEingabe", "4.4");
  Trigger(w, "Microstrip1");
  Trigger(w, "Koaxialleitung1");
  EXPECT_EQ(w.state().tanD, 0.00003);
  EXPECT_EQ(w.state().f, 123.456789e6);
  EXPECT_EQ(w.state().s, 0.123456789);
  // The small loss still counts: a line filled with its dielectric has the
  // dielectric's Q = 1/tanδ (within the 8.68 dB per neper this calculator uses).
  EXPECT_TRUE(w.findChild<QLabel*>("ResonatorImage")->toolTip().contains("(Q=33.3"))
      << w.findChild<QLabel*>("ResonatorImage")->toolTip().toStdString();
  ChooseTab(w, 1);
  Type(w, "GEingabe", "1.23456e-7");
  ChooseTab(w, 0);
  ChooseTab(w, 1);
  EXPECT_EQ(w.state().Gprime, 1.23456e-7);
  EXPECT_EQ(w.findChild<QLabel*>("RGLabel1")->text(), "=8.1M");
}

// The configuration buttons choose how G′ joins C′: beside it, or as a
// resistance 1/G′ in series with it. ZL = √(Z′/Y′) with Z′ = R′ + jωL′.
TEST(LineparmWindow, ConfigurationButtonsJoinGToC) {
  using Cx = std::complex<double>;
  TSDIAppForm w;
  ChooseTab(w, 1);
  Type(w, "LEingabe", "250n");
  Type(w, "CEingabe", "100p");
  Type(w, "REingabe", "0.5");
  Type(w, "GEingabe", "0.01");
  const double omega = 2 * M_PI * 100e6;
  const Cx z(0.5, omega * 250e-9);
  const Cx parallel(0.01, omega * 100e-12);
  const Cx series = 1.0 / (1 / 0.01 - Cx(0, 1 / (omega * 100e-12)));
  const struct {
    const char* button;
    Cx y;
  } cases[] = {{"SerieBtn", series}, {"ParallelBtn", parallel}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    Click(w, c.button);
    const Cx zl = std::sqrt(z / c.y);
    EXPECT_NEAR(Value(w, "ZLAusgabe"), std::abs(zl), 1e-3 * std::abs(zl));
    EXPECT_NEAR(Value(w, "PhiZLAusgabe"), std::arg(zl) * 180 / M_PI, 0.01);
  }
  EXPECT_EQ(w.findChild<QLabel*>("RGLabel2")->text(), "=100.0");
}

TEST(LineparmWindow, TypeSelectionSetsCaptionsPictureAndMenu) {
  TSDIAppForm w;
  struct Case {
    const char* item;
    const char* first;
    const char* second;
    const char* firstValue;
    const char* selector;
  };
  const Case cases[] = {{"Paralleldraht1", "Line diameter D", "Line spacing a", "1.00m", "Parallel Wires"},
                        {"Microstrip1", "Line width w", "Substrate height h>>t", "1.00m", "Microstrip Line"},
                        {"Triplate1", "Line width w", "Substrate height h>>t", "1.00m", "Triplate Line"},
                        {"Koaxialleitung1", "Inner diameter di", "Outer diameter do", "1.40m", "Coaxial Line"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const QImage before = w.findChild<QLabel*>("CrossSectionImage")->pixmap().toImage();
    Trigger(w, c.item);
    EXPECT_EQ(Caption(w, "Geometrie1Label"), QString::fromUtf8(c.first));
    EXPECT_EQ(Caption(w, "Geometrie2Label"), QString::fromUtf8(c.second));
    EXPECT_EQ(Shown(w, "Geometrie1Eingabe"), c.firstValue);
    EXPECT_NE(w.findChild<QLabel*>("CrossSectionImage")->pixmap().toImage(), before);
    for (const Case& other : cases) EXPECT_EQ(w.findChild<QAction*>(other.item)->isChecked(), &other == &c);
    EXPECT_EQ(w.findChild<QComboBox*>("TypBox")->currentText(), c.selector);
  }
  // Two wires of 1 mm at a 10 mm gap in air-like εr 1: Z = 120·acosh(A/D)
  // with the centre distance A = 11 mm (Ramo, Whinnery, Van Duzer, table 4.5).
  Trigger(w, "Paralleldraht1");
  Type(w, "erEingabe", "1");
  EXPECT_NEAR(Value(w, "ZLAusgabe"), 119.9169 * std::acosh(11.0), 0.01 * 119.9169 * std::acosh(11.0));
  // A coax diameter typed larger than the outer one stays inside it.
  Trigger(w, "Koaxialleitung1");
  Type(w, "Geometrie1Eingabe", "9m");
  EXPECT_EQ(w.state().di, 0.999 * 5e-3);
  EXPECT_TRUE(NonNumbers(w).empty());
}

TEST(LineparmWindow, IniRoundTripIsExact) {
  lineparm::State left;
  QString path;
  {
    TSDIAppForm w;
    path = w.iniPath();
    Type(w, "fEingabe", "123.456789M");
    Type(w, "sEingabe", "0.987654321");
    Type(w, "erEingabe", "3.4567891");
    Type(w, "tandEingabe", "0.0000321");
    Type(w, "Geometrie1Eingabe", "1.23456789m");
    Type(w, "Geometrie2Eingabe", "4.56789123m");
    Trigger(w, "Triplate1");
    Type(w, "Geometrie1Eingabe", "0.3333333m");
    Type(w, "Geometrie2Eingabe", "1.7777777m");
    ChooseTab(w, 1);
    Type(w, "REingabe", "0.0123456789");
    Type(w, "GEingabe", "3.3333333e-8");
    left = w.state();
    w.close();
  }
  TSDIAppForm again;
  const lineparm::State& back = again.state();
  EXPECT_EQ(back.type, lineparm::LineType::Triplate);
  for (double lineparm::State::*field :
       {&lineparm::State::f, &lineparm::State::s, &lineparm::State::er, &lineparm::State::tanD,
        &lineparm::State::di, &lineparm::State::da, &lineparm::State::w, &lineparm::State::h,
        &lineparm::State::Rprime, &lineparm::State::Gprime, &lineparm::State::sweep}) {
    EXPECT_EQ(back.*field, left.*field);
  }
  EXPECT_EQ(Caption(again, "Geometrie1Label"), "Line width w");
  EXPECT_TRUE(QFile::remove(path));
}

TEST(LineparmWindow, DamagedIniFileStartsSane) {
  QString path;
  {
    TSDIAppForm w;
    path = w.iniPath();
  }
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[Variablen]\r\nf=abc\r\ns=-4\r\ndi=7\r\nda=0\r\ntan(d)=1e300\r\ner=0\r\nw=0\r\nh=-1\r\n"
             "Sweep=nan\r\nTyp=7.6\r\ngarbage line\r\n\xff\xfe\r\n");
  file.close();
  MessageBoxes boxes;
  TSDIAppForm w;
  const lineparm::State& st = w.state();
  EXPECT_EQ(st.f, 100e6);                                 // no number: the default
  EXPECT_EQ(st.s, 1e-9);                                  // clamped
  EXPECT_LT(st.di, st.da);                                // inside the outer conductor
  EXPECT_EQ(st.er, 1);
  EXPECT_EQ(st.tanD, 100);
  EXPECT_EQ(st.sweep, 1.02);
  EXPECT_EQ(st.type, lineparm::LineType::Triplate);      // 7.6 is nearest to 10
  for (int page : {0, 1}) {
    ChooseTab(w, page);
    for (const std::string& bad : NonNumbers(w)) ADD_FAILURE() << bad;
  }
  EXPECT_TRUE(std::isfinite(Value(w, "ZLAusgabe")));
}

class LineparmExport : public ::testing::Test {
 protected:
  QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
  QTemporaryDir dir_;
};

// Written fresh over an older file, read back by the designer's reader: one
// line element of the shown impedance and length at the shown frequency.
TEST_F(LineparmExport, TheWindowWritesACircuitTheReaderReads) {
  const QString path = Path("line.gpc");
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("[Variablen]\r\nElemente=3\r\n[Element2]\r\nTyp=L\r\n[Element3]\r\nTyp=C\r\n");
  old.close();
  struct Case {
    const char* item;
    bool series;
    bool open;
  };
  const Case cases[] = {{"Serienleitung1", true, false},
                        {"KurzgeschlossenerStub1", false, false},
                        {"OffenerStub1", false, true}};
  TSDIAppForm w;
  w.setFileChooser([path] { return path; });
  Type(w, "sEingabe", "0.3");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    MessageBoxes boxes;
    Trigger(w, c.item);
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join('\n').toStdString();
    const engine::Read<circuit::CircuitRead> file = circuit::ReadCircuit(path.toStdString(), circuit::StartupCircuit());
    ASSERT_TRUE(file.ok()) << file.status.message;
    const circuit::CircuitRead& read = file.value;
    EXPECT_TRUE(read.notes.empty());
    ASSERT_EQ(read.circuit.ladder.count, 1);
    const circuit::LadderElement& e = read.circuit.ladder.At(1);
    EXPECT_EQ(e.kind, circuit::ElementKind::Line);
    EXPECT_EQ(e.series, c.series);
    EXPECT_EQ(e.line.open, c.open);
    EXPECT_NEAR(e.line.Zo, Value(w, "ZLAusgabe"), 1e-3 * e.line.Zo);
    // 0.3 m of coax filled with εr 2.3 at 100 MHz.
    const double nl = 0.3 * 100e6 * std::sqrt(2.3) / kC;
    EXPECT_NEAR(e.line.NL, nl, 1e-3 * nl);
    EXPECT_NEAR(read.circuit.settings.f, 100e6, 1);
  }
}

TEST_F(LineparmExport, AFailedWriteIsReportedWithTheFileName) {
  // A folder stands where the file should go.
  const QString path = Path("line.gpc");
  ASSERT_TRUE(QDir().mkpath(path));
  TSDIAppForm w;
  w.setFileChooser([path] { return path; });
  MessageBoxes boxes;
  Trigger(w, "ModellExportieren1");
  QApplication::processEvents();
  ASSERT_EQ(boxes.texts().size(), 1);
  EXPECT_TRUE(boxes.texts().first().contains("line.gpc")) << boxes.texts().first().toStdString();
  EXPECT_TRUE(QFileInfo(path).isDir());
}

// Whatever is typed, on every type and both pages, every field shows its
// whole text and none reads NaN or infinity; the window keeps one size.
// With LINEPARM_SCREENSHOTS set to a folder both pages are saved there.
TEST(LineparmWindow, EveryFieldShowsItsWholeTextForExtremeInputs) {
  TSDIAppForm w;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QApplication::processEvents();
  const QSize size = w.size();
  if (const char* folder = std::getenv("LINEPARM_SCREENSHOTS")) {
    const QDir dir(QString::fromLocal8Bit(folder));
    for (const char* item : {"Paralleldraht1", "Microstrip1", "Triplate1", "Koaxialleitung1"}) {
      Trigger(w, item);
      QApplication::processEvents();
      w.grab().save(dir.filePath(QStringLiteral("geometry-%1.png").arg(QString::fromLatin1(item))));
    }
    ChooseTab(w, 1);
    w.findChild<QAbstractButton*>("SerieBtn")->click();
    QApplication::processEvents();
    w.grab().save(dir.filePath("perlength-series.png"));
    w.findChild<QAbstractButton*>("ParallelBtn")->click();
    QApplication::processEvents();
    w.grab().save(dir.filePath("perlength.png"));
    ChooseTab(w, 0);
  }
  const std::vector<const char*> extremes = {"1e400", "-1e400", "0", "1", "1e-400", "7.77777777", "-0.001"};
  for (const char* item : {"Koaxialleitung1", "Paralleldraht1", "Microstrip1", "Triplate1"}) {
    Trigger(w, item);
    for (int page : {0, 1}) {
      ChooseTab(w, page);
      QApplication::processEvents();
      for (const char* text : extremes) {
        for (QLineEdit* input : w.findChildren<QLineEdit*>()) {
          if (!input->objectName().endsWith("Eingabe") || !input->isVisible()) continue;
          input->setFocus();
          input->selectAll();
          QTest::keyClicks(input, QString::fromLatin1(text));
          QApplication::processEvents();
          for (const std::string& c : fieldfit::CutFields(w))
            ADD_FAILURE() << item << ": " << c << " after " << text << " in " << input->objectName().toStdString();
          for (const std::string& bad : NonNumbers(w))
            ADD_FAILURE() << item << ": " << bad << " after " << text << " in " << input->objectName().toStdString();
        }
      }
      Click(w, "OKBtn");
      for (const std::string& c : fieldfit::CutFields(w)) ADD_FAILURE() << item << " after OK: " << c;
    }
  }
  EXPECT_EQ(w.size(), size);
  if (const char* folder = std::getenv("LINEPARM_SCREENSHOTS")) {
    w.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath("extreme.png"));
  }
}

}  // namespace
