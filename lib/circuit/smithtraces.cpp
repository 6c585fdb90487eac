#include "circuit/smithtraces.h"

#include <algorithm>
#include <cmath>

#include "circuit/laddercascade.h"
#include "engine/numeric.h"
#include "engine/twoportkernels.h"
#include "engine/twoportterminations.h"

namespace circuit {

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

Locus ElementLocus(const LadderElement& e, const ChartOptions& options, Complex zFrom, Complex zTo, double zo,
                   double omega) {
  const Complex gFrom = GammaFromZ(zo, zFrom);
  const Complex gTo = GammaFromZ(zo, zTo);
  if ((e.kind == ElementKind::SBlock || e.kind == ElementKind::Transistor) && !options.blockLines) return {};
  // A lumped element's locus is exactly the three-point circle (its impedance
  // or admittance scaled from 0 to 1 moves along a straight line in the Z or
  // Y plane); a line's is not a circle in the chart's reference.
  if (e.kind == ElementKind::Line && omega > 0) return LineLocus(e, zTo, omega, zo);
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

// One polyline point per this much rotation of a lossless line's Γ (twice
// its electrical length), within the limits.
constexpr double kDegreesPerSegment = 3;
constexpr int kMinSegments = 8, kMaxSegments = 720;

}  // namespace

Locus LineLocus(const LadderElement& raw, Complex zTo, double omega, double zo) {
  const LadderElement e = PrepareElement(raw, true).values;
  const double betaL = LineBetaL(e.line, omega);
  const double rotationDeg = 2 * betaL * kDegPerRad;
  const int segments =
      std::clamp(static_cast<int>(std::ceil(rotationDeg / kDegreesPerSegment)), kMinSegments, kMaxSegments);
  const Cplx z0(CRe(zTo), CIm(zTo));
  Locus locus;
  locus.kind = LocusKind::Polyline;
  locus.points.reserve(static_cast<std::size_t>(segments) + 1);
  // From the full length (the node after the element) back to none (the node before).
  for (int i = segments; i >= 0; --i) {
    LineValues part = e.line;
    part.NL = e.line.NL * i / segments;
    const double bl = betaL * i / segments;
    Cplx z;
    if (i == 0) {
      z = z0;
    } else if (e.series) {
      const Matrix2 m = LineChain(part.Zo, bl / (2 * part.Q), bl);
      z = SafeDiv(m.m22 * z0 + m.m12, m.m21 * z0 + m.m11);
    } else {
      z = SafeDiv(Cplx(1), SafeDiv(Cplx(1), z0) + StubAdmittance(part, bl));
    }
    locus.points.push_back(GammaFromZ(zo, CMake(z.real(), z.imag())));
  }
  locus.from = locus.points.front();
  locus.to = locus.points.back();
  return locus;
}

Locus LocusThrough(Complex from, Complex via, Complex to) {
  Locus locus;
  locus.from = from;
  locus.to = to;
  const CircleThroughPoints circle = CCircle(from, via, to);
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
  locus.spanDeg = toVia <= toTarget ? toTarget : toTarget - 360;
  return locus;
}

std::vector<TraceStep> PlanLadderTraces(const Ladder& ladder, const LadderResult& result,
                                        const ChartOptions& options, int current, double Zo) {
  const int n = std::clamp(result.count, 0, kMaxElements);
  std::vector<TraceStep> steps;
  const auto gammaAt = [&](int k) { return GammaFromZ(Zo, result.Z[static_cast<std::size_t>(k)]); };

  TraceStep last;
  last.node = n;
  last.colour = TraceColour::Black;
  last.marker = gammaAt(n);
  last.markerHalfSize = current == n ? 2 : 1;
  last.label = options.labelsImpedances;
  steps.push_back(last);
  if (options.lastOnly) return steps;

  for (int k = n - 1; k >= 0; --k) {
    TraceStep step;
    step.node = k;
    step.colour = NodeColour(k);
    if (options.connectionLines) {
      step.locus = ElementLocus(ladder.At(k + 1), options, result.Z[static_cast<std::size_t>(k + 1)],
                                result.Z[static_cast<std::size_t>(k)], Zo, result.omega);
    }
    step.marker = gammaAt(k);
    step.markerHalfSize = current == k ? 2 : 1;
    step.label = options.labelsImpedances;
    steps.push_back(step);
  }
  return steps;
}

}  // namespace circuit
