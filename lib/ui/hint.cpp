/*
 * Gives a widget or menu action a single hint text, used as both its tool tip and status tip.
 */
#include "ui/hint.h"

#include <QAction>
#include <QString>
#include <QWidget>

namespace ui {

void SetHint(QWidget* widget, const QString& hint) {
  widget->setToolTip(hint);
  widget->setStatusTip(hint);
}

void SetHint(QAction* action, const QString& hint) {
  action->setToolTip(hint);
  action->setStatusTip(hint);
}

}  // namespace ui
