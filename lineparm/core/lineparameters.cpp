/*
 * recalculate turns a State into Results in one pass. It clamps a copy of the state with InRange,
 * then takes impedance and propagation either from the selected cross-section (geometry page) or
 * from the per-length L', C', R', G' line. DeriveLength then settles length, delay and phase from
 * whichever one the trigger names, and the lumped, loss and tank values follow from those. The
 * derived length, delay and phase are written back into the caller's state, and on the geometry
 * page L' and C' are written back too. FormatResults turns the Results into text and lists which
 * input edits to rewrite for that trigger, using InputText for each.
 */
#include "lineparm/core/lineparameters.h"

#include <algorithm>
#include <cmath>

#include "engine/numeric.h"
#include "engine/valuetext.h"
#include "lineparm/core/crosssections.h"
#include "lineparm/core/perlengthline.h"

namespace lineparm {

namespace {

// ln 10, used to convert between neper and dB, since 1 Np = 20/ln10 dB.
constexpr double kLn10 = 2.30258509299404568402;
// Annealed copper (IEC 60028): 1.7241e-8 ohm·m.
constexpr double kCopperResistivity = 1.7241e-8;
constexpr double kMu0 = 4 * kPi * 1e-7;  // H/m

// The record with every value inside its range, so no formula sees a zero
// width, a zero frequency or equal diameters whatever the record holds.
State InRange(const State& st) {
  // Fields without a range, such as type, page, configuration, sweep, tpd and phase, pass through
  // unchanged.
  State in = st;
  in.f = engine::Clamp(st.f, kFRange);
  in.s = engine::Clamp(st.s, kSRange);
  in.er = engine::Clamp(st.er, kErRange);
  in.tanD = engine::Clamp(st.tanD, kTanDRange);
  in.da = engine::Clamp(st.da, kDaRange);
  // da is clamped first so that di's upper bound uses the in-range da; for example, da = 5 mm
  // limits di to 4.995 mm.
  in.di = engine::Clamp(st.di, {kDiRange.lo, std::min(kDiRange.hi, kInnerToOuter * in.da)});
  in.D = engine::Clamp(st.D, kDRange);
  in.a = engine::Clamp(st.a, kARange);
  in.w = engine::Clamp(st.w, kWRange);
  in.h = engine::Clamp(st.h, kHRange);
  in.Lprime = engine::Clamp(st.Lprime, kLprimeRange);
  in.Cprime = engine::Clamp(st.Cprime, kCprimeRange);
  in.Rprime = engine::Clamp(st.Rprime, kRprimeRange);
  in.Gprime = engine::Clamp(st.Gprime, kGprimeRange);
  return in;
}

// Length, propagation time and phase from the one the trigger names. A
// length derived from a time is kept inside the length's range, and the
// time and phase then follow it, so the three always describe one line.
void DeriveLength(State& st, const State& in, double vph, Trigger trigger) {
  double tpd = 0;
  switch (trigger) {
    case Trigger::TpdEdited: tpd = engine::Clamp(st.tpd, kTpdRange); break;
    case Trigger::PhaseEdited:
      // A phase below the range floor is raised to it before conversion. Delay = phase/(360 * f),
      // so 90 degrees at 1 GHz gives 0.25 ns.
      tpd = engine::Clamp(std::max(st.phase, kPhaseRange.lo) / (360 * in.f), kTpdRange);
      break;
    default:
      // For any other trigger the clamped length is the source: tpd = s/vph and phase = 360 * f *
      // tpd.
      st.s = in.s;
      st.tpd = st.s / vph;
      st.phase = 360 * in.f * st.tpd;
      return;
  }
  const double s = tpd * vph;
  st.s = engine::Clamp(s, kSRange);
  // The comparison is exact: equality means the clamp left s untouched, so the typed delay is kept
  // as it was instead of being round-tripped through vph.
  st.tpd = st.s == s ? tpd : st.s / vph;
  st.phase = 360 * in.f * st.tpd;
}

std::string E(int width, int decimals, double x) { return " " + engine::EngFormatAligned(width, decimals, x); }
// Adding 0.0 turns a negative zero into "0.00" rather than "-0.00".
std::string F(int width, int decimals, double x) { return " " + engine::FieldFormat(width, decimals, x + 0.0); }

// Four decimals hide a loss factor below 1e-4, so such a one is shown with a
// prefix instead.
std::string TanDText(double tanD) {
  // Zero takes the fixed form with four decimals.
  if (tanD != 0 && tanD < 1e-4) return engine::EngFormatAligned(7, 2, tanD);
  return engine::FieldFormat(8, 4, tanD);
}

}  // namespace

Results recalculate(State& st, Trigger trigger) {
  const State in = InRange(st);
  const double omega = 2 * kPi * in.f;
  Results r;
  double betaPerMetre = 0;
  double alphaNeperPerMetre = 0;
  // The page, not the trigger, chooses between the cross-section model and the per-length model.
  bool geometry = st.page == Page::Geometry;
  if (geometry) {
    const CrossSection cs = SelectedCrossSection(in);
    // On the geometry page L' and C' are outputs, written into the caller's state over any
    // per-length values it held.
    st.Lprime = cs.Lprime;
    st.Cprime = cs.Cprime;
    r.ZL = cs.ZL;
    r.ZLc = engine::CMake(cs.ZL, 0);
    r.vph = cs.vph;
    r.eeff = cs.eeff;
    // This model is lossless: beta = omega/vph, and alpha stays 0 until the dielectric loss is
    // added further down.
    betaPerMetre = omega / cs.vph;
  } else {
    const PerLengthLine line =
        PerLengthLineAt(in.Lprime, in.Cprime, in.Rprime, in.Gprime, st.configuration, in.f);
    r.ZL = line.ZL;
    r.ZLc = engine::CMake(line.ZLc.real(), line.ZLc.imag());
    // The angle of the complex impedance, converted from radians to degrees.
    r.phaseZL = std::atan2(line.ZLc.imag(), line.ZLc.real()) * 180 / kPi;
    r.vph = line.vph;
    r.eeff = line.eeff;
    betaPerMetre = line.gamma.imag();
    alphaNeperPerMetre = line.gamma.real();
  }

  // Must run before the lumped values are computed, because they use st.s, which DeriveLength may
  // just have changed.
  DeriveLength(st, in, r.vph, trigger);

  // On the geometry page st now holds the cross-section's L' and C'; otherwise the clamped inputs
  // are used.
  r.Lprime = geometry ? st.Lprime : in.Lprime;
  r.Cprime = geometry ? st.Cprime : in.Cprime;
  r.shortening = std::sqrt(r.eeff);
  r.lambda = r.vph / in.f;
  // The length in wavelengths; for example, s = 0.5 m with lambda = 2 m gives NL = 0.25 and an
  // electrical length of 90 degrees.
  r.NL = st.s / r.lambda;
  r.electricalLength = 360 * r.NL;
  r.L = st.s * r.Lprime;
  r.C = st.s * r.Cprime;
  r.XL = omega * r.L;
  r.XC = 1 / (omega * r.C);
  r.quarterWaveFrequency = r.vph / (4 * st.s);
  if (geometry) {
    r.attenuationDb = DielectricLossDb(in.er, r.eeff, in.tanD, r.NL);
    // The dB loss over the whole length is turned back into alpha in Np/m, so gamma carries the
    // loss on both pages: alpha = dB * ln10 / 20 / s.
    alphaNeperPerMetre = r.attenuationDb * kLn10 / 20 / st.s;
  } else {
    // Loss over the length in dB = 20/ln10 * alpha * s, about 8.686 * alpha * s.
    r.attenuationDb = 20 / kLn10 * alphaNeperPerMetre * st.s;
  }
  r.gamma = engine::CMake(alphaNeperPerMetre, betaPerMetre);

  // Skin depth δ = √(ρ/(π·f·μ0)): Ramo, Whinnery, Van Duzer, eq. 3.17(9).
  r.skinDepth = std::sqrt(kCopperResistivity / (kPi * in.f * kMu0));

  // A shorted quarter-wave line near resonance is a parallel tank of
  // L = 8·L′·ℓ/π² and C = C′·ℓ/2 (Ramo, Whinnery, Van Duzer, section 10.3),
  // with Q = β/(2α) = π·NL/(α·ln10/20) for α in dB over s.
  const double quarter = r.lambda / 4;
  r.tankL = 8 * r.Lprime * quarter / (kPi * kPi);
  r.tankC = r.Cprime * quarter / 2;
  // Q is set only when there is loss, and a q that is not finite is reported as having no Q.
  if (r.attenuationDb > 0) {
    // For example, NL = 0.25 with 0.1 dB gives 0.1 * ln10 / 20 = 0.011513, so q = pi * 0.25 /
    // 0.011513, about 68.2.
    const double q = kPi * r.NL / (r.attenuationDb * kLn10 / 20);
    r.tankHasQ = std::isfinite(q);
    r.tankQ = r.tankHasQ ? q : 0;
  }
  r.gResistance = 1 / in.Gprime;
  return r;
}

std::string InputText(const State& st, Input input) {
  switch (input) {
    case Input::F: return E(7, 2, st.f);
    case Input::S: return E(7, 2, st.s);
    case Input::Tpd: return E(7, 2, st.tpd);
    case Input::Phase: return F(7, 1, st.phase);
    case Input::Er: return E(7, 2, st.er);
    case Input::TanD: return TanDText(st.tanD);
    case Input::Di: return E(7, 2, st.di);
    case Input::Da: return E(7, 2, st.da);
    case Input::D: return E(7, 2, st.D);
    case Input::A: return E(7, 2, st.a);
    case Input::W: return E(7, 2, st.w);
    case Input::H: return E(7, 2, st.h);
    case Input::Lprime: return E(7, 2, st.Lprime);
    case Input::Cprime: return E(7, 2, st.Cprime);
    case Input::Rprime: return E(7, 2, st.Rprime);
    case Input::Gprime: return E(7, 2, st.Gprime);
  }
  return {};
}

// Maps the selected type to the input shown in the first geometry field; microstrip and triplate
// share w and h.
Input FirstGeometryInput(LineType type) {
  switch (type) {
    case LineType::Coaxial: return Input::Di;
    case LineType::ParallelWires: return Input::D;
    default: return Input::W;
  }
}

Input SecondGeometryInput(LineType type) {
  switch (type) {
    case LineType::Coaxial: return Input::Da;
    case LineType::ParallelWires: return Input::A;
    default: return Input::H;
  }
}

Texts FormatResults(const State& st, const Results& r, Trigger trigger) {
  Texts t;
  t.ZL = E(7, 3, r.ZL);
  t.lambda = E(7, 3, r.lambda);
  t.vph = E(7, 3, r.vph);
  t.eeff = F(7, 3, r.eeff);
  t.shortening = F(7, 3, r.shortening);
  t.Lprime = E(7, 3, r.Lprime);
  t.Cprime = E(7, 3, r.Cprime);
  t.L = E(7, 3, r.L);
  t.C = E(7, 3, r.C);
  t.XL = E(7, 3, r.XL);
  t.XC = E(7, 3, r.XC);
  t.NL = E(7, 3, r.NL);
  t.electricalLength = F(7, 2, r.electricalLength);
  t.quarterWaveFrequency = E(7, 3, r.quarterWaveFrequency);
  t.attenuation = F(7, 3, r.attenuationDb);
  t.skinDepth = E(7, 3, r.skinDepth);
  t.tankL = E(7, 3, r.tankL);
  t.tankC = E(7, 3, r.tankC);
  t.phaseZL = F(6, 2, r.phaseZL);
  // Unlike the aligned fields, this is prefixed with "=" and uses one decimal.
  t.gResistance = "=" + engine::EngFormat(1, r.gResistance);
  t.resonatorHint = "Shorted lambda/4-line as LC parallel tank";
  // The Q appears in the hint only when recalculate found a finite one.
  if (r.tankHasQ) t.resonatorHint += " (Q=" + engine::EngFormat(2, r.tankQ) + ")";

  // Each entry pairs an input with its freshly formatted text for the window to write into that
  // edit.
  const auto write = [&](Input in) { t.writeBack.emplace_back(in, InputText(st, in)); };
  // A delay edit or phase edit rewrites only the two other members of the length, delay and phase
  // set that DeriveLength recomputed. Geometry and per-length edits rewrite delay and phase.
  // Refresh rewrites those three, f, and the inputs of the active page.
  switch (trigger) {
    case Trigger::Refresh:
      write(Input::Tpd);
      write(Input::Phase);
      write(Input::S);
      write(Input::F);
      if (st.page == Page::Geometry) {
        write(Input::TanD);
        write(FirstGeometryInput(st.type));
        write(SecondGeometryInput(st.type));
        write(Input::Er);
      } else {
        for (Input in : {Input::Lprime, Input::Cprime, Input::Rprime, Input::Gprime}) write(in);
      }
      break;
    case Trigger::TpdEdited:
      write(Input::S);
      write(Input::Phase);
      break;
    case Trigger::PhaseEdited:
      write(Input::Tpd);
      write(Input::S);
      break;
    case Trigger::Geometry:
    case Trigger::PerLengthEdited:
      write(Input::Tpd);
      write(Input::Phase);
      break;
  }
  return t;
}

}  // namespace lineparm
