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

// z1 − z2 from their parts, as CSub forms it.
Complex Difference(CartesianParts z1, CartesianParts z2) { return CMake(z1.re - z2.re, z1.im - z2.im); }

// z1·z2 of a Cartesian z1, as CMul forms it.
Complex CartesianProduct(CartesianParts z1, CartesianParts z2) {
  return CMake(z1.re * z2.re - z1.im * z2.im, z1.re * z2.im + z1.im * z2.re);
}

// What the stability figures are formed from. The Cartesian parts of each
// value are worked out once: of a polar value every reading costs a sine or
// a cosine.
struct StabilityTerms {
  Complex product;  // S12·S21, before S12 and S21 are floored
  Complex deltaS, c1, c2;
  double m11 = 0, m22 = 0, mDelta = 0;
  double mu1 = 0, mu2 = 0, k = 0, mag = 0, maxGain = 0, s21OverS12 = 0;
};

bool Same(Complex z1, Complex z2) { return z1.form == z2.form && z1.a == z2.a && z1.b == z2.b; }

// The parts of a reflection after GuardUnit: those of the value as given
// unless the guard moved it.
CartesianParts GuardedParts(Complex& z, CartesianParts given) {
  const Complex before = z;
  GuardUnit(z);
  return Same(z, before) ? given : CParts(z);
}

// Nudges S11, S22 (unit circle) and S12, S21 (floor) in place; s11 and s22
// are the parts of S11 and S22 as given.
StabilityTerms Stability(ScatterParams& p, CartesianParts s11, CartesianParts s22) {
  StabilityTerms t;
  s11 = GuardedParts(p.S11, s11);
  s22 = GuardedParts(p.S22, s22);
  t.product = CMul(p.S12, p.S21);
  t.deltaS = Difference(CParts(CMul(p.S11, p.S22)), CParts(t.product));
  t.m11 = CMag2(p.S11);
  t.m22 = CMag2(p.S22);
  t.mDelta = CMag2(t.deltaS);

  // Stability factors and circles (Edwards and Sinsky 1992; Gonzalez eqs. 3.3.7 to 3.3.10).
  const CartesianParts delta = CParts(t.deltaS);
  t.c1 = Difference(s11, CParts(CartesianProduct(delta, CConjParts(p.S22, s22))));
  t.c2 = Difference(s22, CParts(CartesianProduct(delta, CConjParts(p.S11, s11))));
  t.mu1 = (1 - t.m22) / std::max(CMag(p.S21) * CMag(p.S12) + CMag(t.c1), kDivisorFloor);
  t.mu2 = (1 - t.m11) / std::max(CMag(p.S21) * CMag(p.S12) + CMag(t.c2), kDivisorFloor);

  // Rollett's K; a unilateral device gets a finite, capped K.
  GuardSmall(p.S12);
  GuardSmall(p.S21);
  t.s21OverS12 = CMag(p.S21) / CMag(p.S12);
  t.k = std::min((1 + t.mDelta - t.m11 - t.m22) / (2 * CMag(p.S12) * CMag(p.S21)), kMaxK);

  // K − √(K² − 1) equals 1/(K + √(K² − 1)); only the second keeps its digits
  // for large K.
  t.mag = t.k >= 1 ? t.s21OverS12 / (t.k + std::sqrt(t.k * t.k - 1)) : 0;
  t.maxGain = t.k >= 1 ? t.mag : t.s21OverS12;
  return t;
}

}  // namespace

ScatterParts PartsOf(const ScatterParams& s) { return {CParts(s.S11), CParts(s.S21), CParts(s.S12), CParts(s.S22)}; }

StabilityFigures AnalyseStability(ScatterParams s, const ScatterParts& given) {
  const StabilityTerms t = Stability(s, given.S11, given.S22);
  return {t.k, t.mu1, t.mu2, t.maxGain};
}

void AnalyseTwoPort(TwoPortState& s) {
  ScatterParams& p = s.S;
  const StabilityTerms t = Stability(p, CParts(p.S11), CParts(p.S22));
  const double magP = CMag(t.product);
  const double m11 = t.m11, m22 = t.m22, mDelta = t.mDelta;
  const Complex c1 = t.c1, c2 = t.c2;
  s.DeltaS = t.deltaS;
  s.Mu1 = t.mu1;
  s.Mu2 = t.mu2;
  s.LoadCircleRadius = magP / std::max(std::fabs(m22 - mDelta), kDivisorFloor);
  s.SourceCircleRadius = magP / std::max(std::fabs(m11 - mDelta), kDivisorFloor);
  s.LoadCircleCentre = CScale(CConj(c2), 1 / FlooredKeepingSign(m22 - mDelta));
  s.SourceCircleCentre = CScale(CConj(c1), 1 / FlooredKeepingSign(m11 - mDelta));

  const double m21 = CMag2(p.S21);
  s.K = t.k;
  s.Unconditional = CMag(s.DeltaS) < 1 && s.K > 1;

  const double g = s.GainTarget / m21;
  const double twoKP = 1 + mDelta - m11 - m22;
  const Circle power = GainCircle(g, twoKP, magP, c2, m22, mDelta);
  s.PowerGainCircleCentre = power.centre;
  s.PowerGainCircleRadius = power.radius;
  const Circle available = GainCircle(g, twoKP, magP, c1, m11, mDelta);
  s.AvailableGainCircleCentre = available.centre;
  s.AvailableGainCircleRadius = available.radius;

  s.MAG = t.mag;
  s.GSmax = 1 / (1 - m11);
  s.GLmax = 1 / (1 - m22);
  s.GUmax = m21 * s.GSmax * s.GLmax;
  s.MaxGain = t.maxGain;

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
