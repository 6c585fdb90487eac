// "--help" and "--version" of every program, answered before any window is made.
#pragma once

#include <optional>

namespace ui {

struct AppInfo;

// Returns the exit code when an argument was answered, else nothing.
std::optional<int> HandleStandardArguments(int argc, char** argv, const AppInfo& info);

}  // namespace ui
