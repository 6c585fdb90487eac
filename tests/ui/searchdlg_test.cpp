// The search for S-parameter files over a small folder tree of our own.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <dirent.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include <gtest/gtest.h>

#include "support/qttempfolder.h"
#include "ui/hilfebox.h"
#include "ui/searchdlg.h"

namespace ui {
namespace {

// Root passes every permission check through two capabilities. While this
// lives, the calling thread (the one that searches) does without them, so a
// folder without permissions cannot be opened, as for any other user.
class WithoutPermissionOverride {
 public:
  WithoutPermissionOverride() {
    header_.version = _LINUX_CAPABILITY_VERSION_3;
    header_.pid = 0;
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
    reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    active_ = syscall(SYS_capset, &header_, reduced) == 0;
  }
  ~WithoutPermissionOverride() {
    if (active_) syscall(SYS_capset, &header_, saved_);
  }
  WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
  WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;

 private:
  __user_cap_header_struct header_{};
  __user_cap_data_struct saved_[2]{};
  bool active_ = false;
};

bool CanOpenFolder(const QString& path) {
  DIR* dir = opendir(QFile::encodeName(path).constData());
  if (!dir) return false;
  closedir(dir);
  return true;
}

// Runs `action`, which is expected to open a modal message box; returns its text.
QString TextOfModalBox(const std::function<void()>& action) {
  QString text = "<no box>";
  // Owned here, so a box that never comes leaves no timer behind.
  QTimer answer;
  answer.setSingleShot(true);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      text = box->text();
      box->accept();
    }
  });
  answer.start(0);
  action();
  return text;
}

class Search : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  void TearDown() override {
    // Let the temporary folder be removed again.
    chmod(QFile::encodeName(path("locked")).constData(), 0700);
  }

  // The tree searched is the folder "tree" of the temporary folder.
  QString path(const QString& relative) const { return QDir::cleanPath(dir_.filePath("tree/" + relative)); }
  void touch(const QString& relative) {
    QDir().mkpath(QFileInfo(path(relative)).path());
    QFile file(path(relative));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("title\n1G 0.5 0 2 0 0.1 0 0.5 0\n");
  }
  QString shown(const QString& relative) const { return QDir::toNativeSeparators(path(relative)); }

  // A tree with names in every case, a folder nobody may read, a symbolic
  // link back to the top (a loop for anything that follows it) and one to a
  // folder outside the tree.
  void makeTree() {
    for (const char* name : {"a.spm", "B.SPM", "c.S2p", "notes.txt", "x.spm.bak", "sub/d.Spm", "sub/deeper/e.s2p",
                             "locked/hidden.spm", "../outside/far.spm", "../outside/far.s2p"}) {
      touch(name);
    }
    ASSERT_EQ(symlink("..", QFile::encodeName(path("sub/up")).constData()), 0);
    ASSERT_EQ(symlink("../../outside", QFile::encodeName(path("sub/away")).constData()), 0);
    ASSERT_EQ(chmod(QFile::encodeName(path("locked")).constData(), 0), 0);
  }

  void tick(const char* box, bool on) { dialog_.findChild<QCheckBox*>(box)->setChecked(on); }
  void clickOk() { QTest::mouseClick(dialog_.findChild<QPushButton*>("OKBtn"), Qt::LeftButton); }

  testsupport::QtTempFolder dir_;
  TSearchCirDlg dialog_;
};

TEST_F(Search, FindsNamesInAnyCaseSkipsLockedFoldersAndLinks) {
  makeTree();
  dialog_.setFolder(path("."));
  dialog_.show();
  EXPECT_EQ(dialog_.windowTitle(), "Search for S-Parameter Files");
  EXPECT_EQ(dialog_.findChild<QPushButton*>("OKBtn")->toolTip(), "Start Search");

  struct Case {
    bool spm, s2p, subfolders;
    QStringList spmFiles, s2pFiles;  // each group in any order, .spm before .s2p
  };
  const Case cases[] = {
      {true, false, true, {"a.spm", "B.SPM", "sub/d.Spm"}, {}},  // the defaults
      {true, true, true, {"a.spm", "B.SPM", "sub/d.Spm"}, {"c.S2p", "sub/deeper/e.s2p"}},
      {false, true, false, {}, {"c.S2p"}},
      {true, true, false, {"a.spm", "B.SPM"}, {"c.S2p"}},
  };
  EXPECT_TRUE(dialog_.findChild<QCheckBox*>("SPMCheckBox")->isChecked());
  EXPECT_FALSE(dialog_.findChild<QCheckBox*>("S2PCheckBox")->isChecked());
  EXPECT_TRUE(dialog_.findChild<QCheckBox*>("UnterverzeichnisseCheckBox")->isChecked());

  WithoutPermissionOverride asAnyUser;
  ASSERT_FALSE(CanOpenFolder(path("locked"))) << "the locked folder must really be unreadable";
  for (const Case& c : cases) {
    tick("SPMCheckBox", c.spm);
    tick("S2PCheckBox", c.s2p);
    tick("UnterverzeichnisseCheckBox", c.subfolders);
    QSignalSpy finished(&dialog_, &TSearchCirDlg::searchFinished);
    clickOk();
    ASSERT_EQ(finished.size(), 1);
    EXPECT_FALSE(finished[0][0].toBool()) << "not stopped";
    const QStringList found = dialog_.foundFiles();
    ASSERT_EQ(found.size(), c.spmFiles.size() + c.s2pFiles.size()) << found.join(" ").toStdString();
    QStringList want;
    for (const QString& f : c.spmFiles) want << shown(f);
    QStringList gotSpm = found.mid(0, c.spmFiles.size());
    gotSpm.sort();
    want.sort();
    EXPECT_EQ(gotSpm, want);
    want.clear();
    for (const QString& f : c.s2pFiles) want << shown(f);
    QStringList gotS2p = found.mid(c.spmFiles.size());
    gotS2p.sort();
    want.sort();
    EXPECT_EQ(gotS2p, want);
  }
}

