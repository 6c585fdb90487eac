// The transistor's feedback branches as the equivalent-circuit dialog shows
// them: the shunt feedback admittance of Rs + Ls + Cs in series and the
// series feedback impedance of Rp ∥ Lp ∥ Cp, at f and at four decades.
#pragma once

#include <array>

#include "circuit/ladder.h"

namespace gammaplot {

engine::Complex ShuntFeedbackAdmittance(const circuit::TransistorValues& t, double f);  // S
engine::Complex SeriesFeedbackImpedance(const circuit::TransistorValues& t, double f);  // ohm

struct FeedbackPoint {
  double f = 0;
  double admittance = 0;  // |Yfb|, S
  double impedance = 0;   // |ZE|, ohm
};
// At fi = r·10^i, i = 1..4, with r = f/1000 rounded up to one significant digit.
std::array<FeedbackPoint, 4> FeedbackTable(const circuit::TransistorValues& t, double f);

}  // namespace gammaplot
