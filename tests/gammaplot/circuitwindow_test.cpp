// Circuit files through the designer window: the menu items with the real
// file dialog, the last circuit kept in "gammaplot.ini" across a restart,
// files that cannot be used, the command line, appending, the recent-file
// list and the search dialog.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <sys/resource.h>

#include <csignal>

#include <gtest/gtest.h>

#include "engine/valuetext.h"
#include "gammaplot/circuitwindow_support.h"
#include "gammaplot/ui/circuitcommands.h"
#include "gammaplot/ui/circuitsearchdlg.h"
#include "gammaplot/ui/mainwindow.h"
#include "support/qttempfolder.h"
#include "support/windowdriver.h"
#include "ui/historylist.h"

namespace gammaplot {

using namespace circuit;
namespace {

using test::ModalAnswer;
using windowdriver::ReadFile;

class CircuitWindow : public ::testing::Test {
 protected:
  CircuitWindow() { folder_ = files_.path(); }

  std::unique_ptr<TSDIAppForm> Open() {
    auto w = std::make_unique<TSDIAppForm>();
    w->setQuietMessages(true);
    w->setCurrentPage(1);
    return w;
  }
  // Triggers a file menu item and answers its file dialog with `path`.
  static void ThroughDialog(TSDIAppForm& w, const char* item, const QString& path, const QString& title) {
    ModalAnswer<QFileDialog> answer([&](QFileDialog* d) {
      EXPECT_EQ(d->windowTitle(), title);
      EXPECT_TRUE(d->nameFilters().contains(QStringLiteral("Circuit Files (*.gpc)"))) << d->nameFilters().join(';').toStdString();
      d->selectFile(path);
      static_cast<QDialog*>(d)->accept();
    });
    windowdriver::Trigger(w, item);
    EXPECT_TRUE(answer.answered()) << item;
  }
  static QString Label(TSDIAppForm& w) { return w.findChild<QLabel*>(QStringLiteral("VertauschtLabel"))->text(); }

  test::FreshConfig config_;
  testsupport::QtTempFolder files_;
  QString folder_;
};

// The L-match of tests/gammaplot/data/lmatch.gpc: shunt 15.9155 pF, series
// 79.5775 nH, RG = 100 Ω into Zo = 50 Ω at 100 MHz.
void ExpectLMatch(const TSDIAppForm& w) {
  const Ladder& l = w.editor().ladder;
  ASSERT_EQ(l.count, 2);
  EXPECT_EQ(l.At(1).kind, ElementKind::Capacitor);
  EXPECT_FALSE(l.At(1).series);
  EXPECT_DOUBLE_EQ(l.At(1).Cx, 15.9155e-12);
  EXPECT_EQ(l.At(2).kind, ElementKind::Inductor);
  EXPECT_TRUE(l.At(2).series);
  EXPECT_DOUBLE_EQ(l.At(2).Lx, 79.5775e-9);
  EXPECT_DOUBLE_EQ(w.editor().settings.f, 100e6);
  EXPECT_DOUBLE_EQ(w.editor().settings.RG, 100);
  EXPECT_DOUBLE_EQ(w.editor().settings.Zo, 50);
}

TEST_F(CircuitWindow, LoadAndSaveThroughTheMenu) {
  const QString sample = test::CopySample(folder_, QStringLiteral("lmatch.gpc"));
  auto w = Open();
  ThroughDialog(*w, "SchaltungLaden1", sample, QStringLiteral("Load Circuit"));
  ExpectLMatch(*w);
  EXPECT_EQ(Label(*w), QStringLiteral("Circuit loaded from ") + sample.right(41));
  EXPECT_EQ(windowdriver::Shown(*w, "fEingabe"), QStringLiteral("100.000M"));
  EXPECT_EQ(w->circuitHistory()->paths().value(0), sample);

  // Saved under a name typed without extension: the dialog adds ".gpc", and
  // the file written has the bytes of the file that was read (both are the
  // writer's layout of the same values).
  ThroughDialog(*w, "Schaltungabspeichern1", folder_ + QStringLiteral("/copy"), QStringLiteral("Save Circuit"));
  const QString copy = folder_ + QStringLiteral("/copy.gpc");
  ASSERT_TRUE(QFile::exists(copy));
  EXPECT_EQ(ReadFile(copy), ReadFile(sample));
  EXPECT_EQ(w->circuitHistory()->paths().value(0), copy);

  w->deleteAll();
  ASSERT_EQ(w->editor().ladder.count, 0);
  ThroughDialog(*w, "SchaltungLaden1", copy, QStringLiteral("Load Circuit"));
  ExpectLMatch(*w);
  // The loaded ladder is what the page shows: GT of a matched L-section.
  EXPECT_NEAR(w->result().GT, 1.0, 1e-4);
}

TEST_F(CircuitWindow, AFileThatCannotBeWrittenIsReported) {
  auto w = Open();
  // A folder where the file should be: nothing is written, the path is named.
  QDir(folder_).mkdir(QStringLiteral("taken.gpc"));
  EXPECT_FALSE(w->circuitCommands()->SaveTo(folder_ + QStringLiteral("/taken.gpc")).ok);
  EXPECT_TRUE(w->lastMessage().contains(QStringLiteral("taken.gpc"))) << w->lastMessage().toStdString();
  EXPECT_TRUE(w->circuitHistory()->paths().isEmpty());
  EXPECT_EQ(w->editor().ladder.count, 1);
}

TEST_F(CircuitWindow, PagePopUpSavesTheCircuit) {
  auto w = Open();
  const QString path = folder_ + QStringLiteral("/popup.gpc");
  ModalAnswer<QFileDialog> answer([&](QFileDialog* d) {
    d->selectFile(path);
    static_cast<QDialog*>(d)->accept();
  });
  windowdriver::Trigger(*w, "Schaltungabspeichern2");
  ASSERT_TRUE(answer.answered());
  // The start circuit: one series inductor of 1 nH at 1 GHz.
  const QByteArray bytes = ReadFile(path);
  EXPECT_TRUE(bytes.contains("Elemente=1\r\n")) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains("Typ=L\r\n")) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains("Lx=  1.00n\r\n")) << bytes.toStdString();
}

