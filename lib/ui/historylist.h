// A most-recently-used list of files kept as the last items of a menu and
// stored per user with QSettings (organisation "velmor"), under
// "Software/<RegPath>/<RegKey>" with the values "File<n>" (full path) and
// "Name<n>" (caption), entry 0 the most recent.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;

namespace ui {

class THistoryList : public QObject {
  Q_OBJECT

 public:
  static constexpr const char* kDefaultRegPath = "Company\\Program Name";

  explicit THistoryList(QObject* parent = nullptr);

  // Setting these loads the list once MaxItems was set, a base menu is set
  // and the path differs from its default.
  void setRegPath(const QString& path);
  void setRegKey(const QString& key);
  void setBaseMenu(QMenu* menu);  // only once
  void setMaxItems(int count);    // below 1 is ignored
  void setAlways(bool always) { always_ = always; }
  void setDirectories(bool directories) { directories_ = directories; }

  QString regPath() const { return regPath_; }
  QString regKey() const { return regKey_; }
  int maxItems() const { return maxItems_; }

  // Puts a path on top (an existing entry moves there).
  void add(const QString& path);
  void save() const;
  void load();

  // The full paths, newest first.
  QStringList paths() const;
  QList<QAction*> entries() const { return entries_; }
  QAction* placeholder() const { return placeholder_; }

 Q_SIGNALS:
  void clicked(const QString& path);

 private:
  bool ready() const;
  bool exists(const QString& path) const;
  QString group() const;

  QString regPath_ = QString::fromLatin1(kDefaultRegPath);
  QString regKey_ = QStringLiteral("MRUList");
  QPointer<QMenu> menu_;
  int maxItems_ = 4;
  bool maxItemsSet_ = false;
  bool always_ = false;
  bool directories_ = false;
  QList<QAction*> entries_;
  QAction* placeholder_ = nullptr;
  QAction* separator_ = nullptr;
};

}  // namespace ui
