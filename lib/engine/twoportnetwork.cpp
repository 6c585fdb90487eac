#include "engine/twoportnetwork.h"

#include "engine/constants.h"
#include "engine/numeric.h"
#include "engine/twoportkernels.h"

namespace engine {

// Pozar, Microwave Engineering, 4th ed., table 4.2 (ABCD of a series impedance
// or a shunt admittance, converted to S).
ScatterParams SeriesElementS(double z0, Complex z) {
  const Complex zn = CScale(z, 1 / z0);
  const Complex den = CAddReal(zn, 2);
  ScatterParams s;
  s.S11 = s.S22 = CDiv(zn, den);
  s.S21 = s.S12 = CRealDiv(den, 2);
  return s;
}

ScatterParams ShuntElementS(double z0, Complex y) {
  const Complex yn = CScale(y, z0);
  const Complex den = CAddReal(yn, 2);
  ScatterParams s;
  s.S11 = s.S22 = CDiv(CScale(yn, -1), den);
  s.S21 = s.S12 = CRealDiv(den, 2);
  return s;
}

TwoPortMatrix TeeNetworkZ(Complex z1, Complex z3, Complex z2) {
  return {CAdd(z1, z3), z3, z3, CAdd(z2, z3)};
}

TwoPortMatrix ChainProduct(const TwoPortMatrix& m, const TwoPortMatrix& n) {
  return {CAdd(CMul(m.m11, n.m11), CMul(m.m12, n.m21)), CAdd(CMul(m.m11, n.m12), CMul(m.m12, n.m22)),
          CAdd(CMul(m.m21, n.m11), CMul(m.m22, n.m21)), CAdd(CMul(m.m21, n.m12), CMul(m.m22, n.m22))};
}

namespace {

Cplx ToCplx(Complex z) { return {CRe(z), CIm(z)}; }
Complex FromCplx(Cplx z) { return CMake(z.real(), z.imag()); }
Matrix2 ToMatrix2(const TwoPortMatrix& m) { return {ToCplx(m.m11), ToCplx(m.m12), ToCplx(m.m21), ToCplx(m.m22)}; }
TwoPortMatrix ToTwoPort(const Matrix2& m) {
  return {FromCplx(m.m11), FromCplx(m.m12), FromCplx(m.m21), FromCplx(m.m22)};
}

}  // namespace

// With s = ΣY + 1/ZF the new elements are Y/(ZF·s) ± (ΔY/s + YF). Both are
// formed through ZF·s = ZF·ΣY + 1 so that ZF = 0 (no series feedback) leaves
// Y unchanged instead of dividing by a zero product.
Matrix2 FeedbackY(const Matrix2& y, Cplx zf, Cplx yf) {
  const Cplx sumY = (y.m11 + y.m12) + (y.m21 + y.m22);
  const Cplx zfTimesS = zf * sumY + 1.0;
  const Cplx e = SafeDiv(y.Det() * zf, zfTimesS) + yf;
  return {SafeDiv(y.m11, zfTimesS) + e, SafeDiv(y.m12, zfTimesS) - e, SafeDiv(y.m21, zfTimesS) - e,
          SafeDiv(y.m22, zfTimesS) + e};
}

Matrix2 BipolarIntrinsicY(double va, double beta, double cmu, double fT, double gm, double omega) {
  const Cplx jwCmu(0, omega * cmu);
  const Cplx yPi(gm / beta, omega * (gm / (2 * kPi * fT) - cmu));
  const double go = gm / (kInverseThermalVoltage27C * va);
  return {yPi + jwCmu, -jwCmu, gm - jwCmu, go + jwCmu};
}

void ApplyFeedback(TwoPortState& s) {
  DeltaY(s);
  s.Y = ToTwoPort(FeedbackY(ToMatrix2(s.Y), ToCplx(s.ZF), ToCplx(s.YF)));
}

void BipolarModel(TwoPortState& s, double va, double beta, double rbb, double cmu, double fT, double gm,
                  double omega) {
  s.jwCmu = CMake(0, omega * cmu);
  s.YPi = CMake(gm / beta, omega * (gm / (2 * kPi * fT) - cmu));
  s.Gm = CMake(gm, 0);
  s.Go = CMake(gm / (kInverseThermalVoltage27C * va), 0);
  s.Y = ToTwoPort(BipolarIntrinsicY(va, beta, cmu, fT, gm, omega));
  YToZ(s);
  s.Z.m11 = CAddReal(s.Z.m11, rbb);
}

}  // namespace engine
