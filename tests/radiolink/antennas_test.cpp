// The ten antennas against textbook relations (Kraus, Antennas; Balanis,
// Antenna Theory): radiation resistance of the sinusoidal dipoles from the
// far-field power integral, effective heights from the current integral,
// and the receiving area Aem = heff²·Z0/(4·Rr) and Aeff = G·λ²/(4π).
#include "radiolink/core/antennas.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

namespace radiolink {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kZ0 = 120 * kPi;  // free-space wave impedance, ohm

double Midpoint(const std::function<double(double)>& g, double a, double b, int n = 20000) {
  double sum = 0;
  const double h = (b - a) / n;
  for (int i = 0; i < n; ++i) sum += g(a + (i + 0.5) * h);
  return sum * h;
}

// Radiation resistance of a centre-fed thin dipole of length L referred to
// the current maximum: 60·∫ [cos(kL/2·cosθ) − cos(kL/2)]²/sinθ dθ.
double DipoleRr(double lengthInWavelengths) {
  const double half = kPi * lengthInWavelengths;  // k·L/2
  return 60 * Midpoint([&](double t) {
           const double v = std::cos(half * std::cos(t)) - std::cos(half);
           return v * v / std::sin(t);
         }, 0, kPi);
}

// Effective height: the current integrated along the dipole over its maximum.
double DipoleHeff(double lengthInWavelengths, double lambda) {
  const double k = 2 * kPi / lambda;
  const double half = lengthInWavelengths * lambda / 2;
  return 2 * Midpoint([&](double z) { return std::sin(k * (half - z)); }, 0, half);
}

TEST(Antennas, ResonantDipolesAgainstThePowerIntegral) {
  const double lambda = 2.99795;  // 100 MHz
  const antennas::Results half = antennas::Evaluate(AntennaType::HalfWaveDipole, 100e6, 1);
  EXPECT_NEAR(DipoleRr(0.5), 73.13, 0.01);
  EXPECT_NEAR(half.Rr, DipoleRr(0.5), 0.2);
  EXPECT_NEAR(half.heff, DipoleHeff(0.5, lambda), 1e-6);

  const antennas::Results full = antennas::Evaluate(AntennaType::FullWaveDipole, 100e6, 1);
  EXPECT_NEAR(full.Rr, DipoleRr(1), 0.5);
  // 2λ/π, not λ: the sinusoidal current averages 2/π of its maximum.
  EXPECT_NEAR(full.heff, DipoleHeff(1, lambda), 1e-6);
  EXPECT_NEAR(full.heff, 2 * lambda / kPi, 1e-12);
}

TEST(Antennas, ShortRadiatorsFollowTheirCurrentDistributions) {
  const double f = 100e6, lambda = 2.99795, l = 0.05;
  const double u = kPi * l / lambda;
  struct Case {
    AntennaType type;
    double Rr, heff;
  };
  // Uniform current (Hertz dipole): 80π²(l/λ)², heff = l; triangular (short
  // dipole): a quarter of it, heff = l/2; a monopole over ground radiates
  // half of the dipole twice its length.
  for (const Case c : {Case{AntennaType::HertzDipole, 80 * u * u, l}, Case{AntennaType::ShortDipole, 20 * u * u, l / 2},
                       Case{AntennaType::MonopoleEndCapacitance, 80 * (2 * u) * (2 * u) / 2, l},
                       Case{AntennaType::ShortMonopole, 20 * (2 * u) * (2 * u) / 2, l / 2}}) {
    const antennas::Results r = antennas::Evaluate(c.type, f, l);
    EXPECT_NEAR(r.Rr / c.Rr, 1, 1e-12) << antennas::Info(c.type).caption;
    EXPECT_DOUBLE_EQ(r.heff, c.heff) << antennas::Info(c.type).caption;
  }
}

TEST(Antennas, SmallLoopRadiationResistanceIsDimensionallySound) {
  // Square loop of side l: Rr = 31171·(A/λ²)² with A = l² (Balanis eq. 5-24),
  // so doubling l at a fixed λ multiplies it by 16, and scaling l and λ
  // together leaves it alone.
  const antennas::Results r = antennas::Evaluate(AntennaType::SmallLoop, 100e6, 0.1);
  const double area = 0.01, lambda = 2.99795;
  EXPECT_NEAR(r.Rr / (31170.9 * (area / (lambda * lambda)) * (area / (lambda * lambda))), 1, 1e-5);
  EXPECT_NEAR(antennas::Evaluate(AntennaType::SmallLoop, 100e6, 0.2).Rr / r.Rr, 16, 1e-9);
  EXPECT_NEAR(antennas::Evaluate(AntennaType::SmallLoop, 200e6, 0.05).Rr / r.Rr, 1, 1e-12);
  EXPECT_NEAR(r.heff, 2 * kPi * area / lambda, 1e-15);

  // The same on the refresh and after an edit of f or l.
  State st;
  st.antType = AntennaType::SmallLoop;
  st.lAnt = 0.1;
  const double refresh = antennas::recalculate(st, Trigger::Refresh).Rr;
  EXPECT_EQ(antennas::recalculate(st, Trigger::AntennaF).Rr, refresh);
  EXPECT_EQ(antennas::recalculate(st, Trigger::AntennaL).Rr, refresh);
  EXPECT_DOUBLE_EQ(refresh, r.Rr);
}

TEST(Antennas, ReceivingAreaFromEffectiveHeightAndRadiationResistance) {
  // Kraus: Aem = heff²·Z0/(4·Rr), for every type with a radiation resistance.
  // The quarter-wave monopole's 40 Ω is 36.5 Ω rounded, which puts its
  // tabulated 0.065·λ² 9 % above the relation.
  const double f = 300e6, l = 0.02, lambda = 2.99795e8 / f;
  for (int t = 1; t < kAntennaTypeCount; ++t) {
    const AntennaType type = static_cast<AntennaType>(t);
    const antennas::Results r = antennas::Evaluate(type, f, l);
    const double aem = r.heff * r.heff * kZ0 / (4 * r.Rr);
    const double tolerance = type == AntennaType::QuarterWaveMonopole ? 0.1 : 0.02;
    EXPECT_NEAR(r.Aeff / aem, 1, tolerance) << antennas::Info(type).caption;
    EXPECT_NEAR(r.lambda, lambda, 1e-12);
  }
}

TEST(Antennas, EffectiveAreaAgreesWithTheTabulatedGain) {
  // Aeff = G·λ²/(4π) for the free-space radiators: the gain it implies,
  // rounded to the table's tenth of a dB. A monopole's area is half that of
  // the dipole of twice its length, its gain over ground twice.
  const double f = 50e6, lambda = 2.99795e8 / f;
  for (AntennaType type : {AntennaType::Isotropic, AntennaType::HertzDipole, AntennaType::ShortDipole,
                           AntennaType::HalfWaveDipole, AntennaType::HalfWaveFoldedDipole,
                           AntennaType::FullWaveDipole, AntennaType::SmallLoop}) {
    const antennas::Results r = antennas::Evaluate(type, f, 0.1);
    const double impliedDb = 10 * std::log10(r.Aeff * 4 * kPi / (lambda * lambda));
    EXPECT_NEAR(std::round(impliedDb * 10) / 10, antennas::Info(type).gainDb, 1e-9) << antennas::Info(type).caption;
  }
  struct Pair {
    AntennaType monopole, dipole;
  };
  for (const Pair p : {Pair{AntennaType::ShortMonopole, AntennaType::ShortDipole},
                       Pair{AntennaType::MonopoleEndCapacitance, AntennaType::HertzDipole},
                       Pair{AntennaType::QuarterWaveMonopole, AntennaType::HalfWaveDipole}}) {
    const double mono = antennas::Evaluate(p.monopole, f, 0.1).Aeff;
    const double dip = antennas::Evaluate(p.dipole, f, 0.1).Aeff;
    EXPECT_NEAR(mono / dip, 0.5, 1e-12) << antennas::Info(p.monopole).caption;
    EXPECT_NEAR(antennas::Info(p.monopole).gainDb - antennas::Info(p.dipole).gainDb, 3.0, 0.05);
  }
}

std::string Text(const antennas::Texts& t, std::string_view stem) {
  for (const EditText& e : t.inputs)
    if (e.stem == stem) return e.text;
  return "<not written>";
}

TEST(Antennas, ResonantLengthAndFrequencyGoOnlyIntoTheFields) {
  State st;
  st.antType = AntennaType::HalfWaveDipole;
  st.lAnt = 0.3;
  antennas::Results r = antennas::recalculate(st, Trigger::Refresh);
  antennas::Texts t = antennas::FormatResults(st, r, Trigger::Refresh);
  EXPECT_EQ(Text(t, "lAnt"), " " + engine::EngFormatAligned(7, 2, 2.99795 / 2));  // λ/2
  EXPECT_DOUBLE_EQ(st.lAnt, 0.3);

  st.lAnt = 1;
  r = antennas::recalculate(st, Trigger::AntennaL);
  t = antennas::FormatResults(st, r, Trigger::AntennaL);
  EXPECT_EQ(Text(t, "fAnt"), " " + engine::EngFormatAligned(7, 2, 149.895e6));  // 2.9979e8/(2·1 m)
  EXPECT_EQ(Text(t, "lAnt"), "<not written>");
  EXPECT_DOUBLE_EQ(st.f, 100e6);
  EXPECT_DOUBLE_EQ(r.lambda, 2.99795);

  struct Case {
    AntennaType type;
    double wavelengths;
  };
  for (const Case c : {Case{AntennaType::QuarterWaveMonopole, 0.25}, Case{AntennaType::HalfWaveFoldedDipole, 0.5},
                       Case{AntennaType::FullWaveDipole, 1}}) {
    st.antType = c.type;
    r = antennas::recalculate(st, Trigger::AntennaF);
    EXPECT_DOUBLE_EQ(*r.resonantLength, c.wavelengths * 2.99795);
    EXPECT_DOUBLE_EQ(*r.resonantFrequency, c.wavelengths * 2.9979e8 / st.lAnt);
  }
  // A short antenna's length stays as typed.
  st.antType = AntennaType::HertzDipole;
  r = antennas::recalculate(st, Trigger::AntennaF);
  EXPECT_FALSE(r.resonantLength);
  EXPECT_TRUE(antennas::FormatResults(st, r, Trigger::AntennaF).inputs.empty());
}

TEST(Antennas, DefaultHertzDipoleTexts) {
  State st;
  const antennas::Texts t = antennas::FormatResults(st, antennas::recalculate(st, Trigger::Refresh), Trigger::Refresh);
  EXPECT_EQ(t.gain, " " + engine::FieldFormat(7, 2, 1.8));
  EXPECT_EQ(t.beamAngle, " " + engine::FieldFormat(6, 1, 90));
  // 80·π²·(0.01/2.99795)² = 8.78498 mΩ
  EXPECT_EQ(t.Rr, " " + engine::EngFormatAligned(7, 2, 8.78498e-3));
  EXPECT_EQ(t.Aeff, " " + engine::EngFormatArea(9, 4, 0.375 * 2.99795 * 2.99795 / kPi));
}

}  // namespace
}  // namespace radiolink
