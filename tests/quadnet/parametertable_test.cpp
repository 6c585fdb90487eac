// The table dialog's grid: one row per data line, every set against the
// textbook formulas of the tests, the gains and the pi equivalent circuit
// against hand calculations, and no cell without a number where a
// reciprocal meets a zero.
#include "quadnet/core/parametertable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <string>

#include "engine/valuetext.h"
#include "quadnet_support.h"

namespace quadnet {
namespace {

using test::C;
using test::M;
namespace ref = engine::reference;

constexpr double kTwoPi = 2 * 3.14159265358979323846;

// Three data lines between comments and a blank line. The first point is
// only potentially stable (K < 1); the second has MSG = 2/0.02 = 100.
constexpr const char* kFixture =
    "! three points\n"
    "# GHz S MA R 50\n"
    "1.0  0.95 -30   4.50 150  0.02 70  0.85 -15\n"
    "! a comment\n"
    "\n"
    "2.0  0.50 -120  2.00 80   0.02 50  0.40 -60\n"
    "4.0  0.72 -116  2.60 76   0.03 57  0.73 -54\n";

engine::SparTable Fixture() {
  const engine::Read<engine::SparData> r = engine::ParseTwoPortTable("fet.s2p", kFixture, {});
  EXPECT_TRUE(r.ok()) << r.status.message;
  return r.value.table;
}

ConversionSettings AsRead() { return {}; }

std::string Trim(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

double Number(const std::string& cell) { return engine::EngParse(Trim(cell)); }

TEST(QuadnetTable, OneRowPerDataLineWithSInDecibelOrLinear) {
  const TableTexts db = ParameterTable(Fixture(), 50, AsRead(), TableTab::S, {});
  ASSERT_EQ(db.rows.size(), 3u);
  EXPECT_EQ(db.titles[1], "|S11|/dB");
  EXPECT_EQ(db.titles[2], "phi11/°");
  EXPECT_EQ(Trim(db.rows[1][0]), "2.00G");
  EXPECT_EQ(Trim(db.rows[1][1]), "-6.021");  // 20·log10 0.5
  EXPECT_EQ(Trim(db.rows[1][2]), "-120.00");
  EXPECT_EQ(Trim(db.rows[1][3]), "6.021");   // 20·log10 2
  const TableTexts linear = ParameterTable(Fixture(), 50, AsRead(), TableTab::S, {.decibel = false});
  EXPECT_EQ(linear.titles[1], "|S11|");
  EXPECT_EQ(Trim(linear.rows[1][1]), "0.500");
  const TableTexts cartesian = ParameterTable(Fixture(), 50, AsRead(), TableTab::S, {.polar = false});
  EXPECT_EQ(cartesian.titles[1], "Re(S11)");
  EXPECT_EQ(Trim(cartesian.rows[1][1]), "-0.250");  // 0.5·cos(−120°)
  EXPECT_EQ(Trim(cartesian.rows[1][2]), "-0.433");  // 0.5·sin(−120°)
}

TEST(QuadnetTable, OtherSetsAgreeWithTextbookFormulas) {
  const engine::SparTable table = Fixture();
  const struct {
    TableTab tab;
    std::function<M(const M&)> of;  // from S against 50 Ω, as (11, 12, 21, 22)
  } cases[] = {
      {TableTab::Y, [](const M& s) { return ref::YFromS(s, 50); }},
      {TableTab::Z, [](const M& s) { return ref::Inverse(ref::YFromS(s, 50)); }},
      {TableTab::Chain, [](const M& s) { return ref::ChainFromS(s, 50); }},
  };
  for (const auto& c : cases) {
    for (const bool polar : {true, false}) {
      const TableTexts t = ParameterTable(table, 50, AsRead(), c.tab, {.polar = polar});
      for (std::size_t i = 0; i < table.size(); ++i) {
        const M expected = c.of(ref::FromS(table[i].s));
        // Columns in the order 11, 21, 12, 22.
        const C order[] = {expected[0], expected[2], expected[1], expected[3]};
        for (int e = 0; e < 4; ++e) {
          const double a = Number(t.rows[i][1 + 2 * e]), b = Number(t.rows[i][2 + 2 * e]);
          const C shown = polar ? std::polar(a, b * kTwoPi / 360) : C(a, b);
          // Three significant digits and two decimals of the phase.
          EXPECT_NEAR(std::abs(shown - order[e]), 0, 6e-3 * std::abs(order[e]))
              << TableTabCaption(c.tab) << (polar ? " polar" : " cartesian") << ", point " << i << ", element " << e;
        }
      }
    }
  }
}

TEST(QuadnetTable, GainsWithUndefinedMagAndDecibels) {
  const TableTexts db = ParameterTable(Fixture(), 50, AsRead(), TableTab::Gain, {});
  EXPECT_EQ(db.titles[1], "MAG/dB");
  EXPECT_EQ(db.titles[8], "");
  // Point 1: K < 1 (Rollett's K written out below), MAG does not exist.
  const M s = ref::FromS(Fixture()[0].s);
  const C delta = s[0] * s[3] - s[1] * s[2];
  const double k = (1 - std::norm(s[0]) - std::norm(s[3]) + std::norm(delta)) / (2 * std::abs(s[1] * s[2]));
  ASSERT_LT(k, 1);
  EXPECT_EQ(Trim(db.rows[0][1]), "undef.");
  EXPECT_NEAR(Number(db.rows[0][5]), k, 1e-3);
  // Point 2: MSG = |S21|/|S12| = 100, 20.00 dB.
  EXPECT_EQ(Trim(db.rows[1][2]), "20.00");
  const TableTexts linear = ParameterTable(Fixture(), 50, AsRead(), TableTab::Gain, {.decibel = false});
  EXPECT_EQ(Number(linear.rows[1][2]), 100);
  EXPECT_EQ(Trim(linear.rows[0][1]), "undef.");
}

TEST(QuadnetTable, PiEquivalentCircuitBranchesAndElements) {
  const engine::SparTable table = Fixture();
  const engine::SparPoint& point = table[2];
  const M y = ref::YFromS(ref::FromS(point.s), 50);
  // The pi: input branch Y11 + Y12, bridge −Y12, output Y22 + Y12, source Y21 − Y12.
  const C yi = y[0] + y[1], yr = -y[1], yo = y[3] + y[1], ym = y[2] - y[1];
  const double omega = kTwoPi * point.f;
  const TableTexts series = ParameterTable(table, 50, AsRead(), TableTab::PiCircuit1, {.series = true});
  EXPECT_EQ(series.titles[2], "Im(1/Yi)/Ohm");
  EXPECT_NEAR(Number(series.rows[2][1]), (1.0 / yi).real(), 5e-3 * std::abs(1.0 / yi));
  EXPECT_NEAR(Number(series.rows[2][6]), (1.0 / yr).imag(), 5e-3 * std::abs(1.0 / yr));
  EXPECT_NEAR(Number(series.rows[2][3]), std::abs(ym), 5e-3 * std::abs(ym));
  const TableTexts parallel = ParameterTable(table, 50, AsRead(), TableTab::PiCircuit1, {});
  EXPECT_EQ(parallel.titles[2], "1/Im(Yi)/Ohm");
  EXPECT_NEAR(Number(parallel.rows[2][7]), 1 / yo.real(), 5e-3 / std::fabs(yo.real()));
  // Elements at f: parallel form C = Im Y/ω for a capacitive branch, L = −1/(ω·Im Y) else.
  const TableTexts elements = ParameterTable(table, 50, AsRead(), TableTab::PiCircuit2, {});
  EXPECT_EQ(elements.titles[2], "1/Im(Yi)");
  EXPECT_EQ(elements.titles[4], "Tau/s");
  const std::string& cell = elements.rows[2][2];
  if (yi.imag() >= 0) {
    EXPECT_EQ(cell.back(), 'F') << cell;
    EXPECT_NEAR(Number(cell.substr(0, cell.size() - 1)), yi.imag() / omega, 5e-3 * yi.imag() / omega);
  } else {
    EXPECT_EQ(cell.back(), 'H') << cell;
    EXPECT_NEAR(Number(cell.substr(0, cell.size() - 1)), -1 / (omega * yi.imag()), -5e-3 / (omega * yi.imag()));
  }
  // The delay of a pure time lag: τ = −φ/ω, φ in radians.
  const std::string& tau = elements.rows[2][4];
  EXPECT_EQ(tau.back(), 's');
  const double expectedTau = -std::arg(ym) / omega;
  EXPECT_NEAR(Number(tau.substr(0, tau.size() - 1)), expectedTau, 5e-3 * std::fabs(expectedTau));
}

// Points where a reciprocal meets a zero: no S at all, a lossless matched
// through line (purely real Y and Z), reflections of exactly 1, and f = 0.
TEST(QuadnetTable, NoCellWithoutANumber) {
  engine::SparTable table;
  const auto point = [&table](double f, engine::ScatterParams s) { table.push_back({f, s, 0}); };
  const engine::Complex zero = engine::CMake(0, 0), one = engine::CMake(1, 0);
  point(1e9, {zero, zero, zero, zero});
  point(1e9, {zero, one, one, zero});
  point(1e9, {engine::CMake(0.9999, 0), zero, zero, engine::CMake(-0.9999, 0)});
  point(1e9, {one, engine::CMake(0.1, 0), engine::CMake(2, 0), one});  // as a real/imaginary file may hold it
  point(0, {engine::CMakePolar(0.5, 30), engine::CMakePolar(0.1, 10), engine::CMakePolar(2, 100), engine::CMakePolar(0.5, -30)});
  for (int tab = 0; tab < kTableTabs; ++tab) {
    for (const bool polar : {true, false}) {
      for (const bool decibel : {true, false}) {
        for (const bool series : {true, false}) {
          const TableTexts t = ParameterTable(table, 50, AsRead(), static_cast<TableTab>(tab), {polar, decibel, series});
          ASSERT_EQ(t.rows.size(), table.size());
          for (const TableRow& row : t.rows) {
            for (int c = 0; c < 8; ++c) {
              const std::string& cell = row[static_cast<std::size_t>(c)];
              EXPECT_FALSE(Trim(cell).empty()) << TableTabCaption(static_cast<TableTab>(tab)) << " column " << c;
              for (const char* bad : {"nan", "inf", "NaN", "Inf", "INF"}) {
                EXPECT_EQ(cell.find(bad), std::string::npos) << TableTabCaption(static_cast<TableTab>(tab)) << ": " << cell;
              }
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace quadnet
