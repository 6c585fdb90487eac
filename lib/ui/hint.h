// A control's hint: shown as its tool tip and, while the mouse is over it, in
// the status panel of the window.
#pragma once

class QAction;
class QString;
class QWidget;

namespace ui {

void SetHint(QWidget* widget, const QString& hint);
void SetHint(QAction* action, const QString& hint);

}  // namespace ui
