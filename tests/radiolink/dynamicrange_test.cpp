// The dynamic range of a stage against its definitions: the noise floor is
// k·T·B·F, the spurious-free range ends where the two-tone third-order
// product (3·Pin − 2·IIP3) reaches that floor, i.e. 2/3·(IIP3 − floor), and
// the compression-limited range ends at P1dB.
#include "radiolink/core/dynamicrange.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace radiolink {
namespace {

// Strips leading spaces so right-aligned field texts compare against plain numbers; an empty or
// all-space text returns "" rather than calling substr with npos, which would throw out_of_range.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first);
}

TEST(DynamicRange, DefaultsAsWorkedByHand) {
  State st;
  const dynamicrange::Results r = dynamicrange::recalculate(st, Trigger::Refresh);
  const dynamicrange::Texts t = dynamicrange::FormatResults(st, r, Trigger::Refresh);
  // floor = 10·log10(4.1439e-21 W/Hz · 100 kHz / 1 mW) + 4 = −119.83
  EXPECT_EQ(Trimmed(t.floor), "-119.83");
  // Sensitivity is the floor plus SNRmin: −119.83 + 15 = −104.83, where 15 follows from the dr
  // check below (10 + 119.83 − SNRmin = 114.83).
  EXPECT_EQ(Trimmed(t.sensitivity), "-104.83");
  // Ampl defaults to 0, so the relative and absolute IM3 agree: 3·0 − 2·20 = −40.
  EXPECT_EQ(Trimmed(t.im3Relative), "-40.00");
  EXPECT_EQ(Trimmed(t.im3Level), "-40.00");
  EXPECT_EQ(Trimmed(t.sfdr), "78.22");  // 2/3·(20 + 119.83) − 15
  EXPECT_EQ(Trimmed(t.dr), "114.83");   // 10 + 104.83
  // The hint names the noise temperature; the sweep test below rebuilds the floor at 300.14 K.
  EXPECT_NE(t.sensitivityHint.find("300 K"), std::string::npos);
}

TEST(DynamicRange, SpuriousFreeRangeEndsWhereIM3MeetsTheFloor) {
  // Sweeps IP3 and NF, then picks the input level that puts IM3 exactly on the floor, so every
  // identity below must hold at that one point.
  for (double ip3 : {-20.0, 5.0, 20.0, 42.0}) {
    for (double nf : {0.5, 4.0, 12.0}) {
      State st;
      st.IP3 = ip3;
      st.NF = nf;
      st.B = 1e6;
      // k·T·B in watts, times 1000 for milliwatts, plus NF in dB gives the floor in dBm.
      const double floor = 10 * std::log10(1.380649e-23 * 300.14 * 1e6 * 1000) + nf;
      // The input level at which 3·Pin − 2·IIP3 equals the floor.
      st.Ampl = (floor + 2 * ip3) / 3;
      const dynamicrange::Results r = dynamicrange::recalculate(st, Trigger::Edited);
      EXPECT_NEAR(r.floor, floor, 1e-3);
      EXPECT_NEAR(r.im3Level, r.floor, 1e-3);
      EXPECT_NEAR(r.im3Level, 3 * st.Ampl - 2 * ip3, 1e-9);
      EXPECT_NEAR(r.im3Relative, r.im3Level - st.Ampl, 1e-9);
      // The shown SFDR is the textbook one less the SNR the receiver needs.
      EXPECT_NEAR(r.sfdr + st.SNRmin, st.Ampl - r.floor, 1e-3);
      // The compression-limited range is P1dB minus the sensitivity (floor + SNRmin).
      EXPECT_NEAR(r.dr, st.P1dB - r.floor - st.SNRmin, 1e-9);
    }
  }
}

