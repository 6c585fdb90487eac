// The neighbouring standard values (IEC 60063 E series) of any value.
#pragma once

#include <optional>

#include "engine/eseries.h"

namespace rcombo {

struct StandardNeighbours {
  double lower = 0;  // same unit as the value looked up
  double upper = 0;
};

// The standard values around x in the given series: lower < |x| <= upper
// (a value on a standard value is the upper one, except at the start of a
// decade, where 1.0 is the lower one and 1.2 the upper one in E12). Works on
// |x| and gives the sign of x back. Zero, infinities and NaN have no
// neighbours.
std::optional<StandardNeighbours> FindStandardNeighbours(double x, engine::ESeries series);

}  // namespace rcombo
