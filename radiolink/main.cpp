// The radio-system calculator: link budget, antennas, mixer spurious
// responses, intermodulation, dynamic range and LO noise blocking.
#include <QApplication>

#include "radiolink/ui/mainwindow.h"
#include "radiolink/ui/pictures.h"
#include "ui/appargs.h"

int main(int argc, char** argv) {
  const ui::AppInfo info = radiolink::AppInformation();
  if (const auto answered = ui::HandleStandardArguments(argc, argv, info)) return *answered;
  QApplication app(argc, argv);
  QApplication::setApplicationName(info.stem);
  QApplication::setWindowIcon(radiolink::ProgramIcon());
  radiolink::TSDIAppForm window;
  window.show();
  return app.exec();
}
