// The IEC 60063 standard value series E6 ... E96.
#pragma once

#include <span>
#include <string_view>

namespace engine {

enum class ESeries { E6 = 1, E12 = 2, E24 = 3, E48 = 4, E96 = 5 };

// The mantissas of one decade, 1.0 first, followed by 10.0 that closes the
// decade (so the span holds n + 1 values for En).
std::span<const double> ESeriesTable(ESeries series);

// "E6", "E12", "E24", "E48" or "E96".
std::string_view ESeriesCaption(ESeries series);

}  // namespace engine
