// The remembered inputs in "quadnet.ini": frequency, reference impedance,
// desired gain, terminations, marked-point angles, the bare device in common
// emitter, the S-parameter file name, the equivalent-circuit form and the
// feedback elements. The area factor, the feedback switch and the connection
// are not kept: a restart shows the bare device.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/inifile.h"
#include "quadnet/core/state.h"

namespace quadnet {

inline constexpr std::string_view kIniFileName = "quadnet.ini";
inline constexpr std::string_view kSectionVariables = "Variablen";
inline constexpr std::string_view kSectionVoltageFeedback = "Parallelgegenkopplung";
inline constexpr std::string_view kSectionCurrentFeedback = "Seriengegenkopplung";
inline constexpr std::string_view kNoFile = "*.SPM";

// What the window remembers besides the state.
struct WindowSettings {
  std::string sparFile{kNoFile};  // the S-parameter file, or the bare pattern for none
  bool seriesCircuit = false;     // equivalent circuit in series form
};

// The numbers kept, as they stand in the file.
struct IniRecord {
  double f = 0, Z0 = 0, Gp = 0;
  double zGenMagnitude = 0, zGenPhase = 0, zLoadMagnitude = 0, zLoadPhase = 0;
  double angle1 = 0, angle2 = 0;
  // The bare device in common emitter: magnitudes and phases (degrees).
  double s11Magnitude = 0, s11Phase = 0, s21Magnitude = 0, s21Phase = 0;
  double s12Magnitude = 0, s12Phase = 0, s22Magnitude = 0, s22Phase = 0;
  double Rs = 0, Cs = 0, Ls = 0, Rp = 0, Cp = 0, Lp = 0;
};

struct IniNumberKey {
  std::string_view section;
  std::string_view key;
  double IniRecord::*value;
  Range range;  // a value outside is not taken
};

// The numeric keys in writing order (the two text keys follow the S-parameters).
const std::array<IniNumberKey, 23>& IniNumberKeys();

// Writes every key (numbers as round-trip text).
void WriteSettings(const State& st, const WindowSettings& w, engine::IniFile& ini);

// Reads every key: a missing, unreadable, non-finite or out-of-range entry
// keeps what the state had. Then every set is rebuilt from the device read.
void ReadSettings(const engine::IniFile& ini, State& st, WindowSettings& w);

}  // namespace quadnet