TEST(DynamicRange, LevelDiagramAtTheDefaults) {
  State st;
  const Plot p = dynamicrange::recalculate(st, Trigger::Refresh).plot;
  // The x axis spans 160 dB; with the default gain G = 0 the y axis is the same range.
  EXPECT_EQ(p.axes.xmax, 30);
  EXPECT_EQ(p.axes.xmin, -130);
  EXPECT_EQ(p.axes.xstep, 4);  // 160/60 rounds to 5, drawn as 4
  EXPECT_EQ(p.axes.ymin, -130);
  EXPECT_EQ(p.axes.ymax, 30);
  ASSERT_EQ(p.series.size(), 4u);
  const PlotSeries& compression = p.series[0];
  EXPECT_EQ(compression.colour, kGreen);
  EXPECT_EQ(compression.xs.front(), -130);
  EXPECT_EQ(compression.xs.back(), 30);  // −130 + 40·4
  EXPECT_EQ(compression.ys.back(), 10);  // P1dB
  const PlotSeries& floor = p.series[1];
  EXPECT_EQ(floor.colour, kRed);
  // The floor line is drawn 1 dB inside each x end.
  EXPECT_EQ(floor.xs, (std::vector<double>{-129, 29}));
  EXPECT_NEAR(floor.ys[0], -119.826, 1e-3);
  const PlotSeries& third = p.series[2];
  EXPECT_EQ(third.colour, kBlue);
  EXPECT_EQ(third.xs.front(), 20);
  EXPECT_EQ(third.ys.front(), 0);  // 20 dBm limited to 10 dB below compression
  // The third-order line steps down until one point passes below xmin; the point before it is
  // still inside.
  EXPECT_LE(third.xs.back(), -130);
  EXPECT_GT(third.xs[third.xs.size() - 2], -130);
  const PlotSeries& marker = p.series[3];
  EXPECT_EQ(marker.kind, PlotSeries::Kind::Bars);
  EXPECT_EQ(marker.colour, kLightCyan);
  // One bar at the default Ampl of 0 dBm, reaching 29, which is one below ymax.
  EXPECT_EQ(marker.xs, (std::vector<double>{0}));
  EXPECT_EQ(marker.ys, (std::vector<double>{29}));
}

TEST(DynamicRange, CurvesFollowGainAndSlopes) {
  struct Case {
    double ip3, p1db, g, ampl, nf, b;
  };
  // Includes extreme cases: a 120 dB gain with a 100 GHz bandwidth, and an IP3 200 dB above P1dB.
  for (const Case c : {Case{20, 10, 0, 0, 4, 1e5}, Case{-100, -100, 120, 100, 50, 1e11}, Case{100, -100, -10, -100, 0, 1},
                       Case{35, 25, 30, -20, 2, 2e7}}) {
    State st;
    st.IP3 = c.ip3, st.P1dB = c.p1db, st.G = c.g, st.Ampl = c.ampl, st.NF = c.nf, st.B = c.b;
    const Plot p = dynamicrange::recalculate(st, Trigger::Edited).plot;
    EXPECT_GT(p.axes.xmax, p.axes.xmin);
    EXPECT_GT(p.axes.xstep, 0);
    // The y axis is the x axis shifted up by the gain.
    EXPECT_EQ(p.axes.ymax - p.axes.xmax, c.g);
    const PlotSeries& compression = p.series[0];
    // Caps the point count so that wide axis ranges cannot inflate the series.
    EXPECT_LT(compression.xs.size(), 100u);
    for (std::size_t k = 0; k < compression.xs.size(); ++k)
      EXPECT_DOUBLE_EQ(compression.ys[k], std::min(c.p1db + c.g, compression.xs[k] + c.g)) << c.ip3 << " " << k;
    const PlotSeries& third = p.series[2];
    EXPECT_LT(third.xs.size(), 400u);
    for (std::size_t k = 0; k < third.xs.size(); ++k) {
      const double line = 3 * third.xs[k] - 2 * c.ip3 + c.g;  // slope 3 through (IP3, IP3 + G)
      // The third-order line is clipped 10 dB below the compressed output.
      EXPECT_NEAR(third.ys[k], std::min(line, c.p1db + c.g - 10), 1e-9) << c.ip3 << " " << k;
    }
  }
}

TEST(DynamicRange, ReadoutAndRefreshWrites) {
  // One decimal each: −12.34 → −12.3 and 5.06 → 5.1.
  EXPECT_EQ(dynamicrange::Readout(-12.34, 5.06), "Pin=-12.3dBm, Pout=5.1dBm");
  State st;
  const dynamicrange::Texts t = dynamicrange::FormatResults(st, dynamicrange::recalculate(st, Trigger::Refresh),
                                                            Trigger::Refresh);
  std::string stems;
  for (const EditText& e : t.inputs) stems += std::string(e.stem) + " ";
  // Refresh writes every input of the page in this order; an edit writes none back.
  EXPECT_EQ(stems, "AmplDr G IP3Dr P1dB NFDr BDr SNRDr ");
  EXPECT_TRUE(dynamicrange::FormatResults(st, dynamicrange::recalculate(st, Trigger::Edited), Trigger::Edited)
                  .inputs.empty());
}

}  // namespace
}  // namespace radiolink
