#include "lineparm/core/crosssections.h"

#include <algorithm>
#include <cmath>

#include "engine/numeric.h"

namespace lineparm {

namespace {

constexpr double kSmallest = 1e-300;

// A lossless TEM or quasi-TEM line from its impedance and εeff.
CrossSection FromImpedance(double zl, double eeff) {
  CrossSection cs;
  cs.eeff = eeff;
  cs.vph = kLightSpeed / std::sqrt(eeff);
  cs.ZL = std::max(zl, kSmallest);
  cs.Lprime = cs.ZL / cs.vph;
  cs.Cprime = 1 / (cs.vph * cs.ZL);
  return cs;
}

// A homogeneous line from L′ and C′ (eeff = er).
CrossSection FromLC(double lPrime, double cPrime, double er) {
  CrossSection cs;
  cs.eeff = er;
  cs.vph = kLightSpeed / std::sqrt(er);
  cs.Lprime = lPrime;
  cs.Cprime = cPrime;
  cs.ZL = std::sqrt(lPrime / cPrime);
  return cs;
}

}  // namespace

CrossSection CoaxialLine(double di, double da, double er) {
  // Ramo, Whinnery, Van Duzer, Fields and Waves, table 5.11a.
  const double x = std::log(std::max(da / di, kOuterToInner));
  return FromLC(kMu0Over2Pi * x, 2 * kPi * kEpsilon0 * er / x, er);
}

CrossSection ParallelWires(double D, double a, double er) {
  // Ramo, Whinnery, Van Duzer, table 5.11b: X = arcosh(A/D) with A the
  // distance of the centres, written as a logarithm.
  const double A = a + D;
  const double x = std::log((A + std::sqrt(A * A - D * D)) / D);
  const double xx = std::max(x, kSmallest);
  return FromLC(kMu0OverPi * xx, kPi * kEpsilon0 * er / xx, er);
}

CrossSection MicrostripLine(double w, double h, double er) {
  // Hammerstad 1975, as in Pozar, Microwave Engineering, 4th ed., eqs.
  // 3.195-3.196 (with 1.389 where Pozar has 1.393, as this program always had).
  const double u = w / h;
  const double fill = 1 / std::sqrt(1 + 12 / u);
  if (u >= 1) {
    const double eeff = (er + 1) / 2 + (er - 1) / 2 * fill;
    const double zl = (376.99111843077518863 / std::sqrt(eeff)) / (u + 1.389 + 0.667 * std::log(u + 1.444));
    return FromImpedance(zl, eeff);
  }
  const double eeff = (er + 1) / 2 + (er - 1) / 2 * (fill + 0.04 * (1 - u) * (1 - u));
  return FromImpedance((60 / std::sqrt(eeff)) * std::log(8 / u + u / 4), eeff);
}

CrossSection TriplateLine(double w, double h, double er) {
  // Cohn 1954, the wide- and narrow-strip limits of the zero-thickness
  // stripline. ln(2·e^(π·u/2)) is written out so a wide strip cannot overflow.
  const double u = w / h;
  const double root = std::sqrt(er);
  if (u >= 0.5) return FromImpedance((148.0440660163403793 / root) / (std::log(2.0) + kPi * u / 2), er);
  return FromImpedance((60 / root) * std::log(2 * engine::Coth(kPi * u / 4)), er);
}

CrossSection SelectedCrossSection(const State& st) {
  switch (st.type) {
    case LineType::Coaxial: return CoaxialLine(st.di, st.da, st.er);
    case LineType::ParallelWires: return ParallelWires(st.D, st.a, st.er);
    case LineType::Microstrip: return MicrostripLine(st.w, st.h, st.er);
    case LineType::Triplate: return TriplateLine(st.w, st.h, st.er);
  }
  return CoaxialLine(st.di, st.da, st.er);
}

double DielectricLossDb(double er, double eeff, double tanD, double nl) {
  // Pozar, Microwave Engineering, 4th ed., eq. 3.198 for the whole length;
  // 8.68 dB per neper as this program always rounded it.
  const double q = er == 1 ? 0 : (eeff - 1) / (er - 1);
  return 8.68 * kPi * q * (er / eeff) * tanD * nl;
}

}  // namespace lineparm
