/*
 * These tests check the engine's two-port conversions against the separate std::complex formulas
 * in twoport_reference. TwoPortState holds Z0 together with the S, Y, Z, T and chain (A) sets.
 * Each conversion reads one field and overwrites another, so each test sets the source field,
 * calls the conversions in order and compares the result. The guards that nudge S values of
 * magnitude 1 just inside the unit circle, and that raise vanishing transmissions to a small
 * floor, are checked to change only values at those limits and to write the changed values back
 * into the state.
 */
#include "engine/twoport.h"

#include <gtest/gtest.h>

#include <complex>
#include <string>
#include <vector>

#include "engine/complex.h"
#include "engine/twoportnetwork.h"
#include "twoport_reference.h"

namespace engine {
namespace {

using reference::C;

// The tolerance is absolute and applied separately to the real and imaginary parts.
void ExpectNear(Complex actual, C expected, double tol, const std::string& what) {
  EXPECT_NEAR(CRe(actual), expected.real(), tol) << what;
  EXPECT_NEAR(CIm(actual), expected.imag(), tol) << what;
}

void ExpectSameS(const ScatterParams& a, const ScatterParams& b, double tol, const std::string& what) {
  ExpectNear(a.S11, reference::ToStd(b.S11), tol, what + " S11");
  ExpectNear(a.S12, reference::ToStd(b.S12), tol, what + " S12");
  ExpectNear(a.S21, reference::ToStd(b.S21), tol, what + " S21");
  ExpectNear(a.S22, reference::ToStd(b.S22), tol, what + " S22");
}

void ExpectSameMatrix(const TwoPortMatrix& a, const TwoPortMatrix& b, double tol, const std::string& what) {
  ExpectNear(a.m11, reference::ToStd(b.m11), tol, what + " 11");
  ExpectNear(a.m12, reference::ToStd(b.m12), tol, what + " 12");
  ExpectNear(a.m21, reference::ToStd(b.m21), tol, what + " 21");
  ExpectNear(a.m22, reference::ToStd(b.m22), tol, what + " 22");
}

struct Device {
  std::string name;
  ScatterParams s;
  double z0;
};

// A textbook GaAs FET, the two-port calculator's start-up transistor, a
// 6 dB attenuator section and a lossy line with a real reflection.
std::vector<Device> Devices() {
  return {
      {"GaAs FET", {CMakePolar(0.72, -116), CMakePolar(0.03, 57), CMakePolar(2.6, 76), CMakePolar(0.73, -54)}, 50},
      {"start-up", {CMakePolar(0.1, -10), CMakePolar(0.001, 85), CMakePolar(10, 170), CMakePolar(0.8, -10)}, 50},
      {"attenuator", {CMake(0, 0.001), CMake(0.5, 0), CMake(0.5, 0), CMake(-0.001, 0)}, 75},
      {"line", {CMake(0.2, 0.1), CMakePolar(0.9, -30), CMakePolar(0.9, -30), CMake(0.2, 0.1)}, 1e-3},
  };
}

TEST(TwoPortConversions, SToYAgreesWithTheMatrixFormula) {
  for (const Device& d : Devices()) {
    TwoPortState s;
    s.Z0 = d.z0;
    s.S = d.s;
    SToY(s);
    const reference::M y = reference::YFromS(reference::FromS(d.s), d.z0);
    // Y grows as 1/z0, so the tolerance is made relative to the summed magnitudes; for z0 = 1e-3
    // they are around 1e3.
    const double scale = std::abs(y[0]) + std::abs(y[1]) + std::abs(y[2]) + std::abs(y[3]);
    ExpectNear(s.Y.m11, y[0], 1e-12 * scale, d.name + " Y11");
    ExpectNear(s.Y.m12, y[1], 1e-12 * scale, d.name + " Y12");
    ExpectNear(s.Y.m21, y[2], 1e-12 * scale, d.name + " Y21");
    ExpectNear(s.Y.m22, y[3], 1e-12 * scale, d.name + " Y22");
  }
}

TEST(TwoPortConversions, RoundTripsReturnTheStartingSet) {
  for (const Device& d : Devices()) {
    TwoPortState s;
    s.Z0 = d.z0;
    s.S = d.s;

    // Each call overwrites a field of s, so YToS here replaces the original S with the one
    // computed back from Y.
    SToY(s);
    const TwoPortMatrix y = s.Y;
    YToS(s);
    ExpectSameS(s.S, d.s, 1e-12, d.name + " S→Y→S");

    YToZ(s);
    ZToY(s);
    const reference::M yRef = reference::FromMatrix(y);
    // The tolerance is scaled by the diagonal magnitudes of the Y saved earlier.
    const double yScale = std::abs(yRef[0]) + std::abs(yRef[3]);
    ExpectSameMatrix(s.Y, y, 1e-12 * yScale, d.name + " Y→Z→Y");

    ZToS(s);
    ExpectSameS(s.S, d.s, 1e-12, d.name + " Z→S");

    // S is restored before the T round trip so that errors from the earlier steps do not add up.
    s.S = d.s;
    SToT(s);
    TToS(s);
    ExpectSameS(s.S, d.s, 1e-12, d.name + " S→T→S");
  }
}

TEST(TwoPortConversions, ChainToTransferToSAgreesWithTheChainFormula) {
  for (const Device& d : Devices()) {
    TwoPortState s;
    s.Z0 = d.z0;
    // Only A is set, from the reference ABCD; ABCDToT and then TToS must bring back the device's
    // S.
    s.A = reference::ToMatrix(reference::ChainFromS(reference::FromS(d.s), d.z0));
    ABCDToT(s);
    TToS(s);
    ExpectSameS(s.S, d.s, 1e-12, d.name);
  }
}

// Transfer matrices cascade by multiplication: T of two sections in a row is
// T1·T2, and must equal what the chain matrices (Pozar 4.4) give.
TEST(TwoPortConversions, TransferMatricesCascade) {
  const std::vector<Device> d = Devices();
  TwoPortState first, second;
  first.Z0 = second.Z0 = 50;
  first.S = d[0].s;
  second.S = d[1].s;
  SToT(first);
  SToT(second);
  TwoPortState cascade;
  cascade.Z0 = 50;
  cascade.T = ChainProduct(first.T, second.T);
  TToS(cascade);

  const reference::M chain = reference::Mul(reference::ChainFromS(reference::FromS(d[0].s), 50),
                                            reference::ChainFromS(reference::FromS(d[1].s), 50));
  // The tolerance is looser here because the result has gone through two matrix products and
  // several conversions.
  ExpectSameS(cascade.S, reference::ToS(reference::SFromChain(chain, 50)), 1e-11, "cascade");
}

TEST(TwoPortConversions, MatchedIsolatingTwoPort) {
  TwoPortState s;
  s.Z0 = 50;
  // Both port impedances equal Z0 and there is no coupling, so every S comes out exactly 0.
  s.Z = {CMake(50, 0), CZero, CZero, CMake(50, 0)};
  ZToS(s);
  for (const Complex x : {s.S.S11, s.S.S12, s.S.S21, s.S.S22}) EXPECT_EQ(CMag(x), 0);
  // The stored Z stays in ohms.
  EXPECT_DOUBLE_EQ(CRe(s.Z.m11), 50);

  // Going back, the zero transmissions are floored before anything divides by them.
  SToY(s);
  // SToY raises the zero transmissions to a real 1e-8 in Cartesian form and writes that value back
  // into S.
  EXPECT_EQ(CRe(s.S.S12), 1e-8);
  EXPECT_EQ(CRe(s.S.S21), 1e-8);
  EXPECT_EQ(s.S.S12.form, ComplexForm::Cartesian);
  EXPECT_NEAR(CRe(s.Y.m11), 1.0 / 50, 1e-15);
  // With S11 = S22 = 0, Y21 is −2·S21/Z0 to first order, that is −2e-8/50.
  EXPECT_NEAR(CRe(s.Y.m21), -2e-8 / 50, 1e-20);
}

TEST(TwoPortGuards, NudgeOnlyValuesAtTheirLimits) {
  struct Case { Complex in; double expectedMagnitude; };
  // A magnitude of exactly 1, or just above it by 5e-9, is scaled by 0.99999999, while 0.9999 is
  // left alone; the phase is kept in every case.
  const Case unit[] = {{CMakePolar(1, 30), 0.99999999}, {CMake(0, -1), 0.99999999},
                       {CMakePolar(1 + 5e-9, 0), (1 + 5e-9) * 0.99999999}, {CMakePolar(0.9999, 0), 0.9999}};
  for (const Case& c : unit) {
    Complex g = c.in;
    GuardUnit(g);
    EXPECT_DOUBLE_EQ(CMag(g), c.expectedMagnitude);
    EXPECT_NEAR(CPhase(g), CPhase(c.in), 1e-12);
  }
  Complex tiny = CMake(0, 5e-9);
  // Only the real part is raised to 1e-8 and the imaginary part is kept. The magnitude 2e-8 below
  // is left untouched.
  GuardSmall(tiny);
  EXPECT_EQ(CRe(tiny), 1e-8);
  EXPECT_EQ(CIm(tiny), 5e-9);
  Complex small = CMake(2e-8, 0);
  GuardSmall(small);
  EXPECT_EQ(CRe(small), 2e-8);
}

TEST(TwoPortConversions, UnitReflectionsAreBentInsideTheCircle) {
  // Port 1 matched, port 2 open and decoupled: S22 comes out exactly 1.
  TwoPortState s;
  s.Z0 = 50;
  // With Y22 = 0, port 2 is open and decoupled, so S22 would be exactly 1 without the guard.
  s.Y = {CMake(1.0 / 50, 0), CZero, CZero, CZero};
  YToS(s);
  EXPECT_EQ(CMag(s.S.S11), 0);
  // YToS bends a unit reflection to 0.9999, a larger step than GuardUnit's factor of 0.99999999,
  // and stores it in polar form.
  EXPECT_DOUBLE_EQ(CMag(s.S.S22), 0.9999);
  EXPECT_EQ(s.S.S22.form, ComplexForm::Polar);
  EXPECT_NEAR(CPhase(s.S.S22), 0, 1e-12);
  // The stored Y is left in siemens.
  EXPECT_DOUBLE_EQ(CRe(s.Y.m11), 1.0 / 50);

  // SToY nudges an exactly unit S11 and keeps the nudged value.
  s.S = {CMakePolar(1, 45), CMakePolar(0.1, 0), CMakePolar(0.1, 0), CMakePolar(0.5, 0)};
  // The nudged S11 is stored in s.S, not only used for the Y result.
  SToY(s);
  EXPECT_DOUBLE_EQ(CMag(s.S.S11), 0.99999999);
}

TEST(TwoPortConversions, Determinants) {
  TwoPortState s;
  s.S = {CMake(1, 2), CMake(3, 0), CMake(0, 1), CMake(2, -1)};
  s.Y = {CMake(2, 0), CMake(1, 1), CMake(1, -1), CMake(3, 0)};
  // Each call writes only its own determinant field from the current S or Y.
  DeltaS(s);
  DeltaY(s);
  // (1+2j)(2−j) − 3j = 4 + 3j − 3j = 4; 6 − (1+j)(1−j) = 4.
  ExpectNear(s.DeltaS, C(4, 0), 1e-14, "ΔS");
  ExpectNear(s.DeltaY, C(4, 0), 1e-14, "ΔY");
}

}  // namespace
}  // namespace engine
