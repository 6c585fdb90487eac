// Starting sibling programs and desktop tools: by name, with the arguments as
// a list and no shell in between, so nothing in an argument can change what
// is run. A failed start shows "Not implemented in this version!".
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace ui {

inline constexpr const char* kNotImplemented = "Not implemented in this version!";

// Finds a sibling program: beside the running executable first, then on
// PATH. A trailing ".exe" is dropped; a name with a path in it is refused.
// Empty when not found.
QString FindSiblingProgram(QString name);

// Starts the sibling detached; on failure shows the message and returns false.
bool StartSiblingProgram(QWidget* parent, const QString& name, const QStringList& arguments = {});

// "calc.exe", "clipbrd.exe" and "notepad.exe" map to the desktop's
// calculator, clipboard viewer and text editor found on PATH.
bool StartDesktopTool(QWidget* parent, const QString& windowsName, const QStringList& arguments = {});

// Starts a program file the user chose; on failure beeps and shows the message.
bool StartProgramFile(QWidget* parent, const QString& path);

void ShowNotImplemented(QWidget* parent);

}  // namespace ui
