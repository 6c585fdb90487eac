// An independent reference for the two-port tests: textbook matrix formulas
// in std::complex, sharing no code with the engine.
#pragma once

#include <array>
#include <complex>

#include "engine/complex.h"
#include "engine/twoport.h"

namespace engine::reference {

using C = std::complex<double>;
using M = std::array<C, 4>;  // m11, m12, m21, m22

inline C ToStd(Complex z) { return {CRe(z), CIm(z)}; }
inline Complex FromStd(C z) { return CMake(z.real(), z.imag()); }
// Degrees are turned into radians with a literal value of pi.
inline C Polar(double magnitude, double degrees) { return std::polar(magnitude, degrees * 3.14159265358979323846 / 180); }

// Index 0 to 3 stands for S11, S12, S21, S22, so S12 sits at m12, the first row and second column.
inline M FromS(const ScatterParams& s) { return {ToStd(s.S11), ToStd(s.S12), ToStd(s.S21), ToStd(s.S22)}; }
inline M FromMatrix(const TwoPortMatrix& m) { return {ToStd(m.m11), ToStd(m.m12), ToStd(m.m21), ToStd(m.m22)}; }
inline ScatterParams ToS(const M& m) { return {FromStd(m[0]), FromStd(m[1]), FromStd(m[2]), FromStd(m[3])}; }
inline TwoPortMatrix ToMatrix(const M& m) { return {FromStd(m[0]), FromStd(m[1]), FromStd(m[2]), FromStd(m[3])}; }

inline M Identity() { return {C(1), C(0), C(0), C(1)}; }
inline M Add(const M& a, const M& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2], a[3] + b[3]}; }
inline M Sub(const M& a, const M& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2], a[3] - b[3]}; }
inline M Scale(const M& a, C k) { return {a[0] * k, a[1] * k, a[2] * k, a[3] * k}; }
// This is a row-major 2×2 product with indices 0, 1, 2, 3 for the entries 11, 12, 21, 22.
inline M Mul(const M& a, const M& b) {
  return {a[0] * b[0] + a[1] * b[2], a[0] * b[1] + a[1] * b[3], a[2] * b[0] + a[3] * b[2], a[2] * b[1] + a[3] * b[3]};
}
// The inverse is the adjugate divided by the determinant; nothing checks for a determinant of
// zero.
inline M Inverse(const M& a) {
  const C det = a[0] * a[3] - a[1] * a[2];
  return {a[3] / det, -a[1] / det, -a[2] / det, a[0] / det};
}

// Pozar, Microwave Engineering, table 4.2: Y = (1/Z0)(I − S)(I + S)⁻¹.
inline M YFromS(const M& s, double z0) { return Scale(Mul(Sub(Identity(), s), Inverse(Add(Identity(), s))), 1 / z0); }
// S = (I − z0·Y)(I + z0·Y)⁻¹.
inline M SFromY(const M& y, double z0) {
  // Y is scaled by z0 first so that it is dimensionless, like S.
  const M yn = Scale(y, z0);
  return Mul(Sub(Identity(), yn), Inverse(Add(Identity(), yn)));
}
// Pozar table 4.2, ABCD of a two-port from its S.
inline M ChainFromS(const M& s, double z0) {
  const C s11 = s[0], s12 = s[1], s21 = s[2], s22 = s[3];
  // Every entry shares the denominator 2·S21, so S21 = 0 has no chain matrix.
  const C two = 2.0 * s21;
  return {((1.0 + s11) * (1.0 - s22) + s12 * s21) / two, z0 * ((1.0 + s11) * (1.0 + s22) - s12 * s21) / two,
          ((1.0 - s11) * (1.0 - s22) - s12 * s21) / (two * z0), ((1.0 - s11) * (1.0 + s22) + s12 * s21) / two};
}
inline M SFromChain(const M& a, double z0) {
  // B and C are normalised by z0. The entries come out as S11, S12, S21, S22, matching FromS.
  const C A = a[0], B = a[1] / z0, Cc = a[2] * z0, D = a[3];
  const C den = A + B + Cc + D;
  return {(A + B - Cc - D) / den, 2.0 * (A * D - B * Cc) / den, 2.0 / den, (-A + B - Cc + D) / den};
}

}  // namespace engine::reference
