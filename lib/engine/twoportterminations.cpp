/*
 * Converts between a termination's impedance or admittance and its reflection coefficient against
 * a real z0, and combines one S-parameter two-port with its terminations into input and output
 * reflection and gain. AvailableGain builds on GammaOut and TransducerGain, and
 * AvailableGainForSource, ZinForLoad and ZoutForSource wrap those with GammaFromZ on the way in
 * and ZFromGamma on the way out.
 */
#include "engine/twoportterminations.h"

namespace engine {

Complex GammaFromZ(double z0, Complex z) { return CDiv(CAddReal(z, -z0), CAddReal(z, z0)); }

Complex GammaFromY(double z0, Complex y) { return GammaFromZ(z0, CInv(y)); }

Complex GammaFromZRef(Complex z, Complex zr) { return CDiv(CSub(z, CConj(zr)), CAdd(z, zr)); }

Complex ZFromGamma(double z0, Complex gamma) {
  // Inverse of GammaFromZ: with z0 = 50, Γ = 1/3 gives 50·(4/3)/(2/3) = 100 ohm, and (100 −
  // 50)/(100 + 50) gives back 1/3.
  return CScale(CDiv(CAddReal(gamma, 1), CRealSub(gamma, 1)), z0);
}

Complex YFromGamma(double z0, Complex gamma) { return CInv(ZFromGamma(z0, gamma)); }

Complex GammaIn(const ScatterParams& s, Complex gammaL) {
  const Complex loop = CMul(CMul(s.S12, s.S21), gammaL);
  return CAdd(s.S11, CDiv(loop, CRealSub(CMul(s.S22, gammaL), 1)));
}

Complex GammaOut(const ScatterParams& s, Complex gammaS) {
  const Complex loop = CMul(CMul(s.S12, s.S21), gammaS);
  return CAdd(s.S22, CDiv(loop, CRealSub(CMul(s.S11, gammaS), 1)));
}

// Gonzalez, Microwave Transistor Amplifiers, 2nd ed., eq. 2.6.9.
double TransducerGain(const ScatterParams& s, Complex gammaS, Complex gammaL) {
  const Complex inner = CMul(CRealSub(CMul(gammaS, s.S11), 1), CRealSub(CMul(gammaL, s.S22), 1));
  const Complex den = CSub(inner, CMul(CMul(gammaS, gammaL), CMul(s.S12, s.S21)));
  const double num = CMag2(s.S21) * (1 - CMag2(gammaS)) * (1 - CMag2(gammaL));
  const double den2 = CMag2(den);
  // A denominator of exactly zero gives num·1e20 instead of an infinity or NaN.
  return den2 == 0 ? num * 1e20 : num / den2;
}

AvailableGainResult AvailableGain(const ScatterParams& s, Complex gammaS) {
  AvailableGainResult result;
  // A load conjugate to the output reflection takes all the power the output offers, so the
  // transducer gain with that load is the available gain.
  result.gammaL = CConj(GammaOut(s, gammaS));
  result.gain = TransducerGain(s, gammaS, result.gammaL);
  return result;
}

AvailableGainForSourceResult AvailableGainForSource(const ScatterParams& s, double z0, Complex zS) {
  // zS becomes ΓS for the gain, and the matched load's Γ becomes an impedance again.
  const AvailableGainResult available = AvailableGain(s, GammaFromZ(z0, zS));
  return {available.gain, ZFromGamma(z0, available.gammaL)};
}

Complex ZinForLoad(const ScatterParams& s, double z0, Complex zL) {
  return ZFromGamma(z0, GammaIn(s, GammaFromZ(z0, zL)));
}

Complex ZoutForSource(const ScatterParams& s, double z0, Complex zS) {
  return ZFromGamma(z0, GammaOut(s, GammaFromZ(z0, zS)));
}

}  // namespace engine
