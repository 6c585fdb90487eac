// One two-port between given terminations: reflection coefficients against a
// real reference impedance, input and output reflection, transducer and
// available gain. Plain functions of their arguments; nothing is stored.
#pragma once

#include "engine/complex.h"
#include "engine/twoport.h"

namespace engine {

Complex GammaFromZ(double z0, Complex z);             // (Z − Z0) / (Z + Z0)
Complex GammaFromY(double z0, Complex y);             // GammaFromZ(1/Y)
Complex GammaFromZRef(Complex z, Complex zr);         // (Z − conj(Zr)) / (Z + Zr)
Complex ZFromGamma(double z0, Complex gamma);         // Z0·(1 + Γ)/(1 − Γ)
Complex YFromGamma(double z0, Complex gamma);         // 1 / ZFromGamma

Complex GammaIn(const ScatterParams& s, Complex gammaL);   // S11 + S12·S21·ΓL/(1 − S22·ΓL)
Complex GammaOut(const ScatterParams& s, Complex gammaS);  // S22 + S12·S21·ΓS/(1 − S11·ΓS)

// Power delivered to the load over power available from the source.
double TransducerGain(const ScatterParams& s, Complex gammaS, Complex gammaL);

struct AvailableGainResult {
  double gain = 0;       // power ratio
  Complex gammaL;        // conj(GammaOut(ΓS)), the load that takes it
};
AvailableGainResult AvailableGain(const ScatterParams& s, Complex gammaS);

struct AvailableGainForSourceResult {
  double gain = 0;  // power ratio
  Complex zL;       // load impedance that takes it, ohm
};
AvailableGainForSourceResult AvailableGainForSource(const ScatterParams& s, double z0, Complex zS);

Complex ZinForLoad(const ScatterParams& s, double z0, Complex zL);
Complex ZoutForSource(const ScatterParams& s, double z0, Complex zS);

}  // namespace engine
