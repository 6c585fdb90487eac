/*
 * Implements the desktop side of the command services with Qt dialogs parented to the window, plus
 * a converter from pipe-separated filter pairs to Qt's filter string. A test can replace the file
 * dialog with a chooser function. With quiet set, messages are kept without a box and yes/no
 * questions return false.
 */
#include "gammaplot/ui/designerservices.h"

#include <QApplication>
#include <QFileDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>

#include <utility>

#include "ui/questiondlg.h"

namespace gammaplot {

QString QtFileFilter(const QString& pairs) {
  const QStringList parts = pairs.split(QLatin1Char('|'));
  QStringList filters;
  // Reads name/pattern pairs; a trailing name without patterns is dropped. For example, "Circuit
  // Files|*.gpc|All Files|*.*" gives "Circuit Files (*.gpc);;All Files (*)".
  for (int k = 0; k + 1 < parts.size(); k += 2) {
    QString patterns = parts[k + 1];
    // "*.*" means every file on the desktop the format comes from.
    patterns.replace(QStringLiteral("*.*"), QStringLiteral("*"));
    // Semicolon-separated patterns such as "*.a;*.b" become Qt's space-separated "*.a *.b";
    // simplified() then trims and collapses the spaces.
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    filters << parts[k] + QStringLiteral(" (") + patterns.simplified() + QLatin1Char(')');
  }
  return filters.join(QStringLiteral(";;"));
}

WindowServices::WindowServices(QWidget* window, QString title, Remember remember)
    : window_(window), title_(std::move(title)), remember_(std::move(remember)) {}

QString WindowServices::chooseFile(const FileRequest& request) {
  // A chooser set by a test replaces the dialog entirely, including its title, filter and suffix
  // handling.
  if (chooser_) return chooser_(request);
  QFileDialog dialog(window_, request.title, request.start, request.filter);
  dialog.setObjectName(QStringLiteral("DesignerFileDialog"));
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Saving accepts a name that does not exist yet; opening accepts only an existing file.
  dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(request.defaultSuffix);
  // A cancel and an empty selection both give an empty string, which callers read as cancelled.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

void WindowServices::showMessage(const QString& text) {
  // Stored even when quiet, so a test can read what would have been shown.
  lastMessage_ = text;
  if (!quiet_) QMessageBox::information(window_, title_, text);
}

bool WindowServices::confirm(const QString& question) {
  // With quiet set, no box opens and the answer is "No".
  if (quiet_) return false;
  return QMessageBox::question(window_, QStringLiteral("Question"), question, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

int WindowServices::ask(const QString& question, const QStringList& answers) {
  return ui::TQuestionDlg::Ask(window_, question, answers);
}

void WindowServices::beep() { QApplication::beep(); }

void WindowServices::showStatus(const QString& text) {
  // Only a QMainWindow has a status bar here; for any other window the text is dropped.
  if (auto* main = qobject_cast<QMainWindow*>(window_)) main->statusBar()->showMessage(text);
}

void WindowServices::rememberFile(RecentList list, const QString& path) {
  // With no remember callback, the path is not recorded.
  if (remember_) remember_(list, path);
}

}  // namespace gammaplot
