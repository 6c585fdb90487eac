/*
 * Plans what the Smith chart draws for a computed ladder: a marker for each node and, between
 * neighbouring nodes, the path an element takes in the reflection plane. PlanLadderTraces walks
 * from the last node back to node 0. For each element, ElementLocus picks a third point on its
 * path so that LocusThrough can fit a circle through the two ends and that point. The path falls
 * back to a straight line when the circle is huge or cannot be found.
 */
#include "gammaplot/core/smithtraces.h"

#include <algorithm>
#include <cmath>

#include "engine/numeric.h"
#include "engine/twoportterminations.h"

namespace gammaplot {

using namespace engine;

namespace {

// Beyond this radius (in units of Γ) the three points are collinear but for
// rounding; between the two limits an arc is drawn as its chord, which is
// closer than the painter can draw a huge arc.
constexpr double kCollinearRadius = 1e6;
constexpr double kChordRadius = 1e2;

double AngleDeg(Complex p, Complex centre) {
  return std::atan2(CIm(p) - CIm(centre), CRe(p) - CRe(centre)) * kDegPerRad;
}

// Returns the degrees turned anticlockwise, in [0, 360): going from 350 to 10 gives fmod(−340) +
// 360 = 20.
double CounterClockwise(double fromDeg, double toDeg) {
  const double d = std::fmod(toDeg - fromDeg, 360.0);
  return d < 0 ? d + 360 : d;
}

TraceColour NodeColour(int k) {
  if (k == 0) return TraceColour::White;
  return k % 2 == 1 ? TraceColour::Yellow : TraceColour::Red;
}

bool IsTwoTerminal(ElementKind kind) {
  return kind == ElementKind::Resistor || kind == ElementKind::Inductor || kind == ElementKind::Capacitor ||
         kind == ElementKind::Line;
}

// The third point is the midpoint of the two ends, taken in Z for series elements and in Y for
// shunt two-terminals. The Γ map turns a straight segment in Z or Y into an arc, so the arc
// through that point joins the ends as a straight change in Z or Y would.
Locus ElementLocus(const LadderElement& e, const ChartOptions& options, Complex zFrom, Complex zTo, double zo) {
  const Complex gFrom = GammaFromZ(zo, zFrom);
  const Complex gTo = GammaFromZ(zo, zTo);
  if ((e.kind == ElementKind::SBlock || e.kind == ElementKind::Transistor) && !options.blockLines) return {};
  if (!IsBlock(e.kind) && e.series) {
    return LocusThrough(gFrom, GammaFromZ(zo, CScale(CAdd(zFrom, zTo), 0.5)), gTo);
  }
  if (IsTwoTerminal(e.kind)) {
    const Complex yMid = CScale(CAdd(CInv(zFrom), CInv(zTo)), 0.5);
    return LocusThrough(gFrom, GammaFromY(zo, yMid), gTo);
  }
  Locus line;
  line.kind = LocusKind::Line;
  line.from = gFrom;
  line.to = gTo;
  return line;
}

}  // namespace

Locus LocusThrough(Complex from, Complex via, Complex to) {
  Locus locus;
  locus.from = from;
  locus.to = to;
  const CircleThroughPoints circle = CCircle(from, via, to);
  // !(radius < 1e6) also catches a NaN radius; in that case the locus keeps its default kind.
  if (!circle.ok || !(circle.radius < kCollinearRadius)) return locus;
  if (circle.radius > kChordRadius) {
    locus.kind = LocusKind::Line;
    return locus;
  }
  locus.kind = LocusKind::Arc;
  locus.centre = circle.centre;
  locus.radius = circle.radius;
  locus.startDeg = AngleDeg(from, circle.centre);
  const double toTarget = CounterClockwise(locus.startDeg, AngleDeg(to, circle.centre));
  const double toVia = CounterClockwise(locus.startDeg, AngleDeg(via, circle.centre));
  // The arc turns anticlockwise when via comes before the target on that side, and the other way
  // otherwise. With start 0° and target 90°, via at 45° gives +90, while via at 200° gives −270.
  locus.spanDeg = toVia <= toTarget ? toTarget : toTarget - 360;
  return locus;
}

std::vector<TraceStep> PlanLadderTraces(const Ladder& ladder, const LadderResult& result,
                                        const ChartOptions& options, int current, double Zo) {
  // gammaAt reads result.Z at indices 0 to n, so Z must hold n + 1 impedances.
  const int n = std::clamp(result.count, 0, kMaxElements);
  std::vector<TraceStep> steps;
  const auto gammaAt = [&](int k) { return GammaFromZ(Zo, result.Z[static_cast<std::size_t>(k)]); };

  TraceStep last;
  last.node = n;
  last.colour = TraceColour::Black;
  last.marker = gammaAt(n);
  // The current node's marker is drawn at twice the half-size of the others.
  last.markerHalfSize = current == n ? 2 : 1;
  last.label = options.labelsImpedances;
  steps.push_back(last);
  if (options.lastOnly) return steps;

  for (int k = n - 1; k >= 0; --k) {
    TraceStep step;
    step.node = k;
    step.colour = NodeColour(k);
    if (options.connectionLines) {
      // Element k + 1 is drawn from Z[k + 1] to Z[k], in the same direction the walk goes.
      step.locus = ElementLocus(ladder.At(k + 1), options, result.Z[static_cast<std::size_t>(k + 1)],
                                result.Z[static_cast<std::size_t>(k)], Zo);
    }
    step.marker = gammaAt(k);
    step.markerHalfSize = current == k ? 2 : 1;
    step.label = options.labelsImpedances;
    steps.push_back(step);
  }
  return steps;
}

}  // namespace gammaplot
