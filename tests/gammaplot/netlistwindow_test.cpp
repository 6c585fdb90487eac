// The simulator exports through the designer window: the netlist from every
// place that offers it, the SPICE netlist, and the optimisation dialog with
// its settings kept across a restart. Under GAMMAPLOT_SCREENSHOTS the
// dialog is saved as a picture.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <cstdlib>

#include <gtest/gtest.h>

#include "circuit/circuitfile.h"
#include "gammaplot/circuitwindow_support.h"
#include "gammaplot/ui/circuitcommands.h"
#include "gammaplot/ui/mainwindow.h"
#include "gammaplot/ui/netlistcommands.h"
#include "gammaplot/ui/optimisationdlg.h"
#include "support/fieldfit.h"
#include "support/qttempfolder.h"
#include "support/windowdriver.h"
#include "ui/questiondlg.h"

namespace gammaplot {

using namespace circuit;
namespace {

using test::ModalAnswer;
using windowdriver::ReadFile;

// Windows are made in the tests through Open instead of being fixture members. This lets a test
// close one window and open another against the same configuration.
class NetlistWindow : public ::testing::Test {
 protected:
  // Each window is owned by the caller and starts with quiet messages on the first page, like the
  // window of the Monte-Carlo tests.
  std::unique_ptr<TSDIAppForm> Open() {
    auto w = std::make_unique<TSDIAppForm>();
    w->setQuietMessages(true);
    w->setCurrentPage(1);
    return w;
  }
  // Runs `command` and answers its file dialog with `name` in the folder
  // (cancels when name is empty), adding the dialog's default suffix as the
  // dialog does; the dialog's title, or empty when none was asked for.
  QString ThroughDialog(TSDIAppForm& w, const std::function<void()>& command, const QString& name) {
    QString title;
    bool asked = false;
    w.services().setFileChooser([&](const FileRequest& request) {
      asked = true;
      title = request.title;
      // Every command these tests drive asks for a file to save, never one to open.
      EXPECT_TRUE(request.save) << request.title.toStdString();
      if (name.isEmpty()) return QString();
      QString path = files_.path() + QLatin1Char('/') + name;
      // Worked example: the name "net1" with the default suffix "I" becomes "net1.I" in the
      // folder, while a name that already has a suffix is kept as given.
      if (QFileInfo(name).suffix().isEmpty() && !request.defaultSuffix.isEmpty()) {
        path += QLatin1Char('.') + request.defaultSuffix;
      }
      return path;
    });
    command();
    w.services().setFileChooser({});
    // An empty result lets callers prove that no file was asked for at all.
    return asked ? title : QString();
  }

  test::FreshConfig config_;
  testsupport::QtTempFolder files_;
};

// The start circuit, one series inductor of 1 nH (0.1 Ω, 1 fF) at 1 GHz.
void ExpectStartNetlist(const QByteArray& bytes) {
  EXPECT_TRUE(bytes.startsWith("$ File created by gammaplot\r\n")) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains("\r\nAplacVar L1 1.000N DEV 5.000\r\n")) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains("\r\nInd L1 1 2 1 L=L1 R=0.100 C=1.000F\r\n")) << bytes.toStdString();
  EXPECT_TRUE(bytes.endsWith("EndSweep\r\n"));
}

