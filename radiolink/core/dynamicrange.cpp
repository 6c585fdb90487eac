/*
 * Computes one stage's dynamic-range figures and its output-versus-input diagram. recalculate
 * takes the sensitivity from link::Sensitivity and derives the floor, the SFDR, the third-order
 * distance and the compression-limited range. It then has Axes size the plot from IP3, the
 * amplitude and the floor before adding four series. FormatResults turns the results into
 * space-prefixed fields and rewrites the page's inputs only on a refresh, and Readout labels the
 * pointer.
 */
#include "radiolink/core/dynamicrange.h"

#include <algorithm>

#include "engine/numeric.h"
#include "engine/valuetext.h"
#include "radiolink/core/linkbudget.h"

namespace radiolink::dynamicrange {

namespace {

std::string Blank(std::string text) { return " " + text; }

PlotAxes Axes(const State& st, double floor) {
  PlotAxes a;
  a.xmax = engine::CeilTwoDigits(std::max(st.IP3, st.Ampl)) + 10;
  // CeilTwoDigits rounds the magnitude up: a negative limit moves down.
  a.xmin = engine::CeilTwoDigits(std::min(floor, a.xmax - 100)) - 10;
  a.xstep = engine::Round125((a.xmax - a.xmin) / 60);
  if (a.xstep == 5) a.xstep = 4;
  // The output axis is the input axis shifted by the gain, so the linear part of the transfer line
  // runs from corner to corner.
  a.ymax = a.xmax + st.G;
  a.ymin = a.xmin + st.G;
  a.ystep = a.xstep;
  a.xorigin = a.xmin;
  a.yorigin = a.ymin;
  return a;
}

}  // namespace

Results recalculate(State& st, Trigger) {
  Results r;
  r.sensitivity = link::Sensitivity(st.B, st.NF, st.SNRmin);
  r.floor = r.sensitivity - st.SNRmin;
  // The textbook 2/3·(IIP3 − floor), less the SNR the receiver needs.
  r.sfdr = 2.0 / 3.0 * (st.IP3 - r.floor) - st.SNRmin;
  // Distance of the two-tone third-order products below each tone: with IP3 = 10 dBm and Ampl =
  // −20 dBm, d3 = 60, so im3Relative is −60 dBc and im3Level is −80 dBm.
  const double d3 = 2 * (st.IP3 - st.Ampl);
  r.im3Relative = -d3;
  r.im3Level = st.Ampl - d3;
  r.dr = st.P1dB - r.sensitivity;

  Plot& p = r.plot;
  p.axes = Axes(st, r.floor);
  p.xTitle = "Pout vs Pin in dBm";
  const PlotAxes& a = p.axes;
  // Linear gain up to the compression point, flat above it.
  PlotSeries compression{PlotSeries::Kind::Curve, kGreen, {}, {}};
  const double compressed = st.P1dB + st.G;
  for (double x = a.xmin;; x += a.xstep) {
    compression.xs.push_back(x);
    compression.ys.push_back(std::min(compressed, x + st.G));
    // The check comes after the push, so the last sample is the first x at or beyond xmax.
    if (x >= a.xmax) break;
  }
  p.series.push_back(std::move(compression));
  const double outputFloor = r.floor + st.G;
  p.series.push_back({PlotSeries::Kind::Curve, kRed, {a.xmin + 1, a.xmax - 1}, {outputFloor, outputFloor}});
  // Slope 3 through the intercept point, kept 10 dB below compression.
  PlotSeries third{PlotSeries::Kind::Curve, kBlue, {}, {}};
  double x = st.IP3, y = st.IP3 + st.G;
  for (;;) {
    third.xs.push_back(x);
    third.ys.push_back(std::min(y, compressed - 10));
    // Points run from the intercept downward and end with the first x at or below xmin.
    if (x <= a.xmin) break;
    x -= a.xstep;
    y -= 3 * a.xstep;
  }
  p.series.push_back(std::move(third));
  p.series.push_back({PlotSeries::Kind::Bars, kLightCyan, {st.Ampl}, {a.ymax - 1}});
  return r;
}

Texts FormatResults(const State& st, const Results& r, Trigger trigger) {
  Texts t;
  if (trigger == Trigger::Refresh)
    for (std::string_view stem : {"AmplDr", "G", "IP3Dr", "P1dB", "NFDr", "BDr", "SNRDr"})
      t.inputs.push_back({stem, InputText(st, stem)});
  t.floor = Blank(engine::FieldFormat(7, 2, r.floor));
  t.sensitivity = Blank(engine::FieldFormat(7, 2, r.sensitivity));
  t.sfdr = Blank(engine::FieldFormat(7, 2, r.sfdr));
  t.dr = Blank(engine::FieldFormat(7, 2, r.dr));
  t.im3Relative = Blank(engine::FieldFormat(7, 2, r.im3Relative));
  t.im3Level = Blank(engine::FieldFormat(7, 2, r.im3Level));
  t.sensitivityHint = link::NoiseReference();
  return t;
}

std::string Readout(double x, double y) {
  return "Pin=" + engine::FixedFormat(1, x) + "dBm, Pout=" + engine::FixedFormat(1, y) + "dBm";
}

}  // namespace radiolink::dynamicrange
