// The circuit-file commands driven without a window: a document and fake
// services that answer the file dialog and record what the user would have
// seen and heard.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <deque>
#include <utility>
#include <vector>

#include "circuit/blockfiles.h"
#include "gammaplot/core/ladderediting.h"
#include "gammaplot/ui/circuitcommands.h"
#include "gammaplot/ui/designerdocument.h"
#include "gammaplot/ui/designerservices.h"
#include "gammaplot/ui/netlistcommands.h"
#include "gammaplot/ui/sparexportcommands.h"
#include "support/qttempfolder.h"

namespace gammaplot {

using namespace circuit;
namespace {

// Stands in for the window's services. It answers file dialogs from a queue, answers every
// question with one fixed value, and records each message, beep, status text and remembered file
// so the tests can check them.
class FakeServices : public DesignerServices {
 public:
  // Every request is recorded, including any made after the queue is empty, so tests can count how
  // many dialogs a command opened.
  QString chooseFile(const FileRequest& request) override {
    requests.push_back(request);
    // Returns an empty path once the queued answers run out.
    if (files.empty()) return {};
    QString path = files.front();
    files.pop_front();
    return path;
  }
  void showMessage(const QString& text) override { messages << text; }
  // Every confirmation is refused.
  bool confirm(const QString&) override { return false; }
  int ask(const QString&, const QStringList&) override { return answer; }
  void beep() override { ++beeps; }
  void showStatus(const QString& text) override { status = text; }
  void rememberFile(RecentList list, const QString& path) override { remembered.emplace_back(list, path); }
  // With no parent, any dialog a command opened itself would have no window to belong to.
  QWidget* dialogParent() override { return nullptr; }

  std::deque<QString> files;  // the answers of the next file dialogs
  int answer = 0;             // of every question with several answers
  // Each file request in the order the commands made it, holding its title, save flag, suffix and
  // start folder.
  std::vector<FileRequest> requests;
  QStringList messages;
  int beeps = 0;
  QString status;
  // Each path handed to a recent-file list, together with the list it went to, in call order.
  std::vector<std::pair<RecentList, QString>> remembered;
};

class DesignerCommands : public ::testing::Test {
 protected:
  DesignerCommands() {
    // Keeps every Change the document signals, so a test can check both that a command reported a
    // change and which kind it was.
    QObject::connect(&document_, &DesignerDocument::changed, [this](DesignerDocument::Change c) { changes_.push_back(c); });
    QObject::connect(&document_, &DesignerDocument::circuitLabelChanged, [this](const QString& t) { label_ = t; });
  }

