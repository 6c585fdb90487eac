#include "engine/twoportanalysis.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double kDivisorFloor = 1e-20;
constexpr double kMaxK = 1e12;

// A real divisor bent away from zero, its sign kept (zero counts as positive).
double FlooredKeepingSign(double d) {
  if (std::fabs(d) >= kDivisorFloor) return d;
  return d < 0 ? -kDivisorFloor : kDivisorFloor;
}

struct Circle {
  Complex centre;
  double radius = 0;
};

// Constant-gain circle for the normalised gain g (Gonzalez, Microwave
// Transistor Amplifiers, 2nd ed., eqs. 3.7.7 and 3.7.8): c is C2 (power gain,
// load plane) or C1 (available gain, source plane), mPort the matching |S|².
// The book's 2K·|S12·S21| is passed as 1 + |Δ|² − |S11|² − |S22|², which it
// equals, so every term sees the device's own S12 (zero included) rather
// than the floored one that K is formed with.
Circle GainCircle(double g, double twoKP, double magP, Complex c, double mPort, double mDelta) {
  const double den = FlooredKeepingSign(1 + g * (mPort - mDelta));
  Circle circle;
  circle.radius = std::sqrt(std::fabs(1 - twoKP * g + g * g * magP * magP)) / std::fabs(den);
  circle.centre = CScale(CConj(c), g / den);
  return circle;
}

// Simultaneous conjugate match Γ = (B ∓ √(B² − 4|C|²)) / (2C), the sign
// chosen to keep |Γ| < 1 (Gonzalez eqs. 3.6.3 to 3.6.6), written as
// 2·conj(C) / (B ± √q) to avoid cancellation for nearly unilateral devices.
bool OptimumReflection(double b, Complex c, Complex& gamma) {
  const double q = b * b - 4 * CMag2(c);
  if (!(q > 0)) return false;
  const double den = b > 0 ? b + std::sqrt(q) : b - std::sqrt(q);
  gamma = CScale(CConj(c), 2 / den);
  return true;
}

}  // namespace

void AnalyseTwoPort(TwoPortState& s) {
  ScatterParams& p = s.S;
  GuardUnit(p.S11);
  GuardUnit(p.S22);
  const Complex product = CMul(p.S12, p.S21);
  const double magP = CMag(product);
  DeltaS(s);
  const double m11 = CMag2(p.S11);
  const double m22 = CMag2(p.S22);
  const double mDelta = CMag2(s.DeltaS);

  // Stability factors and circles (Edwards and Sinsky 1992; Gonzalez eqs. 3.3.7 to 3.3.10).
  const Complex c1 = CSub(p.S11, CMul(s.DeltaS, CConj(p.S22)));
  const Complex c2 = CSub(p.S22, CMul(s.DeltaS, CConj(p.S11)));
  s.Mu1 = (1 - m22) / std::max(CMag(p.S21) * CMag(p.S12) + CMag(c1), kDivisorFloor);
  s.Mu2 = (1 - m11) / std::max(CMag(p.S21) * CMag(p.S12) + CMag(c2), kDivisorFloor);
  s.LoadCircleRadius = magP / std::max(std::fabs(m22 - mDelta), kDivisorFloor);
  s.SourceCircleRadius = magP / std::max(std::fabs(m11 - mDelta), kDivisorFloor);
  s.LoadCircleCentre = CScale(CConj(c2), 1 / FlooredKeepingSign(m22 - mDelta));
  s.SourceCircleCentre = CScale(CConj(c1), 1 / FlooredKeepingSign(m11 - mDelta));

  // Rollett's K; a unilateral device gets a finite, capped K.
  GuardSmall(p.S12);
  GuardSmall(p.S21);
  const double m21 = CMag2(p.S21);
  const double s21OverS12 = CMag(p.S21) / CMag(p.S12);
  s.K = std::min((1 + mDelta - m11 - m22) / (2 * CMag(p.S12) * CMag(p.S21)), kMaxK);
  s.Unconditional = CMag(s.DeltaS) < 1 && s.K > 1;

  const double g = s.GainTarget / m21;
  const double twoKP = 1 + mDelta - m11 - m22;
  const Circle power = GainCircle(g, twoKP, magP, c2, m22, mDelta);
  s.PowerGainCircleCentre = power.centre;
  s.PowerGainCircleRadius = power.radius;
  const Circle available = GainCircle(g, twoKP, magP, c1, m11, mDelta);
  s.AvailableGainCircleCentre = available.centre;
  s.AvailableGainCircleRadius = available.radius;

  // K − √(K² − 1) equals 1/(K + √(K² − 1)); only the second keeps its digits
  // for large K.
  s.MAG = s.K >= 1 ? s21OverS12 / (s.K + std::sqrt(s.K * s.K - 1)) : 0;
  s.GSmax = 1 / (1 - m11);
  s.GLmax = 1 / (1 - m22);
  s.GUmax = m21 * s.GSmax * s.GLmax;
  s.MaxGain = s.K >= 1 ? s.MAG : s21OverS12;

  // Mason's U in S-parameters: |S21/S12 − 1|² / (2K|S21/S12| − 2Re(S21/S12)), times |S12|²/|S12|².
  const Complex difference = CSub(p.S21, p.S12);
  const double d = 1 - m11 - m22 + mDelta - 2 * CRe(CMul(p.S21, CConj(p.S12)));
  const bool differenceIsZero = CRe(difference) == 0 && CIm(difference) == 0;
  s.U = (differenceIsZero || d == 0) ? s.MAG : CMag2(difference) / d;

  s.GammaSOptDefined = OptimumReflection(1 + m11 - m22 - mDelta, c1, s.GammaSOpt);
  s.GammaLOptDefined = OptimumReflection(1 + m22 - m11 - mDelta, c2, s.GammaLOpt);

  const Complex z1221 = CMul(s.Z.m12, s.Z.m21);
  s.Zin = CSub(s.Z.m11, CDiv(z1221, CAdd(s.Z.m22, s.ZL)));
  s.Zout = CSub(s.Z.m22, CDiv(z1221, CAdd(s.Z.m11, s.ZS)));
  s.Av = CDiv(CSub(s.jwCmu, s.Gm), CAdd(CAdd(CInv(s.ZL), s.Go), s.jwCmu));

  s.UFom = CMag(CMul(CMul(p.S11, p.S12), CMul(p.S22, p.S21))) / (1 - m11) / (1 - m22);
}

}  // namespace engine
