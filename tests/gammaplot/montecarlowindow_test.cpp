// The Monte-Carlo commands and the S-parameter export in the designer
// window: the tolerance page, the statistics window, the gain window's
// Monte-Carlo curves, the chart runs, and the export's hand-over.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTabWidget>
#include <QToolButton>

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/inifile.h"
#include "engine/sparfile.h"
#include "engine/valuetext.h"
#include "gammaplot/circuitwindow_support.h"
#include "gammaplot/core/toleranceini.h"
#include "gammaplot/ui/circuitcommands.h"
#include "gammaplot/ui/dialogs.h"
#include "gammaplot/ui/gainsweepwindow.h"
#include "gammaplot/ui/mainwindow.h"
#include "gammaplot/ui/montecarlocommands.h"
#include "gammaplot/ui/sparexportcommands.h"
#include "gammaplot/ui/statisticswindow.h"
#include "support/fieldfit.h"
#include "support/qttempfolder.h"
#include "support/windowdriver.h"
#include "ui/formvu.h"
#include "ui/historylist.h"
#include "ui/smithchart.h"
#include "ui/speedlistbutton.h"
#include "velmor/core/commandline.h"

namespace gammaplot {

using namespace circuit;
namespace {

using test::ModalAnswer;

// Under GAMMAPLOT_SCREENSHOTS the windows are saved as pictures.
void SaveShot(QWidget& widget, const char* name) {
  // When the variable is unset nothing is grabbed. The result of save is not checked, so a picture
  // that cannot be written never fails a test.
  if (const char* folder = std::getenv("GAMMAPLOT_SCREENSHOTS")) {
    widget.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QString::fromLatin1(name)));
  }
}

// Each test gets a fresh configuration, a temporary folder and a designer window with the L-match
// sample open. The members are declared in this order so that config_ and files_ are built before
// window_ and destroyed after it. As a result, the window starts from the fresh ini file, and the
// sample copy outlives the window.
class MonteCarloWindow : public ::testing::Test {
 protected:
  MonteCarloWindow() {
    window_.setQuietMessages(true);
    window_.setCurrentPage(1);
    // The L-match: shunt 15.9155 pF, series 79.5775 nH, RG = 100 Ω into Zo = 50 Ω at 100 MHz.
    sample_ = test::CopySample(files_.path(), QStringLiteral("lmatch.gpc"));
    // A failed open is only recorded, so the test body still runs against whatever circuit the
    // window holds.
    EXPECT_TRUE(window_.circuitCommands()->OpenCircuitFile(sample_).ok);
  }
  // Every Monte-Carlo check goes through the window's own command object. The tests therefore see
  // the tolerances, seed and runs that the buttons use.
  MonteCarloCommands& mc() { return *window_.monteCarloCommands(); }
  // An entry of the "&Monte-Carlo" list button's pop-up.
  void Popup(const QString& text) {
    auto* button = window_.findChild<ui::TSpeedListButton*>(QStringLiteral("MonteCarloBtn"));
    // A fatal assertion here leaves only this helper, not the calling test. A caller that needs
    // the entry must check the outcome itself.
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    // The first action whose text matches is triggered, so a duplicate entry later in the menu is
    // never reached.
    for (QAction* a : button->historyListMenu()->actions()) {
      if (a->text() == text) {
        a->trigger();
        return;
      }
    }
    FAIL() << "no entry " << text.toStdString();
  }

  test::FreshConfig config_;
  testsupport::QtTempFolder files_;
  QString sample_;
  TSDIAppForm window_;
};

