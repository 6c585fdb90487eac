// The terminations page's power-match buttons and spin buttons, and the
// desired gain Gp and marked points of the gain-circle pages with their
// limits and spin steps.
#pragma once

#include <cstdint>
#include <string>

#include "quadnet/core/state.h"

namespace quadnet {

inline constexpr const char* kMsgNotStableBoth =
    "Two-port not stable. You may increase Re(Z22) (resistive damping) or decrease |S12| (feedback).";
inline constexpr const char* kMsgNotStableLoad =
    "Two-port not stable. Try another generator impedance or increase Re(Z22) (resistive damping) or decrease "
    "|S12| (feedback).";

// Generator and load for the simultaneous conjugate match. Returns the
// message to show instead when the two-port is not stable (k ≤ 1); empty when done.
std::string MatchBoth(State& st);
// The load conjugate to the output reflection with the current generator;
// the message when that reflection is not inside the unit circle.
std::string MatchLoad(State& st);

// The largest gain a circle can be drawn for: MAG when the two-port is
// unconditionally stable, otherwise the larger of MSG and U.
double GainCeiling(const State& st);

// Typed Gp, clamped to [1e-9·G0, 0.999·Gmax] (G0: MAG when stable, else MSG).
void SetDesiredGain(State& st, double gp);
// The page spin buttons: ×1.01 or ÷1.01, then the same clamp.
void StepDesiredGain(State& st, bool up);
// The chart spin buttons: down ×0.98; up ÷0.98 while below 0.9·Gmax, then
// the geometric mean with Gmax, so Gp approaches Gmax without reaching past it.
void StepDesiredGainOnChart(State& st, bool up);

enum class Termination : std::uint8_t { Generator, Load };

// A spin click on a termination: the magnitude steps by the factor 1.0625
// (the spin-button rule of engine/numeric.h), the phase by 0.5°; both stay
// inside the entry limits.
void StepTerminationMagnitude(State& st, Termination which, bool up);
void StepTerminationPhase(State& st, Termination which, bool up);

// A spin click on a marked point's angle: 0.5° on the gain-circle pages, 1.5°
// on the chart. which 1 moves the point on the load circle, 2 on the input circle.
void StepPointAngle(State& st, int which, bool up, bool onChart);

}  // namespace quadnet
