// The cross-sections against textbook formulas evaluated here with exact
// physical constants. The program keeps its own rounded constants
// (ε0 = 8.85e-12, c = 2.9979e8) and the classic addend 1.389 of the
// microstrip formula, so agreement is to about 0.1 %.
#include "lineparm/core/crosssections.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace lineparm {
namespace {

constexpr double kC0 = 299792458;             // m/s
constexpr double kEta0 = 376.730313668;       // free-space impedance, ohm
constexpr double kEps0 = 8.8541878128e-12;    // F/m

TEST(CrossSections, CoaxialLineOfTheDefaults) {
  // Z0 = (60/√εr)·ln(D/d) = 60/√2.3 · ln(5/1.4) = 50.36 Ω (Pozar, table 2.1
  // with η0/2π taken as 60).
  const CrossSection cs = CoaxialLine(1.4e-3, 5e-3, 2.3);
  EXPECT_NEAR(60 / std::sqrt(2.3) * std::log(5 / 1.4), 50.36, 0.005);
  EXPECT_NEAR(cs.ZL, 50.36, 0.05);
  // C′ = 2π·ε0·εr/ln(D/d) = 100.5 pF/m; L′ = μ0/(2π)·ln(D/d) = 254.6 nH/m.
  EXPECT_NEAR(cs.Cprime, 2 * M_PI * kEps0 * 2.3 / std::log(5 / 1.4), 0.2e-12);
  EXPECT_NEAR(cs.Lprime, 2e-7 * std::log(5 / 1.4), 1e-12);
  EXPECT_DOUBLE_EQ(cs.eeff, 2.3);
  EXPECT_NEAR(cs.vph / (kC0 / std::sqrt(2.3)), 1, 1e-5);
}

TEST(CrossSections, ParallelWiresInAir) {
  // Z0 = (η0/π)·arcosh(A/d) with A the distance of the centres:
  // 1 mm wires with a 10 mm gap, A = 11 mm: 119.92·arcosh(11) = 370.4 Ω, and
  // with η0/π taken as 120 the textbook's 370.7 Ω.
  const CrossSection cs = ParallelWires(1e-3, 10e-3, 1);
  EXPECT_NEAR(120 * std::acosh(11.0), 370.7, 0.05);
  EXPECT_NEAR(cs.ZL, kEta0 / M_PI * std::acosh(11.0), 0.4);
  EXPECT_NEAR(cs.ZL, 370.7, 0.4);
  // In a dielectric the impedance falls by √εr and the velocity with it.
  const CrossSection filled = ParallelWires(1e-3, 10e-3, 4);
  EXPECT_NEAR(filled.ZL, cs.ZL / 2, 1e-9);
  EXPECT_NEAR(filled.vph, cs.vph / 2, 1e-3);
}

// Hammerstad's microstrip formulas as Pozar gives them (eqs. 3.195-3.196).
double PozarEeff(double er, double u) { return (er + 1) / 2 + (er - 1) / 2 / std::sqrt(1 + 12 / u); }
double PozarZ0(double er, double u) {
  const double e = PozarEeff(er, u);
  if (u <= 1) return 60 / std::sqrt(e) * std::log(8 / u + u / 4);
  return 120 * M_PI / (std::sqrt(e) * (u + 1.393 + 0.667 * std::log(u + 1.444)));
}

TEST(CrossSections, MicrostripOfPozarsExample) {
  // Pozar, example 3.7: εr = 2.2, W/d = 3.081 is a 50 Ω line with εe = 1.87.
  const CrossSection cs = MicrostripLine(3.081e-3, 1e-3, 2.2);
  EXPECT_NEAR(PozarEeff(2.2, 3.081), 1.87, 0.002);
  EXPECT_NEAR(PozarZ0(2.2, 3.081), 50.3, 0.05);
  EXPECT_NEAR(cs.eeff, PozarEeff(2.2, 3.081), 1e-12);
  EXPECT_NEAR(cs.ZL, PozarZ0(2.2, 3.081), 0.05);
  // Quasi-TEM: L′·C′ = εeff/c² and L′/C′ = Z0².
  EXPECT_NEAR(cs.Lprime * cs.Cprime * kC0 * kC0, cs.eeff, 1e-4);
  EXPECT_NEAR(std::sqrt(cs.Lprime / cs.Cprime), cs.ZL, 1e-9);
}

TEST(CrossSections, MicrostripAtWidthEqualToHeightTakesTheWideStripFormula) {
  // u = 1: the wide-strip impedance (the narrow one differs by about 0.4 Ω).
  const CrossSection cs = MicrostripLine(1e-3, 1e-3, 4.5);
  const double eeff = PozarEeff(4.5, 1);
  EXPECT_NEAR(cs.eeff, eeff, 1e-12);
  const double wide = 120 * M_PI / (std::sqrt(eeff) * (1 + 1.389 + 0.667 * std::log(2.444)));
  EXPECT_NEAR(cs.ZL, wide, 1e-9);
  // Just below 1 the narrow formula gives nearly the same: the two join.
  EXPECT_NEAR(MicrostripLine(0.9999e-3, 1e-3, 4.5).ZL, cs.ZL, 0.5);
}

TEST(CrossSections, TriplateAgainstCohnsExactSolution) {
  // Zero-thickness stripline (Cohn 1954): Z0 = (30π/√εr)·K(k)/K(k′) with
  // k = sech(πw/2b), k′ = tanh(πw/2b). The program's wide- and narrow-strip
  // forms are within 0.4 % of it, worst at the seam w/b = 0.5.
  struct Case {
    double u, er, tolerance;
  } cases[] = {{0.05, 1, 1e-4}, {0.2, 2.2, 1e-4}, {0.5, 2.2, 5e-3}, {1, 2.2, 2e-4}, {3, 10, 1e-4}};
  for (const Case& c : cases) {
    SCOPED_TRACE("w/b = " + std::to_string(c.u));
    const double k = 1 / std::cosh(M_PI * c.u / 2);
    const double kp = std::tanh(M_PI * c.u / 2);
    const double exact = 30 * M_PI / std::sqrt(c.er) * std::comp_ellint_1(k) / std::comp_ellint_1(kp);
    const CrossSection cs = TriplateLine(c.u * 2e-3, 2e-3, c.er);
    EXPECT_NEAR(cs.ZL / exact, 1, c.tolerance);
    EXPECT_DOUBLE_EQ(cs.eeff, c.er);
  }
  // Pozar, eq. 3.179 for W/b > 0.35: Z0 = 30π/√εr · b/(W + 0.441·b); a
  // 1 mm strip between planes 1 mm apart in εr 2.2 is 44.1 Ω.
  EXPECT_NEAR(TriplateLine(1e-3, 1e-3, 2.2).ZL, 30 * M_PI / std::sqrt(2.2) / 1.441, 0.02);
}

TEST(CrossSections, ExtremeShapesStayFinite) {
  // A wide triplate strip would overflow e^(πu/2); equal coax diameters
  // would give a zero logarithm.
  const CrossSection shapes[] = {TriplateLine(10, 1e-6, 1), TriplateLine(1e-7, 10, 100000),
                                 MicrostripLine(10, 1e-6, 100000), MicrostripLine(1e-7, 10, 1),
                                 CoaxialLine(5e-3, 5e-3, 2.3), ParallelWires(1000, 1e-6, 1),
                                 ParallelWires(1e-6, 1000, 100000)};
  for (const CrossSection& cs : shapes) {
    for (double v : {cs.ZL, cs.eeff, cs.vph, cs.Lprime, cs.Cprime}) {
      EXPECT_TRUE(std::isfinite(v) && v > 0) << v;
    }
  }
  // And right: a strip 1e7 times wider than the spacing is Pozar's
  // 30π/√εr · b/(W + 0.441·b), about 9.4 µΩ in air.
  EXPECT_NEAR(TriplateLine(10, 1e-6, 1).ZL / (30 * M_PI / (1e7 + 0.441)), 1, 1e-6);
}

TEST(CrossSections, DielectricLossOfAFilledAndAPartlyFilledLine) {
  // A filled line loses 27.3·tanδ dB per wavelength (Pozar, eq. 3.30 with
  // α = k·tanδ/2: π·tanδ nepers per wavelength). 8.68 dB/Np is the program's
  // rounding of 8.686.
  EXPECT_NEAR(DielectricLossDb(2.3, 2.3, 1e-3, 2) / (2 * M_PI * 1e-3 * 20 / std::log(10.0)), 1, 1e-3);
  // Partly filled (Pozar, eq. 3.198): αd = k0·εr(εe − 1)tanδ/(2√εe(εr − 1)) per metre.
  const double er = 4.5, eeff = 3.4, tanD = 0.02, nl = 1.5;
  const double lambda = 1.0, k0 = 2 * M_PI / (lambda * std::sqrt(eeff));  // λ0 = λ·√εe
  const double pozarNp = k0 * er * (eeff - 1) * tanD / (2 * std::sqrt(eeff) * (er - 1)) * nl * lambda;
  EXPECT_NEAR(DielectricLossDb(er, eeff, tanD, nl) / (pozarNp * 20 / std::log(10.0)), 1, 1e-3);
  // Air has no dielectric loss.
  EXPECT_EQ(DielectricLossDb(1, 1, 0.5, 3), 0);
}

}  // namespace
}  // namespace lineparm
