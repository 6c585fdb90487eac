/*
 * Turns the calculator's state into results and texts. Typed or spun values are limited to each
 * input's range and stored through InputField. recalculate then derives the ideal transformer's
 * dependent side from the input that changed and computes all pages, and FormatResults turns the
 * state and results into the strings the window shows. Both take the same trigger, so the edits
 * FormatResults rewrites are the ones the trigger's chain changed. AskSide must be asked before
 * StoreTyped, because StoreTyped records the typed input as lastChanged.
 */
#include "coilset/core/calculator.h"

#include <cmath>

#include "engine/numeric.h"
#include "engine/valuetext.h"

namespace coilset {

namespace {

// Couplings stop just short of ±1 and inductances span 1e-12 to 1e9. TakeFourWindingValues limits
// its derived values to these same two ranges.
constexpr InputRange kInductance = {1e-12, 1e9};
constexpr InputRange kCoupling = {-0.99999, 0.99999};

// Works for the state and the read-only state alike.
template <typename State>
auto* InputField(State& s, Input input) {
  // With a const state the result is a const double*, so InputValue reads and InputRef, SetInput
  // and Spin write through the same mapping. A value outside the listed enumerators lands on U1's
  // field.
  switch (input) {
    case Input::U1: return &s.u1;
    case Input::U2: return &s.u2;
    case Input::N1: return &s.n1;
    case Input::N2: return &s.n2;
    case Input::I1: return &s.i1;
    case Input::I2: return &s.i2;
    case Input::R1: return &s.r1;
    case Input::R2: return &s.r2;
    case Input::L1: return &s.l1;
    case Input::L2: return &s.l2;
    case Input::K: return &s.k;
    case Input::L11: return &s.l11;
    case Input::L22: return &s.l22;
    case Input::L33: return &s.l33;
    case Input::L44: return &s.l44;
    case Input::K12: return &s.k12;
    case Input::K13: return &s.k13;
    case Input::K14: return &s.k14;
    case Input::K23: return &s.k23;
    case Input::K24: return &s.k24;
    case Input::K34: return &s.k34;
    case Input::LAc: return &s.lac;
    case Input::LBc: return &s.lbc;
    case Input::KABc: return &s.kabc;
    case Input::K12c: return &s.k12c;
  }
  return &s.u1;
}

// The nine coupling coefficients. RangeOf gives them kCoupling, Spin steps them linearly, and
// SpinText formats them with F(8, 4).
bool IsCoupling(Input input) {
  switch (input) {
    case Input::K: case Input::K12: case Input::K13: case Input::K14: case Input::K23:
    case Input::K24: case Input::K34: case Input::KABc: case Input::K12c:
      return true;
    default:
      return false;
  }
}

// The eight inductances. Together with IsCoupling and U1, this decides which inputs HasSpin
// accepts.
bool IsInductance(Input input) {
  switch (input) {
    case Input::L1: case Input::L2: case Input::L11: case Input::L22: case Input::L33:
    case Input::L44: case Input::LAc: case Input::LBc:
      return true;
    default:
      return false;
  }
}

// Every number is shown after one blank: E(w, d) and F(w, d).
std::string E(int w, int d, double x) { return " " + engine::EngFormatAligned(w, d, x); }
std::string F(int w, int d, double x) { return " " + engine::FieldFormat(w, d, x); }

// The text an input edit gets when the program rewrites it.
std::string RefreshText(Input input, double value) {
  // Turns and couplings get the plain field through F, the four-winding inductances a narrower
  // E(6, 2), and every other input E(7, 3). E(7, 3) is the same format FormatResults uses for
  // derived edits.
  switch (input) {
    case Input::N1: case Input::N2: return F(7, 1, value);
    case Input::K: case Input::KABc: case Input::K12c: return F(8, 4, value);
    case Input::K12: case Input::K13: case Input::K14: case Input::K23: case Input::K24: case Input::K34:
      return F(7, 4, value);
    case Input::L11: case Input::L22: case Input::L33: case Input::L44: return E(6, 2, value);
    default: return E(7, 3, value);
  }
}

// All 25 inputs in one list. FormatResults walks it on a refresh so that every edit is rewritten.
constexpr Input kAllInputs[] = {
    Input::U1,  Input::U2,  Input::N1,  Input::N2,  Input::I1,  Input::I2,  Input::R1,
    Input::R2,  Input::L1,  Input::L2,  Input::K,   Input::L11, Input::L22, Input::L33,
    Input::L44, Input::K12, Input::K13, Input::K14, Input::K23, Input::K24, Input::K34,
    Input::LAc, Input::LBc, Input::KABc, Input::K12c};

// The secondary side from the primary side and the turns.
void DeriveSecondary(CoilsetState& s) {
  // Needs s.v already set from the turns, and both callers assign v = n2/n1 first. Example: N1 =
  // 100, N2 = 50, U1 = 230, I1 = 1, R1 = 10 gives v = 0.5, U2 = 115, I2 = 2 and R2 = 2.5.
  s.u2 = s.n2 * s.u1 / s.n1;
  s.i2 = s.n1 * s.i1 / s.n2;
  s.r2 = s.v * s.v * s.r1;
}

// The primary side from the secondary side: U1 = N1·U2/N2, I1 = N2·I2/N1,
// R1 = R2/v², so the power stays the same.
void DerivePrimary(CoilsetState& s) {
  // Also reads the stored v, so it too must follow the update of v. With the same numbers
  // backwards, R2 = 2.5 and v = 0.5 give R1 = 10.
  s.u1 = s.n1 * s.u2 / s.n2;
  s.i1 = s.n2 * s.i2 / s.n1;
  s.r1 = s.r2 / (s.v * s.v);
}

void IdealPage(CoilsetState& s, Trigger trigger, Results& r) {
  // Each direct trigger writes only its counterpart on the other side. The R triggers compute the
  // turns ratio from N1 and N2 rather than reading s.v.
  switch (trigger) {
    case Trigger::U1: s.u2 = s.n2 * s.u1 / s.n1; break;
    case Trigger::U2: s.u1 = s.n1 * s.u2 / s.n2; break;
    case Trigger::N1:
    case Trigger::N2:
      // A turns change keeps one side and rebuilds the other. Side::Secondary rebuilds U2, I2 and
      // R2 from the primary; any other side rebuilds U1, I1 and R1 from the secondary.
      s.v = s.n2 / s.n1;
      if (s.side == Side::Secondary) {
        DeriveSecondary(s);
      } else {
        DerivePrimary(s);
      }
      break;
    case Trigger::I1: s.i2 = s.n1 * s.i1 / s.n2; break;
    case Trigger::I2: s.i1 = s.n2 * s.i2 / s.n1; break;
    case Trigger::R1: s.r2 = (s.n2 / s.n1) * (s.n2 / s.n1) * s.r1; break;
    case Trigger::R2: s.r1 = (s.n1 / s.n2) * (s.n1 / s.n2) * s.r2; break;
    case Trigger::Refresh:
    case Trigger::Other:
      break;
  }
  // Power is always taken from the primary side after the derivation. The core cross-section comes
  // from that power, and the efficiency from the cross-section.
  s.p = s.u1 * s.i1;
  r.crossSection = CrossSection(s.p);
  r.efficiency = TypicalEfficiency(r.crossSection);
}

// The inputs the trigger's chain derived, in the order they were derived.
std::vector<Input> Derived(const CoilsetState& s, Trigger trigger) {
  // Must list exactly the fields IdealPage wrote for the same trigger and side, or FormatResults
  // would leave a changed edit showing its old text. Refresh and Other yield nothing here.
  switch (trigger) {
    case Trigger::U1: return {Input::U2};
    case Trigger::U2: return {Input::U1};
    case Trigger::N1:
    case Trigger::N2:
      if (s.side == Side::Secondary) return {Input::U2, Input::I2, Input::R2};
      return {Input::U1, Input::I1, Input::R1};
    case Trigger::I1: return {Input::I2};
    case Trigger::I2: return {Input::I1};
    case Trigger::R1: return {Input::R2};
    case Trigger::R2: return {Input::R1};
    default: return {};
  }
}

// Labels in the circuit pictures: "=" value "H".
std::string PictureLabel(double henry) { return "=" + engine::EngFormat(2, henry) + "H"; }

// Outputs use E(7, 3) and the three ratios use the plain field. The two picture labels are the
// series inductances of the T circuit.
StrayFluxTexts StrayFluxText(const StrayFlux& v) {
  StrayFluxTexts o;
  o.sigma = E(7, 3, v.sigma);
  o.m = E(7, 3, v.m);
  o.ls1 = E(7, 3, v.ls1);
  o.ls2 = E(7, 3, v.ls2);
  o.lines[0] = "V2/V1 | I2=0 = M/L1 = " + engine::FieldFormat(7, 3, v.openVoltageRatio);
  o.lines[1] = "I2/I1 | V2=0 = M/L2 = " + engine::FieldFormat(7, 3, v.shortCurrentRatio);
  o.lines[2] = "v(ideal) =    L2/L1 = " + engine::FieldFormat(7, 3, v.idealRatio);
  o.labels = {PictureLabel(v.seriesL1), PictureLabel(v.seriesL2)};
  return o;
}

// The six mutual inductances are read from v.m in the order M12, M13, M14, M23, M24, M34, which
// must match kNames.
FourWindingTexts FourWindingText(const FourWindings& v) {
  FourWindingTexts o;
  o.la = E(7, 3, v.la);
  o.lb = E(7, 3, v.lb);
  o.m = E(7, 3, v.mab);
  o.k = F(8, 4, v.kab);
  constexpr std::array<const char*, 6> kNames = {"M12 = ", "M13 = ", "M14 = ", "M23 = ", "M24 = ", "M34 = "};
  for (std::size_t i = 0; i < kNames.size(); ++i) o.lines[i] = kNames[i] + engine::EngFormat(2, v.m[i]) + "H";
  return o;
}

// keff gets the plain field and the other outputs get E(7, 3). The labels are the two tap
// inductances.
AutoTransformerTexts AutoTransformerText(const AutoTransformer& v) {
  AutoTransformerTexts o;
  o.sigma = E(7, 3, v.sigma);
  o.keff = F(7, 3, v.keff);
  o.m = E(7, 3, v.m);
  o.lsec = E(7, 3, v.lsec);
  o.lpri = E(7, 3, v.lpri);
  o.labels = {PictureLabel(v.tapL1), PictureLabel(v.tapL2)};
  return o;
}

// Both cross texts show the single value v.cross.
CenterTapTexts CenterTapText(const CenterTap& v) {
  CenterTapTexts o;
  o.halfA = E(7, 3, v.halfA);
  o.halfB = E(7, 3, v.halfB);
  o.cross13 = F(7, 3, v.cross);
  o.cross23 = o.cross13;
  return o;
}

}  // namespace

// --- Inputs -------------------------------------------------------------------

InputRange RangeOf(Input input) {
  // Voltages and resistances share 1e-6 to 1e12, currents 1e-12 to 1e9, and turns 0.1 to 1e6.
  // Every remaining input is an inductance or a coupling.
  switch (input) {
    case Input::U1: case Input::U2: return {1e-6, 1e12};
    case Input::I1: case Input::I2: return {1e-12, 1e9};
    case Input::N1: case Input::N2: return {0.1, 1e6};
    case Input::R1: case Input::R2: return {1e-6, 1e12};
    default: return IsCoupling(input) ? kCoupling : kInductance;
  }
}

double InputValue(const CoilsetState& state, Input input) { return *InputField(state, input); }

double& InputRef(CoilsetState& state, Input input) { return *InputField(state, input); }

std::string EditText(Input input, double value) { return RefreshText(input, value); }

// A spin step gets a shorter E(7, 2) than the refresh text E(7, 3). Couplings get F(8, 4) either
// way.
std::string SpinText(Input input, double value) { return IsCoupling(input) ? F(8, 4, value) : E(7, 2, value); }

// Only the eight ideal-page inputs have their own triggers. Every other input yields Other, which
// derives nothing in IdealPage and only recomputes power and the other pages.
Trigger TriggerOf(Input input) {
  switch (input) {
    case Input::U1: return Trigger::U1;
    case Input::U2: return Trigger::U2;
    case Input::N1: return Trigger::N1;
    case Input::N2: return Trigger::N2;
    case Input::I1: return Trigger::I1;
    case Input::I2: return Trigger::I2;
    case Input::R1: return Trigger::R1;
    case Input::R2: return Trigger::R2;
    default: return Trigger::Other;
  }
}

// Out-of-range values are clamped, not rejected. Unreadable text reads 0, so for N1 it stores 0.1,
// which keeps the turn divisions away from zero.
void SetInput(CoilsetState& state, Input input, double value) {
  const InputRange range = RangeOf(input);
  *InputField(state, input) = engine::ClampD(value, range.lo, range.hi);
}

Trigger StoreTyped(CoilsetState& state, Input input, std::string_view text) {
  // Sets lastChanged, which AskSide compares against, so AskSide has to be asked before this call.
  SetInput(state, input, engine::EngParse(text));
  state.lastChanged = input;
  return TriggerOf(input);
}

bool AskSide(const CoilsetState& state, Input typed) {
  // Typing N1 twice in a row asks only once. N1 then N2 asks again, because lastChanged then
  // differs.
  return (typed == Input::N1 || typed == Input::N2) && state.lastChanged != typed;
}

bool HasSpin(Input input) { return input == Input::U1 || IsInductance(input) || IsCoupling(input); }

std::optional<std::string> Spin(CoilsetState& state, Input input, SpinDirection direction) {
  if (!HasSpin(input)) return std::nullopt;
  double& value = *InputField(state, input);
  const bool up = direction == SpinDirection::Up;
  const InputRange range = RangeOf(input);
  // lastChanged is set as for typed text, so a spin followed by a typed N1 or N2 asks for the side
  // again.
  state.lastChanged = input;
  if (IsCoupling(input)) {
    // Example with sweep 1.1: the step is 0.1, so k = 0.95 stepped up gives 1.05, which is clamped
    // to 0.99999.
    const double step = state.sweep - 1;
    value = engine::ClampD(up ? value + step : value - step, range.lo, range.hi);
  } else {
    value = engine::ClampD(up ? engine::StepUp(value, state.sweep) : engine::StepDown(value, state.sweep),
                           range.lo, range.hi);
  }
  return SpinText(input, value);
}

void TakeFourWindingValues(CoilsetState& state) {
  // Uses the same four-winding computation that recalculate shows on that page, from the same
  // inputs.
  const FourWindings w =
      FourWindingsOf({state.l11, state.l22, state.l33, state.l44},
                     {state.k12, state.k13, state.k14, state.k23, state.k24, state.k34});
  state.k = engine::ClampD(w.kab, kCoupling.lo, kCoupling.hi);
  state.l1 = engine::ClampD(w.la, kInductance.lo, kInductance.hi);
  state.l2 = engine::ClampD(w.lb, kInductance.lo, kInductance.hi);
}

// --- Recalculation ----------------------------------------------------------------

Results recalculate(CoilsetState& state, Trigger trigger) {
  Results r;
  if (trigger == Trigger::Refresh) {
    // A refresh rebuilds v and the secondary side from the primary regardless of state.side.
    // IdealPage then derives nothing for Refresh and only recomputes power.
    state.v = state.n2 / state.n1;
    DeriveSecondary(state);
  }
  IdealPage(state, trigger, r);
  r.strayFlux = StrayFluxOf(state.l1, state.l2, state.k);
  r.fourWindings = FourWindingsOf({state.l11, state.l22, state.l33, state.l44},
                                  {state.k12, state.k13, state.k14, state.k23, state.k24, state.k34});
  r.autoTransformer = AutoTransformerOf(state.l1, state.l2, state.k);
  r.centerTap = CenterTapOf(state.lac, state.lbc, state.kabc, state.k12c);
  return r;
}

Texts FormatResults(const CoilsetState& state, const Results& r, Trigger trigger) {
  Texts out;
  if (trigger == Trigger::Refresh) {
    // A refresh rewrites every edit with RefreshText. Derived is empty for Refresh, so no edit
    // appears twice.
    for (Input input : kAllInputs) out.edits.push_back({input, RefreshText(input, *InputField(state, input))});
  }
  // Derived inputs are all voltages, currents or resistances, whose RefreshText is also E(7, 3).
  for (Input input : Derived(state, trigger)) out.edits.push_back({input, E(7, 3, *InputField(state, input))});
  out.ideal.p = E(7, 3, state.p);
  out.ideal.v = F(7, 3, state.v);
  out.ideal.crossSectionText = "  " + engine::FieldFormat(7, 3, r.crossSection);
  // Efficiency is stored as a fraction and shown as a percent. These two fields get two leading
  // blanks where the others get one.
  out.ideal.efficiencyText = "  " + engine::FieldFormat(7, 1, r.efficiency * 100);
  out.strayFlux = StrayFluxText(r.strayFlux);
  out.fourWindings = FourWindingText(r.fourWindings);
  out.autoTransformer = AutoTransformerText(r.autoTransformer);
  out.centerTap = CenterTapText(r.centerTap);
  return out;
}

}  // namespace coilset