TEST_F(CircuitWindow, AnEmptyCircuitIsNotSaved) {
  auto w = Open();
  w->deleteAll();
  ModalAnswer<QFileDialog> answer([](QFileDialog* d) { static_cast<QDialog*>(d)->reject(); });
  windowdriver::Trigger(*w, "Schaltungabspeichern1");
  EXPECT_FALSE(answer.answered());
  EXPECT_EQ(w->lastMessage(), QStringLiteral("Circuit is empty!"));
}

TEST_F(CircuitWindow, RestartKeepsTheChartOptions) {
  {
    auto w = Open();
    w->findChild<QCheckBox*>("YDiagrammCheck")->click();
    w->findChild<QCheckBox*>("AktualisierenCheck")->click();
    w->close();
  }
  auto again = Open();
  EXPECT_TRUE(again->findChild<QCheckBox*>("ZDiagrammCheck")->isChecked());
  EXPECT_TRUE(again->findChild<QCheckBox*>("YDiagrammCheck")->isChecked());
  EXPECT_FALSE(again->findChild<QCheckBox*>("AktualisierenCheck")->isChecked());
}

TEST_F(CircuitWindow, RestartRestoresTheLastCircuit) {
  const QString sample = test::CopySample(folder_, QStringLiteral("lmatch.gpc"));
  {
    auto w = Open();
    ASSERT_TRUE(w->circuitCommands()->OpenCircuitFile(sample).ok);
    w->interchange();
    w->close();
  }
  ASSERT_TRUE(QFile::exists(config_.iniPath()));
  auto again = Open();
  const Ladder& l = again->editor().ladder;
  ASSERT_EQ(l.count, 2);
  // Interchanged before closing: the inductor first, RG and Zo exchanged.
  EXPECT_TRUE(l.interchanged);
  EXPECT_EQ(l.At(1).kind, ElementKind::Inductor);
  EXPECT_DOUBLE_EQ(l.At(1).Lx, 79.5775e-9);
  EXPECT_EQ(l.At(2).kind, ElementKind::Capacitor);
  EXPECT_DOUBLE_EQ(l.At(2).Cx, 15.9155e-12);
  EXPECT_DOUBLE_EQ(again->editor().settings.f, 100e6);
  EXPECT_DOUBLE_EQ(again->editor().settings.Zo, 100);
  EXPECT_DOUBLE_EQ(again->editor().settings.RG, 50);
  EXPECT_EQ(Label(*again), QStringLiteral("Circuit loaded from INI file"));
  EXPECT_EQ(engine::EngParse(windowdriver::Shown(*again, "ZoEingabe").toStdString()), 100);
}

