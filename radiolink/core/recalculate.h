// The calculation of the shown page, for a window that keeps one state.
#pragma once

#include <variant>

#include "radiolink/core/antennas.h"
#include "radiolink/core/blocking.h"
#include "radiolink/core/dynamicrange.h"
#include "radiolink/core/intermodulation.h"
#include "radiolink/core/linkbudget.h"
#include "radiolink/core/mixerspurs.h"

namespace radiolink {

// The texts of the page that was calculated.
using PageTexts = std::variant<link::Texts, antennas::Texts, mixer::Texts, intermod::Texts,
                               dynamicrange::Texts, blocking::Texts>;

// Runs state.page's recalculation and formats its results; the graph of
// pages with one comes back through `plot` (untouched for the others).
PageTexts RecalculatePage(State& state, Trigger trigger, Plot* plot = nullptr);

}  // namespace radiolink
