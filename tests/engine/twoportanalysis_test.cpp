#include "engine/twoportanalysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

#include "engine/complex.h"
#include "engine/twoport.h"
#include "engine/twoportterminations.h"
#include "twoport_reference.h"

namespace engine {
namespace {

double Db(double ratio) { return 10 * std::log10(ratio); }

// The angle in (−180, 180].
double Angle(Complex z) { return std::atan2(CIm(z), CRe(z)) * 180 / 3.14159265358979323846; }

TwoPortState Analysed(const ScatterParams& sp, double gainTarget = 1) {
  TwoPortState s;
  s.Z0 = 50;
  s.S = sp;
  s.GainTarget = gainTarget;
  s.ZS = s.ZL = CMake(50, 0);
  SToY(s);
  YToZ(s);
  s.S = sp;  // analyse the device as given, whatever SToY nudged
  AnalyseTwoPort(s);
  return s;
}

const ScatterParams kGaAsFet = {CMakePolar(0.72, -116), CMakePolar(0.03, 57), CMakePolar(2.6, 76),
                                CMakePolar(0.73, -54)};

// Gonzalez, Microwave Transistor Amplifiers, 2nd ed., example 3.6.1: a GaAs
// FET at 4 GHz; the expected values are the book's, to its four digits.
TEST(AnalyseTwoPort, TextbookGaAsFet) {
  const TwoPortState s = Analysed(kGaAsFet);
  EXPECT_NEAR(CMag(s.DeltaS), 0.4875, 5e-5);
  EXPECT_NEAR(s.K, 1.1948, 5e-5);
  EXPECT_TRUE(s.Unconditional);
  EXPECT_NEAR(Db(s.MAG), 16.71, 5e-3);
  EXPECT_DOUBLE_EQ(s.MaxGain, s.MAG);
  EXPECT_TRUE(s.GammaSOptDefined);
  EXPECT_TRUE(s.GammaLOptDefined);
  EXPECT_NEAR(CMag(s.GammaSOpt), 0.8718, 5e-5);
  EXPECT_NEAR(Angle(s.GammaSOpt), 123.41, 5e-3);
  EXPECT_NEAR(CMag(s.GammaLOpt), 0.8763, 5e-5);
  EXPECT_NEAR(Angle(s.GammaLOpt), 61.03, 5e-3);
  // Both stability factors exceed 1 exactly when K > 1 and |Δ| < 1 (Edwards and Sinsky).
  EXPECT_GT(s.Mu1, 1);
  EXPECT_GT(s.Mu2, 1);
}

// The figures alone, for tables of points: the textbook formulas in
// std::complex, and to the bit what the whole analysis finds, whether the
// device is given in polar or in Cartesian form.
TEST(AnalyseStability, TextbookFiguresAndTheWholeAnalysisAgree) {
  const ScatterParams cartesianFet = {CToCartesian(kGaAsFet.S11), CToCartesian(kGaAsFet.S21),
                                      CToCartesian(kGaAsFet.S12), CToCartesian(kGaAsFet.S22)};
  const ScatterParams devices[] = {
      kGaAsFet,
      cartesianFet,
      {CMakePolar(0.9, 170), CMakePolar(5, 60), CMakePolar(0.2, 40), CMakePolar(0.8, -30)},  // potentially unstable
      {CMakePolar(0.6, -60), CMakePolar(3, 100), CMakePolar(0.04, 50), CMakePolar(0.5, -30)},
      {CMake(0.3, -0.2), CMake(-1.5, 2.1), CMake(0.01, 0.02), CMake(0.4, 0.1)},
      {CMakePolar(0.6, 400), CMakePolar(2, -500), CMakePolar(0.05, 720), CMakePolar(0.5, -361)},  // angles past a turn
      {CMakePolar(1, 30), CMakePolar(2, 10), CMakePolar(0.1, 20), CMake(0, -1)},  // on the unit circle: nudged inside
  };
  for (const ScatterParams& device : devices) {
    const reference::C s11 = reference::ToStd(device.S11), s21 = reference::ToStd(device.S21),
                               s12 = reference::ToStd(device.S12), s22 = reference::ToStd(device.S22);
    const reference::C delta = s11 * s22 - s12 * s21;
    const double k = (1 - std::norm(s11) - std::norm(s22) + std::norm(delta)) / (2 * std::abs(s12 * s21));
    const double mu1 = (1 - std::norm(s22)) / (std::abs(s11 - delta * std::conj(s22)) + std::abs(s12 * s21));
    const double mu2 = (1 - std::norm(s11)) / (std::abs(s22 - delta * std::conj(s11)) + std::abs(s12 * s21));
    const double ratio = std::abs(s21) / std::abs(s12);
    const double maxGain = k >= 1 ? ratio * (k - std::sqrt(k * k - 1)) : ratio;

    const StabilityFigures figures = AnalyseStability(device, PartsOf(device));
    const bool nudged = std::fabs(std::abs(s11) - 1) < 1e-8 || std::fabs(std::abs(s22) - 1) < 1e-8;
    if (!nudged) {
      EXPECT_NEAR(figures.K, k, 1e-12 * std::fabs(k)) << CRe(device.S11);
      EXPECT_NEAR(figures.Mu1, mu1, 1e-12 * std::fabs(mu1));
      EXPECT_NEAR(figures.Mu2, mu2, 1e-12 * std::fabs(mu2));
      EXPECT_NEAR(figures.MaxGain, maxGain, 1e-11 * maxGain);
    }

    TwoPortState whole;
    whole.Z0 = 50;
    whole.S = device;
    AnalyseTwoPort(whole);
    EXPECT_EQ(figures.K, whole.K);
    EXPECT_EQ(figures.Mu1, whole.Mu1);
    EXPECT_EQ(figures.Mu2, whole.Mu2);
    EXPECT_EQ(figures.MaxGain, whole.MaxGain);
  }
}

// The simultaneous conjugate match is where the transducer gain reaches MAG,
// and there the input and output are conjugately matched.
TEST(AnalyseTwoPort, OptimumTerminationsGiveMagAndConjugateMatch) {
  const TwoPortState s = Analysed(kGaAsFet);
  EXPECT_NEAR(TransducerGain(kGaAsFet, s.GammaSOpt, s.GammaLOpt), s.MAG, 1e-9 * s.MAG);
  const Complex gin = GammaIn(kGaAsFet, s.GammaLOpt);
  EXPECT_NEAR(CRe(gin), CRe(s.GammaSOpt), 1e-12);
  EXPECT_NEAR(CIm(gin), -CIm(s.GammaSOpt), 1e-12);
  // Each unilateral bound is above 1; GUmax is their product with |S21|².
  EXPECT_NEAR(s.GUmax, 2.6 * 2.6 / (1 - 0.72 * 0.72) / (1 - 0.73 * 0.73), 1e-12);
}

// Power gain with the load ΓL and available gain with the source ΓS
// (Gonzalez eqs. 2.6.10 and 2.6.11), straight from the S-parameters.
double PowerGain(const ScatterParams& sp, Complex gl) {
  const Complex gin = GammaIn(sp, gl);
  return CMag2(sp.S21) * (1 - CMag2(gl)) / (CMag2(CRealSub(CMul(sp.S22, gl), 1)) * (1 - CMag2(gin)));
}

// Points on the load stability circle make |Γin| = 1, points on the source
// circle |Γout| = 1; points on the gain circles give the target gain.
TEST(AnalyseTwoPort, CirclesAreTheLociTheyStandFor) {
  const ScatterParams potentiallyUnstable = {CMakePolar(0.9, -60), CMakePolar(0.1, 30), CMakePolar(5, 100),
                                             CMakePolar(0.7, -40)};
  const double target = 6.0;
  for (const ScatterParams& sp : {kGaAsFet, potentiallyUnstable}) {
    const TwoPortState s = Analysed(sp, target);
    for (double angle = 0; angle < 360; angle += 45) {
      const Complex onLoad =
          CAdd(s.LoadCircleCentre, CMakePolar(s.LoadCircleRadius, angle));
      EXPECT_NEAR(CMag(GammaIn(sp, onLoad)), 1, 1e-9) << angle;
      const Complex onSource =
          CAdd(s.SourceCircleCentre, CMakePolar(s.SourceCircleRadius, angle));
      EXPECT_NEAR(CMag(GammaOut(sp, onSource)), 1, 1e-9) << angle;

      const Complex gl = CAdd(s.PowerGainCircleCentre, CMakePolar(s.PowerGainCircleRadius, angle));
      EXPECT_NEAR(PowerGain(sp, gl), target, 1e-9 * target) << angle;

      const Complex gs = CAdd(s.AvailableGainCircleCentre, CMakePolar(s.AvailableGainCircleRadius, angle));
      EXPECT_NEAR(AvailableGain(sp, gs).gain, target, 1e-9 * target) << angle;
    }
  }
}

// A (nearly) unilateral device: S12 is floored to 1e-8 for K, but the gain
// circles must use the device's own S12 throughout, down to the unilateral
// limit S12 = 0. For S12 = 0 the power-gain circle is the unilateral one:
// Gp = |S21|²/(1 − |S11|²) · (1 − |ΓL|²)/|1 − S22·ΓL|².
TEST(AnalyseTwoPort, GainCirclesHoldForTinyAndZeroS12) {
  struct Case { const char* what; Complex s12; double target; };
  const Case cases[] = {
      {"S12 = 0, 10 dB", CZero, 10},
      {"S12 = 0, 3 dB", CZero, 2},
      {"|S12| = 3e-9", CMakePolar(3e-9, 25), 10},
      {"|S12| = 5e-12", CMakePolar(5e-12, -80), 10},
      {"|S12| = 2e-8", CMakePolar(2e-8, 140), 10},
  };
  for (const Case& c : cases) {
    const ScatterParams sp = {CMakePolar(0.5, -60), c.s12, CMakePolar(4, 100), CMakePolar(0.6, -40)};
    const TwoPortState s = Analysed(sp, c.target);
    for (double angle = 0; angle < 360; angle += 30) {
      const Complex gl = CAdd(s.PowerGainCircleCentre, CMakePolar(s.PowerGainCircleRadius, angle));
      EXPECT_NEAR(PowerGain(sp, gl), c.target, 1e-9 * c.target) << c.what << " at " << angle;
      const Complex gs = CAdd(s.AvailableGainCircleCentre, CMakePolar(s.AvailableGainCircleRadius, angle));
      EXPECT_NEAR(AvailableGain(sp, gs).gain, c.target, 1e-9 * c.target) << c.what << " at " << angle;
    }
  }
  // Hand values for S12 = 0 and 10 dB from the unilateral constant-gain circles
  // (Pozar, Microwave Engineering, 4th ed., section 12.3): GL = 10·(1 − |S11|²)/|S21|²
  // = 0.46875, g = GL·(1 − |S22|²) = 0.3, centre g·|S22|/(1 − |S22|²(1 − g))
  // = 0.24064, radius √(1 − g)·(1 − |S22|²)/(1 − |S22|²(1 − g)) = 0.715859.
  const TwoPortState s = Analysed({CMakePolar(0.5, -60), CZero, CMakePolar(4, 100), CMakePolar(0.6, -40)}, 10);
  const double g = 10.0 * 0.75 / 16 * 0.64;
  const double den = 1 - 0.36 * (1 - g);
  EXPECT_NEAR(CMag(s.PowerGainCircleCentre), g * 0.6 / den, 1e-12);
  EXPECT_NEAR(Angle(s.PowerGainCircleCentre), 40, 1e-9);  // along conj(S22)
  EXPECT_NEAR(s.PowerGainCircleRadius, std::sqrt(1 - g) * 0.64 / den, 1e-12);
  EXPECT_NEAR(s.PowerGainCircleRadius, 0.715859, 1e-6);
}

TEST(AnalyseTwoPort, PotentiallyUnstableDeviceGetsTheStableGain) {
  const ScatterParams sp = {CMakePolar(0.9, -60), CMakePolar(0.1, 30), CMakePolar(5, 100), CMakePolar(0.7, -40)};
  const TwoPortState s = Analysed(sp);
  EXPECT_LT(s.K, 1);
  EXPECT_FALSE(s.Unconditional);
  EXPECT_EQ(s.MAG, 0);
  EXPECT_DOUBLE_EQ(s.MaxGain, 50);  // |S21|/|S12| = 5/0.1
  EXPECT_LT(std::min(s.Mu1, s.Mu2), 1);
}

// S11 = S22 = 0, S12 = 0, S21 = 2: the floored S12 makes K about 2.5e7, and
// MAG must still be |S21|² = 4, that is 6.02 dB (it came out 0 when formed
// as K − √(K² − 1)).
TEST(AnalyseTwoPort, UnilateralDevice) {
  const TwoPortState s = Analysed({CZero, CZero, CMake(2, 0), CZero});
  EXPECT_GT(s.K, 1e7);
  EXPECT_EQ(CRe(s.S.S12), 1e-8);
  EXPECT_NEAR(Db(s.MAG), 10 * std::log10(4.0), 1e-9);
  EXPECT_DOUBLE_EQ(s.MaxGain, s.MAG);
  EXPECT_NEAR(s.GUmax, 4, 1e-12);
  EXPECT_NEAR(CMag(s.GammaSOpt), 0, 1e-12);
  EXPECT_NEAR(CMag(s.GammaLOpt), 0, 1e-12);
}

// With S12 = 0 the stability factors reduce to 1/|S11| and 1/|S22|
// (Edwards and Sinsky, μ = (1 − |S11|²)/|S22 − ΔS11*| with Δ = S11·S22).
TEST(AnalyseTwoPort, UnilateralStabilityFactors) {
  const TwoPortState s = Analysed({CMakePolar(0.5, 40), CZero, CMakePolar(3, 10), CMakePolar(0.25, -70)});
  EXPECT_NEAR(s.Mu1, 1 / 0.5, 1e-6);
  EXPECT_NEAR(s.Mu2, 1 / 0.25, 1e-6);
}

TEST(AnalyseTwoPort, UnitS11IsAnalysedJustInside) {
  const TwoPortState s = Analysed({CMakePolar(1, -30), CMakePolar(0.05, 20), CMakePolar(3, 80), CMakePolar(0.5, 0)});
  EXPECT_DOUBLE_EQ(CMag(s.S.S11), 0.99999999);
  EXPECT_TRUE(std::isfinite(s.GSmax));
  EXPECT_NEAR(s.GSmax, 1 / (1 - 0.99999999 * 0.99999999), 1e-3);
}

TEST(AnalyseTwoPort, ReciprocalDeviceHasUEqualToMag) {
  // A lossy, mismatched passive network: S21 = S12.
  const TwoPortState s = Analysed({CMakePolar(0.3, 20), CMakePolar(0.6, -45), CMakePolar(0.6, -45), CMakePolar(0.2, 70)});
  EXPECT_GT(s.K, 1);
  EXPECT_DOUBLE_EQ(s.U, s.MAG);
}

// Mason's U is invariant under lossless reciprocal embedding; for the GaAs
// FET it follows from the Y-parameters: U = |y21 − y12|² / (4(g11·g22 − g12·g21)).
TEST(AnalyseTwoPort, MasonsUAgreesWithItsAdmittanceForm) {
  const TwoPortState s = Analysed(kGaAsFet);
  const reference::M y = reference::YFromS(reference::FromS(kGaAsFet), 50);
  const double u = std::norm(y[2] - y[1]) /
                   (4 * (y[0].real() * y[3].real() - y[1].real() * y[2].real()));
  EXPECT_NEAR(s.U, u, 1e-9 * u);
}

TEST(AnalyseTwoPort, TerminatedImpedancesAndFigureOfMerit) {
  TwoPortState s = Analysed(kGaAsFet);
  s.ZL = CMake(20, 10);
  s.ZS = CMake(30, -5);
  AnalyseTwoPort(s);
  const Complex zin = ZinForLoad(kGaAsFet, 50, s.ZL);
  const Complex zout = ZoutForSource(kGaAsFet, 50, s.ZS);
  EXPECT_NEAR(CRe(s.Zin), CRe(zin), 1e-9);
  EXPECT_NEAR(CIm(s.Zin), CIm(zin), 1e-9);
  EXPECT_NEAR(CRe(s.Zout), CRe(zout), 1e-9);
  EXPECT_NEAR(CIm(s.Zout), CIm(zout), 1e-9);
  // u = |S11·S12·S21·S22| / ((1 − |S11|²)(1 − |S22|²)), by hand.
  EXPECT_NEAR(s.UFom, 0.72 * 0.03 * 2.6 * 0.73 / (1 - 0.72 * 0.72) / (1 - 0.73 * 0.73), 1e-12);
}

// |S22|² = |Δ|² exactly puts the load circle's centre at infinity, and a
// gain circle's denominator 1 + g(|S22|² − |Δ|²) can be exactly 0: both are
// bent to a finite value with the sign kept.
TEST(AnalyseTwoPort, SingularCircleDenominatorsStayFinite) {
  // S11 = 0 so Δ = −S12·S21; |S12·S21| = 0.5 = |S22|.
  TwoPortState s = Analysed({CZero, CMake(0.5, 0), CMake(1, 0), CMake(0.5, 0)});
  EXPECT_TRUE(std::isfinite(CRe(s.LoadCircleCentre)));
  EXPECT_GT(CRe(s.LoadCircleCentre), 1e18);  // conj(C2) = 0.5, divided by +1e-20
  EXPECT_TRUE(std::isfinite(s.LoadCircleRadius));

  // S22 = 0, |Δ| = |S12·S21| = 1, |S21|² = 4: the target gain 4 gives g = 1
  // and 1 + g(0 − 1) = 0.
  s = Analysed({CZero, CMake(0.5, 0), CMake(2, 0), CZero}, 4);
  EXPECT_TRUE(std::isfinite(CRe(s.PowerGainCircleCentre)));
  EXPECT_TRUE(std::isfinite(CIm(s.PowerGainCircleCentre)));
  EXPECT_TRUE(std::isfinite(s.PowerGainCircleRadius));
}

TEST(AnalyseTwoPort, OptimumKeptWhenNoConjugateMatchExists) {
  TwoPortState s = Analysed(kGaAsFet);
  const Complex previous = s.GammaSOpt;
  s.S = {CMakePolar(0.9, -60), CMakePolar(0.1, 30), CMakePolar(5, 100), CMakePolar(0.7, -40)};
  AnalyseTwoPort(s);
  EXPECT_FALSE(s.GammaSOptDefined);
  EXPECT_EQ(CRe(s.GammaSOpt), CRe(previous));
  EXPECT_EQ(CIm(s.GammaSOpt), CIm(previous));
}

}  // namespace
}  // namespace engine
