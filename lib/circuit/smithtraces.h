// What the Smith chart draws for a ladder, worked out without a painter:
// one marker per node and, between consecutive nodes, the locus the element
// between them traces, in drawing order.
#pragma once

#include <vector>

#include "circuit/ladder.h"
#include "circuit/smithgeometry.h"

namespace circuit {

enum class TraceColour { Black, White, Yellow, Red };

enum class LocusKind { None, Arc, Line, Polyline };

// An arc in the Γ plane from `from` to `to`, counter-clockwise for a
// positive span (up is +j, as on the chart); or the points of a polyline
// from `from` to `to`, both included.
struct Locus {
  LocusKind kind = LocusKind::None;
  Complex from, to;
  Complex centre;
  double radius = 0;
  double startDeg = 0, spanDeg = 0;
  std::vector<Complex> points;
};

// The arc through from, via and to that contains via; none when the three
// points are collinear (or so nearly that the circle has no meaning).
Locus LocusThrough(Complex from, Complex via, Complex to);

// The locus of a series line or a stub from node impedance zTo (before the
// element, ohm) to the node after it, traced by the element evaluated at
// lengths from its full length down to zero: a polyline Γ in reference zo
// with one point per few degrees of electrical length.
Locus LineLocus(const LadderElement& line, Complex zTo, double omega, double zo);

struct TraceStep {
  int node = 0;  // k: the marker is Γk, the locus runs from Γk+1 to Γk
  TraceColour colour = TraceColour::Black;
  Locus locus;
  Complex marker;
  int markerHalfSize = 1;  // pixels; 2 at the current position
  bool label = false;      // the node number beside the marker
};

// Node N first (black), then N − 1 down to 0 unless only the last is wanted.
std::vector<TraceStep> PlanLadderTraces(const Ladder& ladder, const LadderResult& result,
                                        const ChartOptions& options, int current, double Zo);

}  // namespace circuit
