#include "engine/twoportnetwork.h"

#include <gtest/gtest.h>

#include <complex>
#include <string>

#include "engine/complex.h"
#include "engine/twoport.h"
#include "twoport_reference.h"

namespace engine {
namespace {

using reference::C;
using reference::M;

void ExpectNear(Complex actual, C expected, double tol, const std::string& what) {
  EXPECT_NEAR(CRe(actual), expected.real(), tol) << what;
  EXPECT_NEAR(CIm(actual), expected.imag(), tol) << what;
}

void ExpectS(const ScatterParams& s, const M& expected, double tol, const std::string& what) {
  ExpectNear(s.S11, expected[0], tol, what + " S11");
  ExpectNear(s.S12, expected[1], tol, what + " S12");
  ExpectNear(s.S21, expected[2], tol, what + " S21");
  ExpectNear(s.S22, expected[3], tol, what + " S22");
}

void ExpectMatrix(const TwoPortMatrix& m, const M& expected, double tol, const std::string& what) {
  ExpectNear(m.m11, expected[0], tol, what + " 11");
  ExpectNear(m.m12, expected[1], tol, what + " 12");
  ExpectNear(m.m21, expected[2], tol, what + " 21");
  ExpectNear(m.m22, expected[3], tol, what + " 22");
}

// Series and shunt elements against their chain matrices (Pozar table 4.1):
// series Z is (1, Z; 0, 1), shunt Y is (1, 0; Y, 1).
TEST(NetworkBuilders, SeriesAndShuntElements) {
  const double z0 = 50;
  for (const C x : {C(25, 0), C(10, -40), C(0, 75), C(1e-3, 0)}) {
    ExpectS(SeriesElementS(z0, reference::FromStd(x)), reference::SFromChain({C(1), x, C(0), C(1)}, z0), 1e-13,
            "series");
    const C y = x / 2500.0;
    ExpectS(ShuntElementS(z0, reference::FromStd(y)), reference::SFromChain({C(1), C(0), y, C(1)}, z0), 1e-13,
            "shunt");
  }
}

// A tee of arms Z1, Z2 and shunt arm Z3 is the cascade series Z1, shunt
// 1/Z3, series Z2; cascading chain matrices with ChainProduct and going to S
// through the transfer matrix must agree with the tee's Z-parameters.
TEST(NetworkBuilders, TeeEqualsCascadeOfItsArms) {
  const C z1(10, 5), z3(40, -30), z2(22, 0);
  TwoPortState tee;
  tee.Z0 = 50;
  tee.Z = TeeNetworkZ(reference::FromStd(z1), reference::FromStd(z3), reference::FromStd(z2));
  ExpectMatrix(tee.Z, {z1 + z3, z3, z3, z2 + z3}, 1e-14, "tee Z");
  ZToS(tee);

  const auto chain = [](const M& m) { return reference::ToMatrix(m); };
  TwoPortState cascade;
  cascade.Z0 = 50;
  cascade.A = ChainProduct(ChainProduct(chain({C(1), z1, C(0), C(1)}), chain({C(1), C(0), 1.0 / z3, C(1)})),
                           chain({C(1), z2, C(0), C(1)}));
  ABCDToT(cascade);
  TToS(cascade);
  ExpectS(cascade.S, reference::FromS(tee.S), 1e-13, "cascade");
}

// Series feedback ZF adds ZF to every Z-parameter; the bridging admittance
// YF adds (YF, −YF; −YF, YF) to Y (Gonzalez section 4.6). Together:
// Y' = (Y⁻¹ + ZF·(1 1; 1 1))⁻¹ + YF·(1 −1; −1 1).
TEST(Feedback, AgreesWithTheTextbookComposition) {
  const M y = {C(0.02, 0.01), C(-1e-4, -2e-4), C(0.08, -0.03), C(1e-3, 5e-4)};
  struct Case { C zf, yf; };
  const Case cases[] = {{C(5, 2), C(0, 0)}, {C(0, 0), C(1e-3, -2e-3)}, {C(3, -1), C(2e-3, 1e-3)}};
  for (const Case& c : cases) {
    TwoPortState s;
    s.Y = reference::ToMatrix(y);
    s.ZF = reference::FromStd(c.zf);
    s.YF = reference::FromStd(c.yf);
    ApplyFeedback(s);
    const M z = reference::Add(reference::Inverse(y), {c.zf, c.zf, c.zf, c.zf});
    const M expected = reference::Add(reference::Inverse(z), {c.yf, -c.yf, -c.yf, c.yf});
    ExpectMatrix(s.Y, expected, 1e-13, "feedback");
  }
}

TEST(Feedback, NoFeedbackLeavesYAsItWas) {
  TwoPortState s;
  const M y = {C(0.02, 0.01), C(-1e-4, -2e-4), C(0.08, -0.03), C(1e-3, 5e-4)};
  s.Y = reference::ToMatrix(y);
  ApplyFeedback(s);  // ZF = YF = 0
  ExpectMatrix(s.Y, y, 1e-17, "unchanged");
}

TEST(Feedback, NegatedFeedbackUndoesItself) {
  TwoPortState s;
  const M y = {C(0.02, 0.01), C(-1e-4, -2e-4), C(0.08, -0.03), C(1e-3, 5e-4)};
  s.Y = reference::ToMatrix(y);
  s.ZF = CMake(4, 1);
  ApplyFeedback(s);
  s.ZF = CMake(-4, -1);
  ApplyFeedback(s);
  ExpectMatrix(s.Y, y, 1e-15, "series feedback removed");
}

// The hybrid-pi model by hand: gm = 40 mS, beta = 100, fT = 1 GHz,
// Cmu = 0.5 pF, VA = 50 V, rbb = 20 Ω at 100 MHz.
TEST(BipolarModel, HybridPiAdmittancesAndZ) {
  const double gm = 0.04, beta = 100, fT = 1e9, cmu = 0.5e-12, va = 50, rbb = 20;
  const double w = 2 * 3.14159265358979323846 * 1e8;
  TwoPortState s;
  BipolarModel(s, va, beta, rbb, cmu, fT, gm, w);

  const double cpi = gm / (2 * 3.14159265358979323846 * fT) - cmu;  // 5.866 pF
  const C jwCmu(0, w * cmu);
  const C yPi(gm / beta, w * cpi);
  const double go = gm / (38.676314016904591184 * va);  // thermal voltage 1/38.676 V
  ExpectNear(s.jwCmu, jwCmu, 1e-18, "jwCmu");
  ExpectNear(s.YPi, yPi, 1e-15, "YPi");
  ExpectNear(s.Go, C(go, 0), 1e-18, "Go");
  const M y = {yPi + jwCmu, -jwCmu, gm - jwCmu, go + jwCmu};
  ExpectMatrix(s.Y, y, 1e-15, "Y");
  M z = reference::Inverse(y);
  z[0] += rbb;
  const double scale = std::abs(z[0]) + std::abs(z[3]);
  ExpectMatrix(s.Z, z, 1e-12 * scale, "Z");
}

}  // namespace
}  // namespace engine
