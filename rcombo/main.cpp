// The series/parallel calculator: combinations with standard-value
// neighbours, star-delta, Norton, Kuroda, n resistors and filter scaling.
#include <QApplication>

#include "rcombo/ui/mainwindow.h"
#include "rcombo/ui/pictures.h"
#include "ui/appargs.h"

int main(int argc, char** argv) {
  const ui::AppInfo info = rcombo::AppInformation();
  if (const auto answered = ui::HandleStandardArguments(argc, argv, info)) return *answered;
  QApplication app(argc, argv);
  QApplication::setApplicationName(info.stem);
  QApplication::setWindowIcon(rcombo::ProgramIcon());
  // The first argument may name the page to open on ("1" ... "6").
  rcombo::TSDIAppForm window(QApplication::arguments().mid(1));
  window.show();
  return app.exec();
}
