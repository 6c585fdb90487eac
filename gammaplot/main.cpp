// The Smith chart ladder designer: an impedance calculator page and a ladder
// of up to ten elements drawn on a Smith chart.
#include <QApplication>

#include "gammaplot/ui/mainwindow.h"
#include "ui/appargs.h"
#include "ui/splash.h"

int main(int argc, char** argv) {
  const ui::AppInfo info = gammaplot::AppInformation();
  if (const auto answered = ui::HandleStandardArguments(argc, argv, info)) return *answered;
  QApplication app(argc, argv);
  QApplication::setApplicationName(info.stem);
  ui::ShowSplash(info, 2000);
  gammaplot::TSDIAppForm window;
  window.ApplyStartRequest(gammaplot::ParseStartArguments(QApplication::arguments().mid(1)));
  window.show();
  return app.exec();
}
