/*
 * Computes what the element input area shows besides the values themselves. That covers default
 * inputs for a newly chosen kind, scaled to the frequency setting, a readout line for R, L, C and
 * transistor elements, and a line's electrical and geometric length. Each function first passes
 * its settings and element through ClampedSettings or ClampedElement, so out-of-range inputs give
 * texts for the clamped values.
 */
#include "gammaplot/core/elementinput.h"

#include <cmath>

#include "circuit/entryranges.h"
#include "engine/constants.h"
#include "engine/numeric.h"
#include "engine/valuetext.h"

namespace gammaplot {

using namespace circuit;

using namespace engine;

namespace {

constexpr double kQReadoutLimit = 10000;

// Fills the four numbered value fields in order; what each index means depends on the element
// kind.
void SetFields(LadderElement& e, double f1, double f2, double f3, double f4) {
  SetFieldValue(e, 1, f1);
  SetFieldValue(e, 2, f2);
  SetFieldValue(e, 3, f3);
  SetFieldValue(e, 4, f4);
}

}  // namespace

LadderElement NewElementDefaults(ElementKind kind, bool series, const LadderSettings& rawSettings, bool open) {
  const LadderSettings settings = ClampedSettings(rawSettings);
  const double f = settings.f;
  LadderElement e;
  e.kind = kind;
  // Block kinds are never series, whatever the caller passes.
  e.series = series && !IsBlock(kind);
  e.constant = true;
  switch (kind) {
    // The value is rounded up to one significant digit, so at f = 1 MHz the capacitor default is
    // 1/(300·1e6) ≈ 3.3e-9, which becomes 4e-9; the inductor gets 3/1e6 = 3e-6.
    case ElementKind::Capacitor: SetFields(e, CeilOneDigit(1 / (300 * f)), 1e-10, 0.1, 0); break;
    case ElementKind::Inductor: SetFields(e, CeilOneDigit(3 / f), 1e-14, 0.1, 0); break;
    case ElementKind::Resistor: SetFields(e, 10, 1e-14, 1e-10, 0); break;
    case ElementKind::Line:
      // Only a shunt line can be an open stub. Series lines and open stubs start with 0.01 in the
      // first field, shorted stubs with 0.1.
      e.line.open = !e.series && open;
      SetFields(e, (e.series || open) ? 0.01 : 0.1, 50, 1000, 1e9);
      break;
    case ElementKind::IdealXformer: SetFields(e, 1, 0, 0, 0); break;
    case ElementKind::RealXformer: SetFields(e, CeilOneDigit(3 / f), CeilOneDigit(3 / f), 0.99, 0.10); break;
    case ElementKind::SBlock: e.block = SBlockValues{}; break;
    case ElementKind::Transistor:
      e.transistor = TransistorValues{};
      // The first field scales with the reference impedance: at Zo = 50 it is 5/50 = 0.1.
      SetFields(e, CeilOneDigit(5 / settings.Zo), CeilOneDigit(10 * f), CeilOneDigit(0.001 / f), 0);
      e.transistor.Rs = 1;
      e.transistor.Ls = 1e-9;
      e.transistor.Cs = 1e-15;
      e.transistor.Rp = 0.001;
      e.transistor.Lp = 1e-9;
      e.transistor.Cp = 1e-15;
      e.transistor.Rb = 1;
      e.transistor.Re = e.transistor.Rc = 0.001;
      e.transistor.Lb = e.transistor.Le = e.transistor.Lc = 1e-11;
      break;
  }
  return e;
}

std::string ElementQReadout(const LadderElement& raw, const LadderSettings& rawSettings) {
  const LadderSettings settings = ClampedSettings(rawSettings);
  const LadderElement e = ClampedElement(raw);
  // The readout is taken at the harmonic frequency f·n, not at f alone.
  const double omega = 2 * kPi * settings.f * settings.n;
  switch (e.kind) {
    case ElementKind::Resistor:
    case ElementKind::Inductor:
    case ElementKind::Capacitor: {
      const Complex z = RlcImpedance(e, omega);
      const double phase = CPhase(CToPolar(z));
      // A capacitor's Q turns negative above its self-resonance.
      const double q = e.kind == ElementKind::Capacitor ? TanDeg(-phase) : TanDeg(std::fabs(phase));
      // Above the limit the text names the bound instead of a large number.
      std::string text = q > kQReadoutLimit ? "Element Q(f)>10.000" : "Q(f)=" + FixedFormat(1, q);
      // The resonance comes from the element's series Lx and Cx values.
      const double fres = 1 / (2 * kPi * std::sqrt(e.Lx * e.Cx));
      return text + ", |Z(f)|=" + EngFormat(2, CMag(z)) + "Ohms, fres=" + EngFormat(2, fres) + "Hz";
    }
    case ElementKind::Transistor: {
      const TransistorValues& t = e.transistor;
      // Shows beta from the settings, the beta cutoff frequency as fT/beta, the input resistance
      // as beta/Gm, and the output resistance from VAF scaled by the thermal-voltage constant over
      // Gm.
      return "B=" + EngFormat(2, settings.Beta) + ", fß=" + EngFormat(2, t.fT / settings.Beta) +
             "Hz, ri=" + EngFormat(2, settings.Beta / t.Gm) +
             "Ohms, ro=" + EngFormat(2, kInverseThermalVoltage26mV * settings.VAF / t.Gm) + "Ohms";
    }
    // Other kinds get an empty string, so no readout line appears.
    default: return {};
  }
}

std::string LineLengthHint(const LadderElement& raw, double ereff) {
  const LadderElement e = ClampedElement(raw);
  const double er = engine::Clamp(ereff, kEreffRange);
  // NL is in wavelengths, as the NL·360 degree text shows. For example, NL = 0.25 at 1 GHz with εr
  // = 1 gives 90° and about 0.075 m.
  const double length = e.line.NL * kLightSpeedSixDigits / (e.line.f * std::sqrt(er));
  // Only an εr of exactly 1 chooses the "in air" wording.
  const char* words = er == 1 ? "°, geometrical length (in air) about " : "°, geometrical length about ";
  return FixedFormat(2, e.line.NL * 360) + words + EngFormat(2, length) + " m";
}

}  // namespace gammaplot
