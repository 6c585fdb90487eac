#include "radiolink/core/mixerspurs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/numeric.h"
#include "engine/valuetext.h"

namespace radiolink::mixer {

namespace {

// Listed when the RF range [lo, hi] that converts into the IF range overlaps
// the open RF range.
bool Overlaps(const State& st, double lo, double hi) { return st.RFmin < hi && lo < st.RFmax; }

PlotAxes Axes(const State& st) {
  PlotAxes a;
  a.xmax = engine::CeilTwoDigits(st.RFmax);
  a.xmin = engine::FloorTwoDigits(st.RFmin);
  // RFmin = RFmax on a two-digit value would leave the graph no width.
  if (a.xmax <= a.xmin) a.xmax = a.xmin + std::max(1.0, 0.1 * std::abs(a.xmin));
  a.xstep = engine::Round125((a.xmax - a.xmin) / 30);
  a.xorigin = a.xmin;
  a.ymin = 0;
  a.ymax = 1;
  a.ystep = 0.5;
  a.yorigin = 0;
  return a;
}

}  // namespace

std::vector<Spur> FindSpurs(const State& st) {
  std::vector<Spur> spurs;
  auto consider = [&](int M, int N, double lo, double hi) {
    if (Overlaps(st, lo, hi)) spurs.push_back({M, N, lo, hi});
  };
  for (int M = 1; M <= st.NHF; ++M) {
    for (int N = 1; N <= st.NLO; ++N)
      consider(M, N, (st.IFmin - N * st.LOmax) / M, (st.IFmax - N * st.LOmin) / M);
    for (int N = -1; N >= -st.NLO; --N)
      consider(M, N, (st.IFmin - N * st.LOmin) / M, (st.IFmax - N * st.LOmax) / M);
    if (spurs.size() >= static_cast<std::size_t>(kSpurLimit)) break;
  }
  // The image side (RF above the LO harmonic) is always looked at once.
  for (int M = -1; M >= -st.NHF; --M) {
    const int m = -M;
    for (int N = 1; N <= st.NLO; ++N)
      consider(M, N, (N * st.LOmin - st.IFmax) / m, (N * st.LOmax - st.IFmin) / m);
    if (spurs.size() >= static_cast<std::size_t>(kSpurLimit)) break;
  }
  return spurs;
}

Results recalculate(State& st, Trigger) {
  Results r;
  r.spurs = FindSpurs(st);
  r.plot.axes = Axes(st);
  r.plot.xTitle = "f in Hz";
  const double rows = 2.0 * st.NLO * st.NHF;
  for (std::size_t c = 0; c < r.spurs.size(); ++c) {
    const double y = static_cast<double>(c + 1) / rows;
    r.plot.series.push_back({PlotSeries::Kind::Curve, kGreen, {r.spurs[c].lo, r.spurs[c].hi}, {y, y}});
  }
  // Up to 3·NHF·NLO combinations can respond, so the image-side lines may
  // stand above 1: the axis grows in half steps to keep them in view.
  const double highest = static_cast<double>(r.spurs.size()) / rows;
  if (highest >= r.plot.axes.ymax) r.plot.axes.ymax = 0.5 * std::ceil(2 * highest) + 0.5;
  return r;
}

Texts FormatResults(const State& st, const Results& r, Trigger trigger) {
  Texts t;
  if (trigger == Trigger::Refresh)
    for (std::string_view stem : {"RFmin", "RFmax", "LOmin", "LOmax", "IFmin", "IFmax", "NHF", "NLO"})
      t.inputs.push_back({stem, InputText(st, stem)});
  for (const Spur& s : r.spurs)
    t.rows.push_back({std::to_string(s.M), std::to_string(s.N),
                      engine::EngFormatAligned(6, 3, s.lo) + "Hz-" + engine::EngFormat(3, s.hi) + "Hz"});
  while (t.rows.size() + 1 < static_cast<std::size_t>(kMinimumTableRows)) t.rows.push_back({" ", " ", " "});
  return t;
}

std::string Readout(double x) { return "f=" + engine::EngFormat(3, x) + "Hz"; }

}  // namespace radiolink::mixer
