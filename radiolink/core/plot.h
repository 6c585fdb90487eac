// What a page's graph shows, as plain data: the axis limits and steps, and
// the curves and bars in drawing order. The window hands them to the graph
// engine; nothing here draws.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace radiolink {

struct Rgb {
  std::uint8_t red = 0, green = 0, blue = 0;
  friend bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGreen{0, 128, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kLightCyan{128, 255, 255};

// Linear axes; the other axis crosses at the origin.
struct PlotAxes {
  double xmin = 0, xmax = 1, xstep = 0.1, xorigin = 0;
  double ymin = 0, ymax = 1, ystep = 0.1, yorigin = 0;
};

// A polyline through the points, or one bar per point reaching from the y
// origin up to the point's y.
struct PlotSeries {
  enum class Kind : std::uint8_t { Curve, Bars };
  Kind kind = Kind::Curve;
  Rgb colour;
  std::vector<double> xs;
  std::vector<double> ys;
};

struct Plot {
  PlotAxes axes;
  std::string xTitle;
  std::vector<PlotSeries> series;  // in drawing order
};

}  // namespace radiolink
