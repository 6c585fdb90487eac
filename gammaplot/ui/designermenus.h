// How a command class of the designer is built and joins the window.
//
// A command class is a QObject that takes the document and the services:
//
//   class NetlistCommands : public QObject {
//    public:
//     NetlistCommands(DesignerDocument& document, DesignerServices& services, QObject* parent);
//     void attach(DesignerMenus& menus);  // binds its menu items and buttons
//     ...
//   };
//
// It reads and changes the circuit through DesignerDocument (and calls
// notify() with what it changed, so the pages show it again), asks for
// files, messages, questions and beeps through DesignerServices, and never
// reaches into the window. The window (mainwindow.cpp) builds every menu
// item and button disabled, under its object name ("AplacSpeichern1",
// "SParameterSpeichern1", "MonteCarloBtn", ...); it constructs the command
// class in its constructor and calls attach(), where the class binds its own
// items with the calls below. A test builds the same class over a document
// and a fake DesignerServices and calls its commands directly.
#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QAction;
class QObject;
class QToolButton;
class QWidget;

namespace ui {
class TSpeedListButton;
}

namespace gammaplot {

// Ends the hint of an item or button the window builds disabled.
inline constexpr const char* kDisabledHint = " (not available in this version)";

class DesignerMenus {
 public:
  // `window` holds the menus and buttons; `ladderPage` carries the pop-up menu.
  DesignerMenus(QWidget* window, QWidget* ladderPage);

  // Enables the menu item `name`, gives it `hint` and runs `command` when it
  // is triggered. The item belongs to the ladder page: the window enables it
  // only while that page is shown. Null when there is no such item.
  QAction* bindPage2Action(const QString& name, const QString& hint, QObject* receiver, std::function<void()> command);
  // A push button of the ladder page (its click is the command's to
  // connect), or null.
  QToolButton* button(const QString& name) const;
  // A list button: enabled, hinted, its click running `clicked`; with
  // `items` (caption and command) they replace its drop-down menu. Null
  // when absent.
  using MenuItems = std::vector<std::pair<QString, std::function<void()>>>;
  ui::TSpeedListButton* bindListButton(const QString& name, const QString& hint, QObject* receiver,
                                       std::function<void()> clicked, const MenuItems& items = {});
  // Enables the item `caption` of a list button's drop-down menu (the
  // window builds them disabled) and runs `command` for it.
  QAction* bindListItem(const QString& button, const QString& caption, QObject* receiver, std::function<void()> command);
  // An item added to the ladder page's pop-up menu.
  QAction* addPopupItem(const QString& name, const QString& caption, QObject* receiver, std::function<void()> command);

  // The items that are live only on the ladder page.
  const QList<QAction*>& page2Actions() const { return page2Actions_; }
  void addPage2Action(QAction* action) { page2Actions_.append(action); }

 private:
  QWidget* window_;
  QWidget* ladderPage_;
  QList<QAction*> page2Actions_;
};

}  // namespace gammaplot
