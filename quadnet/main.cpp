// The two-port calculator: one transistor or linear two-port at one
// frequency in eight parameter sets, with stability, gains, gain circles,
// optimum terminations and an equivalent circuit.
#include <QApplication>

#include "quadnet/ui/mainwindow.h"
#include "ui/appargs.h"
#include "ui/splash.h"

int main(int argc, char** argv) {
  const ui::AppInfo info = quadnet::AppInformation();
  if (const auto answered = ui::HandleStandardArguments(argc, argv, info)) return *answered;
  QApplication app(argc, argv);
  QApplication::setApplicationName(info.stem);
  ui::ShowSplash(info, 2000);
  // An S-parameter file and the number of its frequency point may follow.
  quadnet::TSDIAppForm window(QApplication::arguments().mid(1));
  if (window.startFailed()) return 1;
  window.show();
  return app.exec();
}
