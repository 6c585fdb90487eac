// Small ladders for the tests, and an independent reference: chain matrices
// in std::complex, sharing no code with the model.
#pragma once

#include <cmath>
#include <complex>

#include "circuit/entryranges.h"
#include "circuit/ladder.h"
#include "engine/complex.h"

namespace circuit::test {

using C = std::complex<double>;
inline constexpr double kTwoPi = 2 * 3.14159265358979323846;

inline C ToStd(engine::Complex z) { return {engine::CRe(z), engine::CIm(z)}; }
inline double Db(double ratio) { return 10 * std::log10(ratio); }

// An element of the kind with every value field at its lower bound, then
// the given fields set (0 leaves a field at its bound: "parasitics at their
// minima").
inline LadderElement Element(ElementKind kind, bool series, double f1, double f2 = 0, double f3 = 0,
                             double f4 = 0) {
  LadderElement e;
  e.kind = kind;
  e.series = series;
  const double values[] = {f1, f2, f3, f4};
  for (int field = 1; field <= kElementFields; ++field) {
    const auto range = FieldRange(kind, field);
    if (range) SetFieldValue(e, field, values[field - 1] != 0 ? values[field - 1] : range->lo);
  }
  return e;
}

inline Ladder MakeLadder(std::initializer_list<LadderElement> elements) {
  Ladder ladder;
  for (const LadderElement& e : elements) ladder.elements[static_cast<std::size_t>(ladder.count++)] = e;
  ladder.current = ladder.count + 1;
  return ladder;
}

inline LadderSettings Settings(double f, double zo, double rg, int n = 1) {
  LadderSettings s;
  s.f = f;
  s.Zo = zo;
  s.RG = rg;
  s.n = n;
  return s;
}

// Chain matrix [A B; C D] of a two-port; Pozar, Microwave Engineering, table 4.1.
struct Chain {
  C a{1}, b{0}, c{0}, d{1};
};
inline Chain operator*(const Chain& m, const Chain& n) {
  return {m.a * n.a + m.b * n.c, m.a * n.b + m.b * n.d, m.c * n.a + m.d * n.c, m.c * n.b + m.d * n.d};
}
inline Chain SeriesZ(C z) { return {1.0, z, 0.0, 1.0}; }
inline Chain ShuntY(C y) { return {1.0, 0.0, y, 1.0}; }
inline Chain LineSection(C zl, C gammaL) {
  return {std::cosh(gammaL), zl * std::sinh(gammaL), std::sinh(gammaL) / zl, std::cosh(gammaL)};
}

// Transducer gain from a source zs into a load zl: 4·Rs·RL/|A·ZL + B + C·Zs·ZL + D·Zs|².
inline double ChainGain(const Chain& m, C zs, C zl) {
  return 4 * zs.real() * zl.real() / std::norm(m.a * zl + m.b + m.c * zs * zl + m.d * zs);
}
// Impedance at port 2 with the source zs at port 1: (D·Zs + B)/(C·Zs + A).
inline C ChainOutputZ(const Chain& m, C zs) { return (m.d * zs + m.b) / (m.c * zs + m.a); }

}  // namespace circuit::test
