// Recalculation after each kind of edit, the reference-impedance question and
// typed values.
#include "quadnet/core/recalculate.h"

#include <gtest/gtest.h>

#include "quadnet/core/editing.h"
#include "quadnet_support.h"

namespace quadnet {
namespace {

using test::M;
using test::Of;
using test::SetsNear;

// Typing the GaAs FET's values of any one set into a state that holds another
// device shows the GaAs FET in every set.
TEST(Recalculate, EverySetEditedGivesTheSameTwoPort) {
  const State fet = test::StateWithS(test::GaAsFet());
  for (int set = 0; set < kParamSets; ++set) {
    const ParamSet p = static_cast<ParamSet>(set);
    State st = test::StateWithS(DefaultS());
    for (int e = 0; e < kElements; ++e) ElementOf(st, p, e) = ElementOf(fet, p, e);
    Recalculate(st, KindOf(p));
    EXPECT_TRUE(SetsNear(Of(st.two.S), Of(fet.two.S), 1e-12)) << set;
    EXPECT_TRUE(SetsNear(Of(st.two.Y), Of(fet.two.Y), 1e-12)) << set;
    EXPECT_TRUE(SetsNear(Of(st.two.Z), Of(fet.two.Z), 1e-12)) << set;
    EXPECT_TRUE(SetsNear(Of(st.H), Of(fet.H), 1e-12)) << set;
    EXPECT_TRUE(SetsNear(Of(st.Pi), Of(fet.Pi), 1e-12)) << set;
    EXPECT_TRUE(SetsNear(Of(st.Tee), Of(fet.Tee), 1e-12)) << set;
    EXPECT_TRUE(SetsNear(Of(st.two.T), Of(fet.two.T), 1e-12)) << set;
    EXPECT_TRUE(SetsNear(Of(st.two.A), Of(fet.two.A), 1e-12)) << set;
    EXPECT_NEAR(st.two.K, fet.two.K, 1e-10) << set;
    EXPECT_TRUE(SetsNear(Of(st.bareY), Of(fet.bareY), 1e-12)) << set;
  }
}

TEST(Recalculate, ReferenceAnswerOtherKeepsSAndChangesTheTwoPort) {
  State st = test::StateWithS(test::GaAsFet());
  const M s = Of(st.two.S);
  ASSERT_TRUE(ReferenceQuestionDue(st));
  ChangeReference(st, 75, ReferenceAnswer::Other);
  EXPECT_EQ(st.two.Z0, 75);
  EXPECT_TRUE(SetsNear(Of(st.two.S), s, 1e-15));
  EXPECT_TRUE(SetsNear(Of(st.two.Y), engine::reference::YFromS(s, 75), 1e-12));
  EXPECT_TRUE(SetsNear(Of(st.bareY), engine::reference::YFromS(s, 75), 1e-12));
  EXPECT_TRUE(SetsNear(Of(st.Pi), Of(test::StateWithS(test::GaAsFet(), 75).Pi), 1e-12));
}

TEST(Recalculate, ReferenceAnswerSParametersKeepsTheTwoPort) {
  State st = test::StateWithS(test::GaAsFet());
  const State before = st;
  ChangeReference(st, 25, ReferenceAnswer::SParameters);
  // Y, Z, H and the element forms stay; S and T are re-referred to 25 Ω.
  EXPECT_TRUE(SetsNear(Of(st.two.Y), Of(before.two.Y), 0));
  EXPECT_TRUE(SetsNear(Of(st.two.Z), Of(before.two.Z), 0));
  EXPECT_TRUE(SetsNear(Of(st.H), Of(before.H), 0));
  EXPECT_TRUE(SetsNear(Of(st.Pi), Of(before.Pi), 0));
  EXPECT_TRUE(SetsNear(Of(st.Tee), Of(before.Tee), 0));
  EXPECT_TRUE(SetsNear(Of(st.bareY), Of(before.bareY), 0));
  EXPECT_TRUE(SetsNear(Of(st.two.S), engine::reference::SFromY(Of(before.two.Y), 25), 1e-12));
  EXPECT_FALSE(SetsNear(Of(st.two.S), Of(before.two.S), 1e-3));
  // Stability does not depend on the reference.
  EXPECT_NEAR(st.two.K, before.two.K, 1e-9);
}

TEST(Recalculate, TheAnswerHoldsUntilAnotherEdit) {
  State st = test::StateWithS(test::GaAsFet());
  ChangeReference(st, 60, ReferenceAnswer::SParameters);
  EXPECT_FALSE(ReferenceQuestionDue(st));
  // Further keystrokes in the Z0 field reuse the answer.
  ChangeReference(st, 70, *st.referenceAnswer);
  EXPECT_FALSE(ReferenceQuestionDue(st));
  for (const ChangeKind other : {ChangeKind::SEdited, ChangeKind::FrequencyEdited, ChangeKind::TerminationEdited,
                                 ChangeKind::Rebuild, ChangeKind::ChartOnly}) {
    st.referenceAnswer = ReferenceAnswer::Other;
    Recalculate(st, other);
    EXPECT_TRUE(ReferenceQuestionDue(st)) << static_cast<int>(other);
  }
}

TEST(Recalculate, FrequencyMovesOnlyTheFeedbackNetwork) {
  State st = test::StateWithS(test::GaAsFet());
  const M s = Of(st.two.S);
  SetFrequency(st, 5e9);
  EXPECT_EQ(Of(st.two.S), s);  // the device itself is one measured point
  SetFeedbackOn(st, true);
  const M at5 = Of(st.two.S);
  SetFrequency(st, 1e9);
  EXPECT_FALSE(SetsNear(Of(st.two.S), at5, 1e-6));
  SetFrequency(st, 5e9);
  EXPECT_TRUE(SetsNear(Of(st.two.S), at5, 1e-12));
  SetFrequency(st, 0);
  EXPECT_EQ(st.f, 1e-6);
}

TEST(EnterValue, KeepsTheOtherCoordinateAndClamps) {
  State st = test::StateWithS(test::GaAsFet());
  EnterValue(st, ParamSet::S, 1, Part::First, 3.0);  // |S21|
  EXPECT_DOUBLE_EQ(engine::CMag(st.two.S.S21), 3.0);
  EXPECT_NEAR(engine::CToPolar(st.two.S.S21).b, 76, 1e-12);
  EnterValue(st, ParamSet::S, 0, Part::First, 0);  // |S11| below the limit
  EXPECT_DOUBLE_EQ(engine::CMag(st.two.S.S11), 1e-12);
  EnterValue(st, ParamSet::Y, 3, Part::Second, 400);  // phase of Y22
  EXPECT_DOUBLE_EQ(engine::CToPolar(ElementOf(st, ParamSet::Y, 3)).b, 360);

  st.polar = false;
  const double re = engine::CRe(st.Pi.Yr);
  EnterValue(st, ParamSet::Pi, 2, Part::Second, -0.004);  // Im Yr
  EXPECT_DOUBLE_EQ(engine::CIm(st.Pi.Yr), -0.004);
  EXPECT_DOUBLE_EQ(engine::CRe(st.Pi.Yr), re);
  EnterValue(st, ParamSet::S, 2, Part::First, 5e6);  // Re S12 above the limit
  EXPECT_DOUBLE_EQ(engine::CRe(st.two.S.S12), 1e6);
}

}  // namespace
}  // namespace quadnet
