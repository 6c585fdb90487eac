/*
 * Converts 2×2 two-port matrices of Cplx between scattering, admittance, impedance, transfer and
 * chain forms. The unguarded kernels do the algebra alone. The public forms take a copy, floor its
 * divisor terms with GuardedSmall (and, in YFromS, GuardedUnit), then call a kernel. The forms
 * that return S from Y or Z bend exact unit reflections afterwards.
 */
#include "engine/twoportkernels.h"

#include <cmath>

namespace engine {

namespace {

// A magnitude of exactly 1 becomes 0.9999 with the phase kept; one merely near 1 passes unchanged.
Cplx BentUnitMagnitude(Cplx g) { return std::abs(g) == 1 ? g * 0.9999 : g; }

// (1 ∓ m11)(1 ± m22) ± m12·m21 over N = (1 + m11)(1 + m22) − m12·m21; sign −1
// for normalised admittances, +1 for normalised impedances.
Matrix2 SFromNormalised(const Matrix2& m, double sign) {
  const Cplx p = m.m12 * m.m21;
  // For a matched port, m = identity: p = 0, n = 2·2 = 4, and S11 = 0/4 = 0 for either sign,
  // because (1 − m11) and (m11 − 1) both vanish.
  const Cplx n = GuardedSmall((m.m11 + 1.0) * (m.m22 + 1.0) - p);
  Matrix2 s;
  s.m12 = SafeDiv(m.m12 * (2 * sign), n);
  s.m21 = SafeDiv(m.m21 * (2 * sign), n);
  if (sign < 0) {
    s.m11 = SafeDiv((1.0 - m.m11) * (m.m22 + 1.0) + p, n);
    s.m22 = SafeDiv((m.m11 + 1.0) * (1.0 - m.m22) + p, n);
  } else {
    s.m11 = SafeDiv((m.m11 - 1.0) * (m.m22 + 1.0) - p, n);
    s.m22 = SafeDiv((m.m11 + 1.0) * (m.m22 - 1.0) - p, n);
  }
  return s;
}

}  // namespace

Cplx GuardedSmall(Cplx z) { return std::abs(z) < kSmallFloor ? z + kSmallFloor : z; }

Cplx GuardedUnit(Cplx g) { return std::fabs(std::abs(g) - 1) < 1e-8 ? g * 0.99999999 : g; }

// An exactly zero divisor gives a scaled by kZeroDivisorGain instead of an infinity or NaN; a
// non-zero divisor, however small, divides as usual.
Cplx SafeDiv(Cplx a, Cplx b) { return b == Cplx(0) ? a * kZeroDivisorGain : a / b; }

namespace unguarded {

Matrix2 YFromS(const Matrix2& s, double z0) {
  const Cplx p = s.m12 * s.m21;
  // The denominator is not floored here; the callers guard S first.
  const Cplx n = (s.m11 + 1.0) * (s.m22 + 1.0) - p;
  const double g0 = 1 / z0;
  // An all-zero S (matched ports, no transmission) gives n = 1 and Y11 = Y22 = 1/z0, which is 0.02
  // S at z0 = 50.
  return {SafeDiv((1.0 - s.m11) * (s.m22 + 1.0) + p, n) * g0, SafeDiv(s.m12 * -2.0, n) * g0,
          SafeDiv(s.m21 * -2.0, n) * g0, SafeDiv((s.m11 + 1.0) * (1.0 - s.m22) + p, n) * g0};
}

Matrix2 SFromNormalisedY(const Matrix2& y) { return SFromNormalised(y, -1); }
Matrix2 SFromNormalisedZ(const Matrix2& z) { return SFromNormalised(z, +1); }

Matrix2 Inverse(const Matrix2& m) {
  const Cplx det = m.Det();
  return {SafeDiv(m.m22, det), SafeDiv(-m.m12, det), SafeDiv(-m.m21, det), SafeDiv(m.m11, det)};
}

Matrix2 TFromS(const Matrix2& s) {
  return {s.m12 - SafeDiv(s.m11 * s.m22, s.m21), SafeDiv(s.m11, s.m21), SafeDiv(-s.m22, s.m21),
          SafeDiv(Cplx(1), s.m21)};
}

Matrix2 SFromT(const Matrix2& t) {
  return {SafeDiv(t.m12, t.m22), t.m11 - SafeDiv(t.m12 * t.m21, t.m22), SafeDiv(Cplx(1), t.m22),
          SafeDiv(-t.m21, t.m22)};
}

}  // namespace unguarded

// The parameter is taken by value, so the nudges stay on this copy, unlike SToY, which nudges the
// record's own S.
Matrix2 YFromS(Matrix2 s, double z0) {
  s.m12 = GuardedSmall(s.m12);
  s.m21 = GuardedSmall(s.m21);
  s.m11 = GuardedUnit(s.m11);
  s.m22 = GuardedUnit(s.m22);
  return unguarded::YFromS(s, z0);
}

Matrix2 SFromY(const Matrix2& y, double z0) {
  Matrix2 s = unguarded::SFromNormalisedY(y * z0);
  s.m11 = BentUnitMagnitude(s.m11);
  s.m22 = BentUnitMagnitude(s.m22);
  return s;
}

Matrix2 SFromZ(const Matrix2& z, double z0) {
  Matrix2 s = unguarded::SFromNormalisedZ(z * (1 / z0));
  s.m11 = BentUnitMagnitude(s.m11);
  s.m22 = BentUnitMagnitude(s.m22);
  return s;
}

Matrix2 ZFromY(Matrix2 y) {
  y.m12 = GuardedSmall(y.m12);
  y.m21 = GuardedSmall(y.m21);
  return unguarded::Inverse(y);
}

Matrix2 YFromZ(Matrix2 z) {
  z.m12 = GuardedSmall(z.m12);
  z.m21 = GuardedSmall(z.m21);
  return unguarded::Inverse(z);
}

Matrix2 TFromS(Matrix2 s) {
  s.m21 = GuardedSmall(s.m21);
  return unguarded::TFromS(s);
}

Matrix2 SFromT(Matrix2 t) {
  t.m22 = GuardedSmall(t.m22);
  return unguarded::SFromT(t);
}

Matrix2 TFromChain(const Matrix2& chain, double z0) {
  // Dividing B by z0 and multiplying C by z0 makes all four terms dimensionless; a plain thru, A =
  // D = 1 and B = C = 0, gives T as the identity.
  const Cplx a = chain.m11, b = chain.m12 * (1 / z0), c = chain.m21 * z0, d = chain.m22;
  return {0.5 * (a + d - c - b), 0.5 * (a - d - c + b), 0.5 * (a - d + c - b), 0.5 * (a + d + c + b)};
}

Matrix2 ChainFromS(Matrix2 s, double z0) {
  // Only S21 is floored here, and the divisions below are plain ones, not SafeDiv.
  s.m21 = GuardedSmall(s.m21);
  const Cplx p = s.m12 * s.m21;
  const Cplx twoS21 = 2.0 * s.m21;
  return {((1.0 + s.m11) * (1.0 - s.m22) + p) / twoS21, z0 * ((1.0 + s.m11) * (1.0 + s.m22) - p) / twoS21,
          ((1.0 - s.m11) * (1.0 - s.m22) - p) / (twoS21 * z0), ((1.0 - s.m11) * (1.0 + s.m22) + p) / twoS21};
}

Matrix2 SFromChain(const Matrix2& chain, double z0) {
  const Cplx a = chain.m11, b = chain.m12 * (1 / z0), c = chain.m21 * z0, d = chain.m22;
  const Cplx den = a + b + c + d;
  return {SafeDiv(a + b - c - d, den), SafeDiv(2.0 * (a * d - b * c), den), SafeDiv(Cplx(2), den),
          SafeDiv(-a + b - c + d, den)};
}

}  // namespace engine
