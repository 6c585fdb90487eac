// The bare device as the stored truth: area factor, feedback and connection
// are derived from it and taken off exactly, whatever order the user applies
// them in and whatever frequency is set meanwhile.
#include "quadnet/core/device.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/twoportkernels.h"
#include "quadnet/core/editing.h"
#include "quadnet/core/stage.h"
#include "quadnet_support.h"

namespace quadnet {
namespace {

using engine::reference::Inverse;
using test::C;
using test::M;
using test::Of;
using test::SetsNear;

constexpr double kTwoPi = 2 * 3.14159265358979323846;

// Both feedback branches strong enough to matter at 1 GHz.
FeedbackElements StrongFeedback() {
  FeedbackElements e;
  e.Rs = 470, e.Ls = 2e-9, e.Cs = 10e-12;
  e.Rp = 15, e.Lp = 1e-9, e.Cp = 2e-12;
  return e;
}

// Feedback worked out independently: the common-lead impedance Zs adds Zs to
// every element of Z, then the bridging admittance Yp adds (Yp, −Yp; −Yp, Yp) to Y.
M WithFeedback(const M& y, const FeedbackElements& e, double f) {
  const double w = kTwoPi * f;
  const C yp = 1.0 / C(e.Rs, w * e.Ls - 1 / (w * e.Cs));
  const C zs = 1.0 / C(1 / e.Rp, w * e.Cp - 1 / (w * e.Lp));
  M z = Inverse(y);
  for (C& c : z) c += zs;
  M out = Inverse(z);
  out[0] += yp, out[1] -= yp, out[2] -= yp, out[3] += yp;
  return out;
}

TEST(Device, FeedbackAddsBothBranchesAsTheNetworkDoes) {
  State st = test::StateWithS(DefaultS());
  const M bare = Of(st.two.Y);
  SetFeedbackElements(st, StrongFeedback());
  SetFeedbackOn(st, true);
  EXPECT_TRUE(SetsNear(Of(st.two.Y), WithFeedback(bare, StrongFeedback(), st.f), 1e-12));
  // The shown S follow the shown Y.
  EXPECT_TRUE(SetsNear(Of(st.two.S), engine::reference::SFromY(Of(st.two.Y), 50), 1e-12));
}

TEST(Device, AreaFactorScalesY) {
  State st = test::StateWithS(test::GaAsFet());
  const M bare = Of(st.two.Y);
  SetAreaFactor(st, 3);
  EXPECT_TRUE(SetsNear(Of(st.two.Y), engine::reference::Scale(bare, 3.0), 1e-14));
  StepAreaFactor(st, true);
  EXPECT_DOUBLE_EQ(st.area, 6);
  SetAreaFactor(st, 1e9);
  EXPECT_DOUBLE_EQ(st.area, 10000);
}

// Every order of applying and removing the three, with the frequency moved
// while feedback is on: the bare device and, once all is off, the shown S
// come back to 1e-12.
TEST(Device, ApplyingAndRemovingReturnsTheStart) {
  using Step = void (*)(State&);
  const struct {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"feedback on, off", {[](State& s) { SetFeedbackOn(s, true); }, [](State& s) { SetFeedbackOn(s, false); }}},
      {"area, feedback, base, then off in the same order",
       {[](State& s) { SetAreaFactor(s, 2); }, [](State& s) { SetFeedbackOn(s, true); },
        [](State& s) { SetStage(s, Stage::CommonBase); }, [](State& s) { SetAreaFactor(s, 1); },
        [](State& s) { SetFeedbackOn(s, false); }, [](State& s) { SetStage(s, Stage::CommonEmitter); }}},
      {"collector, feedback, f moved, area, then off in reverse",
       {[](State& s) { SetStage(s, Stage::CommonCollector); }, [](State& s) { SetFeedbackOn(s, true); },
        [](State& s) { SetFrequency(s, 2.4e9); }, [](State& s) { SetAreaFactor(s, 0.25); },
        [](State& s) { SetAreaFactor(s, 1); }, [](State& s) { SetFeedbackOn(s, false); },
        [](State& s) { SetStage(s, Stage::CommonEmitter); }}},
  };
  for (const auto& c : cases) {
    State st = test::StateWithS(DefaultS());
    SetFeedbackElements(st, StrongFeedback());
    const M startS = Of(st.two.S);
    const M bare = Of(st.bareY);
    for (const Step step : c.steps) {
      step(st);
      EXPECT_TRUE(SetsNear(Of(st.bareY), bare, 1e-12)) << c.name;
    }
    EXPECT_TRUE(SetsNear(Of(st.two.S), startS, 1e-12)) << c.name;
  }
}

TEST(Device, ClosingStoresTheBareDeviceWhateverIsApplied) {
  // The default device has S21 = 10∠170°. With area 2 and feedback on, and
  // the frequency changed afterwards, the S kept on closing are still the
  // bare device's.
  State st = test::StateWithS(DefaultS());
  const M start = Of(st.two.S);
  SetFeedbackElements(st, StrongFeedback());
  SetAreaFactor(st, 2);
  SetFeedbackOn(st, true);
  SetFrequency(st, 3e9);
  SetStage(st, Stage::CommonBase);
  EXPECT_FALSE(SetsNear(Of(st.two.S), start, 1e-3));
  EXPECT_TRUE(SetsNear(Of(BareS(st)), start, 1e-12));
  EXPECT_NEAR(engine::CMag(BareS(st).S21), 10, 1e-11);
  EXPECT_NEAR(engine::CPhase(BareS(st).S21), 170, 1e-10);
}

TEST(Device, AnEditOfTheShownSetMovesTheBareDeviceByTheExactInverse) {
  State st = test::StateWithS(DefaultS());
  SetFeedbackElements(st, StrongFeedback());
  SetAreaFactor(st, 4);
  SetFeedbackOn(st, true);
  SetStage(st, Stage::CommonCollector);
  EnterValue(st, ParamSet::S, 1, Part::First, 0.9);  // |S21| of the emitter follower
  const M shown = Of(st.two.S);
  // The bare device now is whatever gives the edited two-port back.
  const M bare = Of(st.bareY);
  const M withFeedback = WithFeedback(engine::reference::Scale(bare, 4.0), StrongFeedback(), st.f);
  const M forward = Of(ConvertStage({withFeedback[0], withFeedback[1], withFeedback[2], withFeedback[3]},
                                    Stage::CommonEmitter, Stage::CommonCollector));
  EXPECT_TRUE(SetsNear(forward, Of(st.two.Y), 1e-12));
  // Taking everything off and putting it back shows the edit again.
  SetStage(st, Stage::CommonEmitter);
  SetFeedbackOn(st, false);
  SetAreaFactor(st, 1);
  SetAreaFactor(st, 4);
  SetFeedbackOn(st, true);
  SetStage(st, Stage::CommonCollector);
  EXPECT_TRUE(SetsNear(Of(st.two.S), shown, 1e-12));
  EXPECT_NEAR(engine::CMag(st.two.S.S21), 0.9, 1e-12);
}

TEST(Device, PointHookAppliesTheSettingsAtThePointsFrequency) {
  const engine::ScatterParams raw = DefaultS();
  DeviceSettings d;
  d.area = 2;
  d.feedbackOn = true;
  d.feedback = StrongFeedback();
  d.stage = Stage::CommonBase;
  const double f = 1.7e9;
  engine::ScatterParams s = raw;
  MakePointHook(d, 50)(f, s);
  // Independent: Y of the file point, doubled, feedback at the point's f, then
  // the common-base view of it.
  const M y = WithFeedback(engine::reference::Scale(engine::reference::YFromS(Of(raw), 50), 2.0), d.feedback, f);
  const M cb = Of(ConvertStage({y[0], y[1], y[2], y[3]}, Stage::CommonEmitter, Stage::CommonBase));
  EXPECT_TRUE(SetsNear(Of(s), engine::reference::SFromY(cb, 50), 1e-12));
}

TEST(Device, PointHookLeavesAPlainDeviceAsRead) {
  engine::ScatterParams s = test::GaAsFet();
  MakePointHook(DeviceSettings{}, 50)(4e9, s);
  EXPECT_EQ(s.S21.form, engine::ComplexForm::Polar);
  EXPECT_EQ(s.S21.a, 2.60);
  EXPECT_EQ(s.S21.b, 76);
}

}  // namespace
}  // namespace quadnet
