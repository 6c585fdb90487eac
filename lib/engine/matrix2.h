// A 2×2 matrix of cartesian complex numbers: the working form of every
// two-port parameter set on the hot paths (S, Y, Z, chain, transfer). Row =
// output quantity index, column = input quantity index; for S, m12 is S12.
#pragma once

#include <complex>

namespace engine {

using Cplx = std::complex<double>;

struct Matrix2 {
  Cplx m11, m12, m21, m22;

  static constexpr Matrix2 Identity() { return {Cplx(1), Cplx(0), Cplx(0), Cplx(1)}; }
  constexpr Cplx Det() const { return m11 * m22 - m12 * m21; }
  // Ports exchanged: 11 with 22, 12 with 21.
  constexpr Matrix2 PortsExchanged() const { return {m22, m21, m12, m11}; }
};

constexpr bool operator==(const Matrix2& a, const Matrix2& b) {
  return a.m11 == b.m11 && a.m12 == b.m12 && a.m21 == b.m21 && a.m22 == b.m22;
}
constexpr Matrix2 operator+(const Matrix2& a, const Matrix2& b) {
  return {a.m11 + b.m11, a.m12 + b.m12, a.m21 + b.m21, a.m22 + b.m22};
}
constexpr Matrix2 operator-(const Matrix2& a, const Matrix2& b) {
  return {a.m11 - b.m11, a.m12 - b.m12, a.m21 - b.m21, a.m22 - b.m22};
}
constexpr Matrix2 operator*(const Matrix2& a, const Matrix2& b) {
  return {a.m11 * b.m11 + a.m12 * b.m21, a.m11 * b.m12 + a.m12 * b.m22, a.m21 * b.m11 + a.m22 * b.m21,
          a.m21 * b.m12 + a.m22 * b.m22};
}
constexpr Matrix2 operator*(const Matrix2& a, Cplx k) { return {a.m11 * k, a.m12 * k, a.m21 * k, a.m22 * k}; }
constexpr Matrix2 operator*(Cplx k, const Matrix2& a) { return a * k; }
constexpr Matrix2 operator*(const Matrix2& a, double k) { return {a.m11 * k, a.m12 * k, a.m21 * k, a.m22 * k}; }
constexpr Matrix2 operator*(double k, const Matrix2& a) { return a * k; }
constexpr Matrix2& operator*=(Matrix2& a, const Matrix2& b) { return a = a * b; }

}  // namespace engine
