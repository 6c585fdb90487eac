// The two-port working set and its parameter conversions. A program fills S
// (or another set) and Z0, converts, and reads the other sets. Every set is a
// plain 2×2 record of Complex values; the conversions apply their numerical
// guards to their inputs in place, so a nudged input stays nudged.
#pragma once

#include "engine/complex.h"

namespace engine {

// The four S-parameters of one two-port at one frequency.
struct ScatterParams {
  Complex S11, S12, S21, S22;
};

// A 2×2 matrix: row = output quantity index, column = input quantity index.
struct TwoPortMatrix {
  Complex m11, m12, m21, m22;
};

struct TwoPortState {
  double Z0 = 0;  // real reference impedance, ohm

  ScatterParams S;
  TwoPortMatrix Y;  // siemens
  TwoPortMatrix Z;  // ohm
  TwoPortMatrix A;  // chain: m11 = A, m12 = B (ohm), m21 = C (siemens), m22 = D
  TwoPortMatrix T;  // scattering transfer: b1 = T11·a2 + T12·b2, a1 = T21·a2 + T22·b2

  Complex DeltaS;  // S11·S22 − S12·S21
  Complex DeltaY;  // Y11·Y22 − Y12·Y21

  Complex ZS, ZL;  // source and load terminations, ohm
  Complex ZF;      // common-lead (series) feedback impedance, ohm
  Complex YF;      // bridging (parallel) feedback admittance, siemens

  // Bipolar hybrid-pi model admittances (siemens), set by BipolarModel.
  Complex jwCmu, YPi, Gm, Go;

  // Stability.
  double K = 0;
  double Mu1 = 0;  // source-plane (input) stability factor
  double Mu2 = 0;  // load-plane (output) stability factor
  bool Unconditional = false;

  Complex LoadCircleCentre;
  double LoadCircleRadius = 0;
  Complex SourceCircleCentre;
  double SourceCircleRadius = 0;

  // Gains, all power ratios (not dB).
  double MAG = 0;      // maximum available gain; 0 when K < 1
  double MaxGain = 0;  // MAG when K ≥ 1, else the maximum stable gain |S21/S12|
  double GUmax = 0, GSmax = 0, GLmax = 0;
  double U = 0;     // Mason's unilateral gain
  double UFom = 0;  // unilateral figure of merit

  double GainTarget = 0;  // input: power ratio of the gain circles
  Complex PowerGainCircleCentre;
  double PowerGainCircleRadius = 0;
  Complex AvailableGainCircleCentre;
  double AvailableGainCircleRadius = 0;

  // Simultaneous conjugate match. Each keeps its last value while its
  // discriminant is not positive; the flag says whether the last analysis
  // found it.
  Complex GammaSOpt, GammaLOpt;
  bool GammaSOptDefined = false;
  bool GammaLOptDefined = false;

  Complex Zin, Zout;  // with ZL and ZS, ohm
  Complex Av;         // voltage gain of the bipolar model
};

// Guards against singular divisors (in place).
void GuardUnit(Complex& g);   // ||g| − 1| < 1e-8: g scaled by 0.99999999
void GuardSmall(Complex& z);  // |z| < 1e-8: 1e-8 added to the real part

void SToY(TwoPortState& s);
void YToS(TwoPortState& s);
void ZToS(TwoPortState& s);
void YToZ(TwoPortState& s);
void ZToY(TwoPortState& s);
void SToT(TwoPortState& s);
void TToS(TwoPortState& s);
void ABCDToT(TwoPortState& s);  // chain matrix A → T; TToS completes chain → S
void DeltaS(TwoPortState& s);
void DeltaY(TwoPortState& s);

}  // namespace engine