// Each place writes under its own name, net1 to net4. Each file is therefore checked on its own,
// and a later export cannot mask an earlier one.
TEST_F(NetlistWindow, EveryPlaceThatOffersTheNetlistWritesIt) {
  auto w = Open();
  struct Place {
    const char* what;
    std::function<void()> trigger;
  };
  const std::vector<Place> places = {
      {"file menu", [&] { windowdriver::Trigger(*w, "AplacSpeichern1"); }},
      {"page pop-up", [&] { windowdriver::Trigger(*w, "AplacSpeichern2"); }},
      {"circuit list button", [&] { windowdriver::Trigger(*w, "AplacExport"); }},
      {"circuit question",
       [&] {
         // The circuit list button opens a question, which is answered with its fourth button to
         // reach the netlist export.
         ModalAnswer<ui::TQuestionDlg> question([](ui::TQuestionDlg* d) { windowdriver::Click(*d, "Button4"); });
         windowdriver::Click(*w, "SchaltungBtn");
         EXPECT_TRUE(question.answered());
       }},
  };
  int n = 0;
  for (const Place& place : places) {
    SCOPED_TRACE(place.what);
    const QString name = QStringLiteral("net%1").arg(++n);
    EXPECT_EQ(ThroughDialog(*w, place.trigger, name), QStringLiteral("Save Aplac File"));
    ExpectStartNetlist(ReadFile(files_.path() + QLatin1Char('/') + name + QStringLiteral(".I")));
  }
  // All four exports together must leave no message behind.
  EXPECT_EQ(w->lastMessage(), QString());
}

TEST_F(NetlistWindow, AnEmptyCircuitAsksForNoFile) {
  auto w = Open();
  // Once the circuit is emptied, both exports must refuse before the chooser is consulted. That is
  // why ThroughDialog returns an empty title.
  w->deleteAll();
  for (const char* item : {"AplacSpeichern1", "SpiceSpeichern1"}) {
    EXPECT_EQ(ThroughDialog(*w, [&] { windowdriver::Trigger(*w, item); }, QStringLiteral("x")), QString()) << item;
    EXPECT_EQ(w->lastMessage(), QStringLiteral("Circuit is empty!"));
  }
}

TEST_F(NetlistWindow, SpiceNetlistOrItsRefusal) {
  auto w = Open();
  // "start" has no suffix, so the dialog's default makes it "start.cir".
  EXPECT_EQ(ThroughDialog(*w, [&] { windowdriver::Trigger(*w, "SpiceSpeichern1"); }, QStringLiteral("start")),
            QStringLiteral("Save SPICE Netlist"));
  const QByteArray spice = ReadFile(files_.path() + QStringLiteral("/start.cir"));
  EXPECT_TRUE(spice.contains("\r\nL1 e1a out 1e-09\r\n")) << spice.toStdString();
  EXPECT_TRUE(spice.contains("\r\n.ac lin 301 2.5e+08 1.75e+09\r\n")) << spice.toStdString();

  // A circuit with an S-parameter block is refused before a file is asked for.
  LadderElement block;
  block.kind = ElementKind::SBlock;
  block.series = false;
  block.block.fileName = "amp.s2p";
  Ladder ladder;
  ladder.elements[0] = block;
  ladder.count = 1;
  const QString circuit = files_.path() + QStringLiteral("/block.gpc");
  ASSERT_TRUE(WriteCircuit(circuit.toStdString(), ladder, LadderSettings{}).ok);
  ASSERT_TRUE(w->circuitCommands()->OpenCircuitFile(circuit).ok);
  EXPECT_EQ(ThroughDialog(*w, [&] { windowdriver::Trigger(*w, "SpiceSpeichern2"); }, QStringLiteral("x")), QString());
  EXPECT_EQ(w->lastMessage(),
            QStringLiteral("Element 1 is an S-parameter block (amp.s2p), which a SPICE netlist cannot express"));
}

