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