TEST_F(CircuitWindow, WithoutAnIniFileTheStartCircuitIsShown) {
  auto w = Open();
  const Ladder& l = w->editor().ladder;
  ASSERT_EQ(l.count, 1);
  EXPECT_EQ(l.At(1).kind, ElementKind::Inductor);
  EXPECT_DOUBLE_EQ(l.At(1).Lx, 1e-9);
  EXPECT_DOUBLE_EQ(w->editor().settings.f, 1e9);
  EXPECT_NE(Label(*w), QStringLiteral("Circuit loaded from INI file"));
}

TEST_F(CircuitWindow, AFileThatCannotBeUsedKeepsTheCircuit) {
  struct Case {
    const char* name;
    const char* bytes;
  };
  const Case cases[] = {
      {"novariablen.gpc", "[Element1]\r\nTyp=C\r\n"},
      {"badzo.gpc", "[Variablen]\r\nZo=abc\r\nElemente=0\r\n"},
      {"twelve.gpc", "[Variablen]\r\nElemente=12\r\n"},
  };
  const QString sample = test::CopySample(folder_, QStringLiteral("lmatch.gpc"));
  auto w = Open();
  ASSERT_TRUE(w->circuitCommands()->OpenCircuitFile(sample).ok);
  const QString label = Label(*w);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = folder_ + QLatin1Char('/') + QString::fromLatin1(c.name);
    {
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.bytes);
    }
    ThroughDialog(*w, "SchaltungLaden1", path, QStringLiteral("Load Circuit"));
    EXPECT_TRUE(w->lastMessage().contains(QString::fromLatin1(c.name))) << w->lastMessage().toStdString();
    ExpectLMatch(*w);
    EXPECT_EQ(Label(*w), label);
    EXPECT_EQ(w->circuitHistory()->paths().value(0), sample);
  }
  // Given directly (as the command line or the list does), a missing file
  // is reported by name too.
  EXPECT_FALSE(w->circuitCommands()->OpenCircuitFile(folder_ + QStringLiteral("/missing.gpc")).ok);
  EXPECT_TRUE(w->lastMessage().contains(QStringLiteral("missing.gpc")));
  ExpectLMatch(*w);
}

TEST_F(CircuitWindow, CommandLinePathOpensPageTwoWithTheCircuit) {
  const QString sample = test::CopySample(folder_, QStringLiteral("lmatch.gpc"));
  auto w = Open();
  w->setCurrentPage(0);
  w->ApplyStartRequest(ParseStartArguments({sample}));
  EXPECT_EQ(w->currentPage(), 1);
  ExpectLMatch(*w);
  EXPECT_EQ(Label(*w), QStringLiteral("Circuit loaded from ") + sample.right(41));
  EXPECT_EQ(w->circuitHistory()->paths().value(0), sample);
}

TEST_F(CircuitWindow, AppendAddsTheFilesElementsUpToTen) {
  const QString sample = test::CopySample(folder_, QStringLiteral("lmatch.gpc"));
  auto w = Open();
  ASSERT_TRUE(w->circuitCommands()->OpenCircuitFile(sample).ok);
  for (int k = 0; k < 3; ++k) {
    ThroughDialog(*w, "SchaltungAnhaengen1", sample, QStringLiteral("Load Circuit"));
  }
  ASSERT_EQ(w->editor().ladder.count, 8);
  EXPECT_EQ(w->lastMessage(), QString());
  // 8 + 2 fits; then the ladder is full and the command does nothing.
  ThroughDialog(*w, "SchaltungAnhaengen1", sample, QStringLiteral("Load Circuit"));
  ASSERT_EQ(w->editor().ladder.count, 10);
  EXPECT_EQ(w->editor().ladder.At(10).kind, ElementKind::Inductor);
  ModalAnswer<QFileDialog> none([](QFileDialog* d) { static_cast<QDialog*>(d)->reject(); });
  windowdriver::Trigger(*w, "SchaltungAnhaengen1");
  EXPECT_FALSE(none.answered());
  EXPECT_EQ(w->editor().ladder.count, 10);
}

