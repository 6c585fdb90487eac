/*
 * Scans the arguments in order; the first "--version" or "--help" prints its text and returns exit
 * code 0, so later arguments are ignored.
 */
#include "ui/appargs.h"

#include <cstdio>
#include <cstring>

#include "ui/sdiappform.h"

namespace ui {

std::optional<int> HandleStandardArguments(int argc, char** argv, const AppInfo& info) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("%s %s\n", qPrintable(info.stem), qPrintable(info.version));
      return 0;
    }
    if (std::strcmp(argv[i], "--help") == 0) {
      std::printf("%s: %s\nUsage: %s [--help] [--version]\n", qPrintable(info.stem),
                  qPrintable(info.productName), qPrintable(info.stem));
      if (!info.argumentsHelp.isEmpty()) std::printf("%s\n", qPrintable(info.argumentsHelp));
      std::printf("Inputs are kept in %s.ini in $XDG_CONFIG_HOME/velmor (~/.config/velmor).\n",
                  qPrintable(info.stem));
      return 0;
    }
  }
  // Any other argument is left for the program, and nothing is printed.
  return std::nullopt;
}

}  // namespace ui
