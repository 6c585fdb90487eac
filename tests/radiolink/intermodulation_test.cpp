// Intermodulation products against the intercept-point definition: the
// n-th order output rises n dB per dB of input and meets the fundamental at
// IPn, so P(n) = n·Pin − (n − 1)·IPn; frequencies against an enumeration of
// every |a·fi + b·fj| with |a| + |b| equal to the order.
#include "radiolink/core/intermodulation.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace radiolink {
namespace {

using intermod::Block;

State WithSignals(std::vector<std::pair<std::string, std::string>> active) {
  State st;
  for (Signal& s : st.signalTable) s.active = false;
  for (std::size_t i = 0; i < active.size(); ++i) {
    st.signalTable[i] = {active[i].first, active[i].second, true};
  }
  return st;
}

TEST(Intermodulation, TwoSignalsWithHarmonics) {
  State st = WithSignals({{"Signal1", "1.1G"}, {"Signal2", "1.2G"}});
  const intermod::Results r = intermod::recalculate(st, Trigger::Edited);
  ASSERT_TRUE(r.computed);
  EXPECT_EQ(r.check.status, "In Total 2 Active Frequencies");
  struct Row {
    const char* name;
    double f, level;
  };
  // Ampl 0, IP2 30, IP3 20: 2nd order −30 dBm, 3rd order −40 dBm; one-tone
  // harmonics 6 dB and 9.5 dB lower.
  const std::vector<Row> expected{
      {"Signal1", 1.1e9, 0},
      {"Signal2", 1.2e9, 0},
      {"2·Signal1", 2.2e9, -36},
      {"2·Signal2", 2.4e9, -36},
      {"Signal2-Signal1", 0.1e9, -30},
      {"Signal2+Signal1", 2.3e9, -30},
      {"3·Signal1", 3.3e9, -49.5},
      {"3·Signal2", 3.6e9, -49.5},
      {"2·Signal2-Signal1", 1.3e9, -40},
      {"2·Signal1-Signal2", 1.0e9, -40},
      {"2·Signal1+Signal2", 3.4e9, -40},
      {"2·Signal2+Signal1", 3.5e9, -40},
  };
  ASSERT_EQ(r.products.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(r.products[k].name, expected[k].name) << k;
    EXPECT_NEAR(r.products[k].f, expected[k].f, 1e-3) << k;
    EXPECT_DOUBLE_EQ(r.products[k].level, expected[k].level) << k;
  }
  const intermod::Texts t = intermod::FormatResults(st, r, Trigger::Edited);
  EXPECT_TRUE(t.replaceGrid);
  EXPECT_EQ(t.rows[0].dBc, "0.00");
  EXPECT_EQ(t.rows[11].dBc, engine::FieldFormat(6, 2, -40));
  EXPECT_EQ(t.rows[11].f, engine::EngFormatAligned(7, 3, 3.5e9));
}

TEST(Intermodulation, LevelsFollowTheInterceptPoints) {
  // IM3 = 3·Pin − 2·IIP3 and IM2 = 2·Pin − IIP2; at Pin = IPn the product
  // reaches the fundamental.
  for (double ampl : {-60.0, -10.0, 0.0, 20.0}) {
    for (double ip3 : {-5.0, 20.0, 35.0}) {
      State st = WithSignals({{"a", "100M"}, {"b", "101M"}});
      st.Ampl = ampl;
      st.IP3 = ip3;
      st.IP2 = ip3 + 10;
      for (const intermod::Product& p : intermod::recalculate(st, Trigger::Edited).products) {
        if (p.block == Block::TwoFiMinusFj || p.block == Block::TwoFjPlusFi) {
          EXPECT_DOUBLE_EQ(p.level, 3 * ampl - 2 * ip3);
        }
        if (p.block == Block::Difference || p.block == Block::Sum) {
          EXPECT_DOUBLE_EQ(p.level, 2 * ampl - (ip3 + 10));
        }
      }
    }
  }
  State at = WithSignals({{"a", "100M"}, {"b", "101M"}});
  at.Ampl = at.IP3 = 17;
  for (const intermod::Product& p : intermod::recalculate(at, Trigger::Edited).products)
    if (p.block == Block::TwoFjMinusFi) {
      EXPECT_DOUBLE_EQ(p.level, 17);
    }
}

TEST(Intermodulation, FrequenciesAreEveryProductOfEachPair) {
  State st = WithSignals({{"A", "100M"}, {"B", "250M"}, {"C", "40M"}, {"D", "1G"}, {"E", "260M"}});
  st.withHarmonics = false;
  const intermod::Results r = intermod::recalculate(st, Trigger::Edited);
  const std::vector<double> f{100e6, 250e6, 40e6, 1e9, 260e6};
  // Every a·fi + b·fj of order |a| + |b| with a > 0 (−a, −b give the same |f|).
  std::vector<double> second, third, got2, got3;
  for (std::size_t i = 0; i < f.size(); ++i)
    for (std::size_t j = i + 1; j < f.size(); ++j)
      for (int order : {2, 3})
        for (int a = 1; a < order; ++a)
          for (int b : {a - order, order - a}) (order == 2 ? second : third).push_back(std::abs(a * f[i] + b * f[j]));
  for (const intermod::Product& p : r.products) {
    if (p.block == Block::Difference || p.block == Block::Sum) got2.push_back(p.f);
    if (p.block >= Block::TwoFiMinusFj) got3.push_back(p.f);
  }
  for (auto* v : {&second, &third, &got2, &got3}) std::sort(v->begin(), v->end());
  EXPECT_EQ(got2, second);
  EXPECT_EQ(got3, third);
  EXPECT_EQ(r.products.size(), 5u + 10 + 10 + 40);
}

TEST(Intermodulation, SignalTableCheck) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> active;
    const char* status;
    bool computed;
  };
  for (const Case& c : {Case{{}, "No Active Frequency!", false},
                        Case{{{"one", "1G"}}, "Only 1 Active Frequency", true},
                        Case{{{"one", "1G"}, {"two", "2G"}, {"three", "3G"}}, "In Total 3 Active Frequencies", true},
                        Case{{{"one", "1G"}, {"two", ""}}, "Error or No Active Frequencies", false},
                        Case{{{"", "1G"}}, "Error or No Active Frequencies", false},
                        Case{{{"one", "   "}}, "Error or No Active Frequencies", false}}) {
    State st = WithSignals(c.active);
    const intermod::Results r = intermod::recalculate(st, Trigger::Edited);
    EXPECT_EQ(r.check.status, c.status);
    EXPECT_EQ(r.computed, c.computed) << c.status;
    const intermod::Texts t = intermod::FormatResults(st, r, Trigger::Edited);
    EXPECT_EQ(t.replaceGrid, c.computed);
    EXPECT_EQ(t.status, c.status);
  }
  // An inactive row may be empty.
  State st = WithSignals({{"one", "1G"}});
  st.signalTable[3] = {"", "", false};
  EXPECT_FALSE(intermod::CheckSignals(st.signalTable).error);
}

