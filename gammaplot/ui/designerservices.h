// What the designer's command classes ask of the desktop: a file, a
// message, a question, a beep, a line on the status bar, a remembered file.
// The window answers with dialogs (WindowServices); a test answers with a
// fake of its own, so it drives a command without a modal box.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace gammaplot {

// What a file dialog is asked for.
struct FileRequest {
  bool save = false;
  QString title;
  QString filter;         // Qt form: "Circuit Files (*.gpc);;All Files (*)"
  QString defaultSuffix;  // "gpc"
  QString start;          // the folder, or the file, the dialog opens at
};
// "Circuit Files|*.gpc|All Files|*.*" in Qt's filter form.
QString QtFileFilter(const QString& pairs);

// The files the window remembers in its "Last ... Files" menus.
enum class RecentList { Circuits, SParameters };

class DesignerServices {
 public:
  virtual ~DesignerServices() = default;

  // A file to open or to save; empty when the user cancelled.
  virtual QString chooseFile(const FileRequest& request) = 0;
  virtual void showMessage(const QString& text) = 0;
  // A yes/no question; false for "No".
  virtual bool confirm(const QString& question) = 0;
  // One of several answers, numbered from 1; 0 when none was chosen.
  virtual int ask(const QString& question, const QStringList& answers) = 0;
  virtual void beep() = 0;
  virtual void showStatus(const QString& text) = 0;
  virtual void rememberFile(RecentList list, const QString& path) = 0;
  // The parent of a dialog a command opens itself (reading S-parameters,
  // sweep limits); may be null.
  virtual QWidget* dialogParent() = 0;
};

class WindowServices : public DesignerServices {
 public:
  using Remember = std::function<void(RecentList, const QString&)>;
  WindowServices(QWidget* window, QString title, Remember remember);

  QString chooseFile(const FileRequest& request) override;
  void showMessage(const QString& text) override;
  bool confirm(const QString& question) override;
  int ask(const QString& question, const QStringList& answers) override;
  void beep() override;
  void showStatus(const QString& text) override;
  void rememberFile(RecentList list, const QString& path) override;
  QWidget* dialogParent() override { return window_; }

  // Tests and the benchmark: messages are kept, not shown, and questions
  // answered "No".
  void setQuiet(bool quiet) { quiet_ = quiet; }
  bool quiet() const { return quiet_; }
  // The last message shown (tests read it; the box itself is modal).
  const QString& lastMessage() const { return lastMessage_; }
  // Tests answer the file dialog; empty restores the dialog.
  void setFileChooser(std::function<QString(const FileRequest&)> chooser) { chooser_ = std::move(chooser); }

 private:
  QWidget* window_;
  QString title_;
  Remember remember_;
  std::function<QString(const FileRequest&)> chooser_;
  QString lastMessage_;
  bool quiet_ = false;
};

}  // namespace gammaplot
