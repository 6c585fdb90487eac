// Power match and the desired gain: the matched terminations reach the
// textbook gains, and Gp stays below what the circles can show.
#include "quadnet/core/matching.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/numeric.h"
#include "engine/twoportterminations.h"
#include "quadnet_support.h"

namespace quadnet {
namespace {

double TransducerGainOf(const State& st) {
  return engine::TransducerGain(st.two.S, engine::GammaFromZ(st.two.Z0, st.two.ZS),
                                engine::GammaFromZ(st.two.Z0, st.two.ZL));
}

TEST(Matching, BothPortsMatchedGiveMag) {
  // Gonzalez, example 3.6.1: GT,max = 16.71 dB at the simultaneous conjugate match.
  State st = test::StateWithS(test::GaAsFet());
  EXPECT_EQ(MatchBoth(st), "");
  EXPECT_NEAR(10 * std::log10(TransducerGainOf(st)), 16.71, 5e-3);
  EXPECT_NEAR(TransducerGainOf(st), st.two.MAG, 1e-9 * st.two.MAG);
}

TEST(Matching, LoadMatchedGivesTheAvailableGain) {
  State st = test::StateWithS(test::GaAsFet());
  SetGenerator(st, engine::CMakePolar(25, 20));
  const double available = engine::AvailableGain(st.two.S, engine::GammaFromZ(50, st.two.ZS)).gain;
  EXPECT_EQ(MatchLoad(st), "");
  EXPECT_NEAR(TransducerGainOf(st), available, 1e-9 * available);
}

TEST(Matching, UnstableTwoPortOnlyAnswersWithTheMessage) {
  engine::ScatterParams s = test::GaAsFet();
  s.S12 = engine::CMakePolar(0.2, 57);  // K = 0.19
  State st = test::StateWithS(s);
  const engine::Complex zs = st.two.ZS, zl = st.two.ZL;
  EXPECT_EQ(MatchBoth(st), kMsgNotStableBoth);
  EXPECT_EQ(st.two.ZS.a, zs.a);
  EXPECT_EQ(st.two.ZL.a, zl.a);
  // |S22| = 1.5 makes Γout leave the unit circle for a matched generator.
  s = test::GaAsFet();
  s.S22 = engine::CMakePolar(1.5, -54);
  st = test::StateWithS(s);
  EXPECT_EQ(MatchLoad(st), kMsgNotStableLoad);
}

TEST(DesiredGain, ClampedBelowMagAndApproachingGmaxOnTheChart) {
  State st = test::StateWithS(test::GaAsFet());
  const double mag = st.two.MAG;
  SetDesiredGain(st, 1e6);
  EXPECT_DOUBLE_EQ(st.two.GainTarget, 0.999 * mag);
  SetDesiredGain(st, 0);
  EXPECT_DOUBLE_EQ(st.two.GainTarget, 1e-9 * mag);
  SetDesiredGain(st, 10);
  StepDesiredGain(st, true);
  EXPECT_DOUBLE_EQ(st.two.GainTarget, 10.1);
  // Above 0.9·Gmax each step halves the distance in dB and never passes Gmax.
  st.two.GainTarget = 0.95 * mag;
  for (int i = 0; i < 5; ++i) {
    const double before = st.two.GainTarget;
    StepDesiredGainOnChart(st, true);
    EXPECT_NEAR(st.two.GainTarget, std::sqrt(mag * before), 1e-12 * mag);
    EXPECT_LT(st.two.GainTarget, mag);
  }
  StepDesiredGainOnChart(st, false);
  EXPECT_LT(st.two.GainTarget, mag * 0.99);
}

TEST(Termination, SpinStepsStayInsideTheLimits) {
  State st = test::StateWithS(test::GaAsFet());
  SetGenerator(st, engine::CMakePolar(1e12, 359.8));
  StepTerminationMagnitude(st, Termination::Generator, true);
  StepTerminationPhase(st, Termination::Generator, true);
  EXPECT_EQ(engine::CMag(st.two.ZS), 1e12);
  EXPECT_EQ(st.two.ZS.b, 360);
  // A step changes the load and with it the transducer gain.
  const double before = TransducerGainOf(st);
  StepTerminationPhase(st, Termination::Load, false);
  EXPECT_EQ(st.two.ZL.b, -0.5);
  EXPECT_NE(TransducerGainOf(st), before);
  StepTerminationMagnitude(st, Termination::Load, false);
  // The spin-button rule with the factor 1.0625 (to a round neighbour).
  EXPECT_DOUBLE_EQ(engine::CMag(st.two.ZL), engine::StepDown(50, 1.0625));
  EXPECT_LT(engine::CMag(st.two.ZL), 50);
}

TEST(PointAngle, StepsHalfADegreeOnThePagesAndOneAndAHalfOnTheChart) {
  State st;
  StepPointAngle(st, 1, true, false);
  StepPointAngle(st, 2, false, true);
  EXPECT_EQ(st.angle1, 0.5);
  EXPECT_EQ(st.angle2, -1.5);
}

}  // namespace
}  // namespace quadnet
