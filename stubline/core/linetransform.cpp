#include "stubline/core/linetransform.h"

#include <cmath>
#include <limits>

#include "engine/constants.h"
#include "engine/numeric.h"
#include "engine/texthelpers.h"
#include "engine/twoportterminations.h"
#include "engine/valuetext.h"

namespace stubline {

using engine::Complex;

namespace {

using engine::kTwoPi;
constexpr double kHalfPi = kTwoPi / 4;

// A reflection of magnitude 1 is bent just inside the unit circle, so the
// SWR of a purely reactive load stays finite (about 2e7).
double SwrFromMagnitude(double m) {
  if (std::fabs(m - 1) < 1e-7) m = 0.9999999;
  return (1 + m) / (1 - m);
}

// factor·log10(ratio) that is infinite for a zero ratio, so a perfect match
// reads "∞" instead of the guarded logarithm's 1e300 sentinel.
double Decibels(double factor, double ratio) {
  if (ratio == 0) return factor > 0 ? -std::numeric_limits<double>::infinity()
                                    : std::numeric_limits<double>::infinity();
  return factor * engine::Log10(ratio) + 0.0;  // never "-0.000"
}

// a/b, with the complex quotient's sentinel for a zero divisor: a line of
// whole half wavelengths has no finite cot θ, and its outputs read large.
double GuardedQuotient(double a, double b) { return b == 0 ? a * 1e20 : a / b; }

// Angle in (−180, 180] degrees, whatever form the value is held in.
double PhaseDeg(Complex z) { return engine::CToPolar(engine::CToCartesian(z)).b; }

std::string E(double x) { return " " + engine::EngFormatAligned(7, 3, x); }
// Adding 0.0 turns a negative zero into "0.00" rather than "-0.00".
std::string F(int w, int d, double x) { return " " + engine::FieldFormat(w, d, x + 0.0); }

ElementText ElementTextOf(const Element& e) {
  return {e.inductive ? "L" : "C", E(e.value), e.inductive ? "H" : "F"};
}

void FormatPair(Complex z, bool polar, std::string& first, std::string& second) {
  if (polar) {
    first = E(engine::CMag(z));
    second = F(7, 2, PhaseDeg(z));
  } else {
    first = E(engine::CRe(z));
    second = E(engine::CIm(z));
  }
}

Hint ReturnLossHint(Complex r) {
  const std::string db = engine::TrimLeadingBlanks(engine::FieldFormat(10, 2, Decibels(20, engine::CMag(r))));
  return {true, "equal to Return Loss=" + db + "dB"};
}

}  // namespace

bool ReflectionsPolar(const State& state) { return state.rLikeZ == state.polar; }

Results recalculate(State& st, Trigger trigger) {
  switch (trigger) {
    case Trigger::Refresh:
    case Trigger::EeffChanged:
    case Trigger::SChanged:
      st.vph = kLightSpeed / std::sqrt(st.eeff);
      st.tpd = st.s / st.vph;
      st.phase = 360 * st.f * st.tpd;
      break;
    case Trigger::TpdChanged:
      st.vph = kLightSpeed / std::sqrt(st.eeff);
      st.s = st.tpd * st.vph;
      st.phase = 360 * st.f * st.tpd;
      break;
    case Trigger::FChanged:
      st.phase = 360 * st.f * st.tpd;
      break;
    case Trigger::ZoChanged:
    case Trigger::ZaChanged:
      break;
  }

  Results r;
  // Input impedance of a lossless line: Pozar, Microwave Engineering, 4th
  // ed., eq. 2.44. tan θ at exactly π/2 is bent to a large finite value.
  const double theta = kTwoPi * st.f * st.s / st.vph;
  const double t = std::fabs(theta - kHalfPi) <= 1e-18 ? 1e18 : std::tan(theta);
  const Complex zo = engine::CMake(st.Zo, 0);
  const Complex numerator = engine::CAdd(st.Za, engine::CMake(0, st.Zo * t));
  const Complex denominator = engine::CAdd(zo, engine::CMul(engine::CMake(0, t), st.Za));
  r.Ze = engine::CScale(engine::CDiv(numerator, denominator), st.Zo);
  st.Ze = r.Ze;

  r.ra = engine::GammaFromZ(st.Zo, st.Za);
  r.re = engine::GammaFromZ(st.Zo, r.Ze);
  r.swr = SwrFromMagnitude(engine::CMag(r.re));

  // Power-wave reflection towards the generator: Kurokawa 1965.
  r.rG = engine::GammaFromZRef(st.Za, st.ZG);
  const double mG = engine::CMag(r.rG);
  r.swrG = SwrFromMagnitude(mG);
  r.mismatchLossDb = Decibels(-10, 1 - mG * mG);

  r.lambda = st.vph / st.f;
  st.vph = kLightSpeed / std::sqrt(st.eeff);
  r.vph = st.vph;
  r.nl = st.s / r.lambda;
  r.phase = st.phase;

  // The lossless line as a two-port in closed form (Pozar, Microwave
  // Engineering, 4th ed., table 4.1 with the ABCD matrix of a line):
  // Y11 = −j·cot θ/Zo, Z11 = −j·Zo·cot θ, π series branch j·Zo·sin θ, each
  // shunt branch −j·Zo/tan(θ/2). Going through S and back cancels at low
  // frequencies, where θ is tiny. θ is reduced to one turn first so long lines
  // keep their precision.
  const double angle = std::fmod(360 * r.nl, 360.0) * (kTwoPi / 360);
  const double sinTheta = std::sin(angle), cosTheta = std::cos(angle);
  const double tanHalf = std::tan(angle / 2);
  const double tanTheta = GuardedQuotient(sinTheta, cosTheta);
  const double cotTheta = GuardedQuotient(cosTheta, sinTheta);
  const double w = kTwoPi * st.f;
  const double z0 = st.Zo;
  r.zSeries = engine::CMake(0, z0 * sinTheta);
  r.zShunt = engine::CMake(0, -z0 * GuardedQuotient(1, tanHalf));

  // Beyond half a wavelength (modulo one) the branches swap type: a negative
  // series reactance is a capacitor, a positive shunt reactance an inductor.
  // Each element is formed from the factor that stays finite.
  r.piSeries.inductive = sinTheta >= 0;
  r.piSeries.value = r.piSeries.inductive ? z0 * sinTheta / w : 1 / (w * z0 * std::fabs(sinTheta));
  r.piShunt.inductive = tanHalf < 0;
  r.piShunt.value = r.piShunt.inductive ? z0 / (w * std::fabs(tanHalf)) : tanHalf / (w * z0);

  // Distributed constants per metre: C′ = 1/(vph·Zo), L′ = Zo/vph.
  r.piCdc = st.s / (st.vph * st.Zo) / 2;
  r.piLdc = st.s * st.Zo / st.vph;

  // Shorted far end: Zin = j·Zo·tan θ, an inductor while tan θ ≥ 0.
  r.zShort = z0 * std::fabs(tanTheta);
  r.shortElement.inductive = tanTheta >= 0;
  r.shortElement.value = r.shortElement.inductive ? z0 * tanTheta / w : std::fabs(cotTheta) / (w * z0);

  // Open far end: Zin = −j·Zo·cot θ, a capacitor while cot θ ≥ 0.
  r.zOpen = z0 * std::fabs(cotTheta);
  r.openElement.inductive = cotTheta < 0;
  r.openElement.value = r.openElement.inductive ? r.zOpen / w : std::fabs(tanTheta) / (w * z0);
  return r;
}

std::string InputText(const State& st, Input input) {
  switch (input) {
    case Input::Zo: return E(st.Zo);
    case Input::Eeff: return F(7, 2, st.eeff);
    case Input::S: return E(st.s);
    case Input::F: return E(st.f);
    case Input::Tpd: return E(st.tpd);
    case Input::Za1: return st.polar ? E(engine::CMag(st.Za)) : E(engine::CRe(st.Za));
    case Input::Za2: return st.polar ? F(7, 2, engine::CToPolar(st.Za).b) : E(engine::CIm(st.Za));
  }
  return {};
}

Texts FormatResults(const State& st, const Results& r, Trigger trigger) {
  Texts t;
  FormatPair(r.Ze, st.polar, t.ze1, t.ze2);
  const bool rPolar = ReflectionsPolar(st);
  FormatPair(r.ra, rPolar, t.ra1, t.ra2);
  FormatPair(r.re, rPolar, t.re1, t.re2);
  if (rPolar) {
    t.ra1Hint = ReturnLossHint(r.ra);
    t.re1Hint = ReturnLossHint(r.re);
  }
  const double ma = engine::CMag(r.ra);
  t.swrHint = "equal to RL=" + engine::FieldFormat(7, 3, Decibels(-20, ma)) + "dB and Prück/Pvor=" +
              engine::FieldFormat(7, 4, ma * ma);

  t.lambda = E(r.lambda);
  t.mismatchLoss = F(8, 3, r.mismatchLossDb);
  t.swr = E(r.swr);
  t.swrG = E(r.swrG);
  t.nl = r.nl >= 0.001 && r.nl <= 10 ? F(7, 4, r.nl) : " " + engine::ExpFormatAligned(7, 2, r.nl);
  t.phase = F(7, 1, r.phase);
  t.vph = E(r.vph);
  t.piLabel = "at " + engine::EngFormat(2, st.f) + "Hz :";
  t.piSeries = ElementTextOf(r.piSeries);
  t.piShunt = ElementTextOf(r.piShunt);
  t.piCdc = E(r.piCdc);
  t.piLdc = E(r.piLdc);
  t.zShort = E(r.zShort);
  t.shortElement = ElementTextOf(r.shortElement);
  t.zOpen = E(r.zOpen);
  t.openElement = ElementTextOf(r.openElement);

  switch (trigger) {
    case Trigger::Refresh:
      for (Input in : {Input::Zo, Input::Eeff, Input::S, Input::F, Input::Tpd, Input::Za1, Input::Za2})
        t.writeBack.emplace_back(in, InputText(st, in));
      break;
    case Trigger::SChanged: t.writeBack.emplace_back(Input::Tpd, InputText(st, Input::Tpd)); break;
    case Trigger::TpdChanged: t.writeBack.emplace_back(Input::S, InputText(st, Input::S)); break;
    default: break;
  }
  return t;
}

}  // namespace stubline
