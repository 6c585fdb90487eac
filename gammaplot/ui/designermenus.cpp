/*
 * Wires command classes into widgets the window has already built. It finds each menu item, list
 * button or drop-down entry by object name under the window, enables it, sets its hint and
 * connects it to a std::function that runs in the receiver's context. Items that should work only
 * on the ladder page are collected in page2Actions_ so the window can switch them with the page.
 * List-button clicks are tracked per button name in listClicks_, so a later binding replaces an
 * earlier one.
 */
#include "gammaplot/ui/designermenus.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <QWidget>

#include "ui/hint.h"
#include "ui/speedlistbutton.h"

namespace gammaplot {

// Every later lookup searches under window_; only the pop-up calls use ladderPage_.
DesignerMenus::DesignerMenus(QWidget* window, QWidget* ladderPage) : window_(window), ladderPage_(ladderPage) {}

QAction* DesignerMenus::bindPage2Action(const QString& name, const QString& hint, QObject* receiver,
                                        std::function<void()> command) {
  // findChild searches the whole object tree under the window. A missing item makes the call do
  // nothing and return null.
  auto* a = window_->findChild<QAction*>(name);
  if (!a) return nullptr;
  a->setEnabled(true);
  ui::SetHint(a, hint);
  // The receiver is the connection context, so the command runs in its thread and the connection
  // ends when the receiver is destroyed.
  QObject::connect(a, &QAction::triggered, receiver, [command = std::move(command)] { command(); });
  page2Actions_.append(a);
  return a;
}

QToolButton* DesignerMenus::button(const QString& name) const { return window_->findChild<QToolButton*>(name); }

ui::TSpeedListButton* DesignerMenus::bindListButton(const QString& name, const QString& hint, QObject* receiver,
                                                    std::function<void()> clicked, const MenuItems& items) {
  auto* button = window_->findChild<ui::TSpeedListButton*>(name);
  if (!button) return nullptr;
  if (!items.empty()) {
    auto* menu = new QMenu(button);
    for (const auto& [caption, command] : items) {
      QObject::connect(menu->addAction(caption), &QAction::triggered, receiver, command);
    }
    // The previous drop-down menu is deleted before the new one is set, so rebinding does not pile
    // up menus. With empty items, the existing menu and its entries stay.
    delete button->historyListMenu();
    button->setHistoryListMenu(menu);
  }
  button->setEnabled(true);
  ui::SetHint(button, hint);
  // operator[] creates an empty Connection the first time a name is seen, and disconnecting that
  // does nothing. After this, only the newest click handler runs.
  QMetaObject::Connection& click = listClicks_[name];
  QObject::disconnect(click);
  click = QObject::connect(button, &QToolButton::clicked, receiver, [clicked = std::move(clicked)] { clicked(); });
  return button;
}

QAction* DesignerMenus::bindListItem(const QString& button, const QString& caption, QObject* receiver,
                                     std::function<void()> command) {
  auto* owner = window_->findChild<ui::TSpeedListButton*>(button);
  QMenu* menu = owner ? owner->historyListMenu() : nullptr;
  if (!menu) return nullptr;
  for (QAction* a : menu->actions()) {
    // The caption is compared as the full text, ampersand included, and only the first matching
    // entry is bound.
    if (a->text() != caption) continue;
    a->setEnabled(true);
    QObject::connect(a, &QAction::triggered, receiver, [command = std::move(command)] { command(); });
    return a;
  }
  return nullptr;
}

QAction* DesignerMenus::addPage2ActionAfter(const QString& after, const QString& name, const QString& caption,
                                            const QString& hint, QObject* receiver, std::function<void()> command) {
  auto* neighbour = window_->findChild<QAction*>(after);
  // The neighbour's parent must be a QMenu; an action owned by anything else gives null.
  auto* menu = neighbour ? qobject_cast<QMenu*>(neighbour->parent()) : nullptr;
  if (!menu) return nullptr;
  auto* a = new QAction(caption, menu);
  a->setObjectName(name);
  ui::SetHint(a, hint);
  QObject::connect(a, &QAction::triggered, receiver, [command = std::move(command)] { command(); });
  const QList<QAction*> items = menu->actions();
  const qsizetype at = items.indexOf(neighbour);
  // The new item goes before the item that follows the neighbour, or is appended when none
  // follows. With items A, B, C and after B, at is 1 and the new item goes before C; after C, at+1
  // is 3, which equals the size, so it is appended.
  menu->insertAction(at + 1 < items.size() ? items[at + 1] : nullptr, a);
  page2Actions_.append(a);
  return a;
}

QAction* DesignerMenus::addListItem(const QString& button, const QString& name, const QString& caption,
                                    QObject* receiver, std::function<void()> command) {
  auto* owner = window_->findChild<ui::TSpeedListButton*>(button);
  QMenu* menu = owner ? owner->historyListMenu() : nullptr;
  if (!menu) return nullptr;
  QAction* a = menu->addAction(caption);
  a->setObjectName(name);
  QObject::connect(a, &QAction::triggered, receiver, [command = std::move(command)] { command(); });
  return a;
}

QAction* DesignerMenus::addPopupItem(const QString& name, const QString& caption, QObject* receiver,
                                     std::function<void()> command) {
  // The ladder page owns the item, and items join its action list in call order.
  auto* a = new QAction(caption, ladderPage_);
  a->setObjectName(name);
  QObject::connect(a, &QAction::triggered, receiver, [command = std::move(command)] { command(); });
  ladderPage_->addAction(a);
  return a;
}

void DesignerMenus::addPopupSeparator() {
  auto* separator = new QAction(ladderPage_);
  separator->setSeparator(true);
  ladderPage_->addAction(separator);
}

}  // namespace gammaplot
