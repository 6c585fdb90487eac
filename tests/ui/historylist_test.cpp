/*
 * Tests a recent-files list that is bound to a menu and kept in QSettings under
 * "Software/<path>/<key>/FileN" and "NameN", and a tool button whose drop-down part opens a menu.
 * Each list is set up in the fixed order path, key, menu, then setMaxItems, which loads the stored
 * entries. The files are made in a temporary folder, because a path whose file does not exist is
 * never listed.
 */
#include "ui/historylist.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "support/qttempfolder.h"
#include "ui/speedlistbutton.h"

namespace ui {
namespace {

// The temporary folder lives as long as each test, so every file() it made is gone afterwards.
class HistoryList : public ::testing::Test {
 protected:
  QString file(const QString& name) {
    const QString path = dir.filePath(name);
    // Opening for writing creates the empty file. The path is returned even when that fails, and
    // the failed expectation marks the test.
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    return path;
  }
  // Set up as a window does: path, key, menu, then MaxItems (which loads).
  static void setUp(THistoryList& list, QMenu& menu, int maxItems) {
    // The backslash-separated path shows up as the slash-separated keys that the registry
    // assertions read.
    list.setRegPath(QStringLiteral("Morvane\\TEST"));
    list.setRegKey(QStringLiteral("MRUList1"));
    list.setBaseMenu(&menu);
    list.setMaxItems(maxItems);
  }
  // This opens the same store the list writes to, so the tests can read and seed its keys
  // directly.
  static QSettings Registry() { return QSettings(QStringLiteral("velmor"), QStringLiteral("registry")); }

  testsupport::QtTempFolder dir;
};

TEST_F(HistoryList, PlaceholderUntilTheFirstPath) {
  QMenu menu;
  THistoryList list;
  setUp(list, menu, 6);
  ASSERT_EQ(menu.actions().size(), 1);
  EXPECT_EQ(menu.actions()[0]->text(), "(none)");
  EXPECT_FALSE(menu.actions()[0]->isEnabled());
  list.add(file("a.gpc"));
  ASSERT_EQ(menu.actions().size(), 1);
  EXPECT_EQ(menu.actions()[0]->text(), "a.gpc");
  EXPECT_EQ(menu.actions()[0]->statusTip(), dir.filePath("a.gpc"));
}

// With two items, adding a, b, a moves a to the front instead of duplicating it. Adding c then
// drops b, the oldest. The menu holds "Open", a separator and two entries, four actions.
TEST_F(HistoryList, NewestFirstWithoutDuplicatesAndLimited) {
  QMenu menu;
  menu.addAction(QStringLiteral("Open"));  // an item the menu had: a separator follows it
  THistoryList list;
  setUp(list, menu, 2);
  const QString a = file("a.gpc"), b = file("b.gpc"), c = file("c.gpc");
  list.add(a);
  list.add(b);
  list.add(a);
  EXPECT_EQ(list.paths(), (QStringList{a, b}));
  list.add(c);
  EXPECT_EQ(list.paths(), (QStringList{c, a}));
  EXPECT_TRUE(menu.actions()[1]->isSeparator());
  EXPECT_EQ(menu.actions().size(), 4);
  list.add(dir.filePath("missing.gpc"));  // a file that does not exist is not offered
  EXPECT_EQ(list.paths(), (QStringList{c, a}));
  // Lowering the limit trims from the oldest end: {c, a} becomes {c}.
  list.setMaxItems(1);
  EXPECT_EQ(list.paths(), (QStringList{c}));
}

TEST_F(HistoryList, SaveAndLoadDropMissingFiles) {
  const QString a = file("a.gpc"), b = file("b.gpc"), c = file("c.gpc");
  {
    QMenu menu;
    THistoryList list;
    setUp(list, menu, 6);
    list.add(a);
    list.add(b);
    list.add(c);
    list.save();
  }
  QSettings reg = Registry();
  EXPECT_EQ(reg.value("Software/Morvane/TEST/MRUList1/File0").toString(), c);
  EXPECT_EQ(reg.value("Software/Morvane/TEST/MRUList1/Name0").toString(), "c.gpc");
  // b is removed between saving and loading, so the loaded list skips it and has two entries
  // instead of three.
  QFile::remove(b);
  QMenu menu;
  THistoryList list;
  setUp(list, menu, 6);
  EXPECT_EQ(list.paths(), (QStringList{c, a}));
  // Saving the shorter list removes the stale third entry.
  list.save();
  QSettings after = Registry();
  EXPECT_FALSE(after.contains("Software/Morvane/TEST/MRUList1/File2"));
  EXPECT_EQ(after.value("Software/Morvane/TEST/MRUList1/File1").toString(), a);
}

// The first list never gets a path, so it neither loads nor saves. The second has no entries, so
// its save writes nothing. The seeded File0 survives both.
TEST_F(HistoryList, EmptyListAndDefaultPathLeaveTheRegistryAlone) {
  QSettings reg = Registry();
  reg.setValue("Software/Morvane/TEST/MRUList1/File0", "/keep/me");
  reg.setValue("Software/Morvane/TEST/MRUList1/Name0", "me");
  reg.sync();
  {
    QMenu menu;
    THistoryList list;
    list.setAlways(true);
    list.setRegKey(QStringLiteral("MRUList1"));
    list.setBaseMenu(&menu);
    list.setMaxItems(6);  // default path: nothing loaded
    EXPECT_TRUE(list.paths().isEmpty());
    list.add(file("x.gpc"));
    list.save();  // default path: nothing saved
  }
  QMenu menu;
  THistoryList empty;
  empty.setRegPath(QStringLiteral("Morvane\\OTHER"));
  empty.setBaseMenu(&menu);
  empty.setMaxItems(6);
  empty.save();
  QSettings again = Registry();
  EXPECT_EQ(again.value("Software/Morvane/TEST/MRUList1/File0").toString(), "/keep/me");
}

TEST_F(HistoryList, ChoosingAnEntryReportsItsPath) {
  QMenu menu;
  THistoryList list;
  setUp(list, menu, 6);
  const QString a = file("a.gpc");
  list.add(a);
  QSignalSpy spy(&list, &THistoryList::clicked);
  // Entry 0 is the action for the newest path.
  list.entries()[0]->trigger();
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy[0][0].toString(), a);
}

// The button is 90 pixels wide with a 12-pixel drop-down part, so x=85 falls inside that part and
// x=20 on the button proper.
TEST(SpeedListButton, DropDownPartOpensTheMenuWithoutClicking) {
  TSpeedListButton button;
  button.setText(QStringLiteral("&Delete"));
  button.setDropDownWidth(12);
  QMenu menu;
  menu.addAction(QStringLiteral("&Actual Block"));
  button.setHistoryListMenu(&menu);
  button.resize(90, 24);
  button.show();
  QSignalSpy clicked(&button, &QToolButton::clicked);
  QSignalSpy shown(&button, &TSpeedListButton::menuShown);
  QSignalSpy hidden(&button, &TSpeedListButton::menuHidden);
  // The menu blocks until this timer closes it after 50 ms, letting mouseClick return and
  // menuHidden fire.
  QTimer::singleShot(50, &menu, &QMenu::close);
  QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(85, 12));
  EXPECT_EQ(shown.count(), 1);
  EXPECT_EQ(hidden.count(), 1);
  EXPECT_EQ(clicked.count(), 0);
  QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(20, 12));
  EXPECT_EQ(clicked.count(), 1);
  EXPECT_EQ(shown.count(), 1);
}

}  // namespace
}  // namespace ui
