// The decibel calculator: levels, amplifier efficiency, reflection and VSWR.
#include <QApplication>

#include "decicalc/ui/mainwindow.h"
#include "decicalc/ui/pictures.h"
#include "ui/appargs.h"

// Standard arguments are handled before any QApplication exists; when HandleStandardArguments
// answers, its value becomes the exit code and no window opens.
int main(int argc, char** argv) {
  const ui::AppInfo info = decicalc::AppInformation();
  if (const auto answered = ui::HandleStandardArguments(argc, argv, info)) return *answered;
  QApplication app(argc, argv);
  QApplication::setApplicationName(info.stem);
  QApplication::setWindowIcon(decicalc::ProgramIcon());
  decicalc::TSDIAppForm window;
  window.show();
  return app.exec();
}
