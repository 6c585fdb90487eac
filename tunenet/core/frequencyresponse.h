// The design over frequency: the samples of the graph windows, the transfer
// V(f) or GT(f) in dB, the phase, the table file, and the Monte-Carlo
// curves of a design whose elements are scattered by their tolerances.
#pragma once

#include <string>
#include <vector>

#include "engine/range.h"
#include "engine/tolerance.h"
#include "tunenet/core/design.h"

namespace tunenet {

// Percent, each limited to kToleranceRange.
struct MatchTolerances {
  double capacitance = 5;
  double inductance = 5;
  double impedance = 5;  // characteristic impedance of the line page
};
inline constexpr engine::Range kToleranceRange{0.1, 35};

// Curve buffers: intervals of the transfer-function window, the phase
// window and the table file.
inline constexpr int kTransferIntervals = 511;
inline constexpr int kPhaseIntervals = 254;
inline constexpr int kTableIntervals = 512;

// intervals + 1 points from xmin to xmax, geometric or evenly spaced; the
// first is xmin and the last exactly xmax.
std::vector<double> SampleFrequencies(double xmin, double xmax, int intervals, bool logarithmic);

enum class TransferQuantity { V, GT };

// 20·log10|V(f)|, and GT(f) = that − 20·log10 vt (vt the lossless target).
double TransferDb(const MatchDesign& d, double f, TransferQuantity q);
std::vector<double> TransferCurveDb(const MatchDesign& d, const std::vector<double>& f, TransferQuantity q);
// arg V(f) in degrees, −90 up to 270.
double PhaseDeg(const MatchDesign& d, double f);
std::vector<double> PhaseCurveDeg(const MatchDesign& d, const std::vector<double>& f);

// The table file's lines: a header and 513 lines f, GT, V, phi over
// [xmin, xmax].
std::vector<std::string> ResponseTableLines(const MatchDesign& d, double xmin, double xmax, bool logarithmic);

// The design with every inductance L1 … L4 scattered uniformly within the
// inductance tolerance, every capacitance C1 … C4 within the capacitance
// tolerance and the line impedance within its own; never below half the
// nominal value. Element Q and coupling stay.
MatchDesign ScatteredDesign(const MatchDesign& d, const MatchTolerances& tolerances, engine::RandomSource& random);

}  // namespace tunenet
