// The input rows: every field of every set reaches its element, the other
// inputs go through the core's clamps, a file point is re-referred to Z0, and
// the feedback dialog's read-outs follow its elements.
#include "quadnet/core/inputs.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "quadnet/core/readouts.h"
#include "quadnet_support.h"

namespace quadnet {
namespace {

using namespace quadnet::test;
using engine::reference::FromS;
using engine::reference::SFromY;
using engine::reference::YFromS;

TEST(QuadnetInputs, EveryRowHasItsOwnNameAndReachesItsElement) {
  const auto& table = Inputs();
  std::set<std::string> names;
  // A duplicate row name makes insert return false in .second, so the message names the repeated
  // row.
  for (const auto& row : table.rows) EXPECT_TRUE(names.insert(std::string(row.name)).second) << row.name;
  // Both display forms, every set, element and part are covered, and each case starts from a fresh
  // DefaultState, so an earlier edit cannot leak into the next check.
  for (bool polar : {true, false}) {
    for (int set = 0; set < kParamSets; ++set) {
      for (int e = 0; e < kElements; ++e) {
        for (Part part : {Part::First, Part::Second}) {
          State st = DefaultState();
          st.polar = polar;
          const std::size_t index = static_cast<std::size_t>(SetInput(ParamSet(set), e, part));
          // Typing into any set field must report SetEdited, whichever set it belongs to.
          EXPECT_EQ(engine::StoreTypedRow(table, st, index, "0.25"), Trigger::SetEdited);
          const engine::Complex z = ElementOf(st, ParamSet(set), e);
          // In polar form the First part is the magnitude and the Second the phase from CToPolar;
          // in cartesian form they are the real and imaginary parts.
          const double got = polar ? (part == Part::First ? engine::CMag(z) : engine::CToPolar(z).b)
                                   : (part == Part::First ? engine::CRe(z) : engine::CIm(z));
          EXPECT_NEAR(got, 0.25, 1e-12) << table.rows[index].name << (polar ? " polar" : " cartesian");
        }
      }
    }
  }
  // Names join the set, the element's two indices and a part letter, so element 1 of S with
  // Part::First gives "S21a".
  EXPECT_EQ(InputName(SetInput(ParamSet::S, 1, Part::First)), "S21a");
  EXPECT_EQ(InputName(SetInput(ParamSet::Pi, 2, Part::Second)), "PiYrb");
  EXPECT_EQ(InputName(SetInput(ParamSet::Tee, 0, Part::First)), "TeeZia");
}

TEST(QuadnetInputs, TypedSEditRefreshesTheOtherSets) {
  const auto& table = Inputs();
  State st = DefaultState();
  engine::StoreTypedRow(table, st, static_cast<std::size_t>(SetInput(ParamSet::S, 1, Part::First)), "5");
  EXPECT_NEAR(engine::CMag(st.two.S.S21), 5, 1e-12);
  // The other sets are rebuilt from the typed S, so Y must equal the reference conversion of the
  // new S at 50 Ω.
  EXPECT_TRUE(SetsNear(Of(st.two.Y), YFromS(FromS(st.two.S), 50), 1e-12));
}

TEST(QuadnetInputs, OtherInputsAreClampedByTheirRules) {
  const auto& table = Inputs();
  const std::size_t area = static_cast<std::size_t>(OtherInput(Input::Area));
  State st = DefaultState();
  // 1e9 lies above the area range, so it is stored as kAreaRange.hi, and the row reports a device
  // change rather than a set edit.
  EXPECT_EQ(engine::StoreTypedRow(table, st, area, "1e9"), Trigger::DeviceChanged);
  EXPECT_EQ(st.area, kAreaRange.hi);
  engine::StoreTypedRow(table, st, static_cast<std::size_t>(OtherInput(Input::Frequency)), "-3");
  EXPECT_EQ(st.f, kFrequencyRange.lo);
  // "1e400" overflows a double, yet the stored angle still ends at the finite value 1e6.
  engine::StoreTypedRow(table, st, static_cast<std::size_t>(OtherInput(Input::Angle1)), "1e400");
  EXPECT_EQ(st.angle1, 1e6);
  // A zero generator magnitude is raised to the low end of the termination range, not kept at
  // zero.
  engine::StoreTypedRow(table, st, static_cast<std::size_t>(OtherInput(Input::GenMagnitude)), "0");
  EXPECT_NEAR(engine::CMag(st.two.ZS), kTerminationMagnitudeRange.lo, 1e-18);
  // Setting only the load phase keeps the load magnitude at 50.
  engine::StoreTypedRow(table, st, static_cast<std::size_t>(OtherInput(Input::LoadPhase)), "30");
  EXPECT_NEAR(engine::CToPolar(st.two.ZL).b, 30, 1e-9);
  EXPECT_NEAR(engine::CMag(st.two.ZL), 50, 1e-9);
}

TEST(QuadnetInputs, SpinStepsFollowTheCoreAndShowTheValue) {
  const auto& table = Inputs();
  State st = DefaultState();
  const std::size_t area = static_cast<std::size_t>(OtherInput(Input::Area));
  // StepRow returns the new row text, or nothing when the row has no spin, as the Z0 row shows
  // below.
  const auto text = engine::StepRow(table, st, area, true, {});
  ASSERT_TRUE(text);
  EXPECT_EQ(st.area, 2);
  EXPECT_EQ(*text, InputText(st, Input::Area));
  // The device shown doubles its Y with the area.
  EXPECT_TRUE(SetsNear(Of(st.two.Y), engine::reference::Scale(Of(st.bareY), 2), 1e-12));
  const std::size_t phase = static_cast<std::size_t>(OtherInput(Input::GenPhase));
  // A down step moves the generator phase to −0.5.
  engine::StepRow(table, st, phase, false, {});
  EXPECT_NEAR(engine::CToPolar(st.two.ZS).b, -0.5, 1e-12);
  // f and Z0 have no spin of their own here.
  EXPECT_FALSE(engine::StepRow(table, st, static_cast<std::size_t>(OtherInput(Input::Z0)), true, {}));
}

TEST(QuadnetInputs, AFilePointIsReferredToTheCalculatorsZ0) {
  State st = DefaultState();
  const M y = {Polar(0.02, 10), Polar(1e-4, 95), Polar(0.3, -60), Polar(0.004, 30)};
  // The file's S is referred to 75 Ω; storing the point keeps Y unchanged and recomputes S against
  // the calculator's 50 Ω.
  SetFilePoint(st, 2e9, engine::reference::ToS(SFromY(y, 75)), 75);
  EXPECT_EQ(st.f, 2e9);
  EXPECT_TRUE(SetsNear(Of(st.two.Y), y, 1e-12));
  EXPECT_TRUE(SetsNear(Of(st.two.S), SFromY(y, 50), 1e-12));
}

TEST(QuadnetInputs, FeedbackReadoutsFollowTheElements) {
  // Series resonance of Ls and Cs: the branch is Rs alone.
  const double omega = 1e10;
  FeedbackElements e;
  e.Rs = 50, e.Ls = 1e-9, e.Cs = 1e-11;
  e.Rp = 200, e.Lp = 1e-9, e.Cp = 1e-11;  // parallel resonance: Rp alone
  const FeedbackTexts t = FormatFeedback(e, omega);
  // The read-outs use two digits in polar form with the units S and Ohm.
  EXPECT_EQ(t.y, "equivalent to Y=" + engine::CText(engine::CMakePolar(0.02, 0), 2, "S", engine::ComplexTextForm::Polar));
  EXPECT_EQ(t.z, "equivalent to Z=" + engine::CText(engine::CMakePolar(200, 0), 2, "Ohm", engine::ComplexTextForm::Polar));
}

}  // namespace
}  // namespace quadnet
