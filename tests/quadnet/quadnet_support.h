// Helpers of the two-port calculator's core tests: devices with textbook
// numbers and comparisons of whole parameter sets.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <complex>

#include "engine/twoport_reference.h"
#include "quadnet/core/recalculate.h"
#include "quadnet/core/state.h"

namespace quadnet::test {

using engine::reference::C;
using engine::reference::M;
using engine::reference::Polar;

// GaAs FET at 4 GHz, 50 Ω (Gonzalez, Microwave Transistor Amplifiers, 2nd
// ed., example 3.6.1): S11 0.72∠−116°, S21 2.60∠76°, S12 0.03∠57°, S22 0.73∠−54°.
inline engine::ScatterParams GaAsFet() {
  return {engine::CMakePolar(0.72, -116), engine::CMakePolar(0.03, 57), engine::CMakePolar(2.60, 76),
          engine::CMakePolar(0.73, -54)};
}

// A state showing s as typed into the S fields.
inline State StateWithS(const engine::ScatterParams& s, double z0 = 50) {
  State st;
  st.two.Z0 = z0;
  st.two.S = s;
  Recalculate(st, ChangeKind::SEdited);
  return st;
}

inline engine::Complex engine_from(C z) { return engine::CMake(z.real(), z.imag()); }

inline M Of(const engine::TwoPortMatrix& m) { return engine::reference::FromMatrix(m); }
inline M Of(const engine::ScatterParams& s) { return engine::reference::FromS(s); }
inline M Of(const engine::Matrix2& m) { return {m.m11, m.m12, m.m21, m.m22}; }
inline M Of(const PiParams& p) {
  using engine::reference::ToStd;
  return {ToStd(p.Yi), ToStd(p.Ym), ToStd(p.Yr), ToStd(p.Yo)};
}
inline M Of(const TeeParams& t) {
  using engine::reference::ToStd;
  return {ToStd(t.Zi), ToStd(t.Zm), ToStd(t.Zr), ToStd(t.Zo)};
}

inline double Norm(const M& m) {
  double n = 0;
  for (const C& c : m) n = std::max(n, std::abs(c));
  return n;
}

// Every element within rel times the larger set's largest element.
inline ::testing::AssertionResult SetsNear(const M& a, const M& b, double rel) {
  const double scale = std::max(Norm(a), Norm(b));
  for (int i = 0; i < 4; ++i) {
    if (!(std::abs(a[i] - b[i]) <= rel * scale)) {
      return ::testing::AssertionFailure() << "element " << i << ": " << a[i] << " vs " << b[i] << " (scale "
                                           << scale << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace quadnet::test
