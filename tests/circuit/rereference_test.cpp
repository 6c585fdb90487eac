#include "circuit/rereference.h"

#include <gtest/gtest.h>

#include <complex>

#include "engine/complex.h"

namespace circuit {
namespace {

using C = std::complex<double>;
using engine::Matrix2;

constexpr double kPi = 3.14159265358979323846;

// Independent reference: with one real reference z at both ports,
// Z = z·(U + S)(U − S)⁻¹ and S = (Z − z·U)(Z + z·U)⁻¹ (Pozar, Microwave
// Engineering, 4th ed., table 4.2), in plain 2×2 arithmetic.
struct M {
  C a, b, c, d;  // [a b; c d]
};
M Mul(const M& x, const M& y) {
  return {x.a * y.a + x.b * y.c, x.a * y.b + x.b * y.d, x.c * y.a + x.d * y.c, x.c * y.b + x.d * y.d};
}
M Inv(const M& x) {
  const C det = x.a * x.d - x.b * x.c;
  return {x.d / det, -x.b / det, -x.c / det, x.a / det};
}
M AddDiagonal(const M& x, C k) { return {x.a + k, x.b, x.c, x.d + k}; }
M Scaled(const M& x, C k) { return {x.a * k, x.b * k, x.c * k, x.d * k}; }

M ReferenceReReferred(const M& s, double from, double to) {
  const M minusS = Scaled(s, -1.0);
  const M z = Scaled(Mul(AddDiagonal(s, 1.0), Inv(AddDiagonal(minusS, 1.0))), from);
  return Mul(AddDiagonal(z, -to), Inv(AddDiagonal(z, to)));
}

double Distance(C x, C y) { return std::abs(x - y); }

struct Case {
  const char* name;
  M s;  // [S11 S12; S21 S22]
  double from, to;
};

TEST(ReReferred, AgreesWithTheImpedanceRoute) {
  const Case cases[] = {
      {"amplifier 50 to 75", {{0.6, -0.3}, {0.02, 0.05}, {3.1, 1.2}, {0.5, -0.2}}, 50, 75},
      {"amplifier 50 to 25", {{0.6, -0.3}, {0.02, 0.05}, {3.1, 1.2}, {0.5, -0.2}}, 50, 25},
      {"passive 50 to 100", {{0.2, 0.1}, {0.7, -0.3}, {0.7, -0.3}, {-0.1, 0.4}}, 50, 100},
      {"attenuator 75 to 1", {{0.05, 0}, {0.5, 0}, {0.5, 0}, {0.05, 0}}, 75, 1},
  };
  for (const Case& c : cases) {
    const Matrix2 r = ReReferred(Matrix2{c.s.a, c.s.b, c.s.c, c.s.d}, c.from, c.to);
    const M want = ReferenceReReferred(c.s, c.from, c.to);
    EXPECT_LT(Distance(r.m11, want.a), 1e-12) << c.name;
    EXPECT_LT(Distance(r.m12, want.b), 1e-12) << c.name;
    EXPECT_LT(Distance(r.m21, want.c), 1e-12) << c.name;
    EXPECT_LT(Distance(r.m22, want.d), 1e-12) << c.name;
  }
}

// A series resistor of 50 Ω: S11 = S22 = R/(R + 2z), S21 = S12 = 2z/(R + 2z)
// at the reference z, by hand from the chain matrix [1 R; 0 1].
TEST(ReReferred, SeriesResistorAtBothReferences) {
  const auto at = [](double z) {
    const double r = 50;
    return Matrix2{C(r / (r + 2 * z)), C(2 * z / (r + 2 * z)), C(2 * z / (r + 2 * z)), C(r / (r + 2 * z))};
  };
  const Matrix2 got = ReReferred(at(50), 50, 25);
  const Matrix2 want = at(25);
  EXPECT_LT(Distance(got.m11, want.m11), 1e-14);
  EXPECT_LT(Distance(got.m12, want.m12), 1e-14);
  EXPECT_LT(Distance(got.m21, want.m21), 1e-14);
  EXPECT_LT(Distance(got.m22, want.m22), 1e-14);
}

// The record form takes values in either form; these are polar, as a
// magnitude-and-angle file gives them.
TEST(ReReferred, RecordFormReadsPolarValues) {
  const engine::ScatterParams s{engine::CMakePolar(0.8, -120), engine::CMakePolar(0.05, 40),
                                engine::CMakePolar(4.2, 95), engine::CMakePolar(0.45, -30)};
  const auto cplx = [](engine::Complex z) { return std::polar(engine::CMag(z), engine::CPhase(z) * kPi / 180); };
  const engine::ScatterParams r = ReReferred(s, 50, 75);
  const M want = ReferenceReReferred({cplx(s.S11), cplx(s.S12), cplx(s.S21), cplx(s.S22)}, 50, 75);
  const auto got = [](engine::Complex z) { return C(engine::CRe(z), engine::CIm(z)); };
  EXPECT_LT(Distance(got(r.S11), want.a), 1e-12);
  EXPECT_LT(Distance(got(r.S12), want.b), 1e-12);
  EXPECT_LT(Distance(got(r.S21), want.c), 1e-12);
  EXPECT_LT(Distance(got(r.S22), want.d), 1e-12);
}

}  // namespace
}  // namespace circuit