// The four typed values cover the three outcomes: a value in range, a value clamped to the nearer
// bound, and text that is not a number, which leaves the old value. The values must then survive a
// close and a new window.
TEST_F(MonteCarloWindow, TolerancePageStoresItsValuesInTheIniFile) {
  // ModalAnswer runs the lambda on the dialog while it is shown modally. Everything inside happens
  // before Click returns.
  ModalAnswer<TOptionsDlg> answer([](TOptionsDlg* dlg) {
    // The ASSERT inside this lambda returns only from set. A missing field skips that one value,
    // and the other fields are still filled.
    auto set = [dlg](const char* name, const char* text) {
      // Each field's object name is the given key followed by "Eingabe".
      auto* edit = dlg->findChild<QLineEdit*>(QString::fromLatin1(name) + QStringLiteral("Eingabe"));
      ASSERT_NE(edit, nullptr) << name;
      edit->setText(QString::fromLatin1(text));
    };
    set("CToleranz", "2.5");
    set("MCLaeufe", "500");      // above its range: 100
    set("SPhaseToleranz", "0");  // below its range: 0.001
    set("GmToleranz", "abc");    // no number: stays 5
    dlg->findChild<QCheckBox*>(QStringLiteral("GaussCheckBox"))->setChecked(false);
    // The third tab is selected before the picture and the fit check, so that page is the one
    // grabbed. Every cut field then becomes its own non-fatal failure.
    if (auto* tabs = dlg->findChild<QTabWidget*>()) tabs->setCurrentIndex(2);
    SaveShot(*dlg, "tolerance_page.png");
    for (const std::string& fault : fieldfit::CutFields(*dlg)) ADD_FAILURE() << fault;
    dlg->accept();
  });
  windowdriver::Click(window_, "OptionenBtn");
  // If the dialog never appeared, the checks below would only see the old tolerances, so the test
  // stops here.
  ASSERT_TRUE(answer.answered());
  EXPECT_EQ(mc().tolerances().capacitorPercent, 2.5);
  // 500 exceeds the upper bound and is stored as 100. On the next lines, 0 becomes the lower bound
  // 0.001, and "abc" leaves the default 5.
  EXPECT_EQ(mc().tolerances().runs, 100);
  EXPECT_EQ(mc().tolerances().sPhaseDegrees, 0.001);
  EXPECT_EQ(mc().tolerances().gmPercent, 5);
  EXPECT_FALSE(mc().tolerances().gaussian);

  // The ini file is read only after close, so the bytes are the ones written when the window
  // shuts. Lines end in CRLF, and the keys carry Latin-1 bytes, which is why the checks use byte
  // escapes.
  window_.close();
  const QByteArray bytes = windowdriver::ReadFile(config_.iniPath());
  EXPECT_TRUE(bytes.contains("C-Toleranz= 2.5\r\n")) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains("MC-L\xE4ufe= 100\r\n"));
  EXPECT_TRUE(bytes.contains("Gau\xDFverteilung=Nein\r\n"));
  // A new window starts with them.
  TSDIAppForm again;
  EXPECT_EQ(again.monteCarloCommands()->tolerances().capacitorPercent, 2.5);
  EXPECT_EQ(again.monteCarloCommands()->tolerances().runs, 100);
  EXPECT_FALSE(again.monteCarloCommands()->tolerances().gaussian);
}

// The simulator netlist carries the tolerances of the options dialog.
TEST_F(MonteCarloWindow, NetlistCarriesTheTolerances) {
  // Only the capacitor tolerance and the run count are typed; every other field keeps its value.
  // 42 lies inside the run range, so it is written unchanged.
  ModalAnswer<TOptionsDlg> options([](TOptionsDlg* dlg) {
    dlg->findChild<QLineEdit*>(QStringLiteral("CToleranzEingabe"))->setText(QStringLiteral("2.5"));
    dlg->findChild<QLineEdit*>(QStringLiteral("MCLaeufeEingabe"))->setText(QStringLiteral("42"));
    dlg->accept();
  });
  windowdriver::Click(window_, "OptionenBtn");
  ASSERT_TRUE(options.answered());
  const QString path = files_.path() + QStringLiteral("/tol.I");
  bool asked = false;
  // The chooser replaces the file dialog for the save command. It is cleared right after, so later
  // commands cannot reuse it, and asked proves the command really asked for a file.
  window_.services().setFileChooser([&](const FileRequest&) {
    asked = true;
    return path;
  });
  windowdriver::Trigger(window_, "AplacSpeichern1");
  window_.services().setFileChooser({});
  ASSERT_TRUE(asked);
  const QByteArray bytes = windowdriver::ReadFile(path);
  // The capacitor tolerance appears with three decimals after DEV, and the run count after mctot.
  EXPECT_TRUE(bytes.contains("DEV 2.500\r\n")) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains("mctot 42")) << bytes.toStdString();
}

