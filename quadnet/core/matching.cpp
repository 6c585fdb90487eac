/*
 * Keeps the gain-circle target and the terminations within the limits the two-port's gains allow,
 * and recalculates after each change. The gain setters clamp GainTarget against ReferenceGain and
 * GainCeiling, which read Unconditional, MAG, U and S from the state, so these must be current
 * before a call. The match functions write ZS and ZL and then request a rebuild.
 */
#include "quadnet/core/matching.h"

#include <algorithm>
#include <cmath>

#include "engine/numeric.h"
#include "engine/twoportterminations.h"
#include "quadnet/core/recalculate.h"

namespace quadnet {

namespace {

// |S21|/|S12| from the stored S.
double MaximumStableGain(const State& st) { return engine::CMag(st.two.S.S21) / engine::CMag(st.two.S.S12); }

// The gain the lower limit of Gp refers to.
double ReferenceGain(const State& st) { return st.two.Unconditional ? st.two.MAG : MaximumStableGain(st); }

// Example: a ceiling of 100 and a reference of 50 allow Gp from 5e-8 to 99.9.
void ClampAndApply(State& st, double gp) {
  st.two.GainTarget = engine::ClampD(gp, 1e-9 * ReferenceGain(st), 0.999 * GainCeiling(st));
  Recalculate(st, ChangeKind::FrequencyEdited);
}

}  // namespace

std::string MatchBoth(State& st) {
  // Requires k above 1 and both optimum reflections; otherwise the terminations stay untouched.
  if (st.two.K <= 1 || !st.two.GammaSOptDefined || !st.two.GammaLOptDefined) return kMsgNotStableBoth;
  st.two.ZS = engine::CToPolar(engine::ZFromGamma(st.two.Z0, st.two.GammaSOpt));
  st.two.ZL = engine::CToPolar(engine::ZFromGamma(st.two.Z0, st.two.GammaLOpt));
  Recalculate(st, ChangeKind::Rebuild);
  return "";
}

std::string MatchLoad(State& st) {
  const engine::Complex r = engine::GammaOut(st.two.S, engine::GammaFromZ(st.two.Z0, st.two.ZS));
  // Written as a negated less-than so that a NaN magnitude is refused too.
  if (!(engine::CMag(r) < 1)) return kMsgNotStableLoad;
  st.two.ZL = engine::CToPolar(engine::ZFromGamma(st.two.Z0, engine::CConj(r)));
  Recalculate(st, ChangeKind::Rebuild);
  return "";
}

double GainCeiling(const State& st) {
  if (st.two.Unconditional) return st.two.MAG;
  // A non-finite U counts as zero, so the ceiling falls back to MSG.
  const double u = std::isfinite(st.two.U) ? st.two.U : 0;
  return std::max(MaximumStableGain(st), u);
}

void SetDesiredGain(State& st, double gp) { ClampAndApply(st, gp); }

// Steps from the current target, then applies the same clamp as typing.
void StepDesiredGain(State& st, bool up) { ClampAndApply(st, up ? st.two.GainTarget * 1.01 : st.two.GainTarget / 1.01); }

void StepDesiredGainOnChart(State& st, bool up) {
  const double gmax = GainCeiling(st);
  const double gp = st.two.GainTarget;
  double next = gp * 0.98;
  // Example with Gmax 10: Gp 8 goes to 8/0.98 ≈ 8.16, while Gp 9.5 is past 9 and goes to √95 ≈
  // 9.75. This uses its own clamp to [0, Gmax], not the page's.
  if (up) next = 0.9 * gmax > gp ? gp / 0.98 : std::sqrt(gmax * gp);
  st.two.GainTarget = engine::ClampD(next, 0, gmax);
  Recalculate(st, ChangeKind::Rebuild);
}

namespace {

engine::Complex& TerminationOf(State& st, Termination which) {
  return which == Termination::Generator ? st.two.ZS : st.two.ZL;
}

void SetTermination(State& st, Termination which, engine::Complex z) {
  if (which == Termination::Generator) SetGenerator(st, z);
  else SetLoad(st, z);
}

}  // namespace

void StepTerminationMagnitude(State& st, Termination which, bool up) {
  constexpr double kFactor = 1 + 0.125 * 0.5;
  const engine::Complex z = engine::CToPolar(TerminationOf(st, which));
  const double magnitude = up ? engine::StepUp(z.a, kFactor) : engine::StepDown(z.a, kFactor);
  SetTermination(st, which, engine::CMakePolar(magnitude, z.b));
}

void StepTerminationPhase(State& st, Termination which, bool up) {
  const engine::Complex z = engine::CToPolar(TerminationOf(st, which));
  // The new value goes through SetGenerator or SetLoad, just as a typed one would.
  SetTermination(st, which, engine::CMakePolar(z.a, z.b + (up ? 0.5 : -0.5)));
}

void StepPointAngle(State& st, int which, bool up, bool onChart) {
  // Unlike SetPointAngle, there is no clamp here; a chart step only redraws the chart.
  const double step = (onChart ? 1.5 : 0.5) * (up ? 1 : -1);
  (which == 1 ? st.angle1 : st.angle2) += step;
  Recalculate(st, onChart ? ChangeKind::ChartOnly : ChangeKind::FrequencyEdited);
}

}  // namespace quadnet
