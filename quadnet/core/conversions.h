// The parameter conversions of the calculator's working set. Each reads one
// set and writes another; the guards act on the inputs in place, so a nudged
// input (a zero S12 becoming 1e-8) stays nudged and is shown so. S, Y, Z and T
// are converted by the engine (engine/twoport.h); the hybrid, chain and
// element forms are this file's.
#pragma once

#include "quadnet/core/state.h"

namespace quadnet {

void SToY(State& st);  // S12, S21 floored; S11, S22 kept off the unit circle
void YToS(State& st);  // |S11| or |S22| of exactly 1 becomes 0.9999
void SToZ(State& st);  // guards as SToY
void YToZ(State& st);  // Y12, Y21 floored
void ZToY(State& st);  // Z12, Z21 floored
void YToH(State& st);  // Y12, Y21 floored
void HToY(State& st);  // H12, H21 floored
void YToA(State& st);  // Y21 floored
void AToY(State& st);  // A12 floored
void YToPi(State& st);
void PiToY(State& st);
void ZToTee(State& st);
void TeeToZ(State& st);
void SToT(State& st);  // S21 floored
void TToS(State& st);  // T22 floored
void ChainImage(State& st);  // A21 floored

// Stability, gains, circles, optimum terminations, Zin and Zout of the shown
// two-port with the generator and load of the state (engine/twoportanalysis.h).
void Analyse(State& st);

}  // namespace quadnet
