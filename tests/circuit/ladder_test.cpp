#include "circuit/ladder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "circuit/entryranges.h"
#include "circuit/ladder_support.h"

namespace circuit {
namespace {

using test::C;
using test::Db;
using test::Element;
using test::MakeLadder;
using test::Settings;
using test::ToStd;

constexpr double kPi = 3.14159265358979323846;

LadderResult Evaluate(const Ladder& ladder, const LadderSettings& settings) {
  return EvaluateLadder(ladder, settings, engine::CMake(settings.RG, 0));
}

// 100 Ω to 50 Ω at 100 MHz: shunt C of 100 Ω reactance, then series L of
// 50 Ω reactance (Q = 1 both ways).
Ladder LMatch() {
  return MakeLadder({Element(ElementKind::Capacitor, false, 15.9155e-12),
                     Element(ElementKind::Inductor, true, 79.5775e-9)});
}

// The same L-match as chain matrices, with the parasitics at their lower bounds.
test::Chain LMatchChain(double f) {
  const double w = test::kTwoPi * f;
  const C zc = C(1e-6, w * 1e-12 - 1 / (w * 15.9155e-12));
  const C zl = 1.0 / (1.0 / C(1e-6, w * 79.5775e-9) + C(0, w * 1e-15));
  return test::ShuntY(1.0 / zc) * test::SeriesZ(zl);
}

TEST(EvaluateLadder, LMatchMatchesAtDesignFrequency) {
  const LadderResult r = Evaluate(LMatch(), Settings(100e6, 50, 100));
  // The parasitics and the rounded values leave a few milliohms.
  EXPECT_NEAR(engine::CRe(r.Z[2]), 50, 0.01);
  EXPECT_NEAR(engine::CIm(r.Z[2]), 0, 0.01);
  EXPECT_NEAR(Db(r.GT), 0.0, 5e-4);
  // Node 1 after the shunt C: 1/(1/100 + j/100) = 50 − j50 Ω (hand calculation).
  EXPECT_NEAR(engine::CRe(r.Z[1]), 50, 1e-3);
  EXPECT_NEAR(engine::CIm(r.Z[1]), -50, 1e-3);
}

TEST(EvaluateLadder, LMatchGainOffTheDesignFrequency) {
  // Hand calculation with the ideal L and C, to four decimals: −0.019553 dB
  // and −0.023875 dB. The parasitics at their bounds move them by 5e-6 and
  // 1.3e-5 dB, so the tolerance is the rounding plus that.
  struct Case {
    double f, gtDb;
  } cases[] = {{90e6, -0.0196}, {110e6, -0.0239}};
  for (const Case& c : cases) {
    const LadderResult r = Evaluate(LMatch(), Settings(c.f, 50, 100));
    EXPECT_NEAR(Db(r.GT), c.gtDb, 7e-5) << c.f;
  }
}

TEST(EvaluateLadder, LMatchAgreesWithChainMatrices) {
  for (const double f : {1e6, 60e6, 90e6, 100e6, 110e6, 1e9}) {
    const LadderResult r = Evaluate(LMatch(), Settings(f, 50, 100));
    const test::Chain m = LMatchChain(f);
    EXPECT_NEAR(r.GT, test::ChainGain(m, 100, 50), 1e-9) << f;
    const C zout = test::ChainOutputZ(m, 100);
    EXPECT_NEAR(std::abs(ToStd(r.Z[2]) - zout) / std::abs(zout), 0, 1e-9) << f;
  }
}

Ladder QuarterWaveTransformer() {
  // 70.7107 Ω is √(100·50); NL 0.125 at 50 MHz is a quarter wave at 100 MHz.
  return MakeLadder({Element(ElementKind::Line, true, 0.125, 70.7107, 1e9, 50e6)});
}

TEST(EvaluateLadder, QuarterWaveLineTransformsTheGenerator) {
  const LadderResult r = Evaluate(QuarterWaveTransformer(), Settings(100e6, 50, 100));
  EXPECT_NEAR(engine::CRe(r.Z[1]), 50, 1e-3);
  EXPECT_NEAR(engine::CIm(r.Z[1]), 0, 1e-3);
  EXPECT_NEAR(Db(r.GT), 0, 5e-5);
}

TEST(EvaluateLadder, SecondHarmonicMakesTheLineHalfAWave) {
  // At 200 MHz the line is half a wavelength: it repeats 100 Ω, and the
  // mismatch 100 Ω into 50 Ω loses 1 − (1/3)² = 8/9, −0.5115 dB.
  const LadderResult r = Evaluate(QuarterWaveTransformer(), Settings(100e6, 50, 100, 2));
  EXPECT_NEAR(engine::CRe(r.Z[1]), 100, 1e-3);
  EXPECT_NEAR(engine::CIm(r.Z[1]), 0, 1e-3);
  EXPECT_NEAR(Db(r.GT), 10 * std::log10(8.0 / 9.0), 1e-6);
  EXPECT_NEAR(Db(r.GT), -0.5115, 5e-5);
}

TEST(EvaluateLadder, HarmonicNumberScalesEveryElementsFrequency) {
  const Ladder ladder = MakeLadder({Element(ElementKind::Inductor, true, 50e-9),
                                    Element(ElementKind::Capacitor, false, 10e-12),
                                    Element(ElementKind::Line, true, 0.1, 60, 500, 300e6)});
  const LadderResult third = Evaluate(ladder, Settings(100e6, 50, 20, 3));
  const LadderResult direct = Evaluate(ladder, Settings(300e6, 50, 20, 1));
  EXPECT_NEAR(third.GT, direct.GT, 1e-12);
  EXPECT_NEAR(std::abs(ToStd(third.Z[3]) - ToStd(direct.Z[3])), 0, 1e-9);
}

// Series L, shunt C, series line and an open stub, all (nearly) lossless.
Ladder LosslessLadder() {
  Ladder ladder = MakeLadder({Element(ElementKind::Inductor, true, 40e-9),
                              Element(ElementKind::Capacitor, false, 12e-12),
                              Element(ElementKind::Line, true, 0.13, 75, 1e9, 100e6),
                              Element(ElementKind::Line, false, 0.07, 40, 1e9, 100e6)});
  ladder.At(4).line.open = true;
  return ladder;
}

TEST(EvaluateLadder, LosslessLadderConservesPowerAndIsReciprocal) {
  for (const double f : {30e6, 100e6, 170e6}) {
    const LadderResult r = Evaluate(LosslessLadder(), Settings(f, 50, 30));
    const ScatterParams& s = r.S;
    EXPECT_NEAR(engine::CMag2(s.S11) + engine::CMag2(s.S21), 1, 1e-6) << f;
    EXPECT_NEAR(engine::CMag2(s.S22) + engine::CMag2(s.S12), 1, 1e-6) << f;
    EXPECT_NEAR(std::abs(ToStd(s.S12) - ToStd(s.S21)), 0, 1e-9) << f;
  }
}

TEST(EvaluateLadder, InterchangeKeepsTheGainAndTwiceRestoresTheLadder) {
  Ladder ladder = LosslessLadder();
  LadderSettings settings = Settings(100e6, 50, 30);
  const double gt = Evaluate(ladder, settings).GT;
  ASSERT_LT(gt, 0.99);  // a mismatch worth checking

  InterchangeLadder(ladder, settings);
  EXPECT_TRUE(ladder.interchanged);
  EXPECT_EQ(ladder.At(1).kind, ElementKind::Line);  // the stub is now next to the generator
  EXPECT_EQ(settings.RG, 50);
  EXPECT_EQ(settings.Zo, 30);
  EXPECT_NEAR(Evaluate(ladder, settings).GT, gt, 1e-9);

  InterchangeLadder(ladder, settings);
  EXPECT_FALSE(ladder.interchanged);
  EXPECT_EQ(ladder.At(1).kind, ElementKind::Inductor);
  EXPECT_EQ(settings.RG, 30);
  EXPECT_EQ(settings.Zo, 50);
  EXPECT_NEAR(Evaluate(ladder, settings).GT, gt, 1e-12);
}

TEST(EvaluateLadder, InterchangeWithOddCountKeepsTheMiddleElement) {
  Ladder ladder = MakeLadder({Element(ElementKind::Resistor, true, 1), Element(ElementKind::Resistor, true, 2),
                              Element(ElementKind::Resistor, true, 3)});
  LadderSettings settings = Settings(1e6, 50, 50);
  InterchangeLadder(ladder, settings);
  EXPECT_EQ(ladder.At(1).Rx, 3);
  EXPECT_EQ(ladder.At(2).Rx, 2);
  EXPECT_EQ(ladder.At(3).Rx, 1);
}

TEST(EvaluateLadder, IdealTransformerDividesTheGeneratorImpedanceBySquaredRatio) {
  Ladder ladder = MakeLadder({Element(ElementKind::IdealXformer, false, 2)});
  const LadderSettings settings = Settings(10e6, 50, 100);
  LadderResult r = Evaluate(ladder, settings);
  EXPECT_NEAR(engine::CRe(r.Z[1]), 25, 1e-3);
  EXPECT_NEAR(engine::CIm(r.Z[1]), 0, 1e-3);

  ladder.interchanged = true;
  r = Evaluate(ladder, settings);
  EXPECT_NEAR(engine::CRe(r.Z[1]), 400, 1e-2);
  EXPECT_NEAR(engine::CIm(r.Z[1]), 0, 1e-2);
}

TEST(EvaluateLadder, EmptyLadderIsAThroughAtAlmostZo) {
  const LadderResult r = Evaluate(Ladder{}, Settings(10e6, 75, 10));
  EXPECT_EQ(r.GT, 1);
  EXPECT_DOUBLE_EQ(engine::CRe(r.Z[0]), 0.99999 * 75);
  EXPECT_EQ(engine::CIm(r.Z[0]), 0);
  EXPECT_EQ(r.count, 0);
}

TEST(EvaluateLadder, SeriesCapacitorAtResonanceIsItsResistance) {
  // ω·Lx = 1/(ω·Cx) at 100 MHz for 10 nH and 1/(ω²·10 nH).
  const double w = 2 * kPi * 100e6;
  const double cx = 1 / (w * w * 10e-9);
  const Ladder ladder = MakeLadder({Element(ElementKind::Capacitor, true, cx, 10e-9, 0.5)});
  const LadderResult r = Evaluate(ladder, Settings(100e6, 50, 50));
  // S21 of a series 0.5 Ω in 50 Ω: 2/(0.01 + 2) (hand calculation).
  EXPECT_NEAR(engine::CRe(r.S.S21), 2 / 2.01, 1e-9);
  EXPECT_NEAR(engine::CIm(r.S.S21), 0, 1e-9);
}

TEST(EvaluateLadder, ShortedAndOpenStubsAgreeWithTheLineFormulas) {
  // Stub admittance tanh(γℓ)/Zl (open) or 1/(Zl·tanh γℓ) (shorted), with
  // γℓ = βℓ/(2Q) + jβℓ; the node after it is the generator in parallel.
  for (const bool open : {true, false}) {
    Ladder ladder = MakeLadder({Element(ElementKind::Line, false, 0.1, 60, 20, 100e6)});
    ladder.At(1).line.open = open;
    const LadderResult r = Evaluate(ladder, Settings(150e6, 50, 80));
    const double betaL = 2 * kPi * 0.1 * 1.5;
    const C t = std::tanh(C(betaL / 40, betaL));
    const C y = open ? t / 60.0 : 1.0 / (60.0 * t);
    const C expected = 1.0 / (1.0 / 80.0 + y);
    EXPECT_NEAR(std::abs(ToStd(r.Z[1]) - expected), 0, 1e-9 * std::abs(expected)) << open;
  }
}

TEST(EvaluateLadder, LossySeriesLineAgreesWithTheLineFormula) {
  // A series line's attenuation is βℓ/(2Q).
  const Ladder ladder = MakeLadder({Element(ElementKind::Line, true, 0.3, 75, 10, 100e6)});
  const double f = 80e6;
  const LadderResult r = Evaluate(ladder, Settings(f, 50, 30));
  const double betaL = 2 * kPi * 0.3 * 0.8;
  const test::Chain m = test::LineSection(75, C(betaL / 20, betaL));
  EXPECT_NEAR(r.GT, test::ChainGain(m, 30, 50), 1e-9);
}

TEST(EvaluateLadder, RealTransformerAgreesWithItsTeeEquivalent) {
  // L1 = 1 µH, L2 = 4 µH, k = 0.9, R1 = 2 Ω: M = 1.8 µH, R2 = 8 Ω; the tee
  // L1 − M, L2 − M with M in the shunt arm.
  const Ladder ladder = MakeLadder({Element(ElementKind::RealXformer, false, 1e-6, 4e-6, 0.9, 2)});
  const double f = 20e6, w = test::kTwoPi * f;
  const LadderResult r = Evaluate(ladder, Settings(f, 50, 30));
  const test::Chain m = test::SeriesZ(C(2, w * (1e-6 - 1.8e-6))) * test::ShuntY(1.0 / C(0, w * 1.8e-6)) *
                        test::SeriesZ(C(8, w * (4e-6 - 1.8e-6)));
  EXPECT_NEAR(r.GT, test::ChainGain(m, 30, 50), 1e-9);
  const C zout = test::ChainOutputZ(m, 30);
  EXPECT_NEAR(std::abs(ToStd(r.Z[1]) - zout), 0, 1e-9 * std::abs(zout));
}

TEST(EvaluateLadder, TransistorWithoutParasiticsIsTheHybridPi) {
  // Common emitter, Gm 40 mS, fT 1 GHz, Cr 0.2 pF, feedback and terminal
  // parasitics at their smallest: the input admittance is close to
  // Gm/β + jω·Gm/(2π·fT) plus the Miller-loaded Cr.
  LadderElement t = Element(ElementKind::Transistor, false, 0.04, 1e9, 0.2e-12);
  TransistorValues& v = t.transistor;
  v.Rb = v.Re = v.Rc = v.Rp = 1e-6;
  v.Lb = v.Le = v.Lc = v.Lp = 1e-15;
  v.Cp = 1e-18;
  v.Rs = 1e6;  // shunt feedback branch open
  v.Cs = 1e-18;
  const Ladder ladder = MakeLadder({t});
  LadderSettings settings = Settings(10e6, 50, 50);
  settings.Beta = 1e12;  // a field-effect transistor
  settings.VAF = 1e6;
  const LadderResult r = Evaluate(ladder, settings);
  // Y-parameters of the intrinsic device (Gray and Meyer, hybrid-π), in 50 Ω.
  const double w = test::kTwoPi * 10e6;
  const C y11(0, w * 0.04 / (2 * kPi * 1e9)), y12(0, -w * 0.2e-12), y21 = C(0.04, -w * 0.2e-12),
      y22(0.04 / (38.676314016904591184 * 1e6), w * 0.2e-12);
  const C yl = 1.0 / 50.0;
  const C zin = 1.0 / (y11 - y12 * y21 / (y22 + yl));
  EXPECT_NEAR(std::abs(ToStd(r.figures.Zin) - zin) / std::abs(zin), 0, 1e-3);
  // S21 of a transconductance between 50 Ω ports: −2·Gm·50 Ω = −4.
  EXPECT_NEAR(engine::CRe(r.S.S21), -4.0, 0.05);
}

TEST(GeneratorImpedance, FollowsTheSource) {
  LadderSettings settings = Settings(1e6, 50, 33);
  GeneratorFile none;
  const Complex firstTab = engine::CMake(12, -7);
  EXPECT_EQ(engine::CRe(GeneratorImpedance(settings, firstTab, none)), 33);
  settings.generatorSource = GeneratorSource::FirstTab;
  EXPECT_EQ(engine::CIm(GeneratorImpedance(settings, firstTab, none)), -7);
  settings.generatorSource = GeneratorSource::GeneratorFile;  // but nothing loaded: the field's RG
  EXPECT_EQ(engine::CRe(GeneratorImpedance(settings, firstTab, none)), 33);

  GeneratorFile file;
  file.loaded = true;
  // Γ = 1/3 (100 Ω) as S11 and −1/3 (25 Ω) as S22 against 50 Ω.
  engine::SparPoint p;
  p.f = 1e6;
  p.s = {engine::CMake(1.0 / 3, 0), engine::CMake(0, 0), engine::CMake(0, 0), engine::CMake(-1.0 / 3, 0)};
  file.table.working = {p};
  EXPECT_NEAR(engine::CRe(GeneratorImpedance(settings, firstTab, file)), 100, 1e-9);
  file.useS11 = false;
  file.useS22 = true;
  EXPECT_NEAR(engine::CRe(GeneratorImpedance(settings, firstTab, file)), 25, 1e-9);
}

}  // namespace
}  // namespace circuit
