// The transistor connections: the stage conversion against port voltages and
// currents worked out independently, a hand calculation for an ideal
// transconductor, and the round trip through all three connections.
#include "quadnet/core/stage.h"

#include <gtest/gtest.h>

#include <array>

#include "quadnet_support.h"

namespace quadnet {
namespace {

using test::C;
using test::M;
using test::Of;
using test::SetsNear;

// Y of the connection `to` from the common-emitter Y by Kirchhoff alone: for
// each unit port voltage of the target connection, find the base and collector
// voltages against the emitter, the base and collector currents of the
// common-emitter device, the emitter current as minus their sum, and read the
// target port currents.
M IndependentFromCommonEmitter(const M& y, Stage to) {
  enum { B, E, Cc };
  const std::array<int, 3> ports = to == Stage::CommonBase        ? std::array<int, 3>{E, Cc, B}
                                   : to == Stage::CommonCollector ? std::array<int, 3>{B, E, Cc}
                                                                  : std::array<int, 3>{B, Cc, E};
  M result;
  for (int column = 0; column < 2; ++column) {
    std::array<C, 3> v{};  // terminal voltages, common terminal at 0
    v[ports[column]] = 1;
    const C vbe = v[B] - v[E], vce = v[Cc] - v[E];
    std::array<C, 3> i{};
    i[B] = y[0] * vbe + y[1] * vce;
    i[Cc] = y[2] * vbe + y[3] * vce;
    i[E] = -(i[B] + i[Cc]);
    result[column] = i[ports[0]];
    result[2 + column] = i[ports[1]];
  }
  return result;
}

engine::Matrix2 ToMatrix(const M& m) { return {m[0], m[1], m[2], m[3]}; }

TEST(ConvertStage, AgreesWithKirchhoffForEveryConnection) {
  const M ce = Of(test::StateWithS(test::GaAsFet()).two.Y);
  for (const Stage to : {Stage::CommonEmitter, Stage::CommonBase, Stage::CommonCollector}) {
    const M expected = IndependentFromCommonEmitter(ce, to);
    EXPECT_TRUE(SetsNear(Of(ConvertStage(ToMatrix(ce), Stage::CommonEmitter, to)), expected, 1e-14))
        << static_cast<int>(to);
    // And back from it.
    EXPECT_TRUE(SetsNear(Of(ConvertStage(ToMatrix(expected), to, Stage::CommonEmitter)), ce, 1e-13))
        << static_cast<int>(to);
  }
}

// The indefinite admittance matrix formed here from each connection's Y (the
// missing row and column complete every row and column to a zero sum) is one
// and the same matrix: the three connections are views of one device.
TEST(ConvertStage, AllConnectionsShareOneIndefiniteMatrix) {
  using Matrix3 = std::array<std::array<C, 3>, 3>;
  auto indefinite = [](const M& y, std::array<int, 3> ports) {  // port 1, port 2, common terminal
    Matrix3 m{};
    const int p[2] = {ports[0], ports[1]};
    for (int r = 0; r < 2; ++r) {
      for (int c = 0; c < 2; ++c) m[p[r]][p[c]] = y[2 * r + c];
    }
    for (int r = 0; r < 3; ++r) {
      if (r == ports[2]) continue;
      m[r][ports[2]] = -(m[r][0] + m[r][1] + m[r][2]);
    }
    for (int c = 0; c < 3; ++c) m[ports[2]][c] = -(m[0][c] + m[1][c] + m[2][c]);
    return m;
  };
  enum { B, E, Cc };
  const engine::Matrix2 ce = ToMatrix(Of(test::StateWithS(test::GaAsFet()).two.Y));
  const Matrix3 reference = indefinite(Of(ce), {B, Cc, E});
  const struct {
    Stage stage;
    std::array<int, 3> ports;
  } cases[] = {{Stage::CommonBase, {E, Cc, B}}, {Stage::CommonCollector, {B, E, Cc}}};
  for (const auto& c : cases) {
    const Matrix3 m = indefinite(Of(ConvertStage(ce, Stage::CommonEmitter, c.stage)), c.ports);
    for (int r = 0; r < 3; ++r) {
      for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(std::abs(m[r][k] - reference[r][k]), 0, 1e-15) << static_cast<int>(c.stage) << r << k;
      }
    }
  }
}

TEST(ConvertStage, IdealTransconductorByHand) {
  // gπ = 1 mS, gm = 100 mS, nothing else: common base sees gπ + gm at its
  // input and passes −gm forward; the emitter follower's input is gπ, its
  // output conductance gπ + gm, its forward term −(gπ + gm).
  const double gpi = 1e-3, gm = 0.1;
  const engine::Matrix2 ce{C(gpi), C(0), C(gm), C(0)};
  const struct {
    Stage to;
    M y;
  } cases[] = {{Stage::CommonBase, {C(gpi + gm), C(0), C(-gm), C(0)}},
               {Stage::CommonCollector, {C(gpi), C(-gpi), C(-(gpi + gm)), C(gpi + gm)}}};
  for (const auto& c : cases) {
    EXPECT_TRUE(SetsNear(Of(ConvertStage(ce, Stage::CommonEmitter, c.to)), c.y, 1e-15)) << static_cast<int>(c.to);
  }
}

TEST(ConvertStage, EmitterBaseCollectorEmitterReturnsTheStart) {
  const engine::Matrix2 start = ToMatrix(Of(test::StateWithS(DefaultS()).two.Y));
  const engine::Matrix2 cb = ConvertStage(start, Stage::CommonEmitter, Stage::CommonBase);
  const engine::Matrix2 cc = ConvertStage(cb, Stage::CommonBase, Stage::CommonCollector);
  EXPECT_TRUE(SetsNear(Of(ConvertStage(cc, Stage::CommonCollector, Stage::CommonEmitter)), Of(start), 1e-12));
}

TEST(ConvertStage, StateRoundTripShowsTheStartingY) {
  State st = test::StateWithS(test::GaAsFet());
  const M start = Of(st.two.Y);
  const M s = Of(st.two.S);
  SetStage(st, Stage::CommonBase);
  EXPECT_TRUE(SetsNear(Of(st.two.Y), IndependentFromCommonEmitter(start, Stage::CommonBase), 1e-12));
  SetStage(st, Stage::CommonCollector);
  EXPECT_TRUE(SetsNear(Of(st.two.Y), IndependentFromCommonEmitter(start, Stage::CommonCollector), 1e-12));
  SetStage(st, Stage::CommonEmitter);
  EXPECT_TRUE(SetsNear(Of(st.two.Y), start, 1e-12));
  EXPECT_TRUE(SetsNear(Of(st.two.S), s, 1e-12));
}

}  // namespace
}  // namespace quadnet
