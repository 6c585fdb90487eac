// main() of every window test program. Each test runs in its own process
// (CTest starts one per test), so each gets its own configuration folder and
// never touches the user's ini files or settings.
#include <QApplication>

#include <cstdlib>

#include <gtest/gtest.h>

#include "qttempfolder.h"

int main(int argc, char** argv) {
  testsupport::QtTempFolder configHome;
  setenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit().constData(), 1);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
