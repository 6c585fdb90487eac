// The matching-network calculator: matches a source resistance to a load
// resistance at one frequency with a chosen loaded Q, in seventeen circuits.
#include <QApplication>

#include "tunenet/ui/mainwindow.h"
#include "tunenet/ui/pictures.h"
#include "ui/appargs.h"
#include "ui/splash.h"

int main(int argc, char** argv) {
  const ui::AppInfo info = tunenet::AppInformation();
  if (const auto answered = ui::HandleStandardArguments(argc, argv, info)) return *answered;
  QApplication app(argc, argv);
  QApplication::setApplicationName(info.stem);
  QApplication::setWindowIcon(tunenet::ProgramIcon());
  ui::ShowSplash(info, 1500);
  tunenet::TSDIAppForm window;
  window.show();
  return app.exec();
}