TEST_F(CircuitWindow, AppendBeyondTenWarnsAndTakesWhatFits) {
  const QString sample = test::CopySample(folder_, QStringLiteral("lmatch.gpc"));
  auto w = Open();
  ASSERT_EQ(w->editor().ladder.count, 1);  // the start circuit
  for (int k = 0; k < 4; ++k) ASSERT_TRUE(w->circuitCommands()->AppendFile(sample).ok);
  ASSERT_EQ(w->editor().ladder.count, 9);
  ASSERT_TRUE(w->circuitCommands()->AppendFile(sample).ok);
  EXPECT_EQ(w->editor().ladder.count, 10);
  EXPECT_EQ(w->lastMessage(), QString::fromUtf8("Warnung : Die Schaltung kann nur maximal 10 Blöcke enthalten"));
  EXPECT_EQ(w->editor().ladder.At(10).kind, ElementKind::Capacitor);
}

TEST_F(CircuitWindow, LastCircuitFilesEntryLoadsItsFile) {
  const QString lmatch = test::CopySample(folder_, QStringLiteral("lmatch.gpc"));
  const QString other = test::CopySample(folder_, QStringLiteral("seriescap.gpc"));
  auto w = Open();
  ASSERT_TRUE(w->circuitCommands()->OpenCircuitFile(lmatch).ok);
  ASSERT_TRUE(w->circuitCommands()->OpenCircuitFile(other).ok);
  ASSERT_NE(w->editor().ladder.count, 2);
  auto* menu = w->findChild<QMenu*>(QStringLiteral("LetzteSchaltungen1"));
  ASSERT_NE(menu, nullptr);
  QAction* entry = nullptr;
  for (QAction* a : menu->actions()) {
    if (a->text().contains(QStringLiteral("lmatch.gpc"))) entry = a;
  }
  ASSERT_NE(entry, nullptr);
  entry->trigger();
  ExpectLMatch(*w);
  EXPECT_EQ(w->circuitHistory()->paths().value(0), lmatch);
}

TEST_F(CircuitWindow, SearchFindsCircuitsBelowTheFolderAndLoadsTheChosenOne) {
  QDir(folder_).mkpath(QStringLiteral("deep/er"));
  const QString lmatch = test::CopySample(folder_ + QStringLiteral("/deep/er"), QStringLiteral("lmatch.gpc"));
  const QString top = test::CopySample(folder_, QStringLiteral("seriescap.gpc"));
  QFile::copy(top, folder_ + QStringLiteral("/UPPER.GPC"));
  QFile::copy(top, folder_ + QStringLiteral("/notes.txt"));
  auto w = Open();
  QStringList found;
  ModalAnswer<TSearchCircuitsDlg> answer([&](TSearchCircuitsDlg* d) {
    d->setQuiet(true);
    windowdriver::Type(*d, "DateiEingabe", (folder_ + QStringLiteral("/*.gpc")).toUtf8().constData());
    windowdriver::Click(*d, "OKBtn");
    found = d->foundFiles();
    auto* list = d->findChild<QListWidget*>(QStringLiteral("DateiListe"));
    const auto items = list->findItems(QStringLiteral("lmatch.gpc"), Qt::MatchEndsWith);
    ASSERT_EQ(items.size(), 1);
    d->choose(items.first());
  });
  windowdriver::Trigger(*w, "SchaltungenSuchen1");
  ASSERT_TRUE(answer.answered());
  found.sort();
  EXPECT_EQ(found, (QStringList{folder_ + "/UPPER.GPC", lmatch, top}));
  ExpectLMatch(*w);
  EXPECT_EQ(Label(*w), QStringLiteral("Circuit loaded from ") + lmatch.right(36));
  EXPECT_EQ(w->circuitHistory()->paths().value(0), lmatch);
}

TEST_F(CircuitWindow, CircuitItemsBelongToTheLadderPage) {
  auto w = Open();
  const char* items[] = {"SchaltungLaden1", "SchaltungAnhaengen1", "Schaltungabspeichern1", "SchaltungenSuchen1"};
  w->setCurrentPage(0);
  for (const char* name : items) EXPECT_FALSE(w->findChild<QAction*>(name)->isEnabled()) << name;
  w->setCurrentPage(1);
  for (const char* name : items) EXPECT_TRUE(w->findChild<QAction*>(name)->isEnabled()) << name;
}