TEST(Intermodulation, OneSignalGivesItsHarmonicsOnly) {
  State st = WithSignals({{"Signal1", "1.1G"}});
  intermod::Results r = intermod::recalculate(st, Trigger::Edited);
  ASSERT_EQ(r.products.size(), 3u);
  EXPECT_EQ(r.products[1].block, Block::SecondHarmonic);
  EXPECT_EQ(r.products[2].block, Block::ThirdHarmonic);
  st.withHarmonics = false;
  EXPECT_EQ(intermod::recalculate(st, Trigger::Edited).products.size(), 1u);
}

TEST(Intermodulation, SignalEntriesAreReadSafely) {
  // Twelve characters of a name, never half a character; a frequency
  // limited to 1 Hz … 10 GHz.
  State st = WithSignals({{"Ω-Ω-Ω-Ω-Ω-Ω-Ω-Ω", "50G"}, {"abcdefghijklmnop", "-3"}});
  const intermod::SignalCheck c = intermod::CheckSignals(st.signalTable);
  ASSERT_EQ(c.active.size(), 2u);
  EXPECT_EQ(c.active[0].name, "Ω-Ω-Ω-Ω-Ω-Ω-");
  EXPECT_EQ(c.active[0].f, 1e10);
  EXPECT_EQ(c.active[1].name, "abcdefghijkl");
  EXPECT_EQ(c.active[1].f, 1);
}

