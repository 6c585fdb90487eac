// An independent model of the matching circuits for the tests: each circuit
// as the product of the chain matrices of its elements, the coupled coils
// by nodal analysis of their impedance matrix. It shares no code with the
// core's response polynomials.
#pragma once

#include <array>
#include <complex>
#include <initializer_list>

namespace tunenet::reference {

using C = std::complex<double>;
using Chain = std::array<C, 4>;  // A, B, C, D

inline constexpr double kPi = 3.14159265358979323846;

// An element with its loss: an inductor carries the series resistance
// ωL/Q, a capacitor the parallel conductance ωC/Q.
inline C InductorZ(double f, double L, double q) {
  const double w = 2 * kPi * f;
  return {w * L / q, w * L};
}
inline C CapacitorY(double f, double Cap, double q) {
  const double w = 2 * kPi * f;
  return {w * Cap / q, w * Cap};
}

inline Chain Series(C z) { return {C(1), z, C(0), C(1)}; }
inline Chain Shunt(C y) { return {C(1), C(0), y, C(1)}; }
inline Chain operator*(const Chain& a, const Chain& b) {
  return {a[0] * b[0] + a[1] * b[2], a[0] * b[1] + a[1] * b[3], a[2] * b[0] + a[3] * b[2], a[2] * b[1] + a[3] * b[3]};
}
inline Chain Cascade(std::initializer_list<Chain> parts) {
  Chain m{C(1), C(0), C(0), C(1)};
  for (const Chain& p : parts) m = m * p;
  return m;
}

// 2·V2/E for a source E behind R1 and the load R2: from V1 = A·V2 + B·I2,
// I1 = C·V2 + D·I2 with I2 = V2/R2 and E = V1 + R1·I1.
inline C Transfer(const Chain& m, double R1, double R2) {
  return 2.0 / (m[0] + m[1] / R2 + m[2] * R1 + m[3] * R1 / R2);
}

// Solves the 2×2 nodal system Y·V = I by Cramer's rule.
inline std::array<C, 2> SolveNodes(const std::array<C, 4>& y, const std::array<C, 2>& i) {
  const C det = y[0] * y[3] - y[1] * y[2];
  return {(i[0] * y[3] - y[1] * i[1]) / det, (y[0] * i[1] - y[2] * i[0]) / det};
}

}  // namespace tunenet::reference