TEST_F(NetlistWindow, OptimisationDialogWritesTheDeck) {
  auto w = Open();
  w->show();
  windowdriver::Click(*w, "OptimierungBtn");
  TOptimizationDlg* dialog = w->netlistCommands()->optimisationDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->isVisible());
  EXPECT_FALSE(dialog->isModal());
  EXPECT_EQ(dialog->field(OptimisationField::Fmin)->text(), QStringLiteral("   1.000M"));
  EXPECT_EQ(dialog->field(OptimisationField::Points)->text(), QStringLiteral(" 5"));

  // Typing is stored at once, and a minimum above the maximum is kept as typed until the dialog's
  // command runs.
  windowdriver::Type(*dialog, "FminEingabe", "1G");
  windowdriver::Type(*dialog, "FmaxEingabe", "100M");
  windowdriver::Type(*dialog, "GainGoalEingabe", "12");
  EXPECT_EQ(w->netlistCommands()->optimisation().fmin, 1e9);
  if (const char* folder = std::getenv("GAMMAPLOT_SCREENSHOTS")) {
    dialog->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("optimization.png")));
  }
  EXPECT_EQ(fieldfit::CutFields(*dialog), std::vector<std::string>{});

  // Cancelling the file keeps the dialog open; the limits are exchanged already.
  EXPECT_EQ(ThroughDialog(*w, [&] { windowdriver::Click(*dialog, "OptimizationBtn"); }, QString()),
            QStringLiteral("Save Aplac Optimization File"));
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(w->netlistCommands()->optimisation().fmin, 100e6);
  EXPECT_EQ(w->netlistCommands()->optimisation().fmax, 1e9);
  EXPECT_EQ(dialog->field(OptimisationField::Fmin)->text(), QStringLiteral(" 100.000M"));

  // Once the file is written, the dialog closes and the window reports the created file.
  ThroughDialog(*w, [&] { windowdriver::Click(*dialog, "OptimizationBtn"); }, QStringLiteral("deck"));
  const QByteArray deck = ReadFile(files_.path() + QStringLiteral("/deck.I"));
  EXPECT_TRUE(deck.contains("\r\n+ LOOP 201 FREQ LIN 100.000MEG 1.000G\r\n")) << deck.toStdString();
  EXPECT_TRUE(deck.contains("\r\n  Goal MagdB(S(2,1)) EQ 12.00 Weight=5\r\n")) << deck.toStdString();
  EXPECT_EQ(w->lastMessage(), QStringLiteral("Aplac file has been created. For optimization please start Aplac "
                                             "(for more information see Help)."));
  EXPECT_FALSE(dialog->isVisible());

  // "Cancel" only closes; the widest texts fit when the dialog comes again.
  windowdriver::Click(*w, "OptimierungBtn");
  ASSERT_TRUE(dialog->isVisible());
  windowdriver::Type(*dialog, "GainGoalEingabe", "-100");
  windowdriver::Type(*dialog, "FmaxEingabe", "100G");
  windowdriver::Type(*dialog, "FminEingabe", "88.888G");
  windowdriver::Type(*dialog, "PointsEingabe", "200");
  windowdriver::Click(*dialog, "CancelBtn");
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(w->netlistCommands()->optimisation().fmax, 1e11);
  windowdriver::Click(*w, "OptimierungBtn");
  EXPECT_EQ(dialog->field(OptimisationField::GainGoal)->text(), QStringLiteral(" -100.00"));
  EXPECT_EQ(dialog->field(OptimisationField::Fmin)->text(), QStringLiteral("  88.888G"));
  EXPECT_EQ(fieldfit::CutFields(*dialog), std::vector<std::string>{});
  if (const char* folder = std::getenv("GAMMAPLOT_SCREENSHOTS")) {
    dialog->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("optimization-widest.png")));
  }
}

TEST_F(NetlistWindow, OptimisationSettingsSurviveARestart) {
  {
    auto w = Open();
    windowdriver::Click(*w, "OptimierungBtn");
    windowdriver::Type(*w->netlistCommands()->optimisationDialog(), "PointsEingabe", "17");
    windowdriver::Type(*w->netlistCommands()->optimisationDialog(), "IterationsEingabe", "250");
    w->close();
  }
  const QByteArray ini = ReadFile(config_.iniPath());
  EXPECT_TRUE(ini.contains("[Optimierung]\r\n")) << ini.toStdString();
  auto w = Open();
  // 17 points come back unchanged, while the typed 250 iterations come back as 100.
  EXPECT_EQ(w->netlistCommands()->optimisation().points, 17);
  EXPECT_EQ(w->netlistCommands()->optimisation().iterations, 100);
}

}  // namespace
}  // namespace gammaplot
