#include "engine/twoport.h"

#include <cmath>

namespace engine {

namespace {

// |S11| and |S22| of exactly 1 are bent just inside the unit circle, so that
// a passive lossless result stays usable as a reflection coefficient.
void BendUnitMagnitude(Complex& g) {
  if (CMag(g) == 1) CSetMag(g, 0.9999);
}

// The normalised-matrix form shared by Y → S and Z → S:
//   S11 = ((1 ∓ m11)(1 ± m22) ± m12·m21) / N, with N = (1 + m11)(1 + m22) − m12·m21.
// `sign` is −1 for admittances and +1 for impedances.
ScatterParams NormalisedToS(Complex m11, Complex m12, Complex m21, Complex m22, double sign) {
  const Complex p = CMul(m12, m21);
  Complex n = CSub(CMul(CAddReal(m11, 1), CAddReal(m22, 1)), p);
  GuardSmall(n);
  ScatterParams s;
  s.S12 = CDiv(CScale(m12, 2 * sign), n);
  s.S21 = CDiv(CScale(m21, 2 * sign), n);
  if (sign < 0) {
    s.S11 = CDiv(CAdd(CMul(CRealSub(m11, 1), CAddReal(m22, 1)), p), n);
    s.S22 = CDiv(CAdd(CMul(CAddReal(m11, 1), CRealSub(m22, 1)), p), n);
  } else {
    s.S11 = CDiv(CSub(CMul(CAddReal(m11, -1), CAddReal(m22, 1)), p), n);
    s.S22 = CDiv(CSub(CMul(CAddReal(m11, 1), CAddReal(m22, -1)), p), n);
  }
  BendUnitMagnitude(s.S11);
  BendUnitMagnitude(s.S22);
  return s;
}

// Inverse of a 2×2 matrix, flooring its off-diagonal elements first.
TwoPortMatrix GuardedInverse(TwoPortMatrix& m) {
  GuardSmall(m.m12);
  GuardSmall(m.m21);
  const Complex det = CSub(CMul(m.m11, m.m22), CMul(m.m12, m.m21));
  TwoPortMatrix inverse;
  inverse.m11 = CDiv(m.m22, det);
  inverse.m22 = CDiv(m.m11, det);
  inverse.m12 = CDiv(CScale(m.m12, -1), det);
  inverse.m21 = CDiv(CScale(m.m21, -1), det);
  return inverse;
}

}  // namespace

void GuardUnit(Complex& g) {
  if (std::fabs(CMag(g) - 1) < 1e-8) g = CScale(g, 0.99999999);
}

void GuardSmall(Complex& z) {
  if (CMag(z) < 1e-8) z = CAddReal(z, 1e-8);
}

// Conversions between S, Y, Z, ABCD and T: Pozar, Microwave Engineering, 4th
// ed., table 4.2; T as defined in twoport.h.
void SToY(TwoPortState& s) {
  ScatterParams& p = s.S;
  GuardSmall(p.S12);
  GuardSmall(p.S21);
  GuardUnit(p.S11);
  GuardUnit(p.S22);
  const Complex p1221 = CMul(p.S12, p.S21);
  const Complex n = CSub(CMul(CAddReal(p.S11, 1), CAddReal(p.S22, 1)), p1221);
  const double g0 = 1 / s.Z0;
  s.Y.m11 = CScale(CDiv(CAdd(CMul(CRealSub(p.S11, 1), CAddReal(p.S22, 1)), p1221), n), g0);
  s.Y.m12 = CScale(CDiv(CScale(p.S12, -2), n), g0);
  s.Y.m21 = CScale(CDiv(CScale(p.S21, -2), n), g0);
  s.Y.m22 = CScale(CDiv(CAdd(CMul(CAddReal(p.S11, 1), CRealSub(p.S22, 1)), p1221), n), g0);
}

void YToS(TwoPortState& s) {
  const double z0 = s.Z0;
  s.S = NormalisedToS(CScale(s.Y.m11, z0), CScale(s.Y.m12, z0), CScale(s.Y.m21, z0), CScale(s.Y.m22, z0), -1);
}

void ZToS(TwoPortState& s) {
  const double g0 = 1 / s.Z0;
  s.S = NormalisedToS(CScale(s.Z.m11, g0), CScale(s.Z.m12, g0), CScale(s.Z.m21, g0), CScale(s.Z.m22, g0), +1);
}

void YToZ(TwoPortState& s) { s.Z = GuardedInverse(s.Y); }

void ZToY(TwoPortState& s) { s.Y = GuardedInverse(s.Z); }

void SToT(TwoPortState& s) {
  ScatterParams& p = s.S;
  GuardSmall(p.S21);
  s.T.m11 = CSub(p.S12, CDiv(CMul(p.S11, p.S22), p.S21));
  s.T.m12 = CDiv(p.S11, p.S21);
  s.T.m21 = CDiv(CScale(p.S22, -1), p.S21);
  s.T.m22 = CInv(p.S21);
}

void TToS(TwoPortState& s) {
  TwoPortMatrix& t = s.T;
  GuardSmall(t.m22);
  s.S.S12 = CSub(t.m11, CDiv(CMul(t.m12, t.m21), t.m22));
  s.S.S11 = CDiv(t.m12, t.m22);
  s.S.S22 = CDiv(CScale(t.m21, -1), t.m22);
  s.S.S21 = CInv(t.m22);
}

void ABCDToT(TwoPortState& s) {
  const Complex a = s.A.m11;
  const Complex b = CScale(s.A.m12, 1 / s.Z0);
  const Complex c = CScale(s.A.m21, s.Z0);
  const Complex d = s.A.m22;
  const Complex sumAD = CAdd(a, d), diffAD = CSub(a, d);
  s.T.m11 = CScale(CSub(CSub(sumAD, c), b), 0.5);
  s.T.m12 = CScale(CAdd(CSub(diffAD, c), b), 0.5);
  s.T.m21 = CScale(CSub(CAdd(diffAD, c), b), 0.5);
  s.T.m22 = CScale(CAdd(CAdd(sumAD, c), b), 0.5);
}

void DeltaS(TwoPortState& s) { s.DeltaS = CSub(CMul(s.S.S11, s.S.S22), CMul(s.S.S12, s.S.S21)); }

void DeltaY(TwoPortState& s) { s.DeltaY = CSub(CMul(s.Y.m11, s.Y.m22), CMul(s.Y.m12, s.Y.m21)); }

}  // namespace engine
