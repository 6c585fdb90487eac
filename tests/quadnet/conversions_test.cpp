// The parameter conversions: textbook analysis numbers, every conversion
// against an independent formula, every pair returning its start, and the
// guards at the unilateral and lossless edges.
#include "quadnet/core/conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/twoportnetwork.h"
#include "quadnet_support.h"

namespace quadnet {
namespace {

using test::C;
using test::M;
using test::Of;
using test::SetsNear;

TEST(Analysis, GaAsFetMatchesTheTextbook) {
  // Gonzalez, example 3.6.1: Δ = 0.4875∠−162.3°, K = 1.1948, GT,max = 16.71 dB
  // with ΓMS = 0.872∠123.4°.
  const State st = test::StateWithS(test::GaAsFet());
  EXPECT_NEAR(engine::CMag(st.two.DeltaS), 0.4875, 5e-5);
  EXPECT_NEAR(st.two.K, 1.1948, 5e-5);
  EXPECT_TRUE(st.two.Unconditional);
  EXPECT_NEAR(10 * std::log10(st.two.MAG), 16.71, 5e-3);
  EXPECT_NEAR(engine::CMag(st.two.GammaSOpt), 0.872, 5e-4);
  EXPECT_NEAR(engine::CToPolar(st.two.GammaSOpt).b, 123.4, 0.05);
}

// Each conversion against a formula of its own: Pozar, Microwave Engineering,
// table 4.2 for Y, Z and ABCD; the hybrid set from Z; the element forms
// rebuilt as networks.
TEST(Conversions, AgreeWithIndependentFormulas) {
  const State st = test::StateWithS(test::GaAsFet());
  const M s = Of(st.two.S);
  const M y = engine::reference::YFromS(s, 50);
  const M z = engine::reference::Inverse(y);
  EXPECT_TRUE(SetsNear(Of(st.two.Y), y, 1e-12));
  EXPECT_TRUE(SetsNear(Of(st.two.Z), z, 1e-12));
  EXPECT_TRUE(SetsNear(Of(st.two.A), engine::reference::ChainFromS(s, 50), 1e-12));

  // H from Z: H11 = ΔZ/Z22, H12 = Z12/Z22, H21 = −Z21/Z22, H22 = 1/Z22.
  const C dz = z[0] * z[3] - z[1] * z[2];
  EXPECT_TRUE(SetsNear(Of(st.H), {dz / z[3], z[1] / z[3], -z[2] / z[3], 1.0 / z[3]}, 1e-12));

  // T from the wave equations b1 = S11·a1 + S12·a2, b2 = S21·a1 + S22·a2,
  // solved for (b1, a1) with (a2, b2) = (1, 0) and (0, 1): the columns of T.
  auto waves = [&](C a2, C b2) {
    const C a1 = (b2 - s[3] * a2) / s[2];
    return std::pair<C, C>{s[0] * a1 + s[1] * a2, a1};  // b1, a1
  };
  const auto [b1a, a1a] = waves(1.0, 0.0);
  const auto [b1b, a1b] = waves(0.0, 1.0);
  EXPECT_TRUE(SetsNear(Of(st.two.T), {b1a, b1b, a1a, a1b}, 1e-12));

  // Pi: the bridging branch Yr and the source Ym·V1 in the output.
  const PiParams& p = st.Pi;
  using engine::reference::ToStd;
  const C yi = ToStd(p.Yi), ym = ToStd(p.Ym), yr = ToStd(p.Yr), yo = ToStd(p.Yo);
  EXPECT_TRUE(SetsNear({yi + yr, -yr, ym - yr, yo + yr}, y, 1e-12));
  // Tee: Z of the three arms plus the source Zm·I1 in the output arm.
  const engine::TwoPortMatrix tee = engine::TeeNetworkZ(st.Tee.Zi, st.Tee.Zr, st.Tee.Zo);
  M teeZ = Of(tee);
  teeZ[2] += ToStd(st.Tee.Zm);
  EXPECT_TRUE(SetsNear(teeZ, z, 1e-12));
}

struct PairCase {
  std::string name;
  std::function<void(State&)> there, back;
  std::function<M(const State&)> start;
};

TEST(Conversions, EveryPairReturnsItsStart) {
  const PairCase cases[] = {
      {"S-Y", SToY, YToS, [](const State& s) { return Of(s.two.S); }},
      {"Y-S", YToS, SToY, [](const State& s) { return Of(s.two.Y); }},
      {"Y-Z", YToZ, ZToY, [](const State& s) { return Of(s.two.Y); }},
      {"Z-Y", ZToY, YToZ, [](const State& s) { return Of(s.two.Z); }},
      {"Y-H", YToH, HToY, [](const State& s) { return Of(s.two.Y); }},
      {"H-Y", HToY, YToH, [](const State& s) { return Of(s.H); }},
      {"Y-A", YToA, AToY, [](const State& s) { return Of(s.two.Y); }},
      {"A-Y", AToY, YToA, [](const State& s) { return Of(s.two.A); }},
      {"Y-Pi", YToPi, PiToY, [](const State& s) { return Of(s.two.Y); }},
      {"Pi-Y", PiToY, YToPi, [](const State& s) { return Of(s.Pi); }},
      {"Z-Tee", ZToTee, TeeToZ, [](const State& s) { return Of(s.two.Z); }},
      {"Tee-Z", TeeToZ, ZToTee, [](const State& s) { return Of(s.Tee); }},
      {"S-T", SToT, TToS, [](const State& s) { return Of(s.two.S); }},
      {"T-S", TToS, SToT, [](const State& s) { return Of(s.two.T); }},
      {"S-Z-Y-S", [](State& s) { SToZ(s), ZToY(s); }, YToS, [](const State& s) { return Of(s.two.S); }},
  };
  // A textbook FET and a bipolar transistor with a tiny S12 and large S21.
  for (const engine::ScatterParams& device : {test::GaAsFet(), DefaultS()}) {
    for (const PairCase& c : cases) {
      State st = test::StateWithS(device);
      const M start = c.start(st);
      c.there(st);
      c.back(st);
      EXPECT_TRUE(SetsNear(c.start(st), start, 1e-12)) << c.name;
    }
  }
}

TEST(Conversions, UnilateralDeviceStoresTheFlooredS12AndStaysFinite) {
  engine::ScatterParams s = test::GaAsFet();
  s.S12 = engine::CZero;
  const State st = test::StateWithS(s);
  EXPECT_EQ(st.two.S.S12.form, engine::ComplexForm::Cartesian);
  EXPECT_EQ(engine::CRe(st.two.S.S12), 1e-8);
  EXPECT_EQ(engine::CIm(st.two.S.S12), 0);
  const M sets[] = {Of(st.two.Y), Of(st.two.Z), Of(st.H), Of(st.Pi), Of(st.Tee), Of(st.two.T), Of(st.two.A)};
  for (const M& m : sets) {
    for (const C& c : m) EXPECT_TRUE(std::isfinite(c.real()) && std::isfinite(c.imag())) << c;
  }
  // Y is that of the floored S12, up to Y → H flooring the tiny Y12 itself
  // (1e-8 S added): small but not zero.
  EXPECT_TRUE(SetsNear(Of(st.two.Y), engine::reference::YFromS(Of(st.two.S), 50), 2e-7));
  EXPECT_GT(std::abs(Of(st.two.Y)[1]), 0);
  EXPECT_LT(std::abs(Of(st.two.Y)[1]), 2e-8);
  // K is finite and capped; a unilateral device has MaxGain = MAG.
  EXPECT_LE(st.two.K, 1e12);
  EXPECT_EQ(st.two.MaxGain, st.two.MAG);
}

TEST(Conversions, UnitS11IsPulledInsideAndStoredBack) {
  engine::ScatterParams s = test::GaAsFet();
  s.S11 = engine::CMakePolar(1, 30);
  const State st = test::StateWithS(s);
  EXPECT_NEAR(engine::CMag(st.two.S.S11), 0.99999999, 1e-15);
  EXPECT_NEAR(engine::CToPolar(st.two.S.S11).b, 30, 1e-12);
  EXPECT_TRUE(std::isfinite(engine::CRe(st.two.Z.m11)));
}

TEST(Conversions, LosslessOutputGivesS22JustInsideTheUnitCircle) {
  // y11 = 1 and y22 = j (normalised), no transfer: S22 = (1 − j)/(1 + j) = −j exactly.
  State st;
  st.two.Y = {engine::CMake(0.02, 0), engine::CZero, engine::CZero, engine::CMake(0, 0.02)};
  Recalculate(st, ChangeKind::YEdited);
  EXPECT_DOUBLE_EQ(engine::CMag(st.two.S.S22), 0.9999);
  EXPECT_DOUBLE_EQ(engine::CPhase(st.two.S.S22), -90);
  EXPECT_EQ(engine::CMag(st.two.S.S11), 0);
}

TEST(Conversions, MatchedIsolatorHasNoReflectionAndFiniteImage) {
  // Z11 = Z22 = Z0 and a one-way Z21: S11 = S22 = 0, but Z → Y floors Z12
  // to 1e-8 Ω first, which leaves reflections of 1e-10.
  State st;
  st.two.Z = {engine::CMake(50, 0), engine::CZero, engine::CMake(100, 0), engine::CMake(50, 0)};
  Recalculate(st, ChangeKind::ZEdited);
  EXPECT_EQ(engine::CRe(st.two.Z.m12), 1e-8);
  EXPECT_LT(engine::CMag(st.two.S.S11), 2e-10);
  EXPECT_LT(engine::CMag(st.two.S.S22), 2e-10);
  EXPECT_NEAR(engine::CMag(st.two.S.S21), 1, 1e-9);
  Recalculate(st, ChangeKind::Rebuild);
  EXPECT_TRUE(std::isfinite(engine::CRe(st.image.gamma)));
  EXPECT_TRUE(std::isfinite(engine::CMag(st.image.Zw)));
}

TEST(Conversions, ImageParametersOfAMatchedAttenuator) {
  // A matched 6.02 dB attenuator in 50 Ω (voltage ratio 2, γ = ln 2): chain
  // A = D = cosh γ = 1.25, B = Zw·sinh γ = 37.5 Ω, C = sinh γ / Zw.
  State st;
  const double ch = 1.25, sh = 0.75;  // cosh and sinh of ln 2
  st.two.A = {engine::CMake(ch, 0), engine::CMake(50 * sh, 0), engine::CMake(sh / 50, 0), engine::CMake(ch, 0)};
  Recalculate(st, ChangeKind::ChainEdited);
  Recalculate(st, ChangeKind::Rebuild);
  EXPECT_NEAR(engine::CRe(st.image.gamma), std::log(2.0), 1e-12);
  EXPECT_NEAR(engine::CIm(st.image.gamma), 0, 1e-12);
  EXPECT_NEAR(engine::CRe(st.image.Zw), 50, 1e-9);
  EXPECT_NEAR(engine::CMag(st.two.S.S11), 0, 1e-12);
  EXPECT_NEAR(engine::CMag(st.two.S.S21), 0.5, 1e-12);
}

}  // namespace
}  // namespace quadnet