// The statistics window shows the same numbers as "velmor mc" with the same
// seed, each in its field.
TEST_F(MonteCarloWindow, StatisticsWindowEqualsVelmorMcForTheSameSeed) {
  // The seed is set before the statistics window opens, so its first sample uses the same seed
  // that is passed to the command line below.
  mc().Seed(4711);
  Popup(QStringLiteral("&Statistics"));
  TStatisticsForm* stats = mc().statisticsWindow();
  ASSERT_NE(stats, nullptr);
  EXPECT_TRUE(stats->isVisible());

  std::ostringstream out, err;
  // The command prints tab-separated name and value lines. The header line, which starts with
  // "name", is skipped; rfind with position 0 acts as a starts-with test.
  ASSERT_EQ(velmor::RunCommandLine({"mc", sample_.toStdString(), "--seed", "4711"}, out, err), 0) << err.str();
  std::map<std::string, double> v;
  std::istringstream lines(out.str());
  std::string line;
  while (std::getline(lines, line)) {
    const std::size_t tab = line.find('\t');
    if (line.rfind("name", 0) != 0) v[line.substr(0, tab)] = std::stod(line.substr(tab + 1));
  }
  auto shown = [&](const char* field) { return stats->text(QString::fromLatin1(field)).toStdString(); };
  // The window's fields are compared as text, so each command-line number goes through the same
  // FieldFormat call with 7 and 3. The span is not printed by the command and is derived here as
  // max minus min.
  auto formatted = [&](double x) { return engine::FieldFormat(7, 3, x); };
  EXPECT_EQ(shown("GTMeanAusgabe"), formatted(v.at("GT_mean_dB")));
  EXPECT_EQ(shown("GTSigmaAusgabe"), formatted(v.at("GT_sigma_dB")));
  EXPECT_EQ(shown("GTMaxAusgabe"), formatted(v.at("GT_max_dB")));
  EXPECT_EQ(shown("GTMinAusgabe"), formatted(v.at("GT_min_dB")));
  EXPECT_EQ(shown("GTSpanAusgabe"), formatted(v.at("GT_max_dB") - v.at("GT_min_dB")));
  EXPECT_EQ(shown("RLMeanAusgabe"), formatted(v.at("RL_mean_dB")));
  EXPECT_EQ(shown("RLSigmaAusgabe"), formatted(v.at("RL_sigma_dB")));
  EXPECT_EQ(shown("RLMaxAusgabe"), formatted(v.at("RL_max_dB")));
  // The list also holds the RL span and minimum, which are not compared above; every field must at
  // least exist and show neither nan nor inf.
  for (const char* name : {"GTMeanAusgabe", "GTSigmaAusgabe", "GTSpanAusgabe", "GTMaxAusgabe", "GTMinAusgabe",
                           "RLMeanAusgabe", "RLSigmaAusgabe", "RLSpanAusgabe", "RLMaxAusgabe", "RLMinAusgabe"}) {
    auto* edit = stats->findChild<QLineEdit*>(QString::fromLatin1(name));
    ASSERT_NE(edit, nullptr) << name;
    EXPECT_FALSE(edit->text().contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << name;
    EXPECT_FALSE(edit->text().contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << name;
  }
  for (const std::string& fault : fieldfit::CutFields(*stats)) ADD_FAILURE() << fault;
  // The size is taken before the mouse and "New" steps, so the last check can prove that a fresh
  // sample does not resize the window.
  const QSize size = stats->size();
  SaveShot(*stats, "statistics.png");

  // The histogram's corner shows the position under the mouse.
  HistogramView* gain = stats->gainHistogram();
  EXPECT_EQ(gain->readout(), QStringLiteral("- , -"));
  // sendEvent delivers the move synchronously with no buttons held, so the readout is already
  // updated when the next line reads it.
  QMouseEvent move(QEvent::MouseMove, QPointF(gain->width() / 2, gain->height() / 2), QPointF(), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(gain, &move);
  EXPECT_TRUE(gain->readout().contains(QStringLiteral(" , "))) << gain->readout().toStdString();
  EXPECT_NE(gain->readout(), QStringLiteral("- , -"));
  SaveShot(*stats, "statistics_readout.png");

  // "New" draws another sample; the window keeps its size.
  const QString before = stats->text(QStringLiteral("GTMeanAusgabe"));
  windowdriver::Click(*stats, "NewBtn");
  EXPECT_NE(stats->text(QStringLiteral("GTMeanAusgabe")), before);
  EXPECT_EQ(stats->size(), size);
}

TEST_F(MonteCarloWindow, McxDrawsFiveDifferentCurves) {
  windowdriver::Click(window_, "GrafikBtn");
  ui::TFormVu* form = window_.circuitCommands()->gainWindow()->form();
  ASSERT_NE(form, nullptr);
  // copy() detaches the picture, so the later comparison is against the image as it was before the
  // runs were drawn.
  const QImage nominal = form->image().copy();
  const std::vector<double> nominalGt = form->curves().at(0).y;
  auto* mcx = form->findChild<QToolButton*>(QStringLiteral("MCxBtn"));
  ASSERT_NE(mcx, nullptr);
  EXPECT_TRUE(mcx->isEnabled());
  windowdriver::Click(*form, "MCxBtn");
  // Five runs must each differ from the nominal curve. The inner loop compares each pair once,
  // which gives ten comparisons for five runs.
  const auto& runs = mc().lastGainRuns();
  ASSERT_EQ(runs.size(), 5u);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    ASSERT_EQ(runs[i].gtDb.size(), nominalGt.size());
    EXPECT_NE(runs[i].gtDb, nominalGt) << i;
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(runs[i].gtDb, runs[j].gtDb) << i << " and " << j;
  }
  EXPECT_NE(form->image(), nominal);  // drawn over the picture
  SaveShot(*form, "gain_mc.png");
  // MC1 replaces the stored runs with a single run rather than adding to them.
  windowdriver::Click(*form, "MC1Btn");
  EXPECT_EQ(mc().lastGainRuns().size(), 1u);
  // The nominal curve is untouched: the next redraw shows it alone.
  form->recomputeAndRedraw();
  EXPECT_EQ(form->curves().at(0).y, nominalGt);
}

// Runs over the chart vary copies: the ladder, its evaluation and the
// generator stay exactly as they were.
TEST_F(MonteCarloWindow, ChartRunsLeaveTheLadderAsItWas) {
  // The check box is clicked rather than set directly, so the window's own handler turns
  // actualising off before the runs. That way no automatic recompute can change the result between
  // the snapshots.
  auto* actualize = window_.findChild<QCheckBox*>(QStringLiteral("AktualisierenCheck"));
  if (actualize->isChecked()) windowdriver::Click(window_, "AktualisierenCheck");
  ASSERT_FALSE(actualize->isChecked());
  // Ladder, settings, gain, chart picture and element label are all copied before the runs, so
  // each is compared against its own earlier state.
  const Ladder before = window_.editor().ladder;
  const LadderSettings settingsBefore = window_.editor().settings;
  const double gtBefore = window_.result().GT;
  const QImage chartBefore = window_.findChild<ui::SmithChartView*>(QStringLiteral("SmithChart"))->grab().toImage();
  const QString qBefore = window_.findChild<QLabel*>(QStringLiteral("QLabel"))->text();
  Popup(QStringLiteral("&5 Runs"));
  // The element read-out shows the varied element of the last run.
  EXPECT_NE(window_.findChild<QLabel*>(QStringLiteral("QLabel"))->text(), qBefore);
  // A click on the button itself runs its main command before the statistics entry is triggered.
  // Both paths must leave the ladder untouched.
  windowdriver::Click(window_, "MonteCarloBtn");  // "Number of Runs"
  Popup(QStringLiteral("&Statistics"));
  const Ladder& after = window_.editor().ladder;
  ASSERT_EQ(after.count, before.count);
  // Ladder positions are counted from 1 up to count.
  for (int k = 1; k <= before.count; ++k) {
    EXPECT_EQ(after.At(k).Lx, before.At(k).Lx);
    EXPECT_EQ(after.At(k).Cx, before.At(k).Cx);
    EXPECT_EQ(after.At(k).Rx, before.At(k).Rx);
  }
  EXPECT_EQ(window_.editor().settings.f, settingsBefore.f);
  EXPECT_EQ(window_.editor().settings.n, settingsBefore.n);
  EXPECT_EQ(window_.editor().settings.RG, settingsBefore.RG);
  EXPECT_EQ(window_.result().GT, gtBefore);
  // The chart picture must change, because the runs are drawn over it, while the model values
  // checked above stay the same.
  EXPECT_NE(window_.findChild<ui::SmithChartView*>(QStringLiteral("SmithChart"))->grab().toImage(), chartBefore);
  SaveShot(window_, "chart_runs.png");
}

// The launcher is replaced, so no program starts. Each start is recorded as the program name, a
// space and the arguments joined by "|", and returning true reports the start as successful.
class ExportWindow : public MonteCarloWindow {
 protected:
  ExportWindow() {
    window_.sParameterExport()->setLauncher([this](QWidget*, const QString& program, const QStringList& args) {
      started_.push_back(program + QLatin1Char(' ') + args.join(QLatin1Char('|')));
      return true;
    });
  }
  // The chooser stays set for the rest of the test, and every file request receives this path.
  void ChooseFile(const QString& path) {
    window_.services().setFileChooser([path](const FileRequest&) { return path; });
  }
  std::vector<QString> started_;
};

// Analyse writes the file and then starts quadnet with the path and a row index. Only Save adds
// the path to the recent list.
TEST_F(ExportWindow, AnalyseHandsTheFileAndTheNominalRowToQuadnet) {
  const QString path = files_.path() + QStringLiteral("/lmatch.s2p");
  ChooseFile(path);
  const QStringList recentBefore = window_.sParameterHistory()->paths();
  windowdriver::Trigger(window_, "SParameterAuswerten1");
  ASSERT_EQ(started_.size(), 1u);
  EXPECT_EQ(started_[0], QStringLiteral("quadnet ") + path + QStringLiteral("|199"));  // 100 MHz is row 199
  EXPECT_EQ(window_.sParameterHistory()->paths(), recentBefore);
  const auto read = engine::ReadTwoPortTable(path.toStdString(), {});
  ASSERT_TRUE(read.ok()) << read.status.message;
  // The written table must hold 399 rows at a reference impedance of 50 Ω, the Zo of the sample.
  EXPECT_EQ(read.value.table.size(), 399u);
  EXPECT_EQ(read.value.referenceImpedance, 50);

  // The graphic command passes only the path to spview.
  windowdriver::Trigger(window_, "SParameterGrafik1");
  ASSERT_EQ(started_.size(), 2u);
  EXPECT_EQ(started_[1], QStringLiteral("spview ") + path);

  // Save starts nothing; it only puts the path at the head of the recent list.
  windowdriver::Trigger(window_, "SParameterSpeichern1");
  EXPECT_EQ(started_.size(), 2u);
  ASSERT_FALSE(window_.sParameterHistory()->paths().isEmpty());
  EXPECT_EQ(window_.sParameterHistory()->paths().first(), path);

  // The chart page's pop-up has the same three commands.
  const QString second = files_.path() + QStringLiteral("/second.spm");
  ChooseFile(second);
  windowdriver::Trigger(window_, "SParameterAuswerten2");
  ASSERT_EQ(started_.size(), 3u);
  EXPECT_EQ(started_[2], QStringLiteral("quadnet ") + second + QStringLiteral("|199"));
  windowdriver::Trigger(window_, "SParameterSpeichern2");
  EXPECT_EQ(window_.sParameterHistory()->paths().first(), second);
}

// The target lies beneath a regular file, so it cannot be created. Each of the three commands must
// then leave a message, start nothing and keep the recent list as it was.
TEST_F(ExportWindow, FailedWriteStartsNothingAndKeepsTheRecentList) {
  QFile plain(files_.path() + QStringLiteral("/plain.txt"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  ChooseFile(files_.path() + QStringLiteral("/plain.txt/out.spm"));
  const QStringList recentBefore = window_.sParameterHistory()->paths();
  for (const char* command : {"SParameterAuswerten1", "SParameterGrafik1", "SParameterSpeichern1"}) {
    windowdriver::Trigger(window_, command);
    EXPECT_FALSE(window_.lastMessage().isEmpty()) << command;
  }
  EXPECT_TRUE(started_.empty());
  EXPECT_EQ(window_.sParameterHistory()->paths(), recentBefore);
}

TEST_F(ExportWindow, ListButtonAsksFirst) {
  const QString path = files_.path() + QStringLiteral("/asked.spm");
  ChooseFile(path);
  ModalAnswer<QDialog> answer([](QDialog* dialog) {
    // Only a button whose text is exactly "&Analyze" is clicked; any other button in the question
    // is left alone.
    for (auto* b : dialog->findChildren<QAbstractButton*>()) {
      if (b->text() == QStringLiteral("&Analyze")) b->click();
    }
  });
  windowdriver::Click(window_, "SParameterBtn");
  EXPECT_TRUE(answer.answered());
  ASSERT_EQ(started_.size(), 1u);
  EXPECT_TRUE(started_[0].startsWith(QStringLiteral("quadnet ")));
  // The file exists once the launcher is called, so the list button's answer writes the file
  // before it starts quadnet.
  EXPECT_TRUE(QFile::exists(path));
}

}  // namespace
}  // namespace gammaplot
