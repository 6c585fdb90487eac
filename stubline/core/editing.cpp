/*
 * Turns edits from the window into changes of State. Typed text is parsed as engineering notation,
 * spin steps go through the engine's step rules, and each value is clamped to its range before the
 * matching Trigger is returned. Za's two fields edit Za.a and Za.b directly, so Za is first
 * converted to the display mode's form. The generator dialog works on ZG in cartesian form.
 */
#include "stubline/core/editing.h"

#include "engine/numeric.h"
#include "engine/valuetext.h"

namespace stubline {

using engine::Complex;

namespace {


// The stepping rule works on magnitudes; a negative real or imaginary part is
// stepped as its mirror image, so the up button always raises the value.
double Step(double value, double sweep, bool up) {
  // A negative value is stepped through its magnitude in the opposite direction: −5 stepped up is
  // computed as −(5 stepped down).
  if (value < 0) return -Step(-value, sweep, !up);
  return up ? engine::StepUp(value, sweep) : engine::StepDown(value, sweep);
}

void BringToDisplayForm(State& st) {
  // This must run before either Za component is read or clamped, since only after it do a and b
  // mean what the two fields show.
  st.Za = st.polar ? engine::CToPolar(st.Za) : engine::CToCartesian(st.Za);
}

// The two components of Za as held in the display form, with their ranges.
Range FirstZaRange(const State& st) { return st.polar ? kZaMagnitudeRange : kZaPartRange; }
Range SecondZaRange(const State& st) { return st.polar ? kZaPhaseRange : kZaPartRange; }

}  // namespace

Trigger ApplyTyped(State& st, Input input, std::string_view text) {
  const double v = engine::EngParse(text);
  switch (input) {
    case Input::Zo: st.Zo = Clamp(v, kZoRange); return Trigger::ZoChanged;
    case Input::Eeff: st.eeff = Clamp(v, kEeffRange); return Trigger::EeffChanged;
    case Input::S: st.s = Clamp(v, kSRange); return Trigger::SChanged;
    case Input::F: st.f = Clamp(v, kFRange); return Trigger::FChanged;
    case Input::Tpd: st.tpd = Clamp(v, kTpdRange); return Trigger::TpdChanged;
    case Input::Za1:
      BringToDisplayForm(st);
      st.Za.a = Clamp(v, FirstZaRange(st));
      return Trigger::ZaChanged;
    case Input::Za2:
      BringToDisplayForm(st);
      st.Za.b = Clamp(v, SecondZaRange(st));
      return Trigger::ZaChanged;
  }
  return Trigger::Refresh;
}

Trigger ApplySpin(State& st, Input input, bool up) {
  const double k = st.sweep;
  switch (input) {
    case Input::Zo: st.Zo = Clamp(Step(st.Zo, k, up), kZoRange); return Trigger::ZoChanged;
    // The dielectric constant is not stepped, yet EeffChanged is still returned so the window
    // recalculates.
    case Input::Eeff: return Trigger::EeffChanged;
    case Input::S: st.s = Clamp(Step(st.s, k, up), kSRange); return Trigger::SChanged;
    case Input::F: st.f = Clamp(Step(st.f, k, up), kFRange); return Trigger::FChanged;
    case Input::Tpd: st.tpd = Clamp(Step(st.tpd, k, up), kTpdRange); return Trigger::TpdChanged;
    case Input::Za1:
      BringToDisplayForm(st);
      st.Za.a = Clamp(Step(st.Za.a, k, up), FirstZaRange(st));
      return Trigger::ZaChanged;
    case Input::Za2:
      BringToDisplayForm(st);
      if (st.polar) {
        // The phase moves linearly: two degrees per percent of sweep.
        const double delta = 2 * (k - 1);
        // The phase is clamped to ±360 degrees, so repeated presses stop at the limit rather than
        // wrapping.
        st.Za.b = Clamp(up ? st.Za.b + delta : st.Za.b - delta, kZaPhaseRange);
      } else {
        st.Za.b = Clamp(Step(st.Za.b, k, up), kZaPartRange);
      }
      return Trigger::ZaChanged;
  }
  return Trigger::Refresh;
}

void SetDisplayMode(State& st, bool polar) {
  st.polar = polar;
  // Only Za is converted here; Ze and ZG keep whatever form they hold.
  BringToDisplayForm(st);
}

void ApplyGeneratorTyped(State& st, bool imaginary, std::string_view text) {
  const double v = engine::EngParse(text);
  // ZG is converted to cartesian first, so a and b are the real and imaginary parts; the part not
  // typed keeps its value.
  st.ZG = engine::CToCartesian(st.ZG);
  if (imaginary) st.ZG.b = Clamp(v, kZGImagRange);
  else st.ZG.a = Clamp(v, kZGRealRange);
}

// The leading blank matches the padding of the other value texts.
std::string GeneratorText(const State& st, bool imaginary) {
  const double v = imaginary ? engine::CIm(st.ZG) : engine::CRe(st.ZG);
  return " " + engine::EngFormatAligned(7, 2, v);
}

}  // namespace stubline
