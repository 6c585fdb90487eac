/*
 * Keeps every parameter set in State consistent after an edit. Each setter clamps its input into
 * its range, stores it and calls Recalculate with a ChangeKind. For an edited set, Recalculate
 * runs a chain of converters starting from that set, refreshes the chain-image heading and derives
 * the bare device from the shown two-port. A rebuild goes the other way: from bareY through the
 * feedback network to the shown Y, then to every set. Both paths end in Analyse, and within each
 * chain a converter reads what earlier steps wrote, so order matters.
 */
#include "quadnet/core/recalculate.h"

#include <initializer_list>

#include "engine/numeric.h"
#include "engine/twoportkernels.h"
#include "quadnet/core/conversions.h"
#include "quadnet/core/device.h"
#include "quadnet/core/matrixform.h"

namespace quadnet {

namespace {

void RefreshFeedbackQuantities(State& st) {
  // omega must be current before ShownFromBare or BareFromShown use it, so rebuilds start here.
  st.omega = 2 * engine::kPi * st.f;
  const FeedbackQuantities q = FeedbackAt(st.feedback, st.omega);
  st.two.YF = FromCplx(q.Yp);
  st.two.ZF = FromCplx(q.Zs);
}

using Conversion = void (*)(State&);

// Steps run in list order on the same State.
void Run(State& st, std::initializer_list<Conversion> steps) {
  for (const Conversion step : steps) step(st);
}

// The shown two-port was edited: the bare device follows it.
void FollowShown(State& st) { st.bareY = BareFromShown(ToMatrix2(st.two.Y), SettingsOf(st), st.omega); }

// Every set from the bare device.
void Rebuild(State& st) {
  RefreshFeedbackQuantities(st);
  // Y is written first because the converters that follow read it.
  st.two.Y = ToTwoPort(ShownFromBare(st.bareY, SettingsOf(st), st.omega));
  Run(st, {YToS, SToT, SToZ, YToPi, YToH, YToA, ChainImage, ZToTee});
}

}  // namespace

void Recalculate(State& st, ChangeKind kind) {
  // Any edit but a reference change clears the stored answer, so the next reference change asks
  // again.
  if (kind != ChangeKind::ReferenceEdited) st.referenceAnswer.reset();
  switch (kind) {
    case ChangeKind::SEdited:
      // The edited set is the source, and each step runs after the set it reads. For example, SToY
      // precedes YToA because YToA reads Y.
      Run(st, {SToT, SToY, YToA, SToZ, ZToTee, YToPi, YToH});
      break;
    case ChangeKind::YEdited:
      Run(st, {YToS, YToA, SToT, YToZ, ZToTee, YToPi, YToH});
      break;
    case ChangeKind::ZEdited:
      Run(st, {ZToY, YToA, ZToTee, YToS, SToT, YToPi, YToH});
      break;
    case ChangeKind::HEdited:
      Run(st, {HToY, YToA, YToS, SToT, YToZ, ZToTee, YToPi});
      break;
    case ChangeKind::PiEdited:
      Run(st, {PiToY, YToA, YToS, SToT, YToZ, ZToTee, YToH});
      break;
    case ChangeKind::TeeEdited:
      Run(st, {TeeToZ, ZToY, YToA, YToS, SToT, YToPi, YToH});
      break;
    case ChangeKind::TransEdited:
      Run(st, {TToS, SToY, YToA, SToZ, ZToTee, YToPi, YToH});
      break;
    case ChangeKind::ChainEdited:
      Run(st, {AToY, YToS, SToT, SToZ, ZToTee, YToPi, YToH});
      break;
    case ChangeKind::ReferenceEdited:
      // With this answer, S and T are recomputed from the unchanged Y at the new Z0. Any other
      // answer keeps S and recomputes Y and the rest from it.
      if (st.referenceAnswer == ReferenceAnswer::SParameters) {
        // The two-port stays: only the sets referred to Z0 change.
        Run(st, {YToS, SToT});
        Analyse(st);
        return;
      }
      Run(st, {SToY, SToT, YToA, YToZ, ZToTee, YToPi, YToH});
      break;
    case ChangeKind::FrequencyEdited:
      // The device is one measured point; only the feedback network follows f.
      if (st.feedbackOn) Rebuild(st);
      else RefreshFeedbackQuantities(st);
      Analyse(st);
      return;
    case ChangeKind::TerminationEdited:
      Analyse(st);
      return;
    case ChangeKind::Rebuild:
      Rebuild(st);
      Analyse(st);
      return;
    // Nothing in the two-port changes, so no set and no analysis is recomputed.
    case ChangeKind::ChartOnly:
      return;
  }
  // The chain page's heading follows every edit, not only a full rebuild.
  ChainImage(st);
  // Runs after the chain, so the bare device matches the shown Y the edit produced.
  FollowShown(st);
  Analyse(st);
}

State DefaultState() {
  State st;
  Recalculate(st, ChangeKind::Rebuild);
  return st;
}

bool ReferenceQuestionDue(const State& st) { return !st.referenceAnswer.has_value(); }

void ChangeReference(State& st, double z0, ReferenceAnswer answer) {
  // The answer is stored before Recalculate because the ReferenceEdited case reads it.
  st.two.Z0 = engine::ClampD(z0, kZ0Range.lo, kZ0Range.hi);
  st.referenceAnswer = answer;
  Recalculate(st, ChangeKind::ReferenceEdited);
}

void SetFrequency(State& st, double f) {
  st.f = engine::ClampD(f, kFrequencyRange.lo, kFrequencyRange.hi);
  Recalculate(st, ChangeKind::FrequencyEdited);
}

void SetAreaFactor(State& st, double area) {
  st.area = engine::ClampD(area, kAreaRange.lo, kAreaRange.hi);
  Recalculate(st, ChangeKind::Rebuild);
}

void StepAreaFactor(State& st, bool up) {
  // Passes a factor of 2 to StepUp or StepDown.
  constexpr double kFactor = 1 / 0.5;
  SetAreaFactor(st, up ? engine::StepUp(st.area, kFactor) : engine::StepDown(st.area, kFactor));
}

void SetFeedbackOn(State& st, bool on) {
  st.feedbackOn = on;
  Recalculate(st, ChangeKind::Rebuild);
}

void SetFeedbackElements(State& st, const FeedbackElements& e) {
  auto clamp = [](double x, Range r) { return engine::ClampD(x, r.lo, r.hi); };
  st.feedback = {clamp(e.Rs, kResistorRange), clamp(e.Ls, kInductorRange), clamp(e.Cs, kCapacitorRange),
                 clamp(e.Rp, kResistorRange), clamp(e.Lp, kInductorRange), clamp(e.Cp, kCapacitorRange)};
  Recalculate(st, ChangeKind::Rebuild);
}

void SetStage(State& st, Stage stage) {
  // An unchanged stage skips the rebuild.
  if (stage == st.stage) return;
  st.stage = stage;
  Recalculate(st, ChangeKind::Rebuild);
}

namespace {

// Clamps magnitude and phase separately, then rebuilds the complex value from them.
Complex ClampedTermination(Complex z) {
  const double magnitude = engine::ClampD(engine::CMag(z), kTerminationMagnitudeRange.lo, kTerminationMagnitudeRange.hi);
  const double phase = engine::ClampD(engine::CToPolar(z).b, kPhaseRange.lo, kPhaseRange.hi);
  return engine::CMakePolar(magnitude, phase);
}

}  // namespace

void SetGenerator(State& st, Complex zg) {
  st.two.ZS = ClampedTermination(zg);
  Recalculate(st, ChangeKind::TerminationEdited);
}

void SetLoad(State& st, Complex zl) {
  st.two.ZL = ClampedTermination(zl);
  Recalculate(st, ChangeKind::TerminationEdited);
}

engine::ScatterParams BareS(const State& st) { return ToScatter(engine::SFromY(st.bareY, st.two.Z0)); }

void SetBareS(State& st, const engine::ScatterParams& s) {
  // Converts at the current Z0, then rebuilds the shown sets from the new bare device.
  st.bareY = engine::YFromS(ToMatrix2(s), st.two.Z0);
  Recalculate(st, ChangeKind::Rebuild);
}

void SetFilePoint(State& st, double f, const engine::ScatterParams& s, double fileZ0) {
  st.f = engine::ClampD(f, kFrequencyRange.lo, kFrequencyRange.hi);
  // Uses the file's own reference, not st.two.Z0, so the point keeps its meaning whatever Z0 the
  // window shows.
  st.bareY = engine::YFromS(ToMatrix2(s), fileZ0);
  Recalculate(st, ChangeKind::Rebuild);
}

}  // namespace quadnet