TEST(Intermodulation, AutoscaleKeepsEveryBarBelowTheTop) {
  // The top of the y axis stays above the highest bar and the fundamentals
  // above the bottom, also for negative amplitudes and beyond the intercepts.
  for (double ampl : {-100.0, -55.0, -30.0, -0.5, 0.0, 7.0, 45.0, 100.0}) {
    State st = WithSignals({{"Signal1", "1.1G"}, {"Signal2", "1.2G"}});
    st.Ampl = ampl;
    const intermod::Results r = intermod::recalculate(st, Trigger::Edited);
    for (const intermod::Product& p : r.products) EXPECT_LE(p.level, r.plot.axes.ymax) << ampl << " " << p.name;
    EXPECT_GT(ampl, r.plot.axes.ymin) << ampl;
    // 70 dB while the products stay below the fundamentals (Ampl below IP2 30).
    if (ampl < 30) {
      EXPECT_DOUBLE_EQ(r.plot.axes.ymax - r.plot.axes.ymin, 70) << ampl;
      EXPECT_EQ(r.plot.axes.ystep, 2);
    } else {
      EXPECT_LE((r.plot.axes.ymax - r.plot.axes.ymin) / r.plot.axes.ystep, 70) << ampl;
    }
  }
  // Ampl 0: the axis runs from −70 to 0 dBm; x to 2.1 × 1.2 GHz rounded up.
  State st = WithSignals({{"Signal1", "1.1G"}, {"Signal2", "1.2G"}});
  const PlotAxes a = intermod::recalculate(st, Trigger::Refresh).plot.axes;
  EXPECT_EQ(a.ymin, -70);
  EXPECT_EQ(a.ymax, 0);
  EXPECT_EQ(a.ystep, 2);
  EXPECT_EQ(a.xmin, 0);
  EXPECT_NEAR(a.xmax, 2.6e9, 1);
  EXPECT_NEAR(a.xstep, 1e8, 1e-3);
}

TEST(Intermodulation, AxisDialogLimitsStayUntilAutoscale) {
  State st = WithSignals({{"Signal1", "1.1G"}, {"Signal2", "1.2G"}});
  intermod::SetAxisLimit(st, intermod::AxisEnd::XMax, 5e9);
  intermod::SetAxisLimit(st, intermod::AxisEnd::YMin, -500);  // limited to −120
  EXPECT_FALSE(st.autoscale);
  PlotAxes a = intermod::recalculate(st, Trigger::Refresh).plot.axes;
  EXPECT_EQ(a.xmax, 5e9);
  EXPECT_EQ(a.ymin, -120);
  EXPECT_EQ(a.yorigin, -120);
  // A minimum typed above the maximum leaves the axis a width.
  intermod::SetAxisLimit(st, intermod::AxisEnd::XMin, 6e9);
  a = intermod::recalculate(st, Trigger::Refresh).plot.axes;
  EXPECT_GT(a.xmax, a.xmin);
  EXPECT_GT(a.xstep, 0);
  st.autoscale = true;
  a = intermod::recalculate(st, Trigger::Refresh).plot.axes;
  EXPECT_EQ(a.xmin, 0);
  EXPECT_EQ(a.ymin, -70);
}

TEST(Intermodulation, BarsPerBlockInTheBlockColours) {
  State st = WithSignals({{"Signal1", "1.1G"}, {"Signal2", "1.2G"}});
  const intermod::Results r = intermod::recalculate(st, Trigger::Edited);
  ASSERT_EQ(r.plot.series.size(), 9u);
  const std::vector<Rgb> colours{kRed, kGreen, kBlue, kBlue, kGreen, kBlue, kBlue, kBlue, kBlue};
  std::size_t bars = 0;
  for (std::size_t k = 0; k < 9; ++k) {
    EXPECT_EQ(r.plot.series[k].kind, PlotSeries::Kind::Bars);
    EXPECT_EQ(r.plot.series[k].colour, colours[k]) << k;
    bars += r.plot.series[k].xs.size();
  }
  EXPECT_EQ(bars, r.products.size());
  EXPECT_EQ(intermod::Readout(1.5e9, -42.25), "f=" + engine::EngFormat(3, 1.5e9) + "Hz, Level=" +
                                                  engine::FieldFormat(5, 1, -42.25) + "dBm");
}

TEST(Intermodulation, ToggleFlipsOnlyItsRow) {
  State st;
  intermod::ToggleSignal(st, 2);
  EXPECT_TRUE(st.signalTable[2].active);
  EXPECT_TRUE(st.signalTable[0].active);
  intermod::ToggleSignal(st, 0);
  EXPECT_FALSE(st.signalTable[0].active);
  intermod::ToggleSignal(st, 5);  // outside the table: nothing
  intermod::ToggleSignal(st, -1);
  EXPECT_EQ(intermod::CheckSignals(st.signalTable).active.size(), 1u);
}

}  // namespace
}  // namespace radiolink
