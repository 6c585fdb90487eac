// The transmission line calculator: the electrical parameters of a coaxial,
// two-wire, microstrip or triplate line, or of a line of given per-length
// constants, at one frequency.
#include <QApplication>

#include "lineparm/ui/mainwindow.h"
#include "lineparm/ui/pictures.h"
#include "ui/appargs.h"

int main(int argc, char** argv) {
  const ui::AppInfo info = lineparm::AppInformation();
  if (const auto answered = ui::HandleStandardArguments(argc, argv, info)) return *answered;
  QApplication app(argc, argv);
  QApplication::setApplicationName(info.stem);
  QApplication::setWindowIcon(lineparm::ProgramIcon());
  lineparm::TSDIAppForm window;
  window.show();
  return app.exec();
}
