/*
 * Keeps recently used paths as actions at the end of a base menu, newest at index 0, and mirrors
 * them into QSettings. Loading waits until ready() holds, and every setter retries it, so the
 * setters can be called in any order. load() replays the stored paths through add(), which puts a
 * path on top by shifting captions and tips down one action. save() writes the current entries and
 * deletes leftover higher-numbered keys.
 */
#include "ui/historylist.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace ui {

THistoryList::THistoryList(QObject* parent) : QObject(parent) {}

bool THistoryList::ready() const {
  // All three must hold; while the path is still the default, nothing is read.
  return maxItemsSet_ && menu_ && regPath_ != QString::fromLatin1(kDefaultRegPath);
}

// Backslashes become slashes so QSettings nests groups: path "A\B" with key "MRUList" gives
// "Software/A/B/MRUList".
QString THistoryList::group() const {
  QString path = regPath_;
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return QStringLiteral("Software/") + path + QLatin1Char('/') + regKey_;
}

bool THistoryList::exists(const QString& path) const {
  const QFileInfo info(path);
  // A path counts as present only as the kind the list holds: a directory when directories_ is
  // set, otherwise a regular file.
  return directories_ ? info.isDir() : info.isFile();
}

void THistoryList::setRegPath(const QString& path) {
  regPath_ = path;
  load();
}

void THistoryList::setRegKey(const QString& key) {
  regKey_ = key;
  load();
}

void THistoryList::setBaseMenu(QMenu* menu) {
  // A second menu or a null one is ignored, so entries never split across menus.
  if (menu_ || !menu) return;
  menu_ = menu;
  if (menu->actions().isEmpty()) {
    placeholder_ = menu->addAction(QStringLiteral("(none)"));
    placeholder_->setEnabled(false);
  }
  load();
}

void THistoryList::setMaxItems(int count) {
  if (count < 1) return;
  const bool first = !maxItemsSet_;
  maxItems_ = count;
  maxItemsSet_ = true;
  // Trimming removes from the end, the oldest: 6 entries and a count of 4 drop entries 5 and 4.
  while (entries_.size() > maxItems_) {
    QAction* last = entries_.takeLast();
    if (menu_) menu_->removeAction(last);
    delete last;
  }
  // Only the first valid count triggers a load; later counts just trim.
  if (first) load();
}

void THistoryList::load() {
  if (!ready()) return;
  QSettings settings(QStringLiteral("velmor"), QStringLiteral("registry"));
  settings.beginGroup(group());
  QStringList files;
  // Stops at the first index that lacks either key, so a gap ends the list.
  for (int n = 0;; ++n) {
    const QString file = QStringLiteral("File%1").arg(n);
    const QString name = QStringLiteral("Name%1").arg(n);
    if (!settings.contains(file) || !settings.contains(name)) break;
    files << settings.value(file).toString();
  }
  // Added oldest first, so the stored entry 0 ends on top.
  for (auto it = files.crbegin(); it != files.crend(); ++it) add(*it);
}

void THistoryList::add(const QString& path) {
  if (path.isEmpty() || !menu_) return;
  if (!always_ && !exists(path)) return;
  if (entries_.isEmpty()) {
    if (placeholder_) {
      menu_->removeAction(placeholder_);
      delete placeholder_;
      placeholder_ = nullptr;
    }
    // One separator, and only when the menu has other items to set the list apart from.
    if (!menu_->actions().isEmpty() && !separator_) separator_ = menu_->addSeparator();
  }
  int found = -1;
  for (int k = 0; k < entries_.size(); ++k) {
    if (entries_[k]->statusTip() == path) found = k;
  }
  // When the list is full, a new path takes over the last slot and the oldest path is lost;
  // otherwise an action is appended. Either way found is the last index, so the shift moves every
  // entry down.
  if (found < 0) {
    if (entries_.size() < maxItems_) {
      auto* action = menu_->addAction(QString());
      // The path is read at trigger time because the shift changes which path each action carries.
      connect(action, &QAction::triggered, this, [this, action] { emit clicked(action->statusTip()); });
      entries_.append(action);
    }
    found = static_cast<int>(entries_.size()) - 1;
  }
  // Example: entries [a,b,c] and adding c gives found 2; k=2 copies b, k=1 copies a, then slot 0
  // gets c: [c,a,b].
  for (int k = found; k > 0; --k) {
    entries_[k]->setText(entries_[k - 1]->text());
    entries_[k]->setStatusTip(entries_[k - 1]->statusTip());
    entries_[k]->setToolTip(entries_[k - 1]->toolTip());
  }
  entries_[0]->setText(QFileInfo(path).fileName());
  entries_[0]->setStatusTip(path);
  entries_[0]->setToolTip(path);
}

void THistoryList::save() const {
  // Without entries nothing is written, so an empty list never wipes the stored keys.
  if (entries_.isEmpty() || !menu_ || regPath_ == QString::fromLatin1(kDefaultRegPath)) return;
  QSettings settings(QStringLiteral("velmor"), QStringLiteral("registry"));
  settings.beginGroup(group());
  int n = 0;
  for (; n < entries_.size(); ++n) {
    settings.setValue(QStringLiteral("File%1").arg(n), entries_[n]->statusTip());
    settings.setValue(QStringLiteral("Name%1").arg(n), entries_[n]->text());
  }
  // Removes keys past the current count up to the first index that has neither key; 2 entries over
  // 4 stored removes File2, Name2, File3 and Name3.
  for (;; ++n) {
    const QString file = QStringLiteral("File%1").arg(n);
    const QString name = QStringLiteral("Name%1").arg(n);
    if (!settings.contains(file) && !settings.contains(name)) break;
    settings.remove(file);
    settings.remove(name);
  }
}

QStringList THistoryList::paths() const {
  QStringList list;
  for (const QAction* a : entries_) list << a->statusTip();
  return list;
}

}  // namespace ui
