// Start-up splash of the larger programs: shown for a while with window
// messages processed, then freed before the main window appears.
#pragma once

namespace ui {

struct AppInfo;

void ShowSplash(const AppInfo& info, int milliseconds);

}  // namespace ui
