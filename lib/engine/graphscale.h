// Scale arithmetic of the x-y graphs: the plotting frame inside an image,
// axis limits (logarithmic axes on whole decades), value <-> pixel mapping,
// origins, zoom, autoscale and the "pointer near an axis end" tests used for
// interactive limits. Every graph window owns one GraphState, so two open
// windows never disturb each other's axes.
#pragma once

#include <cstdint>
#include <span>

namespace engine {

enum class AxisMode : std::uint8_t { Linear = 0, Logarithmic = 1 };

struct GraphAxis {
  AxisMode mode = AxisMode::Linear;
  double min = 0;
  double max = 1;
  double origin = 0;      // where the other axis crosses; labels count from here
  double step = 0.1;      // tick spacing in data units
  int labelEvery = 10;    // a label and a grid line every n-th tick
  double logMin = 0;      // log10 of the limits, kept for logarithmic mapping
  double logMax = 0;
};

struct GraphFrame {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

struct GraphState {
  GraphAxis x;
  GraphAxis y;
  int width = 0;   // image size in pixels
  int height = 0;
  GraphFrame frame;
  double pressX = 0;  // data coordinates where the right button went down
  double pressY = 0;
  bool pressValid = false;
};

// The plotting frame of a W x H image.
GraphFrame GraphFrameFor(int width, int height);

// Takes the limits (logarithmic axes rounded outward to decades) and the
// frame of an image of the given size. The modes must be set first.
void GraphSetup(GraphState& g, int width, int height, double xmax, double xmin, double ymax,
                double ymin);
void GraphSetModes(GraphState& g, AxisMode xmode, AxisMode ymode);
void GraphSetOrigin(GraphState& g, double yo, double xo);

// The logarithmic-axis limit rule on its own: one limit rounded to a decade.
double GraphDecadeLimit(double v);

int GraphXToPixel(const GraphState& g, double x);
int GraphYToPixel(const GraphState& g, double y);
double GraphPixelToX(const GraphState& g, int px);
double GraphPixelToY(const GraphState& g, int py);

bool GraphInsideFrame(const GraphState& g, int px, int py);
// A value inside the axis limits or on them (drawn on the frame edge), as
// opposed to one beyond them (mapped onto the edge).
bool GraphWithinLimits(const GraphState& g, double x, double y);

void GraphZoomIn(GraphState& g);
void GraphZoomOut(GraphState& g);

struct MinMax {
  double min = 0;
  double max = 0;
  bool valid = false;  // false when there was no finite value
};
MinMax GraphMinMax(std::span<const double> values);

// Fit an axis to the data. Non-finite values are ignored; no data leaves the
// axis as it was. The resulting limits contain the data and max > min; on
// the y axis the largest value also stays below the top.
void GraphAutoscaleX(GraphState& g, std::span<const double> xs);
void GraphAutoscaleY(GraphState& g, std::span<const double> ys);
void GraphAutoscaleXY(GraphState& g, std::span<const double> xs, std::span<const double> ys);

// Pointer (in data coordinates) near an end of an axis.
bool GraphNearXMax(const GraphState& g, double x, double y);
bool GraphNearXMin(const GraphState& g, double x, double y);
bool GraphNearYMax(const GraphState& g, double x, double y);
bool GraphNearYMin(const GraphState& g, double x, double y);

void GraphRecentreX(GraphState& g);
void GraphRecentreY(GraphState& g);

}  // namespace engine
