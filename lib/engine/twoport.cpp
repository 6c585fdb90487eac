#include "engine/twoport.h"

#include <cmath>

#include "engine/matrix2.h"
#include "engine/twoportkernels.h"

namespace engine {

namespace {

Cplx ToCplx(Complex z) { return {CRe(z), CIm(z)}; }
Complex FromCplx(Cplx z) { return CMake(z.real(), z.imag()); }

Matrix2 ToMatrix2(const ScatterParams& s) { return {ToCplx(s.S11), ToCplx(s.S12), ToCplx(s.S21), ToCplx(s.S22)}; }
Matrix2 ToMatrix2(const TwoPortMatrix& m) { return {ToCplx(m.m11), ToCplx(m.m12), ToCplx(m.m21), ToCplx(m.m22)}; }
ScatterParams ToScatter(const Matrix2& m) {
  return {FromCplx(m.m11), FromCplx(m.m12), FromCplx(m.m21), FromCplx(m.m22)};
}
TwoPortMatrix ToTwoPort(const Matrix2& m) {
  return {FromCplx(m.m11), FromCplx(m.m12), FromCplx(m.m21), FromCplx(m.m22)};
}

// |S11| and |S22| of exactly 1 are bent just inside the unit circle, so that
// a passive lossless result stays usable as a reflection coefficient.
void BendUnitMagnitude(Complex& g) {
  if (CMag(g) == 1) g = CMakePolar(0.9999, CPhase(g));
}

ScatterParams BentS(const Matrix2& s) {
  ScatterParams p = ToScatter(s);
  BendUnitMagnitude(p.S11);
  BendUnitMagnitude(p.S22);
  return p;
}

}  // namespace

void GuardUnit(Complex& g) {
  if (std::fabs(CMag(g) - 1) < 1e-8) g = CScale(g, 0.99999999);
}

void GuardSmall(Complex& z) {
  if (CMag(z) < kSmallFloor) z = CAddReal(z, kSmallFloor);
}

// The record forms of the kernels in twoportkernels.h: the guards nudge the
// record's own inputs in place (so a nudged input stays nudged), then the
// unguarded kernel converts.
void SToY(TwoPortState& s) {
  GuardSmall(s.S.S12);
  GuardSmall(s.S.S21);
  GuardUnit(s.S.S11);
  GuardUnit(s.S.S22);
  s.Y = ToTwoPort(unguarded::YFromS(ToMatrix2(s.S), s.Z0));
}

void YToS(TwoPortState& s) { s.S = BentS(unguarded::SFromNormalisedY(ToMatrix2(s.Y) * s.Z0)); }

void ZToS(TwoPortState& s) { s.S = BentS(unguarded::SFromNormalisedZ(ToMatrix2(s.Z) * (1 / s.Z0))); }

void YToZ(TwoPortState& s) {
  GuardSmall(s.Y.m12);
  GuardSmall(s.Y.m21);
  s.Z = ToTwoPort(unguarded::Inverse(ToMatrix2(s.Y)));
}

void ZToY(TwoPortState& s) {
  GuardSmall(s.Z.m12);
  GuardSmall(s.Z.m21);
  s.Y = ToTwoPort(unguarded::Inverse(ToMatrix2(s.Z)));
}

void SToT(TwoPortState& s) {
  GuardSmall(s.S.S21);
  s.T = ToTwoPort(unguarded::TFromS(ToMatrix2(s.S)));
}

void TToS(TwoPortState& s) {
  GuardSmall(s.T.m22);
  s.S = ToScatter(unguarded::SFromT(ToMatrix2(s.T)));
}

void ABCDToT(TwoPortState& s) { s.T = ToTwoPort(TFromChain(ToMatrix2(s.A), s.Z0)); }

void DeltaS(TwoPortState& s) { s.DeltaS = CSub(CMul(s.S.S11, s.S.S22), CMul(s.S.S12, s.S.S21)); }

void DeltaY(TwoPortState& s) { s.DeltaY = CSub(CMul(s.Y.m11, s.Y.m22), CMul(s.Y.m12, s.Y.m21)); }

}  // namespace engine