TEST_F(Search, NoFileTypeTickedAsksForOne) {
  touch("a.spm");
  dialog_.setFolder(path("."));
  dialog_.show();
  tick("SPMCheckBox", false);
  QSignalSpy finished(&dialog_, &TSearchCirDlg::searchFinished);
  EXPECT_EQ(TextOfModalBox([&] { clickOk(); }), "Bitte einen Dateityp auswählen.");
  EXPECT_EQ(finished.size(), 0);
  EXPECT_TRUE(dialog_.foundFiles().isEmpty());
}

// A search is stopped by "Abort" (the dialog stays) or by closing the
// window. While it runs, "OK" is disabled and the window handles events.
TEST_F(Search, RunningSearchCanBeStopped) {
  constexpr int kFiles = 20 * TSearchCirDlg::kEntriesBetweenEvents;
  for (int i = 0; i < kFiles; ++i) touch(QString("f%1.spm").arg(i));
  dialog_.setFolder(path("."));
  for (bool byClosing : {false, true}) {
    dialog_.show();
    QSignalSpy finished(&dialog_, &TSearchCirDlg::searchFinished);
    bool okEnabledWhileSearching = true;
    bool eventsHandled = false;
    QTimer::singleShot(0, [&] {
      eventsHandled = true;
      okEnabledWhileSearching = dialog_.findChild<QPushButton*>("OKBtn")->isEnabled();
      if (byClosing) dialog_.close();
      else QTest::mouseClick(dialog_.findChild<QPushButton*>("AbbruchBtn"), Qt::LeftButton);
    });
    clickOk();
    EXPECT_TRUE(eventsHandled);
    EXPECT_FALSE(okEnabledWhileSearching);
    ASSERT_EQ(finished.size(), 1);
    EXPECT_TRUE(finished[0][0].toBool()) << "stopped";
    EXPECT_LT(dialog_.foundFiles().size(), kFiles);
    EXPECT_FALSE(dialog_.searching());
    EXPECT_TRUE(dialog_.findChild<QPushButton*>("OKBtn")->isEnabled());
    EXPECT_EQ(dialog_.isVisible(), !byClosing);
  }
  // Without a search, "Abort" closes the dialog.
  dialog_.show();
  QTest::mouseClick(dialog_.findChild<QPushButton*>("AbbruchBtn"), Qt::LeftButton);
  EXPECT_FALSE(dialog_.isVisible());
  EXPECT_EQ(dialog_.result(), QDialog::Rejected);
}

TEST_F(Search, DoubleClickChoosesTheFile) {
  touch("amp.S2P");
  dialog_.setFolder(path("."));
  dialog_.show();
  tick("SPMCheckBox", false);
  tick("S2PCheckBox", true);
  clickOk();
  auto* list = dialog_.findChild<QListWidget*>("DateiListe");
  ASSERT_EQ(list->count(), 1);
  const QRect rect = list->visualItemRect(list->item(0));
  // A double click as the mouse makes it: press and release, then the second press.
  const QString message = TextOfModalBox([&] {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  });
  EXPECT_EQ(message, "Ausgewählt wurde : " + shown("amp.S2P"));
  EXPECT_EQ(dialog_.selectedFile(), shown("amp.S2P"));
  EXPECT_EQ(dialog_.result(), QDialog::Accepted);
  EXPECT_FALSE(dialog_.isVisible());
}

TEST(SearchHelp, HelpShowsTheProgramsHelpBoxAboveTheDialog) {
  THilfeBox help(nullptr, "Help", {"How to search"});
  TSearchCirDlg dialog(nullptr, &help);
  dialog.show();
  bool shownModal = false;
  QTimer answer;
  answer.setSingleShot(true);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    shownModal = QApplication::activeModalWidget() == &help;
    help.hide();
  });
  answer.start(0);
  QTest::mouseClick(dialog.findChild<QPushButton*>("HilfeBtn"), Qt::LeftButton);
  EXPECT_TRUE(shownModal);
  EXPECT_TRUE(dialog.isVisible());
}

}  // namespace
}  // namespace ui
