/*
 * Holds the IEC 60063 mantissa tables as static arrays. ESeriesTable and ESeriesCaption map a
 * series to its table or name. Each table ends with 10.0, so a table for En holds n + 1 values.
 */
#include "engine/eseries.h"

namespace engine {

namespace {

// Typed in from IEC 60063: E6 to E24 with two significant digits, E48 and E96
// with three. E24 is not a rounded geometric series (2.7, 3.0, ..., 8.2).
constexpr double kE6[] = {1.0, 1.5, 2.2, 3.3, 4.7, 6.8, 10.0};

// 13 values: twelve mantissas plus the closing 10.0.
constexpr double kE12[] = {1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2, 10.0};

// 25 values: twenty-four mantissas plus the closing 10.0.
constexpr double kE24[] = {1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0, 3.3,
                           3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1, 10.0};

// 49 values: forty-eight three-digit mantissas plus the closing 10.0.
constexpr double kE48[] = {1.00, 1.05, 1.10, 1.15, 1.21, 1.27, 1.33, 1.40, 1.47, 1.54,
                           1.62, 1.69, 1.78, 1.87, 1.96, 2.05, 2.15, 2.26, 2.37, 2.49,
                           2.61, 2.74, 2.87, 3.01, 3.16, 3.32, 3.48, 3.65, 3.83, 4.02,
                           4.22, 4.42, 4.64, 4.87, 5.11, 5.36, 5.62, 5.90, 6.19, 6.49,
                           6.81, 7.15, 7.50, 7.87, 8.25, 8.66, 9.09, 9.53, 10.0};

// 97 values: ninety-six mantissas plus the closing 10.0.
constexpr double kE96[] = {1.00, 1.02, 1.05, 1.07, 1.10, 1.13, 1.15, 1.18, 1.21, 1.24,
                           1.27, 1.30, 1.33, 1.37, 1.40, 1.43, 1.47, 1.50, 1.54, 1.58,
                           1.62, 1.65, 1.69, 1.74, 1.78, 1.82, 1.87, 1.91, 1.96, 2.00,
                           2.05, 2.10, 2.15, 2.21, 2.26, 2.32, 2.37, 2.43, 2.49, 2.55,
                           2.61, 2.67, 2.74, 2.80, 2.87, 2.94, 3.01, 3.09, 3.16, 3.24,
                           3.32, 3.40, 3.48, 3.57, 3.65, 3.74, 3.83, 3.92, 4.02, 4.12,
                           4.22, 4.32, 4.42, 4.53, 4.64, 4.75, 4.87, 4.99, 5.11, 5.23,
                           5.36, 5.49, 5.62, 5.76, 5.90, 6.04, 6.19, 6.34, 6.49, 6.65,
                           6.81, 6.98, 7.15, 7.32, 7.50, 7.68, 7.87, 8.06, 8.25, 8.45,
                           8.66, 8.87, 9.09, 9.31, 9.53, 9.76, 10.0};

}  // namespace

// The spans point into static arrays, so they stay valid after the call returns.
std::span<const double> ESeriesTable(ESeries series) {
  switch (series) {
    case ESeries::E6: return kE6;
    case ESeries::E12: return kE12;
    case ESeries::E24: return kE24;
    case ESeries::E48: return kE48;
    case ESeries::E96: return kE96;
  }
  // A value outside the enumerators, such as ESeries(0) since the enum starts at 1, falls back to
  // the E6 table.
  return kE6;
}

std::string_view ESeriesCaption(ESeries series) {
  switch (series) {
    case ESeries::E6: return "E6";
    case ESeries::E12: return "E12";
    case ESeries::E24: return "E24";
    case ESeries::E48: return "E48";
    case ESeries::E96: return "E96";
  }
  // Matches the E6 fallback of ESeriesTable, so the caption and the table always agree.
  return "E6";
}

}  // namespace engine
