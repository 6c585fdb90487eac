// What the window keeps in its ini file "tunenet.ini" and in the settings
// files the user saves and loads: the inputs of every page, the sweep factor
// and the page, in section "Variablen".
#pragma once

#include <string>
#include <vector>

#include "engine/inifile.h"
#include "engine/range.h"
#include "tunenet/core/design.h"

namespace tunenet {

struct WindowSettings {
  MatchDesign design;
  double sweep = 1.025;
};
inline constexpr engine::Range kSweepRange{1.0001, 10};

// The built-in values of a new window (before any file is read).
WindowSettings StartSettings();

// Reads every key the file has into s. A value outside its range is taken
// as the nearer limit, a text that is no number keeps the value s had; the
// keys so mended are returned, in reading order. Keys the file lacks keep
// their values and are not reported.
std::vector<std::string> ReadSettings(const engine::IniFile& ini, WindowSettings& s);

// Writes every key; numbers as round-trip text, so a file loaded back gives
// exactly these values.
void WriteSettings(engine::IniFile& ini, const WindowSettings& s);

// The note shown for a file whose values were mended: names the file and
// the keys.
std::string RepairNote(const std::string& file, const std::vector<std::string>& keys);

}  // namespace tunenet
