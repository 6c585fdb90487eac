// How a command class of the designer is built and joins the window.
//
// A command class is a QObject that takes the document and the services:
//
//   class MonteCarloCommands : public QObject {
//    public:
//     MonteCarloCommands(DesignerDocument& document, DesignerServices& services, QObject* parent);
//     void attach(DesignerMenus& menus) {
//       menus.bindListButton(QStringLiteral("MonteCarloBtn"), QStringLiteral("Monte-Carlo tolerance analysis"),
//                            this, [this] { Run(); });
//       menus.bindListItem(QStringLiteral("MonteCarloBtn"), QStringLiteral("&Run"), this, [this] { Run(); });
//     }
//     void Run();
//   };
//
// It reads and changes the circuit through DesignerDocument (and calls
// notify() with what it changed, so the pages show it again; evaluated()
// follows every evaluation), asks for files, messages, questions and beeps
// through DesignerServices, and never reaches into the window. The window
// (mainwindow.cpp) builds every menu item and button disabled under its
// object name: the File items "AplacSpeichern1", "SParameterSpeichern1",
// "SParameterGrafik1", "SParameterAuswerten1"; the list buttons
// "MonteCarloBtn" (&Run, &Options) and "SParameterBtn" (&Save, &Evaluate);
// the button "OptimierungBtn". Its constructor builds each command class
// after the pages, as it does CircuitCommands and SParameterCommands, and
// calls attach(), where the class binds its own items with the calls
// below. A test builds the class over a document and a fake
// DesignerServices and calls its commands directly
// (tests/gammaplot/designercommands_test.cpp).
#pragma once

#include <QList>
#include <QMetaObject>
#include <QString>

#include <functional>
#include <map>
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
  // `items` (caption and command) they replace its drop-down menu. A class
  // bound later takes the button over: its click replaces the one bound
  // before. Null when absent.
  using MenuItems = std::vector<std::pair<QString, std::function<void()>>>;
  ui::TSpeedListButton* bindListButton(const QString& name, const QString& hint, QObject* receiver,
                                       std::function<void()> clicked, const MenuItems& items = {});
  // Enables the item `caption` of a list button's drop-down menu (the
  // window builds them disabled) and runs `command` for it.
  QAction* bindListItem(const QString& button, const QString& caption, QObject* receiver, std::function<void()> command);
  // A new menu item right after the item `after`, in the same menu, live
  // only on the ladder page as the bound items are. Null when `after` is
  // absent or in no menu.
  QAction* addPage2ActionAfter(const QString& after, const QString& name, const QString& caption, const QString& hint,
                               QObject* receiver, std::function<void()> command);
  // An item added at the end of a list button's drop-down menu (after the
  // items a command class bound there). Null when the button has no menu.
  QAction* addListItem(const QString& button, const QString& name, const QString& caption, QObject* receiver,
                       std::function<void()> command);
  // An item added to the ladder page's pop-up menu.
  QAction* addPopupItem(const QString& name, const QString& caption, QObject* receiver, std::function<void()> command);
  // A separator line in that menu, before the items added next.
  void addPopupSeparator();

  // The items that are live only on the ladder page.
  const QList<QAction*>& page2Actions() const { return page2Actions_; }
  void addPage2Action(QAction* action) { page2Actions_.append(action); }

 private:
  QWidget* window_;
  QWidget* ladderPage_;
  QList<QAction*> page2Actions_;
  std::map<QString, QMetaObject::Connection> listClicks_;  // by button name
};

}  // namespace gammaplot
