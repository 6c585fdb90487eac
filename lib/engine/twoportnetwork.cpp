#include "engine/twoportnetwork.h"

#include "engine/numeric.h"

namespace engine {

namespace {

// q/(k·T) in 1/V with q = 1.602e-19 C, k = 1.38e-23 J/K and T = 300.15 K
// (27 °C): the inverse thermal voltage of the model.
constexpr double kInverseThermalVoltage = 38.676314016904591184;

}  // namespace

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

// With s = ΣY + 1/ZF the new elements are Y/(ZF·s) ± (ΔY/s + YF). Both are
// formed through ZF·s = ZF·ΣY + 1 so that ZF = 0 (no series feedback) leaves
// Y unchanged instead of dividing by a zero product.
void ApplyFeedback(TwoPortState& s) {
  DeltaY(s);
  const Complex sumY = CAdd(CAdd(s.Y.m11, s.Y.m12), CAdd(s.Y.m21, s.Y.m22));
  const Complex zfTimesS = CAddReal(CMul(s.ZF, sumY), 1);
  const Complex e = CAdd(CDiv(CMul(s.DeltaY, s.ZF), zfTimesS), s.YF);
  s.Y.m11 = CAdd(CDiv(s.Y.m11, zfTimesS), e);
  s.Y.m12 = CSub(CDiv(s.Y.m12, zfTimesS), e);
  s.Y.m21 = CSub(CDiv(s.Y.m21, zfTimesS), e);
  s.Y.m22 = CAdd(CDiv(s.Y.m22, zfTimesS), e);
}

void BipolarModel(TwoPortState& s, double va, double beta, double rbb, double cmu, double fT, double gm,
                  double omega) {
  s.jwCmu = CMake(0, omega * cmu);
  s.YPi = CMake(gm / beta, omega * (gm / (2 * kPi * fT) - cmu));
  s.Gm = CMake(gm, 0);
  s.Go = CMake(gm / (kInverseThermalVoltage * va), 0);
  s.Y.m11 = CAdd(s.YPi, s.jwCmu);
  s.Y.m12 = CScale(s.jwCmu, -1);
  s.Y.m21 = CSub(s.Gm, s.jwCmu);
  s.Y.m22 = CAdd(s.Go, s.jwCmu);
  YToZ(s);
  s.Z.m11 = CAddReal(s.Z.m11, rbb);
}

}  // namespace engine
