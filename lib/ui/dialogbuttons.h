// The button row most dialogs of the suite end with.
#pragma once

class QDialog;
class QHBoxLayout;

namespace ui {

// "OK" (object name OKBtn, the default button) and "Abort" (AbbruchBtn),
// right-aligned; they accept and reject the dialog. The caller adds the row
// to its layout.
QHBoxLayout* OkAbortRow(QDialog* dialog);

}  // namespace ui
