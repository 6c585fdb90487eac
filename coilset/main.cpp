// The transformer calculator: ideal and stray-flux transformers, four
// coupled windings, auto transformer and centre tap.
#include <QApplication>

#include "coilset/ui/mainwindow.h"
#include "coilset/ui/pictures.h"
#include "ui/appargs.h"

int main(int argc, char** argv) {
  const ui::AppInfo info = coilset::AppInformation();
  if (const auto answered = ui::HandleStandardArguments(argc, argv, info)) return *answered;
  QApplication app(argc, argv);
  QApplication::setApplicationName(info.stem);
  QApplication::setWindowIcon(coilset::ProgramIcon());
  coilset::TSDIAppForm window;
  window.show();
  return app.exec();
}
