// Typing into an element of a parameter set: the value read from one of the
// element's two fields is clamped to the set's entry limits and stored as a
// magnitude or phase (polar display) or as a real or imaginary part
// (cartesian display), keeping the element's other coordinate; then the set
// becomes the truth and everything is recalculated.
#pragma once

#include "quadnet/core/state.h"

namespace quadnet {

enum class ParamSet : std::uint8_t { S, Y, Z, H, Pi, Tee, T, A };
inline constexpr int kParamSets = 8;

// The elements in the order of the window: 11, 21, 12, 22 for the matrices;
// Yi, Ym, Yr, Yo for the pi and Zi, Zm, Zr, Zo for the tee.
inline constexpr int kElements = 4;

enum class Part : std::uint8_t { First, Second };  // magnitude or real part; phase or imaginary part

ChangeKind KindOf(ParamSet set);

Complex& ElementOf(State& st, ParamSet set, int element);
const Complex& ElementOf(const State& st, ParamSet set, int element);

// Stores the value and runs the set's recalculation.
void EnterValue(State& st, ParamSet set, int element, Part part, double value);

}  // namespace quadnet
