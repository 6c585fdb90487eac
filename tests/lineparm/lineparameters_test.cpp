// The derived quantities of a line against textbook formulas evaluated here:
// wavelength, quarter-wave resonance, the shorted quarter-wave tank, skin
// depth, the per-length line with loss, and length, propagation time and
// phase following each other.
#include "lineparm/core/lineparameters.h"

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/complex.h"
#include "engine/valuetext.h"

namespace lineparm {
namespace {

constexpr double kC0 = 299792458;  // m/s
constexpr double kDbPerNeper = 8.685889638;

TEST(LineParameters, QuarterWaveResonanceOfAKnownLine) {
  // f = c/(4·s·√εeff): a 0.5 m coax in εr 2.3 resonates at 98.84 MHz; a
  // 0.1 m microstrip with Hammerstad's εeff for εr 4.5 and w/h 2.
  State coax;
  coax.s = 0.5;
  Results r = recalculate(coax, Trigger::Refresh);
  EXPECT_NEAR(r.quarterWaveFrequency / (kC0 / (4 * 0.5 * std::sqrt(2.3))), 1, 1e-5);
  EXPECT_NEAR(r.quarterWaveFrequency, 98.84e6, 0.01e6);

  State strip;
  strip.type = LineType::Microstrip;
  strip.er = 4.5;
  strip.w = 2e-3;
  strip.h = 1e-3;
  strip.s = 0.1;
  r = recalculate(strip, Trigger::Refresh);
  const double eeff = 2.75 + 1.75 / std::sqrt(1 + 12 / 2.0);  // Pozar, eq. 3.195
  EXPECT_NEAR(r.eeff, eeff, 1e-12);
  EXPECT_NEAR(r.quarterWaveFrequency / (kC0 / (4 * 0.1 * std::sqrt(eeff))), 1, 1e-5);

  // At that frequency the line is a quarter wavelength, 90 degrees.
  strip.f = r.quarterWaveFrequency;
  r = recalculate(strip, Trigger::Geometry);
  EXPECT_NEAR(r.NL, 0.25, 1e-12);
  EXPECT_NEAR(r.electricalLength, 90, 1e-9);
  EXPECT_NEAR(strip.phase, 90, 1e-9);
}

TEST(LineParameters, WavelengthVelocityAndTotalsOfTheDefaults) {
  State st;  // 1 m coax, di 1.4 mm, da 5 mm, εr 2.3, 100 MHz
  const Results r = recalculate(st, Trigger::Refresh);
  const double vph = kC0 / std::sqrt(2.3), lambda = vph / 100e6;
  EXPECT_NEAR(r.vph / vph, 1, 1e-5);
  EXPECT_NEAR(r.lambda / lambda, 1, 1e-5);
  EXPECT_NEAR(r.shortening, std::sqrt(2.3), 1e-12);
  EXPECT_NEAR(r.NL / (1 / lambda), 1, 1e-5);
  EXPECT_NEAR(st.tpd / (1 / vph), 1, 1e-5);
  EXPECT_NEAR(st.phase / (360 / lambda), 1, 1e-5);
  // L = s·μ0/(2π)·ln(da/di), C = s·2π·ε0·εr/ln(da/di); reactances at 100 MHz.
  const double L = 2e-7 * std::log(5 / 1.4), C = 2 * M_PI * 8.8541878128e-12 * 2.3 / std::log(5 / 1.4);
  EXPECT_NEAR(r.L / L, 1, 1e-9);
  EXPECT_NEAR(r.C / C, 1, 1e-3);
  EXPECT_NEAR(r.XL / (2 * M_PI * 100e6 * L), 1, 1e-9);
  EXPECT_NEAR(r.XC * (2 * M_PI * 100e6 * C), 1, 1e-3);
  EXPECT_EQ(st.Lprime, r.Lprime);  // the geometry's L′ and C′ go to the per-length page
  EXPECT_EQ(st.Cprime, r.Cprime);
}

TEST(LineParameters, SkinDepthOfCopper) {
  // δ = 1/√(π·f·μ0·σ) with σ = 5.80e7 S/m (Pozar, appendix F): 6.6 µm at
  // 100 MHz, and it falls with √f.
  const double mu0 = 4e-7 * M_PI, sigma = 5.80e7;
  for (double f : {100e6, 1e9, 50.0}) {
    State st;
    st.f = f;
    const Results r = recalculate(st, Trigger::Geometry);
    EXPECT_NEAR(r.skinDepth / (1 / std::sqrt(M_PI * f * mu0 * sigma)), 1, 2e-3) << f;
  }
  State st;
  EXPECT_NEAR(recalculate(st, Trigger::Refresh).skinDepth, 6.6e-6, 0.05e-6);
}

TEST(LineParameters, ShortedQuarterWaveTankResonatesAtFWithTheLinesQ) {
  // The tank of L = 8·L′·ℓ/π² and C = C′·ℓ/2 (ℓ = λ/4) resonates where the
  // line is a quarter wave: at f itself. A filled line's Q is 1/tanδ
  // (Pozar, eq. 6.46 with α = β·tanδ/2), to the 0.07 % the program's
  // 8.68 dB/Np gives.
  struct Case {
    LineType type;
    double er, tanD, f;
  } cases[] = {{LineType::Coaxial, 2.3, 1e-3, 100e6},
               {LineType::ParallelWires, 1.5, 2e-4, 30e6},
               {LineType::Triplate, 10, 5e-3, 2e9}};
  for (const Case& c : cases) {
    State st;
    st.type = c.type;
    st.er = c.er;
    st.tanD = c.tanD;
    st.f = c.f;
    const Results r = recalculate(st, Trigger::Geometry);
    // 3e-4: the program's rounded ε0 and c make L′C′ of a coax or wire pair
    // 0.05 % smaller than εr/c².
    EXPECT_NEAR(1 / (2 * M_PI * std::sqrt(r.tankL * r.tankC)) / c.f, 1, 3e-4);
    ASSERT_TRUE(r.tankHasQ);
    EXPECT_NEAR(r.tankQ * c.tanD, 1, 1e-3);
    EXPECT_EQ(FormatResults(st, r, Trigger::Geometry).resonatorHint,
              "Shorted lambda/4-line as LC parallel tank (Q=" + engine::EngFormat(2, r.tankQ) + ")");
  }
}

TEST(LineParameters, ALosslessLineHasNoAttenuationAndNoQ) {
  // εr = 1 (a microstrip in air too) or tanδ = 0: no dielectric loss.
  State air;
  air.type = LineType::Microstrip;
  air.er = 1;
  air.tanD = 0.01;
  State noLoss;
  noLoss.tanD = 0;
  for (State* st : {&air, &noLoss}) {
    const Results r = recalculate(*st, Trigger::Geometry);
    EXPECT_EQ(r.attenuationDb, 0);
    EXPECT_FALSE(r.tankHasQ);
    EXPECT_EQ(FormatResults(*st, r, Trigger::Geometry).resonatorHint, "Shorted lambda/4-line as LC parallel tank");
  }
  EXPECT_DOUBLE_EQ(recalculate(air, Trigger::Geometry).eeff, 1);
}

// The per-length page: a 50 Ω line of L′ = 250 nH/m and C′ = 100 pF/m.
State PerLengthState(double R, double G, Configuration configuration = Configuration::Parallel) {
  State st;
  st.page = Page::PerLength;
  st.Lprime = 250e-9;
  st.Cprime = 100e-12;
  st.Rprime = R;
  st.Gprime = G;
  st.configuration = configuration;
  return st;
}

TEST(LineParameters, PerLengthLineWithSmallLosses) {
  // Nearly lossless: Z0 = √(L′/C′) = 50 Ω, vph = 1/√(L′C′) = 2e8 m/s.
  State lossless = PerLengthState(1e-9, 1e-20);
  Results r = recalculate(lossless, Trigger::Refresh);
  EXPECT_NEAR(r.ZL, 50, 1e-6);
  EXPECT_NEAR(r.vph, 2e8, 1);
  EXPECT_NEAR(r.eeff, std::pow(kC0 / 2e8, 2), 1e-3);
  EXPECT_NEAR(r.phaseZL, 0, 1e-6);

  // Low loss (Pozar, eq. 2.85): α = R′/(2Z0) + G′·Z0/2 nepers per metre, and
  // the angle of Z0 is (G′/ωC′ − R′/ωL′)/2 radians.
  const double R = 0.5, G = 1e-5, omega = 2 * M_PI * 100e6;
  State lossy = PerLengthState(R, G);
  lossy.s = 3;
  r = recalculate(lossy, Trigger::PerLengthEdited);
  EXPECT_NEAR(r.attenuationDb / ((R / 100 + G * 25) * kDbPerNeper * 3), 1, 1e-4);
  EXPECT_NEAR(r.phaseZL, (G / (omega * 100e-12) - R / (omega * 250e-9)) / 2 * 180 / M_PI, 1e-5);
  ASSERT_TRUE(r.tankHasQ);
  EXPECT_NEAR(r.tankQ, (omega / 2e8) / (2 * (R / 100 + G * 25)), 0.5);
  // The per-length page leaves L′ and C′ as they are.
  EXPECT_EQ(lossy.Lprime, 250e-9);
  EXPECT_EQ(lossy.Cprime, 100e-12);
}

TEST(LineParameters, PerLengthPageStartsFromTheLastCrossSection) {
  // A microstrip's L′ and C′ carried to the per-length page describe the same
  // line: the telegrapher's √(L′/C′) and 1/√(L′C′) give back the closed-form
  // impedance and velocity.
  State st;
  st.type = LineType::Microstrip;
  st.er = 3.38;
  st.w = 1.8e-3;
  st.h = 0.8e-3;
  const Results geometry = recalculate(st, Trigger::Geometry);
  st.page = Page::PerLength;
  st.Rprime = 1e-9;
  st.Gprime = 1e-20;
  const Results perLength = recalculate(st, Trigger::Refresh);
  EXPECT_NEAR(perLength.ZL / geometry.ZL, 1, 1e-9);
  EXPECT_NEAR(perLength.vph / geometry.vph, 1, 1e-9);
  EXPECT_NEAR(perLength.eeff / geometry.eeff, 1, 1e-9);
  EXPECT_NEAR(perLength.NL / geometry.NL, 1, 1e-9);
}

TEST(LineParameters, SeriesConfigurationIsItsParallelEquivalent) {
  // A resistance Rs = 1/G′ in series with C′ is, at ω, the conductance
  // ω²C′²Rs/(1 + (ωC′Rs)²) beside the capacitance C′/(1 + (ωC′Rs)²).
  const double omega = 2 * M_PI * 100e6, Rs = 30, Cs = 100e-12;
  const double x = omega * Cs * Rs;
  State series = PerLengthState(0.2, 1 / Rs, Configuration::Series);
  State parallel = PerLengthState(0.2, omega * omega * Cs * Cs * Rs / (1 + x * x));
  parallel.Cprime = Cs / (1 + x * x);
  const Results a = recalculate(series, Trigger::Refresh);
  const Results b = recalculate(parallel, Trigger::Refresh);
  EXPECT_NEAR(a.ZL / b.ZL, 1, 1e-12);
  EXPECT_NEAR(a.phaseZL, b.phaseZL, 1e-9);
  EXPECT_NEAR(a.vph / b.vph, 1, 1e-12);
  EXPECT_NEAR(a.attenuationDb / b.attenuationDb, 1, 1e-9);
  // A tiny G′ in series makes the branch nearly open: the line stays finite.
  State open = PerLengthState(0.2, 1e-20, Configuration::Series);
  const Results o = recalculate(open, Trigger::Refresh);
  EXPECT_TRUE(std::isfinite(o.ZL) && std::isfinite(o.vph) && std::isfinite(o.attenuationDb));
}

TEST(LineParameters, LengthTimeAndPhaseFollowEachOther) {
  State st;
  const Results before = recalculate(st, Trigger::Refresh);
  const double vph = before.vph;

  // A typed propagation time: s = tpd·vph, phase = 360·f·tpd.
  st.tpd = 2e-9;
  Results r = recalculate(st, Trigger::TpdEdited);
  EXPECT_DOUBLE_EQ(st.tpd, 2e-9);
  EXPECT_NEAR(st.s, 2e-9 * vph, 1e-12);
  EXPECT_NEAR(st.phase, 360 * 100e6 * 2e-9, 1e-9);
  EXPECT_EQ(r.ZL, before.ZL);
  EXPECT_EQ(r.vph, before.vph);
  EXPECT_EQ(r.eeff, before.eeff);
  Texts t = FormatResults(st, r, Trigger::TpdEdited);
  ASSERT_EQ(t.writeBack.size(), 2u);
  EXPECT_EQ(t.writeBack[0], std::make_pair(Input::S, InputText(st, Input::S)));
  EXPECT_EQ(t.writeBack[1], std::make_pair(Input::Phase, InputText(st, Input::Phase)));

  // A typed phase: tpd = phase/(360·f), s = tpd·vph.
  st.phase = 90;
  r = recalculate(st, Trigger::PhaseEdited);
  EXPECT_NEAR(st.tpd, 90 / (360 * 100e6), 1e-20);
  EXPECT_NEAR(st.s, st.tpd * vph, 1e-12);
  EXPECT_NEAR(r.NL, 0.25, 1e-12);

  // A time so long that the length would leave its range: the length stops
  // at 1000 m and the time and phase describe that length.
  st.tpd = 1e-3;
  recalculate(st, Trigger::TpdEdited);
  EXPECT_EQ(st.s, 1000);
  EXPECT_NEAR(st.tpd, 1000 / vph, 1e-18);
  EXPECT_NEAR(st.phase, 360 * 100e6 * st.tpd, 1e-6);

  // A new length or frequency derives time and phase again.
  st.s = 0.25;
  st.f = 200e6;
  r = recalculate(st, Trigger::Geometry);
  EXPECT_NEAR(st.tpd, 0.25 / vph, 1e-18);
  EXPECT_NEAR(st.phase, 360 * 200e6 * 0.25 / vph, 1e-9);
  t = FormatResults(st, r, Trigger::Geometry);
  ASSERT_EQ(t.writeBack.size(), 2u);
  EXPECT_EQ(t.writeBack[0].first, Input::Tpd);
  EXPECT_EQ(t.writeBack[1].first, Input::Phase);
}

TEST(LineParameters, StoredValuesAreNeverTheRoundedTexts) {
  // The texts written back are rounded, but the state keeps what was typed:
  // a loss factor of 4e-5 still gives its loss, a frequency keeps its digits.
  State st;
  st.tanD = 4e-5;
  st.f = 123456789.123;
  const Results r = recalculate(st, Trigger::Refresh);
  const Texts t = FormatResults(st, r, Trigger::Refresh);
  EXPECT_EQ(st.tanD, 4e-5);
  EXPECT_EQ(st.f, 123456789.123);
  EXPECT_GT(r.attenuationDb, 0);
  EXPECT_NEAR(r.tankQ * 4e-5, 1, 1e-3);
  for (const auto& [input, text] : t.writeBack) {
    if (input == Input::TanD) {
      EXPECT_NEAR(engine::EngParse(text), 4e-5, 1e-12) << text;  // not "0.0000"
    }
  }
}

TEST(LineParameters, RefreshWritesEveryInputOfThePage) {
  State st;
  st.type = LineType::ParallelWires;
  Texts t = FormatResults(st, recalculate(st, Trigger::Refresh), Trigger::Refresh);
  std::vector<Input> written;
  for (const auto& w : t.writeBack) written.push_back(w.first);
  EXPECT_EQ(written, (std::vector<Input>{Input::Tpd, Input::Phase, Input::S, Input::F, Input::TanD, Input::D,
                                         Input::A, Input::Er}));
  st.page = Page::PerLength;
  t = FormatResults(st, recalculate(st, Trigger::Refresh), Trigger::Refresh);
  written.clear();
  for (const auto& w : t.writeBack) written.push_back(w.first);
  EXPECT_EQ(written, (std::vector<Input>{Input::Tpd, Input::Phase, Input::S, Input::F, Input::Lprime, Input::Cprime,
                                         Input::Rprime, Input::Gprime}));
}

bool HasNoInfinity(const std::string& text) {
  for (const char* bad : {"nan", "NaN", "inf", "INF", "\u221E"}) {
    if (text.find(bad) != std::string::npos) return false;
  }
  return true;
}

TEST(LineParameters, NoNanOrInfinityReachesAText) {
  // Zero widths, zero frequency, equal diameters and every range's ends, put
  // straight into the record, on both pages and every type.
  std::vector<State> states;
  State zero;
  zero.f = 0;
  zero.s = 0;
  zero.w = 0;
  zero.h = 0;
  zero.D = 0;
  zero.a = 0;
  zero.di = zero.da = 5e-3;
  zero.Lprime = zero.Cprime = zero.Rprime = zero.Gprime = 0;
  zero.tanD = 0;
  zero.er = 0;
  states.push_back(zero);
  State low = zero;
  low.f = kFRange.lo, low.s = kSRange.lo, low.w = kWRange.lo, low.h = kHRange.hi, low.D = kDRange.lo;
  low.a = kARange.hi, low.di = kDiRange.lo, low.da = kDaRange.hi, low.er = kErRange.hi, low.tanD = kTanDRange.hi;
  low.Lprime = kLprimeRange.lo, low.Cprime = kCprimeRange.lo, low.Rprime = kRprimeRange.hi;
  low.Gprime = kGprimeRange.lo;
  states.push_back(low);
  State high = low;
  high.f = kFRange.hi, high.s = kSRange.hi, high.w = kWRange.hi, high.h = kHRange.lo, high.D = kDRange.hi;
  high.a = kARange.lo, high.er = kErRange.lo, high.tanD = 5e-324;
  high.Lprime = kLprimeRange.hi, high.Cprime = kCprimeRange.hi, high.Rprime = kRprimeRange.lo;
  high.Gprime = kGprimeRange.hi;
  states.push_back(high);
  State mixed = high;
  mixed.f = kFRange.lo, mixed.er = kErRange.hi, mixed.tanD = kTanDRange.hi, mixed.Cprime = kCprimeRange.lo;
  states.push_back(mixed);

  int checked = 0;
  for (const State& base : states) {
    for (LineType type : {LineType::Coaxial, LineType::ParallelWires, LineType::Microstrip, LineType::Triplate}) {
      for (Page page : {Page::Geometry, Page::PerLength}) {
        for (Configuration conf : {Configuration::Parallel, Configuration::Series}) {
          for (Trigger trigger : {Trigger::Refresh, Trigger::TpdEdited, Trigger::PhaseEdited}) {
            State st = base;
            st.type = type;
            st.page = page;
            st.configuration = conf;
            st.tpd = trigger == Trigger::TpdEdited ? kTpdRange.hi : 0;
            st.phase = trigger == Trigger::PhaseEdited ? 0 : 1e9;
            const Results r = recalculate(st, trigger);
            for (double v : {r.ZL, r.phaseZL, r.vph, r.eeff, r.shortening, r.lambda, r.Lprime, r.Cprime, r.L, r.C,
                             r.XL, r.XC, r.NL, r.electricalLength, r.quarterWaveFrequency, r.attenuationDb,
                             r.skinDepth, r.tankL, r.tankC, r.tankQ, r.gResistance, st.s, st.tpd, st.phase}) {
              ASSERT_TRUE(std::isfinite(v)) << "type " << int(type) << " page " << int(page);
            }
            EXPECT_GT(r.ZL, 0);
            EXPECT_GT(r.vph, 0);
            const Texts t = FormatResults(st, r, Trigger::Refresh);
            for (const std::string& text :
                 {t.ZL, t.lambda, t.vph, t.eeff, t.shortening, t.Lprime, t.Cprime, t.L, t.C, t.XL, t.XC, t.NL,
                  t.electricalLength, t.quarterWaveFrequency, t.attenuation, t.skinDepth, t.tankL, t.tankC,
                  t.phaseZL, t.gResistance, t.resonatorHint}) {
              EXPECT_TRUE(HasNoInfinity(text)) << text;
            }
            for (const auto& w : t.writeBack) EXPECT_TRUE(HasNoInfinity(w.second)) << w.second;
            ++checked;
          }
        }
      }
    }
  }
  EXPECT_EQ(checked, 4 * 4 * 2 * 2 * 3);
}

}  // namespace
}  // namespace lineparm
