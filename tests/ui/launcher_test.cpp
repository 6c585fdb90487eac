// Starting sibling programs: by name, arguments as a list, no shell.
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <cstdlib>

#include <gtest/gtest.h>

#include "support/qttempfolder.h"
#include "ui/launcher.h"

namespace {

// Puts the temporary folder first on PATH so the sibling is found there, and restores PATH after
// each test.
class PathWith : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* path = std::getenv("PATH");
    // An unset PATH counts as empty, leaving just the temporary folder followed by ":".
    savedPath_ = path ? path : "";
    setenv("PATH", (dir_.path().toStdString() + ":" + savedPath_).c_str(), 1);
  }
  void TearDown() override { setenv("PATH", savedPath_.c_str(), 1); }

  // A sibling that writes each argument it receives on a line of its own.
  void MakeRecordingSibling(const QString& name) {
    QFile script(dir_.filePath(name));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // %1 becomes the path of args.txt. The script appends each argument there on its own line.
    script.write(QString("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '%1'; done\n")
                     .arg(dir_.filePath("args.txt"))
                     .toUtf8());
    script.close();
    // Without the owner's execute bit the sibling could not be started.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  testsupport::QtTempFolder dir_;
  std::string savedPath_;
};

TEST_F(PathWith, SiblingIsFoundOnPathAndGetsItsArgumentsUntouched) {
  MakeRecordingSibling("velmor-test-sibling");
  // The sibling has no ".exe", yet the name still finds it. The space, semicolon and $HOME must
  // arrive verbatim.
  EXPECT_TRUE(ui::StartSiblingProgram(nullptr, "velmor-test-sibling.exe", {"a b; touch x", "$HOME", "5"}));
  QFile out(dir_.filePath("args.txt"));
  // The program runs on its own, so this waits up to 5 s for all 21 bytes, at least 20 of them.
  EXPECT_TRUE(QTest::qWaitFor([&] { return out.exists() && out.size() >= 20; }, 5000));
  ASSERT_TRUE(out.open(QIODevice::ReadOnly));
  EXPECT_EQ(out.readAll(), QByteArray("a b; touch x\n$HOME\n5\n"));
  // A shell would have run "touch x" and created this file.
  EXPECT_FALSE(QFile::exists(dir_.filePath("x")));
}

TEST_F(PathWith, NamesWithAPathAreRefused) {
  MakeRecordingSibling("velmor-test-sibling");
  EXPECT_EQ(ui::FindSiblingProgram(dir_.filePath("velmor-test-sibling")), QString());
  EXPECT_EQ(ui::FindSiblingProgram("../velmor-test-sibling"), QString());
  EXPECT_FALSE(ui::FindSiblingProgram("velmor-test-sibling").isEmpty());
}

TEST_F(PathWith, FailedStartShowsTheMessage) {
  QString text;
  // Fires inside the message box's own event loop, records its text and accepts it so the call
  // returns.
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      text = box->text();
      box->accept();
    }
  });
  EXPECT_FALSE(ui::StartSiblingProgram(nullptr, "no-such-velmor-sibling"));
  EXPECT_EQ(text, "Not implemented in this version!");
}

}  // namespace
