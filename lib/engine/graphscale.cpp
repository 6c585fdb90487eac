#include "engine/graphscale.h"

#include <algorithm>
#include <cmath>

#include "engine/numeric.h"

namespace engine {
namespace {

bool IsLog(const GraphAxis& a) { return a.mode == AxisMode::Logarithmic; }

// log10 that stays finite for the mapping: zero and negatives (impossible on
// a well-set logarithmic axis, but possible in curve data) sit far below any
// real limit and so map onto the lower frame edge.
double SafeLog(double v) { return v > 0 ? std::log10(v) : -1e300; }

void UpdateLogs(GraphAxis& a) {
  a.logMin = SafeLog(a.min);
  a.logMax = SafeLog(a.max);
}

// A logarithmic axis needs positive limits with max above min.
void SetLogLimits(GraphAxis& a, double max, double min) {
  if (!(max > 0) || !std::isfinite(max)) max = 1;
  if (!(min > 0) || !std::isfinite(min)) min = max * 0.001;  // as an autoscale of data from 0 would
  a.max = GraphDecadeLimit(max);
  a.min = GraphDecadeLimit(min);
  if (a.max <= a.min) a.min = a.max * 0.1;
  UpdateLogs(a);
}

// Fraction 0..1 of a value along an axis; limits already checked by the caller.
double Fraction(const GraphAxis& a, double v) {
  if (IsLog(a)) return (SafeLog(v) - a.logMin) / (a.logMax - a.logMin);
  return (v - a.min) / (a.max - a.min);
}

int ValueToPixel(const GraphAxis& a, double v, int atMin, int atMax) {
  if (std::isnan(v) || v <= a.min) return atMin;
  if (v >= a.max) return atMax;
  const double t = Fraction(a, v);
  if (!std::isfinite(t)) return atMin;
  return static_cast<int>(std::lround(t * (atMax - atMin) + atMin));
}

double FractionToValue(const GraphAxis& a, double t) {
  if (IsLog(a)) return std::pow(10.0, a.logMin + t * (a.logMax - a.logMin));
  return a.min + t * (a.max - a.min);
}

// Pixel to value with the pixel first held strictly inside (lo, hi).
double PixelToValue(const GraphAxis& a, int p, int atMin, int atMax) {
  const int lo = std::min(atMin, atMax);
  const int hi = std::max(atMin, atMax);
  if (hi - lo < 2) return FractionToValue(a, 0.5);
  p = std::clamp(p, lo + 1, hi - 1);
  return FractionToValue(a, static_cast<double>(p - atMin) / (atMax - atMin));
}

void ZoomLinear(GraphAxis& a, double factor) {
  const double o = a.origin;
  a.min = o - (o - a.min) * factor;
  a.max = o + (a.max - o) * factor;
}

void ZoomAxis(GraphAxis& a, bool in) {
  if (IsLog(a)) {
    if (in) {
      // A single decade is the smallest logarithmic range.
      if (a.max / a.min > 10 * (1 + 1e-9)) a.min *= 10;
      a.max = std::max(a.max * 0.1, a.min * 10);
    } else {
      a.min *= 0.1;
      a.max *= 10;
      a.origin = a.min;
    }
    UpdateLogs(a);
  } else {
    ZoomLinear(a, in ? 2.0 / 3.0 : 1.5);
  }
  a.step = Round125((a.max - a.min) / 30);
}

// Upper limit that holds `hi`: one significant digit outward for positive
// data, one digit toward zero for negative data (so the limit stays above).
double UpperLimit(double hi) {
  if (hi > 0) return CeilOneDigit(hi);
  if (hi < 0) return -FloorOneDigit(-hi);
  return 0;
}

// The axis begins at zero for positive data; below zero the half-minimum
// rounded to 1-2-5 is kept when it still holds the data, else the 1-2-5 value
// beyond the minimum.
double LowerLimit(double lo) {
  const double half = std::min(Round125(lo * 0.5), 0.0);
  if (half <= lo) return half;
  return Round125(lo * 1.001);
}

// maxFactor lifts positive data off the top; headroom also keeps data at or
// below zero off it (a curve on the frame edge would run along the frame).
void AutoscaleAxis(GraphAxis& a, std::span<const double> values, double maxFactor, bool headroom) {
  const MinMax mm = GraphMinMax(values);
  if (!mm.valid) return;
  if (IsLog(a)) {
    const double max = mm.max > 0 ? mm.max : 1;
    const double min = mm.min > 0 ? mm.min * 0.1 : max * 0.001;
    SetLogLimits(a, max, min);
    a.origin = a.min;
  } else {
    double min = LowerLimit(mm.min);
    // The factor lifts positive data off the top edge; negative data are
    // already strictly below their limit.
    double max = mm.max > 0 ? UpperLimit(mm.max * maxFactor) : UpperLimit(mm.max);
    if (headroom) {
      const double room = mm.max + 0.02 * (mm.max - min);
      if (max < room) max = UpperLimit(room);
    }
    if (max <= min) {
      // Flat data on zero: a symmetric unit range around it.
      min = -1;
      max = 1;
    }
    a.min = min;
    a.max = max;
    double origin = mm.max > 0 ? 0 : Round125(mm.min * 0.5);
    if (origin < min || origin > max) origin = min;
    a.origin = origin;
  }
  a.step = Round125((a.max - a.min) / 30);
  a.labelEvery = 5;
}

void RecentreAxis(GraphAxis& a) {
  if (a.origin >= a.min && a.origin <= a.max) return;
  if (IsLog(a)) {
    // The other axis stands at the lower decade, as after a zoom out.
    a.origin = a.min;
    return;
  }
  const auto inside = [&a](double v) { return v >= a.min && v <= a.max; };
  const double one = CeilOneDigit(a.min + a.max) * 0.5;
  if (inside(one)) {
    a.origin = one;
    return;
  }
  const double two = CeilTwoDigits(a.min + a.max) * 0.5;
  a.origin = inside(two) ? two : a.min;
}

bool InLastTenth(const GraphAxis& a, double v) {
  if (IsLog(a)) return v >= a.max * 0.5 && v <= a.max;
  return v >= a.max - 0.1 * (a.max - a.min) && v <= a.max;
}

bool InFirstTenth(const GraphAxis& a, double v) {
  if (IsLog(a)) return v >= a.min && v <= a.min * 2;
  return v <= a.min + 0.1 * (a.max - a.min) && v >= a.min;
}

bool NearOrigin(const GraphAxis& a, double v) {
  if (IsLog(a)) return v >= a.origin * 0.5 && v <= a.origin * 2;
  return std::fabs(v - a.origin) <= 0.04 * std::fabs(a.max - a.min);
}

}  // namespace

GraphFrame GraphFrameFor(int width, int height) {
  const double w = width;
  const double h = height;
  GraphFrame f;
  f.top = static_cast<int>(std::lround(0.05 * h + 12));
  f.bottom = static_cast<int>(std::lround(0.95 * h - 22));
  f.left = static_cast<int>(std::lround(0.05 * w + 28));
  f.right = static_cast<int>(std::lround(0.95 * w - 14));
  return f;
}

double GraphDecadeLimit(double v) {
  const double l = Log10(std::fabs(v) * 0.999);
  const double e = std::clamp(std::round(l + 0.5), -300.0, 300.0);
  return std::pow(10.0, e);
}

void GraphSetup(GraphState& g, int width, int height, double xmax, double xmin, double ymax,
                double ymin) {
  g.width = width;
  g.height = height;
  g.frame = GraphFrameFor(width, height);
  const auto take = [](GraphAxis& a, double max, double min) {
    if (IsLog(a)) {
      SetLogLimits(a, max, min);
    } else {
      a.max = max;
      a.min = min;
      UpdateLogs(a);
    }
  };
  take(g.x, xmax, xmin);
  take(g.y, ymax, ymin);
}

void GraphSetModes(GraphState& g, AxisMode xmode, AxisMode ymode) {
  g.x.mode = xmode;
  g.y.mode = ymode;
}

void GraphSetOrigin(GraphState& g, double yo, double xo) {
  const auto set = [](GraphAxis& a, double o) {
    if (IsLog(a)) {
      a.origin = a.min;
    } else {
      a.origin = (o >= a.min && o <= a.max) ? o : a.min;
    }
  };
  set(g.x, xo);
  set(g.y, yo);
}

int GraphXToPixel(const GraphState& g, double x) {
  return ValueToPixel(g.x, x, g.frame.left, g.frame.right);
}

int GraphYToPixel(const GraphState& g, double y) {
  return ValueToPixel(g.y, y, g.frame.bottom, g.frame.top);
}

double GraphPixelToX(const GraphState& g, int px) {
  return PixelToValue(g.x, px, g.frame.left, g.frame.right);
}

double GraphPixelToY(const GraphState& g, int py) {
  return PixelToValue(g.y, py, g.frame.bottom, g.frame.top);
}

bool GraphWithinLimits(const GraphState& g, double x, double y) {
  return x >= g.x.min && x <= g.x.max && y >= g.y.min && y <= g.y.max;
}

bool GraphInsideFrame(const GraphState& g, int px, int py) {
  return px > g.frame.left && px < g.frame.right && py > g.frame.top && py < g.frame.bottom;
}

void GraphZoomIn(GraphState& g) {
  ZoomAxis(g.x, true);
  ZoomAxis(g.y, true);
}

void GraphZoomOut(GraphState& g) {
  ZoomAxis(g.x, false);
  ZoomAxis(g.y, false);
}

MinMax GraphMinMax(std::span<const double> values) {
  MinMax mm;
  for (const double v : values) {
    if (!std::isfinite(v)) continue;
    if (!mm.valid) {
      mm.min = mm.max = v;
      mm.valid = true;
    } else {
      mm.min = std::min(mm.min, v);
      mm.max = std::max(mm.max, v);
    }
  }
  return mm;
}

void GraphAutoscaleX(GraphState& g, std::span<const double> xs) { AutoscaleAxis(g.x, xs, 1.0, false); }

void GraphAutoscaleY(GraphState& g, std::span<const double> ys) { AutoscaleAxis(g.y, ys, 1.001, true); }

void GraphAutoscaleXY(GraphState& g, std::span<const double> xs, std::span<const double> ys) {
  GraphAutoscaleX(g, xs);
  GraphAutoscaleY(g, ys);
}

bool GraphNearXMax(const GraphState& g, double x, double y) {
  return InLastTenth(g.x, x) && NearOrigin(g.y, y);
}

bool GraphNearXMin(const GraphState& g, double x, double y) {
  return InFirstTenth(g.x, x) && NearOrigin(g.y, y);
}

bool GraphNearYMax(const GraphState& g, double x, double y) {
  return InLastTenth(g.y, y) && NearOrigin(g.x, x);
}

bool GraphNearYMin(const GraphState& g, double x, double y) {
  return InFirstTenth(g.y, y) && NearOrigin(g.x, x);
}

void GraphRecentreX(GraphState& g) { RecentreAxis(g.x); }
void GraphRecentreY(GraphState& g) { RecentreAxis(g.y); }

}  // namespace engine
