/*
 * Resolves and starts other programs detached, with no shell: siblings by bare name, looked for
 * beside the running executable and then on PATH; desktop tools from a fixed list of candidates;
 * or a file the user picked. Each start helper shows the not-implemented message on failure and
 * returns false.
 */
#include "ui/launcher.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

namespace ui {

namespace {

// Empty unless the path is an executable regular file; a directory gives empty too.
QString Candidate(const QString& path) {
  const QFileInfo info(path);
  return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
}

QStringList DesktopCandidates(const QString& windowsName) {
  // The match ignores case, so "CALC.EXE" maps like "calc.exe"; any other name gives an empty
  // list.
  const QString name = windowsName.toLower();
  if (name == QLatin1String("calc.exe")) {
    return {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"};
  }
  if (name == QLatin1String("clipbrd.exe")) {
    return {"copyq", "xclipboard", "clipit", "diodon"};
  }
  if (name == QLatin1String("notepad.exe")) {
    return {"gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "pluma", "xed", "featherpad",
            "leafpad"};
  }
  return {};
}

}  // namespace

QString FindSiblingProgram(QString name) {
  // For example, "Tool.EXE" becomes "Tool". A name with a slash or a leading dot is refused, so
  // only a bare name is searched.
  if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) name.chop(4);
  if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.startsWith(QLatin1Char('.'))) {
    return {};
  }
  const QString beside = Candidate(QDir(QCoreApplication::applicationDirPath()).filePath(name));
  if (!beside.isEmpty()) return beside;
  return QStandardPaths::findExecutable(name);
}

void ShowNotImplemented(QWidget* parent) {
  // The main window's caption is the application title in every program.
  const QString title = parent ? parent->window()->windowTitle() : QApplication::applicationName();
  QMessageBox::information(parent, title, QString::fromLatin1(kNotImplemented));
}

bool StartSiblingProgram(QWidget* parent, const QString& name, const QStringList& arguments) {
  const QString path = FindSiblingProgram(name);
  if (path.isEmpty() || !QProcess::startDetached(path, arguments)) {
    ShowNotImplemented(parent);
    return false;
  }
  return true;
}

bool StartDesktopTool(QWidget* parent, const QString& windowsName, const QStringList& arguments) {
  // Candidates are tried in order and the first that starts wins; an empty list goes straight to
  // the message.
  for (const QString& candidate : DesktopCandidates(windowsName)) {
    const QString path = QStandardPaths::findExecutable(candidate);
    if (!path.isEmpty() && QProcess::startDetached(path, arguments)) return true;
  }
  ShowNotImplemented(parent);
  return false;
}

// A picked path that is not an executable regular file fails the same way as a failed start.
bool StartProgramFile(QWidget* parent, const QString& path) {
  const QString program = Candidate(path);
  if (program.isEmpty() || !QProcess::startDetached(program, {})) {
    QApplication::beep();
    ShowNotImplemented(parent);
    return false;
  }
  return true;
}

}  // namespace ui
