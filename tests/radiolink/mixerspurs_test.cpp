// The spurious-response search against a brute-force one: a combination
// (M, N) responds when M·RF + N·LO reaches the IF range for some RF inside
// the open RF range and some LO in the LO range. The value is linear in RF
// and LO, so its range over the rectangle lies between the corner values.
#include "radiolink/core/mixerspurs.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace radiolink {
namespace {

std::set<std::pair<int, int>> Responding(const State& st) {
  std::set<std::pair<int, int>> found;
  for (int M = -st.NHF; M <= st.NHF; ++M)
    for (int N = -st.NLO; N <= st.NLO; ++N) {
      if (M == 0 || N == 0) continue;
      double lo = 1e300, hi = -1e300;
      for (double rf : {st.RFmin, st.RFmax})
        for (double lof : {st.LOmin, st.LOmax}) {
          lo = std::min(lo, M * rf + N * lof);
          hi = std::max(hi, M * rf + N * lof);
        }
      // RF's own ends are excluded: the value's range is open.
      if (lo < st.IFmax && hi > st.IFmin) found.insert({M, N});
    }
  return found;
}

// Ranges so wide that every combination of orders up to nhf and nlo responds.
State EverythingResponds(int nhf, int nlo) {
  State st;
  st.NHF = nhf;
  st.NLO = nlo;
  st.RFmin = 1;
  st.RFmax = 1e11;
  st.LOmin = 1;
  st.LOmax = 1e11;
  st.IFmin = 1;
  st.IFmax = 1e10;
  return st;
}

std::set<std::pair<int, int>> Listed(const std::vector<mixer::Spur>& spurs) {
  std::set<std::pair<int, int>> listed;
  for (const mixer::Spur& s : spurs) listed.insert({s.M, s.N});
  return listed;
}

TEST(MixerSpurs, DefaultMixerFirstRowIsTheWantedConversion) {
  State st;
  const mixer::Results r = mixer::recalculate(st, Trigger::Refresh);
  ASSERT_FALSE(r.spurs.empty());
  // IF = RF − LO: RF from 90 MHz + 1.7 GHz to 110 MHz + 1.8 GHz.
  EXPECT_EQ(r.spurs[0], (mixer::Spur{1, -1, 1.79e9, 1.91e9}));
  const mixer::Texts t = mixer::FormatResults(st, r, Trigger::Refresh);
  EXPECT_EQ(t.rows[0].M, "1");
  EXPECT_EQ(t.rows[0].N, "-1");
  EXPECT_EQ(t.rows[0].range, engine::EngFormatAligned(6, 3, 1.79e9) + "Hz-" + engine::EngFormat(3, 1.91e9) + "Hz");
}

TEST(MixerSpurs, ListsExactlyTheBruteForceCombinations) {
  struct Case {
    double rfMin, rfMax, loMin, loMax, ifMin, ifMax;
    int nhf, nlo;
  };
  for (const Case c : {Case{1.8e9, 2e9, 1.7e9, 1.8e9, 90e6, 110e6, 3, 9},
                       Case{88e6, 108e6, 98.7e6, 118.7e6, 10.6e6, 10.8e6, 5, 5},
                       Case{400e6, 500e6, 1.2e9, 1.3e9, 800e6, 850e6, 10, 10},
                       Case{1e9, 3e9, 100e6, 120e6, 5e6, 500e6, 2, 2}}) {
    State st;
    st.RFmin = c.rfMin, st.RFmax = c.rfMax, st.LOmin = c.loMin, st.LOmax = c.loMax;
    st.IFmin = c.ifMin, st.IFmax = c.ifMax, st.NHF = c.nhf, st.NLO = c.nlo;
    const std::vector<mixer::Spur> spurs = mixer::FindSpurs(st);
    EXPECT_EQ(Listed(spurs), Responding(st)) << c.rfMin;
    EXPECT_EQ(Listed(spurs).size(), spurs.size()) << "listed twice";
    for (const mixer::Spur& s : spurs) {
      // Inside the listed RF range some LO converts onto the IF range.
      const double mid = (std::max(s.lo, st.RFmin) + std::min(s.hi, st.RFmax)) / 2;
      bool hit = false;
      for (int k = 0; k <= 1000 && !hit; ++k) {
        const double lo = st.LOmin + (st.LOmax - st.LOmin) * k / 1000;
        const double ifreq = s.M * mid + s.N * lo;
        hit = ifreq >= st.IFmin * (1 - 1e-12) && ifreq <= st.IFmax * (1 + 1e-12);
      }
      EXPECT_TRUE(hit) << s.M << "," << s.N;
    }
  }
}

TEST(MixerSpurs, SearchOrderPositiveThenImageSide) {
  State st = EverythingResponds(2, 2);
  std::vector<std::pair<int, int>> order;
  for (const mixer::Spur& s : mixer::FindSpurs(st)) order.push_back({s.M, s.N});
  EXPECT_EQ(order, (std::vector<std::pair<int, int>>{
                       {1, 1}, {1, 2}, {1, -1}, {1, -2}, {2, 1}, {2, 2}, {2, -1}, {2, -2}, {-1, 1}, {-1, 2}, {-2, 1}, {-2, 2}}));
}

TEST(MixerSpurs, SearchStopsAfterTheOrderThatReachedTwoHundred) {
  // Everything responds: 10·20 positive orders, then the image side M = −1
  // is still looked at once (10 more), and no further.
  State st = EverythingResponds(10, 10);
  const std::vector<mixer::Spur> spurs = mixer::FindSpurs(st);
  ASSERT_EQ(spurs.size(), 210u);
  EXPECT_EQ(spurs[199].M, 10);
  EXPECT_EQ(spurs[209].M, -1);
  EXPECT_EQ(mixer::FormatResults(st, mixer::Results{spurs, {}}, Trigger::Edited).rows.size(), 210u);
}

TEST(MixerSpurs, RangeOnlyTouchingTheRFRangeIsNotListed) {
  // The wanted conversion covers 1.79 … 1.91 GHz.
  State above;
  above.RFmin = 1.91e9;
  above.RFmax = 2.5e9;
  State below;
  below.RFmin = 1.0e9;
  below.RFmax = 1.79e9;
  for (const State& st : {above, below}) {
    for (const mixer::Spur& s : mixer::FindSpurs(st)) EXPECT_FALSE(s.M == 1 && s.N == -1) << st.RFmin;
    EXPECT_EQ(Listed(mixer::FindSpurs(st)), Responding(st));
  }
}

TEST(MixerSpurs, TableAndGraph) {
  State st;
  st.RFmin = 1.91e9;
  st.RFmax = 1.92e9;
  st.NHF = 2;
  st.NLO = 2;
  const mixer::Results none = mixer::recalculate(st, Trigger::Edited);
  ASSERT_TRUE(none.spurs.empty());
  const mixer::Texts empty = mixer::FormatResults(st, none, Trigger::Edited);
  ASSERT_EQ(empty.rows.size(), 11u);  // twelve with the header
  EXPECT_EQ(empty.rows[10].range, " ");
  EXPECT_TRUE(none.plot.series.empty());

  State def;
  const mixer::Results r = mixer::recalculate(def, Trigger::Refresh);
  EXPECT_EQ(r.plot.axes.xmin, 1.8e9);
  EXPECT_EQ(r.plot.axes.xmax, 2e9);
  EXPECT_NEAR(r.plot.axes.xstep, 1e7, 1);  // 1-2-5 step above 200 MHz/30
  ASSERT_EQ(r.plot.series.size(), r.spurs.size());
  for (std::size_t c = 0; c < r.spurs.size(); ++c) {
    const PlotSeries& line = r.plot.series[c];
    EXPECT_EQ(line.colour, kGreen);
    EXPECT_EQ(line.xs, (std::vector<double>{r.spurs[c].lo, r.spurs[c].hi}));
    EXPECT_DOUBLE_EQ(line.ys[0], (c + 1) / 54.0);  // c/(2·NLO·NHF)
  }
  const mixer::Texts t = mixer::FormatResults(def, r, Trigger::Refresh);
  EXPECT_EQ(t.inputs.size(), 8u);
  EXPECT_EQ(t.inputs[6].text, " 3");  // NHF
}

TEST(MixerSpurs, EveryLineStaysBelowTheTopOfTheGraph) {
  // All twelve combinations of orders up to 2 respond: c/(2·NLO·NHF) runs to 1.5.
  State st = EverythingResponds(2, 2);
  const mixer::Results r = mixer::recalculate(st, Trigger::Edited);
  ASSERT_EQ(r.spurs.size(), 12u);
  for (const PlotSeries& line : r.plot.series) EXPECT_LT(line.ys[0], r.plot.axes.ymax);
  EXPECT_EQ(r.plot.axes.ymin, 0);
  EXPECT_EQ(r.plot.axes.ystep, 0.5);
  // The defaults keep the unit height.
  State defaults;
  EXPECT_EQ(mixer::recalculate(defaults, Trigger::Refresh).plot.axes.ymax, 1);
}

TEST(MixerSpurs, EqualRFEndsStillGiveTheGraphAWidth) {
  State st;
  st.RFmin = st.RFmax = 1.8e9;
  const PlotAxes a = mixer::recalculate(st, Trigger::Edited).plot.axes;
  EXPECT_GT(a.xmax, a.xmin);
  EXPECT_GT(a.xstep, 0);
  EXPECT_LE(a.xmin, 1.8e9);
  EXPECT_GE(a.xmax, 1.8e9);
}

}  // namespace
}  // namespace radiolink
