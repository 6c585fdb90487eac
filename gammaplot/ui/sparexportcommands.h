// The designer's S-parameter export: "Save S-Parameters", "Evaluate
// S-Parameters" (save, then quadnet with the file and the nominal row) and
// "Graphic Output for S-Parameters" (save, then spview with the file), from
// the file menu, the chart's pop-up and the "&S-Parameters" list button.
// A file that cannot be written is reported; nothing is started then and
// the recent list stays as it was.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace gammaplot {

class TSDIAppForm;

class SParameterExportCommands : public QObject {
  Q_OBJECT

 public:
  // The save dialog: parent; the path chosen, empty when cancelled.
  using FileChooser = std::function<QString(QWidget*)>;
  // Starts a sibling program by name; false when it could not be started.
  using Launcher = std::function<bool(QWidget*, const QString&, const QStringList&)>;

  explicit SParameterExportCommands(TSDIAppForm* window);

  // Enables and binds the file-menu items and the list button's pop-up; the
  // list button itself asks what to do.
  void wire();

  bool Save();
  bool SaveAndAnalyse();
  bool SaveAndPlot();
  // "Do you want to save, to analyze, to display or to load S-parameters?"
  void ListButton();

  // Tests replace the platform's dialog and the program start.
  void setFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }
  void setLauncher(Launcher launcher) { launcher_ = std::move(launcher); }

 private:
  // Asks for the file and writes it: the path and the nominal row, or an
  // empty path when cancelled or failed (the failure is shown).
  struct Written {
    QString path;
    int nominalRow = 0;
  };
  Written Export();

  TSDIAppForm* window_;
  FileChooser chooser_;
  Launcher launcher_;
};

}  // namespace gammaplot
