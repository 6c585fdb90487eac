// The designer's S-parameter export: "Save S-Parameters", "Evaluate
// S-Parameters" (save, then quadnet with the file and the nominal row) and
// "Graphic Output for S-Parameters" (save, then spview with the file), from
// the file menu, the chart's pop-up and the "&S-Parameters" list button.
// A file that cannot be written is reported; nothing is started then and
// the recent list stays as it was. A command class as designermenus.h
// describes: it works on the document and asks the services.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace gammaplot {

class DesignerDocument;
class DesignerMenus;
class DesignerServices;

class SParameterExportCommands : public QObject {
  Q_OBJECT

 public:
  // Starts a sibling program by name; false when it could not be started.
  using Launcher = std::function<bool(QWidget*, const QString&, const QStringList&)>;

  SParameterExportCommands(DesignerDocument& document, DesignerServices& services, QObject* parent);

  // The file-menu items, the page's pop-up items and the "SParameterBtn"
  // list button, which it takes over from the S-parameter file commands:
  // the button asks what to do.
  void attach(DesignerMenus& menus);

  bool Save();
  bool SaveAndAnalyse();
  bool SaveAndPlot();
  // "Do you want to save, to analyze, to display or to load S-parameters?"
  void ListButton();

  // Tests replace the program start.
  void setLauncher(Launcher launcher) { launcher_ = std::move(launcher); }

 signals:
  // The "&Load" answer and item: the generator file, which the S-parameter
  // file commands load.
  void loadRequested();

 private:
  // Asks for the file and writes it: the path and the nominal row, or an
  // empty path when cancelled or failed (the failure is shown).
  struct Written {
    QString path;
    int nominalRow = 0;
  };
  Written Export();

  DesignerDocument& document_;
  DesignerServices& services_;
  Launcher launcher_;
};

}  // namespace gammaplot
