#include "engine/twoportterminations.h"

#include <gtest/gtest.h>

#include <complex>

#include "engine/complex.h"
#include "twoport_reference.h"

namespace engine {
namespace {

using reference::C;
using reference::ToStd;

void ExpectNear(Complex actual, C expected, double tol) {
  EXPECT_NEAR(CRe(actual), expected.real(), tol);
  EXPECT_NEAR(CIm(actual), expected.imag(), tol);
}

const ScatterParams kFet = {CMakePolar(0.72, -116), CMakePolar(0.03, 57), CMakePolar(2.6, 76), CMakePolar(0.73, -54)};

TEST(Reflection, ImpedanceAdmittanceAndBack) {
  struct Case { C z; C gamma; };
  // By hand against 50 Ω: 100 Ω → 1/3; 25 Ω → −1/3; 50 + 50j → (50j)/(100 + 50j) = 0.2 + 0.4j.
  const Case cases[] = {{C(100, 0), C(1.0 / 3, 0)}, {C(25, 0), C(-1.0 / 3, 0)}, {C(50, 50), C(0.2, 0.4)}};
  for (const Case& c : cases) {
    const Complex z = reference::FromStd(c.z);
    ExpectNear(GammaFromZ(50, z), c.gamma, 1e-14);
    ExpectNear(GammaFromY(50, CInv(z)), c.gamma, 1e-14);
    ExpectNear(ZFromGamma(50, reference::FromStd(c.gamma)), c.z, 1e-12);
    ExpectNear(YFromGamma(50, reference::FromStd(c.gamma)), 1.0 / c.z, 1e-15);
  }
  // Against a complex reference the conjugate of Zr is matched: Γ = 0.
  ExpectNear(GammaFromZRef(CMake(30, -20), CMake(30, 20)), C(0, 0), 1e-15);
}

// Pozar eqs. 11.3 and 11.5, evaluated in std::complex.
TEST(Reflection, InputAndOutputReflection) {
  const C gl(0.3, -0.2), gs(-0.1, 0.5);
  const C s11 = ToStd(kFet.S11), s12 = ToStd(kFet.S12), s21 = ToStd(kFet.S21), s22 = ToStd(kFet.S22);
  ExpectNear(GammaIn(kFet, reference::FromStd(gl)), s11 + s12 * s21 * gl / (1.0 - s22 * gl), 1e-14);
  ExpectNear(GammaOut(kFet, reference::FromStd(gs)), s22 + s12 * s21 * gs / (1.0 - s11 * gs), 1e-14);
}

// With ZL the input impedance also follows from the Z-parameters:
// Zin = Z11 − Z12·Z21/(Z22 + ZL) (Pozar table 4.2 for Z from S).
TEST(Reflection, InputImpedanceAgreesWithZParameters) {
  const reference::M s = reference::FromS(kFet);
  const reference::M y = reference::YFromS(s, 50);
  const reference::M z = reference::Inverse(y);
  const C zl(35, 12), zs(60, -8);
  ExpectNear(ZinForLoad(kFet, 50, reference::FromStd(zl)), z[0] - z[1] * z[2] / (z[3] + zl), 1e-10);
  ExpectNear(ZoutForSource(kFet, 50, reference::FromStd(zs)), z[3] - z[1] * z[2] / (z[0] + zs), 1e-10);
}

TEST(Gains, TransducerAndAvailableGain) {
  // Matched terminations: GT = |S21|².
  EXPECT_NEAR(TransducerGain(kFet, CZero, CZero), 2.6 * 2.6, 1e-12);

  // Power bookkeeping: the available gain is the transducer gain with the
  // conjugate output load, and no other load gives more.
  const Complex gs = CMakePolar(0.5, 100);
  const AvailableGainResult available = AvailableGain(kFet, gs);
  const Complex gout = GammaOut(kFet, gs);
  EXPECT_NEAR(CRe(available.gammaL), CRe(gout), 1e-15);
  EXPECT_NEAR(CIm(available.gammaL), -CIm(gout), 1e-15);
  // Gonzalez eq. 2.6.11: GA = |S21|²(1 − |ΓS|²) / (|1 − S11ΓS|²(1 − |Γout|²)).
  const double ga = 2.6 * 2.6 * (1 - 0.25) / (CMag2(CRealSub(CMul(kFet.S11, gs), 1)) * (1 - CMag2(gout)));
  EXPECT_NEAR(available.gain, ga, 1e-12 * ga);
  for (const Complex other : {CMakePolar(0.2, 0), CMakePolar(0.6, 90), CMake(CRe(available.gammaL) * 0.9, CIm(available.gammaL))}) {
    EXPECT_LT(TransducerGain(kFet, gs, other), available.gain);
  }

  const AvailableGainForSourceResult forSource = AvailableGainForSource(kFet, 50, ZFromGamma(50, gs));
  EXPECT_NEAR(forSource.gain, available.gain, 1e-12 * ga);
  ExpectNear(forSource.zL, ToStd(ZFromGamma(50, available.gammaL)), 1e-9);
}

}  // namespace
}  // namespace engine