  DesignerDocument document_;
  FakeServices services_;
  // Members are built in declaration order, so document_ and services_ already exist when
  // commands_ takes references to them.
  CircuitCommands commands_{document_, services_, nullptr};
  testsupport::QtTempFolder folder_;
  std::vector<DesignerDocument::Change> changes_;
  QString label_;
};

TEST_F(DesignerCommands, SaveAndLoadGoThroughTheServicesAndTellTheDocument) {
  const QString path = folder_.filePath(QStringLiteral("two.gpc"));
  LadderEditor& editor = document_.editor();
  // Choosing a capacitor and appending it puts a second element after the start circuit's
  // inductor, so the ladder holds two.
  ChooseKind(editor, KindChoice::Capacitor);
  ASSERT_EQ(AppendBlock(editor), "");
  ASSERT_EQ(document_.ladder().count, 2);

  // Exactly one answer is queued, so a second dialog would receive an empty path.
  services_.files = {path};
  commands_.SaveCircuit();
  ASSERT_EQ(services_.requests.size(), 1u);
  EXPECT_TRUE(services_.requests[0].save);
  EXPECT_EQ(services_.requests[0].title, QStringLiteral("Save Circuit"));
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_TRUE(services_.messages.isEmpty()) << services_.messages.join('|').toStdString();

  DeleteAll(editor);
  ASSERT_EQ(document_.ladder().count, 0);
  services_.files = {path};
  commands_.LoadCircuit();
  EXPECT_EQ(document_.ladder().count, 2);
  EXPECT_EQ(document_.ladder().At(2).kind, ElementKind::Capacitor);
  EXPECT_FALSE(document_.editor().undoEnabled);  // the backup belonged to the replaced ladder
  ASSERT_FALSE(changes_.empty());
  EXPECT_EQ(changes_.back(), DesignerDocument::Change::Circuit);
  EXPECT_EQ(label_, LoadedLabel(path, 40));
  ASSERT_EQ(services_.remembered.size(), 2u);  // saved, then loaded
  EXPECT_EQ(services_.remembered[1], std::make_pair(RecentList::Circuits, path));
  EXPECT_EQ(services_.beeps, 0);
}

TEST_F(DesignerCommands, FailuresAreShownOnceAndKeepTheCircuit) {
  // An empty ladder is not saved, and no file is asked for.
  DeleteAll(document_.editor());
  commands_.SaveCircuit();
  EXPECT_TRUE(services_.requests.empty());
  EXPECT_EQ(services_.messages, QStringList{QStringLiteral("Circuit is empty!")});

  // Brings back the ladder deleted above, so the missing-file case has a non-empty circuit that
  // must survive the failure.
  UndoDelete(document_.editor());
  const int count = document_.ladder().count;
  const engine::Status missing = commands_.OpenCircuitFile(folder_.filePath(QStringLiteral("missing.gpc")));
  EXPECT_FALSE(missing.ok);
  // The empty-circuit message and the missing-file message appear once each, so neither failure
  // was reported twice.
  ASSERT_EQ(services_.messages.size(), 2);
  EXPECT_EQ(services_.messages[1].toStdString(), missing.message);
  EXPECT_NE(missing.message.find("missing.gpc"), std::string::npos);
  EXPECT_EQ(document_.ladder().count, count);
  // A failed open must not signal the document at all, not even with a no-op change.
  EXPECT_TRUE(changes_.empty());
  EXPECT_TRUE(services_.remembered.empty());
}

TEST_F(DesignerCommands, EveryBlockFileThatCannotBeReadBeepsTwice) {
  // Two blocks naming files that are not there.
  Ladder& ladder = document_.ladder();
  // Overwrites the first two slots as S-parameter blocks whose files do not exist; setting the
  // count afterwards makes both slots part of the ladder.
  for (int k = 1; k <= 2; ++k) {
    LadderElement& e = ladder.At(k);
    e = LadderElement{};
    e.kind = ElementKind::SBlock;
    SetBlockFileName(e.block, folder_.filePath(QStringLiteral("gone%1.s2p").arg(k)).toStdString());
  }
  ladder.count = 2;
  const QString path = folder_.filePath(QStringLiteral("blocks.gpc"));
  ASSERT_TRUE(commands_.SaveTo(path).ok);
  ASSERT_TRUE(commands_.OpenCircuitFile(path).ok);
  // Two unreadable block files give four beeps, counted over both the save and the reopen.
  EXPECT_EQ(services_.beeps, 4);
  EXPECT_TRUE(document_.ladder().At(1).block.readFailed);
  EXPECT_TRUE(document_.ladder().At(2).block.readFailed);
  EXPECT_FALSE(document_.ladder().At(2).block.loaded);
}

TEST_F(DesignerCommands, NetlistTakesTheToleranceSourceAndStartsInTheLastFolder) {
  NetlistCommands netlists(document_, services_, nullptr);
  ToleranceSettings tolerances;
  tolerances.inductorPercent = 2.5;
  // The lambda captures by reference, so each save reads the tolerance values as they stand at
  // that moment.
  netlists.setToleranceSource([&] { return tolerances; });
  const QString first = folder_.filePath(QStringLiteral("first.I"));
  // Two answers are queued because each of the two saves opens its own dialog.
  services_.files = {first, folder_.filePath(QStringLiteral("second.I"))};
  netlists.SaveNetlist();
  netlists.SaveNetlist();
  ASSERT_EQ(services_.requests.size(), 2u);
  EXPECT_TRUE(services_.requests[0].save);
  EXPECT_EQ(services_.requests[0].title, QStringLiteral("Save Aplac File"));
  EXPECT_EQ(services_.requests[0].defaultSuffix, QStringLiteral("I"));
  // The second dialog opens in the folder of the first file, which is how the command remembers
  // the last folder.
  EXPECT_EQ(services_.requests[1].start, QFileInfo(first).absolutePath());
  QFile written(first);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QByteArray bytes = written.readAll();
  // The start circuit's 1 nH inductor with the source's tolerance.
  EXPECT_TRUE(bytes.contains("\r\nAplacVar L1 1.000N DEV 2.500\r\n")) << bytes.toStdString();
  EXPECT_TRUE(services_.messages.isEmpty()) << services_.messages.join('|').toStdString();
}

TEST_F(DesignerCommands, SParameterQuestionAnswersSaveOrHandTheLoadOn) {
  SParameterExportCommands exports(document_, services_, nullptr);
  int loads = 0;
  QObject::connect(&exports, &SParameterExportCommands::loadRequested, [&] { ++loads; });
  services_.answer = 4;  // "&Load"
  exports.ListButton();
  EXPECT_EQ(loads, 1);
  // Handing on the load opens no file dialog of its own.
  EXPECT_TRUE(services_.requests.empty());

  services_.answer = 1;  // "&Save"
  const QString path = folder_.filePath(QStringLiteral("start.s2p"));
  services_.files = {path};
  exports.ListButton();
  // The count stays at one, so the save answer did not also trigger a load.
  EXPECT_EQ(loads, 1);
  ASSERT_EQ(services_.requests.size(), 1u);
  EXPECT_TRUE(services_.requests[0].save);
  EXPECT_TRUE(QFile::exists(path));
  ASSERT_EQ(services_.remembered.size(), 1u);
  EXPECT_EQ(services_.remembered[0], std::make_pair(RecentList::SParameters, path));
  EXPECT_TRUE(services_.messages.isEmpty()) << services_.messages.join('|').toStdString();
}

}  // namespace
}  // namespace gammaplot
