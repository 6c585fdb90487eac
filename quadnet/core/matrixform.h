// Moves a parameter set between the form-tagged record the window shows and
// the cartesian 2×2 matrix the engine's kernels compute with.
#pragma once

#include "engine/complex.h"
#include "engine/matrix2.h"
#include "engine/twoport.h"

namespace quadnet {

inline engine::Cplx ToCplx(engine::Complex z) { return {engine::CRe(z), engine::CIm(z)}; }
inline engine::Complex FromCplx(engine::Cplx z) { return engine::CMake(z.real(), z.imag()); }

inline engine::Matrix2 ToMatrix2(const engine::TwoPortMatrix& m) {
  return {ToCplx(m.m11), ToCplx(m.m12), ToCplx(m.m21), ToCplx(m.m22)};
}
inline engine::Matrix2 ToMatrix2(const engine::ScatterParams& s) {
  return {ToCplx(s.S11), ToCplx(s.S12), ToCplx(s.S21), ToCplx(s.S22)};
}
inline engine::TwoPortMatrix ToTwoPort(const engine::Matrix2& m) {
  return {FromCplx(m.m11), FromCplx(m.m12), FromCplx(m.m21), FromCplx(m.m22)};
}
inline engine::ScatterParams ToScatter(const engine::Matrix2& m) {
  return {FromCplx(m.m11), FromCplx(m.m12), FromCplx(m.m21), FromCplx(m.m22)};
}

}  // namespace quadnet
