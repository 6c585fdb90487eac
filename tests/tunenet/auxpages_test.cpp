#include "tunenet/core/auxpages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

#include "tunenet/chain_reference.h"
#include "tunenet/core/response.h"

namespace tunenet {
namespace {

namespace ref = reference;

MatchDesign Page(MatchTopology t, double R1 = 50, double R2 = 200) {
  MatchDesign d;
  d.topology = t;
  d.R1 = R1;
  d.R2 = R2;
  d.fo = 10e6;
  d.Q = 5;
  d.QL = d.QC = 1e12;
  return d;
}

const ResultValue& Named(const DesignResult& r, const std::string& name) {
  for (const ResultValue& v : r.values) {
    if (v.name == name) return v;
  }
  static const ResultValue missing{"missing", std::nan(""), Unit::None, {}};
  ADD_FAILURE() << "no value " << name;
  return missing;
}

void ExpectValue(const DesignResult& r, const std::string& name, double expected, double relative = 1e-4) {
  EXPECT_NEAR(Named(r, name).value, expected, relative * std::fabs(expected)) << name;
}

TEST(ClosedFormPages, QuarterWaveLine) {
  MatchDesign d = Page(MatchTopology::Trl);
  const DesignResult r = DesignTopology(d);
  ASSERT_TRUE(r.ok());
  ExpectValue(r, "ZL", 100);  // √(50·200)
  ExpectValue(r, "l/λ", 0.25);
  ExpectValue(r, "Q", 1.0);   // 200/100 − 1
  ExpectValue(r, "l", 7.49475);  // 299.79e6 m/s · 0.25 / 10 MHz
  EXPECT_DOUBLE_EQ(r.bandwidth, 10e6);
  EXPECT_NEAR(r.v, 2, 1e-9);
  EXPECT_NEAR(r.lossDb, 0, 1e-9);
  d.er = 4;
  ExpectValue(DesignTopology(d), "l", 7.49475 / 2);
}

TEST(ClosedFormPages, PassiveLSectionIsTheMinimumLossPad) {
  MatchDesign d = Page(MatchTopology::PassiveL, 200, 50);
  const DesignResult r = DesignTopology(d);
  ASSERT_TRUE(r.ok());
  ExpectValue(r, "R1´", 173.205);  // √(150·200)
  ExpectValue(r, "R2´", 57.7350);  // 50·√(200/150)
  // Minimum-loss pad: 20·log10(√(R1/R2) + √(R1/R2 − 1)) = 20·log10(2 + √3).
  EXPECT_NEAR(r.lossDb, 20 * std::log10(2 + std::sqrt(3.0)), 1e-9);
  EXPECT_FALSE(r.bandwidthShown);
}

TEST(ClosedFormPages, PiPadLosesWhatItIsDesignedFor) {
  // A 12 dB pad between 50 Ω: shunt 83.54 Ω, series 93.25 Ω; as a T, arms
  // of 29.92 Ω and a shunt of 26.81 Ω (the attenuator tables' values).
  MatchDesign d = Page(MatchTopology::PassivePad, 50, 50);
  d.v = std::pow(10, -12 / 20.0);
  const DesignResult r = DesignTopology(d);
  ASSERT_TRUE(r.ok());
  ExpectValue(r, "R1´", 83.5457);
  ExpectValue(r, "R2´", 83.5457);
  ExpectValue(r, "R3´", 93.2480);
  ExpectValue(r, "R1´´", 29.9235);
  ExpectValue(r, "R2´´", 29.9235);
  ExpectValue(r, "R3´´", 26.8098);
  EXPECT_NEAR(r.lossDb, 12, 1e-9);  // the constant "V = v" showed 0 dB here
  EXPECT_FALSE(r.bandwidthShown);

  // Between unequal resistances the pad still matches both ends, the T
  // carries the same signal as the π, and v is the voltage ratio V2/V1 of
  // the equal-resistance pad scaled by R2/R1.
  for (const double v : {0.1, 0.3, 0.5}) {
    MatchDesign u = Page(MatchTopology::PassivePad, 150, 50);
    u.v = v;
    const DesignResult pu = DesignTopology(u);
    ASSERT_TRUE(pu.ok()) << v;
    const ref::Chain pi = ref::Cascade({ref::Shunt(1 / Named(pu, "R1´").value), ref::Series(Named(pu, "R3´").value),
                                        ref::Shunt(1 / Named(pu, "R2´").value)});
    const ref::Chain tee = ref::Cascade({ref::Series(Named(pu, "R1´´").value), ref::Shunt(1 / Named(pu, "R3´´").value),
                                         ref::Series(Named(pu, "R2´´").value)});
    const ref::C zin = (pi[0] * 50.0 + pi[1]) / (pi[2] * 50.0 + pi[3]);
    EXPECT_NEAR(zin.real(), 150, 1e-9 * 150) << v;
    const ref::C zout = (pi[3] * 150.0 + pi[1]) / (pi[2] * 150.0 + pi[0]);
    EXPECT_NEAR(zout.real(), 50, 1e-9 * 50) << v;
    EXPECT_NEAR(std::abs(ref::Transfer(tee, 150, 50)), pu.v, 1e-12) << v;
    EXPECT_NEAR(std::abs(ref::Transfer(pi, 150, 50)), pu.v, 1e-12) << v;
    EXPECT_NEAR(pu.v, v * 50 / 150, 1e-12) << v;
  }
}

TEST(ClosedFormPages, PadRefusesUnphysicalValues) {
  // Between 100 Ω and 25 Ω a resistive pad loses at least the L section's
  // 11.4 dB: a transfer of 0.9 cannot be built.
  MatchDesign d = Page(MatchTopology::PassivePad, 100, 25);
  d.v = 0.9;
  EXPECT_EQ(DesignTopology(d).message, kUnphysicalPad);
}

TEST(ClosedFormPages, Balun) {
  MatchDesign d = Page(MatchTopology::Balun);
  const DesignResult r = DesignTopology(d);
  ASSERT_TRUE(r.ok());
  ExpectValue(r, "L", 2.25079e-6);  // √(2·50·200) = 141.421 Ω at 10 MHz
  ExpectValue(r, "C", 112.540e-12);
  // Lossless at fo the two balanced halves of R1 see R2: |V| = √(R2/(2·R1)).
  EXPECT_NEAR(r.v, std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(r.lossDb, 0, 1e-9);
}

TEST(ClosedFormPages, OptimumLoads) {
  MatchDesign d = Page(MatchTopology::RLopt);
  d.Ub = 12;
  d.Usat = 1;
  d.P = 1;
  DesignResult r = DesignTopology(d);
  ExpectValue(r, "RLopt1", 12.5);  // (6 − 1)²/2
  ExpectValue(r, "RLopt2", 60.5);  // 11²/2
  ExpectValue(r, "RLopt3", 50);    // (12 − 2)²/2
  ExpectValue(r, "RLopt4", 242);   // 22²/2
  ExpectValue(r, "Level", 30);     // dBm
  EXPECT_FALSE(r.transferShown || r.bandwidthShown || r.qeffShown);

  d.Usat = 7;
  r = DesignTopology(d);
  EXPECT_EQ(Named(r, "RLopt1").text, "2Usat>Ub");
  EXPECT_EQ(Named(r, "RLopt3").text, "Usat>2Ub");
  ExpectValue(r, "RLopt2", 12.5);
  d.Usat = 13;
  r = DesignTopology(d);
  EXPECT_EQ(Named(r, "RLopt2").text, "Usat>Ub");
  EXPECT_EQ(Named(r, "RLopt4").text, "Usat>Ub");
}

TEST(ClosedFormPages, EffectiveInductanceAndCapacitance) {
  MatchDesign d = Page(MatchTopology::LeffCeff);
  d.effL = 1e-6;
  d.effC = 100e-12;
  d.effRs = 1;
  const DesignResult r = DesignTopology(d);
  ExpectValue(r, "ωL/Rs", 62.8319);
  ExpectValue(r, "1/ωCRs", 159.155);
  ExpectValue(r, "Ceff", 165.231e-12);  // 1/(1e10 − 3.9478e9)
  ExpectValue(r, "Leff", 1.65231e-6);   // 1/(1e6 − 3.9478e5)
}

TEST(ClosedFormPages, CombinedLC) {
  MatchDesign d = Page(MatchTopology::KombLC);
  d.kombL1 = 1e-6;
  d.kombL2 = 1e-6;
  d.kombC = 100e-12;
  const DesignResult r = DesignTopology(d);
  ExpectValue(r, "fs", 15.9155e6);  // 1/(2π·1e-8)
  ExpectValue(r, "fp", 11.2540e6);  // fs/√2
  ExpectValue(r, "fs/fp", std::sqrt(2.0));
  ExpectValue(r, "Z(L1,fp)", 70.7107);
  ExpectValue(r, "Z(L2,fs)", 100);
  ExpectValue(r, "Z(fo)", 180.707);  // j62.83 ∥ −j96.32
}

TEST(ClosedFormPages, ClassEStage) {
  MatchDesign d = Page(MatchTopology::ClassE);
  d.Ub = 12;
  d.Usat = 1;
  d.P = 1;
  const DesignResult r = DesignTopology(d);
  ExpectValue(r, "R", 69.7928);  // 0.5768·11²/1
  ExpectValue(r, "L2", 5.55393e-6);  // Q·R/ω
  ExpectValue(r, "C2", 61.3685e-12);
  ExpectValue(r, "C1", 52.1690e-12);
  ExpectValue(r, "L1", 39.7809e-6);
  ExpectValue(r, "Ucemax", 41.72);
  ExpectValue(r, "Efficiency", 100 * 11 / 12.0);
  EXPECT_DOUBLE_EQ(r.bandwidth, 2e6);
  EXPECT_FALSE(r.transferShown);

  d.Q = 1;  // below the page's least Q
  DesignTopology(d);
  EXPECT_EQ(d.Q, 1.9);
  d.Usat = 12;
  EXPECT_EQ(Named(DesignTopology(d), "R").text, "Usat>Ub");
}

TEST(ClosedFormPages, BroadbandMatch) {
  MatchDesign d = Page(MatchTopology::Broadband);
  const DesignResult r = DesignTopology(d);
  ASSERT_TRUE(r.ok());
  // r = 4, ω·R1 = 3.14159e9.
  ExpectValue(r, "C1", 143.239e-12);
  ExpectValue(r, "C2", 175.070e-12);
  ExpectValue(r, "C3", 140.056e-12);
  ExpectValue(r, "C4", 201.030e-12);
  ExpectValue(r, "L1", 0.795775e-6);
  ExpectValue(r, "L2", 3.18310e-6);
  ExpectValue(r, "L3", 1.80858e-6);
  ExpectValue(r, "L4", 1.25998e-6);
  EXPECT_DOUBLE_EQ(r.bandwidth, 22.5e6);
  // The element list as a ladder of the test's own.
  const double f = 13e6, q = 1e12;
  const ref::Chain m = ref::Cascade(
      {ref::Shunt(ref::CapacitorY(f, d.C3, q) + 1.0 / ref::InductorZ(f, d.L3, q)), ref::Series(ref::InductorZ(f, d.L1, q)),
       ref::Shunt(ref::CapacitorY(f, d.C1, q)), ref::Series(1.0 / ref::CapacitorY(f, d.C2, q)),
       ref::Shunt(1.0 / ref::InductorZ(f, d.L2, q)),
       ref::Series(ref::InductorZ(f, d.L4, q) + 1.0 / ref::CapacitorY(f, d.C4, q))});
  const ref::C expected = ref::Transfer(m, d.R1, d.R2);
  EXPECT_LE(std::abs(NetworkResponse(d, f) - expected), 1e-9 * std::abs(expected));
}

TEST(ClosedFormPages, ChebyshevPrototypeAgainstTheTable) {
  // Matthaei, Young, Jones, Microwave Filters, table 4.05-2(a).
  struct Row {
    int n;
    double ripple;
    std::vector<double> g;
  };
  const Row rows[] = {
      {2, 0.1, {0.8430, 0.6220}},
      {3, 0.1, {1.0316, 1.1474, 1.0316}},
      {4, 0.1, {1.1088, 1.3061, 1.7703, 0.8180}},
      {5, 0.1, {1.1468, 1.3712, 1.9750, 1.3712, 1.1468}},
      {3, 0.5, {1.5963, 1.0967, 1.5963}},
      {3, 1.0, {2.0236, 0.9941, 2.0236}},
  };
  for (const Row& row : rows) {
    const std::vector<double> g = ChebyshevG(row.n, row.ripple);
    ASSERT_EQ(g.size(), row.g.size());
    for (std::size_t k = 0; k < g.size(); ++k) EXPECT_NEAR(g[k], row.g[k], 2e-4) << row.n << "/" << row.ripple << " g" << k + 1;
  }
}

TEST(ClosedFormPages, BandPassMatchesAtFo) {
  MatchDesign d = Page(MatchTopology::BandPass, 50, 50);
  d.bpL = 100e-9;
  d.bpN = 3;
  d.ripple = 0.1;
  d.Q = 10;
  const DesignResult r = DesignTopology(d);
  ASSERT_TRUE(r.ok()) << r.message;
  ASSERT_EQ(r.values.size(), 7u);  // C0,1 C1 C1,2 C2 C2,3 C3 C3,4
  EXPECT_EQ(r.values[0].name, "C0,1");
  EXPECT_EQ(r.values[1].name, "C1");
  EXPECT_EQ(r.values[6].name, "C3,4");
  // The coupling between resonators: C0/(Q·√(g1·g2)), C0 = 1/(ω²L) = 2.533 nF.
  ExpectValue(r, "C1,2", 2.53303e-9 / (10 * std::sqrt(1.0316 * 1.1474)), 2e-4);
  EXPECT_NEAR(r.v, 1, 0.02);

  d.bpL = 1e-9;  // Re = ωL·Q·g1 below 50 Ω
  EXPECT_EQ(DesignTopology(d).message, kBandPassError);
}

}  // namespace
}  // namespace tunenet
