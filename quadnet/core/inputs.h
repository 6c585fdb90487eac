// The two-port calculator's input rows: the two fields of every element of
// the eight parameter sets, frequency, reference impedance, area factor, the
// desired gain on both gain-circle pages, the marked points' angles and the
// two terminations. Every row follows the core's own rules (clamps, the
// recalculation of its kind); the ini file is kept by settings.h, not here.
#pragma once

#include <cstdint>
#include <string>

#include "engine/inputtable.h"
#include "quadnet/core/editing.h"
#include "quadnet/core/state.h"

namespace quadnet {

// What a window refreshes after a change. Everything{} (the first) stands for
// the Calculate command: a full rebuild with every field rewritten.
enum class Trigger : std::uint8_t {
  Everything,
  SetEdited,      // a parameter set: every other set and the read-outs
  Reference,      // Z0: every set and the read-outs
  ReadoutsOnly,   // f, Gp, angles, terminations
  DeviceChanged,  // area factor: every set, the read-outs and the inputs but the one typed
};

// The inputs that are not parameter-set fields, numbered after them.
enum class Input : std::uint8_t { Frequency, Z0, Area, Gp1, Gp2, Angle1, Angle2, GenMagnitude, GenPhase, LoadMagnitude, LoadPhase };

inline constexpr int kSetInputs = kParamSets * kElements * 2;

// The row number of a set's field (see editing.h for the element order).
constexpr int SetInput(ParamSet set, int element, Part part) {
  return (static_cast<int>(set) * kElements + element) * 2 + static_cast<int>(part);
}
constexpr int OtherInput(Input input) { return kSetInputs + static_cast<int>(input); }

// The object-name stem of a row: "S11a"/"S11b" (magnitude or real part,
// phase or imaginary part), "PiYia", "TeeZma", "f", "Z0", "A", "Gp1", ...
std::string InputName(int input);

// The set a row belongs to, for set rows.
ParamSet SetOf(int input);

const engine::InputTable<State, Trigger>& Inputs();

// The text an input's edit shows for the state's value.
std::string InputText(const State& st, Input input);

// The typed angle of a marked point (1 on the load circle, 2 on the input
// circle), in degrees; the read-outs follow.
void SetPointAngle(State& st, int which, double degrees);

}  // namespace quadnet