// The frame's keys and the circuit are two writes of "gammaplot.ini"; when
// the disk refuses the first (here the file size limit, which binds root
// too), the user hears of it once, not once for each write.
TEST_F(CircuitWindow, AFailedSaveAtExitIsReportedOnce) {
  const QString sample = test::CopySample(folder_, QStringLiteral("lmatch.gpc"));
  {
    auto w = Open();
    ASSERT_TRUE(w->circuitCommands()->OpenCircuitFile(sample).ok);
    w->close();
  }
  const QByteArray before = ReadFile(config_.iniPath());
  ASSERT_FALSE(before.isEmpty());
  auto w = Open();
  windowdriver::MessageBoxes boxes;
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 16;
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  w->close();
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  const int reports = static_cast<int>(boxes.texts().size()) + (w->lastMessage().isEmpty() ? 0 : 1);
  EXPECT_EQ(reports, 1) << boxes.texts().join(" | ").toStdString() << " | " << w->lastMessage().toStdString();
  EXPECT_EQ(ReadFile(config_.iniPath()), before) << "the old file stays";
}

// An ini that cannot be read (here a folder in its place) is said once at
// start, the start circuit is shown, and the exit leaves the path alone.
TEST_F(CircuitWindow, AnIniThatCannotBeReadIsSaidOnceAtStart) {
  ASSERT_TRUE(QDir().mkpath(config_.iniPath()));
  windowdriver::MessageBoxes boxes;
  {
    auto w = Open();
    EXPECT_EQ(w->editor().ladder.count, 1);
    EXPECT_EQ(w->editor().ladder.At(1).kind, ElementKind::Inductor);
    w->close();
  }
  ASSERT_EQ(boxes.texts().size(), 1) << boxes.texts().join(" | ").toStdString();
  EXPECT_TRUE(boxes.texts()[0].contains(config_.iniPath())) << boxes.texts()[0].toStdString();
  EXPECT_TRUE(QFileInfo(config_.iniPath()).isDir());
}

// One bad key in the stored circuit used to cost the whole circuit, and the
// exit then wrote the start circuit over it.
TEST_F(CircuitWindow, ABadKeyInTheIniCostsOnlyThatKey) {
  const QString sample = test::CopySample(folder_, QStringLiteral("lmatch.gpc"));
  {
    auto w = Open();
    ASSERT_TRUE(w->circuitCommands()->OpenCircuitFile(sample).ok);
    w->close();
  }
  QByteArray text = ReadFile(config_.iniPath());
  ASSERT_TRUE(text.contains("Lx=79.5775n\r\n")) << text.toStdString();
  text.replace("Lx=79.5775n\r\n", "Lx=junk\r\n");
  {
    QFile f(config_.iniPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  windowdriver::MessageBoxes boxes;  // the note at start
  auto w = Open();
  const Ladder& l = w->editor().ladder;
  ASSERT_EQ(l.count, 2);
  EXPECT_EQ(l.At(1).kind, ElementKind::Capacitor);
  EXPECT_DOUBLE_EQ(l.At(1).Cx, 15.9155e-12);
  EXPECT_EQ(l.At(2).kind, ElementKind::Inductor);
  EXPECT_EQ(l.At(2).Lx, 5e-9) << "the key's default";
  EXPECT_TRUE(w->lastMessage().contains(QStringLiteral("gammaplot.ini: [Element2] Lx"))) << w->lastMessage().toStdString();
  EXPECT_EQ(Label(*w), QStringLiteral("Circuit loaded from INI file"));
}

// A stored S-parameter block whose file fails to read (here /proc/self/mem,
// which opens but cannot be read) used to end every start with an uncaught
// exception; the window now starts with the block as a through connection.
TEST_F(CircuitWindow, AStoredBlockWhoseFileFailsToReadStillStarts) {
  QDir().mkpath(QFileInfo(config_.iniPath()).path());
  {
    QFile f(config_.iniPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Variablen]\r\nZo= 50\r\nRG= 50\r\nf= 1G\r\nElemente=1\r\n"
            "[Element1]\r\nAnordnung=series\r\nTyp=Sij\r\nDatei=/proc/self/mem\r\nSPM-Typ=1\r\n");
  }
  windowdriver::MessageBoxes boxes;
  auto w = Open();
  ASSERT_EQ(w->editor().ladder.count, 1);
  EXPECT_EQ(w->editor().ladder.At(1).kind, ElementKind::SBlock);
  EXPECT_FALSE(w->editor().ladder.At(1).block.loaded);
}

}  // namespace
}  // namespace gammaplot
