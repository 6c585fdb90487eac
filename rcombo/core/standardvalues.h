// The neighbouring standard values (IEC 60063 E series) of any value.
#pragma once

#include <optional>

#include "engine/eseries.h"

namespace rcombo {

struct StandardNeighbours {
  double lower = 0;  // same unit as the value looked up
  double upper = 0;
};

// The standard values around x in the given series: lower < |x| <= upper,
// so a value on a standard value is the upper one, decade starts included
// (1k in E12 gives 820 and 1.00k). Works on |x| and gives the sign of x
// back. Zero, infinities and NaN have no neighbours.
std::optional<StandardNeighbours> FindStandardNeighbours(double x, engine::ESeries series);

}  // namespace rcombo
