/*
 * Takes S-parameters to a new real reference impedance: it converts them to Y-parameters at the
 * old reference, then back to S-parameters at the new one.
 */
#include "circuit/rereference.h"

#include "engine/complex.h"
#include "engine/twoportkernels.h"

namespace circuit {

using namespace engine;

namespace {

Cplx ToCplx(Complex z) { return {CRe(z), CIm(z)}; }
Complex FromCplx(Cplx z) { return CMake(z.real(), z.imag()); }

}  // namespace

Matrix2 ReReferred(const Matrix2& s, double fromZ0, double toZ0) { return SFromY(YFromS(s, fromZ0), toZ0); }

ScatterParams ReReferred(const ScatterParams& s, double fromZ0, double toZ0) {
  // Packed in S11, S12, S21, S22 order, the same order the result is unpacked in below.
  const Matrix2 r = ReReferred(Matrix2{ToCplx(s.S11), ToCplx(s.S12), ToCplx(s.S21), ToCplx(s.S22)}, fromZ0, toZ0);
  return {FromCplx(r.m11), FromCplx(r.m12), FromCplx(r.m21), FromCplx(r.m22)};
}

}  // namespace circuit
