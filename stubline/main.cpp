// The transmission-line transformer calculator: impedance transformation
// along a line, reflections and SWR, generator mismatch and π equivalent.
#include <QApplication>

#include "stubline/ui/mainwindow.h"
#include "stubline/ui/pictures.h"
#include "ui/appargs.h"

int main(int argc, char** argv) {
  const ui::AppInfo info = stubline::AppInformation();
  if (const auto answered = ui::HandleStandardArguments(argc, argv, info)) return *answered;
  QApplication app(argc, argv);
  QApplication::setApplicationName(info.stem);
  QApplication::setWindowIcon(stubline::ProgramIcon());
  stubline::TSDIAppForm window;
  window.show();
  return app.exec();
}
