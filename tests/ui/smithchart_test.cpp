/*
 * Draws Smith charts into images and checks chosen pixels, mapping reflection coefficients to
 * pixels with PixelOfGamma for the main or the small chart. A SmithChart needs DrawChartBackground
 * first. DrawLadderTraces and DrawGeneratorFilePoints then paint over that picture and keep adding
 * until the background is drawn again, and a redrawn background must equal the image of a fresh
 * chart. A SmallSmithChart redraws its grid for every point. SmithChartView turns a mouse move
 * into one readoutChanged signal whose text equals ChartReadout or SmallChartReadout for that
 * pixel.
 */
#include "ui/smithchart.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>

#include <cstdlib>
#include <functional>

#include "circuit/ladder_support.h"
#include "engine/twoportterminations.h"

namespace ui {
namespace {

using namespace circuit;

using engine::CMake;
using test::Element;
using test::MakeLadder;
using test::Settings;

// At 100 MHz the 15.9155 pF capacitor has a reactance of 100 Ω (10 mS) and the 79.5775 nH inductor
// one of 50 Ω. From a 100 Ω generator (10 mS), the shunt C gives 10 + j10 mS, that is 50 − j50 Ω,
// and the series +j50 Ω brings it to 50 Ω.
Ladder LMatch() {
  return MakeLadder({Element(ElementKind::Capacitor, false, 15.9155e-12),
                     Element(ElementKind::Inductor, true, 79.5775e-9)});
}

// Whether a pixel within one of p matches.
bool Near(const QImage& image, Pixel p, const std::function<bool(QColor)>& match) {
  // Scans the 3 × 3 block around p, so a trace that rounds to a neighbouring pixel still counts;
  // points off the image are skipped rather than read.
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const QPoint at(p.x + dx, p.y + dy);
      if (image.rect().contains(at) && match(image.pixelColor(at))) return true;
    }
  }
  return false;
}
// The loose thresholds let slightly blended pixels at a line's edge still count as the drawn
// colour.
bool IsWhite(QColor c) { return c.red() > 235 && c.green() > 235 && c.blue() > 235; }
bool IsYellow(QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() < 80; }
bool IsBlack(QColor c) { return c.red() < 30 && c.green() < 30 && c.blue() < 30; }

TEST(SmithChart, LMatchTraceRunsFromTheGeneratorToTheCentre) {
  const Ladder ladder = LMatch();
  const LadderSettings settings = Settings(100e6, 50, 100);
  // A 100 Ω generator against 50 Ω gives Γ = 50/150 = 1/3; with the centre at x 127 and Γ = 1/3 at
  // x 169, one unit of Γ spans 126 pixels.
  const LadderResult result = EvaluateLadder(ladder, settings, CMake(100, 0));
  ChartOptions options;
  options.vswrCircles[3] = true;  // VSWR 2, through the generator point
  options.qCircles[1] = true;     // Q = 1, through node 1 (50 − j50 Ω)
  options.labelsImpedances = true;

  SmithChart chart;
  chart.DrawChartBackground(options, settings.Zo);
  chart.DrawLadderTraces(ladder, result, options, 3, settings.Zo);
  const QImage& image = chart.Image();
  ASSERT_EQ(image.width(), 253);
  ASSERT_EQ(image.height(), 254);
  // Setting GAMMAPLOT_CHART_PNG to a path saves the drawn chart there for inspection; the checks
  // below do not depend on it.
  if (const char* path = std::getenv("GAMMAPLOT_CHART_PNG")) image.save(path);

  // Generator Γ = 1/3 in white, node 2 (50 Ω) at the centre in black.
  EXPECT_TRUE(IsWhite(image.pixelColor(169, 128)));
  EXPECT_TRUE(IsBlack(image.pixelColor(127, 128)));
  // Node 1, 50 − j50 Ω, Γ = (1 − 2j)/5 (hand calculation), in yellow.
  const Pixel node1 = PixelOfGamma(kMainChart, CMake(0.2, -0.4));
  EXPECT_TRUE(IsYellow(image.pixelColor(node1.x, node1.y)));
  // The shunt C's locus (white) through its admittance midpoint 10 + j5 mS,
  // the series L's (yellow) through 50 − j25 Ω.
  EXPECT_TRUE(Near(image, PixelOfGamma(kMainChart, engine::GammaFromY(50, CMake(0.01, 0.005))), IsWhite));
  EXPECT_TRUE(Near(image, PixelOfGamma(kMainChart, engine::GammaFromZ(50, CMake(50, -25))), IsYellow));
}

TEST(SmithChart, BackgroundFollowsTheChosenGrid) {
  // Γ = 0.5 + 0.5j lies on the Z chart's r = 1 circle; its mirror image on
  // the Y chart's. Neither lies on the other grid.
  const Pixel right = PixelOfGamma(kMainChart, CMake(0.5, 0.5));
  const Pixel left = PixelOfGamma(kMainChart, CMake(-0.5, 0.5));
  SmithChart chart;
  ChartOptions options;
  chart.DrawChartBackground(options, 50);
  // The colour at Γ = −0.3 + 0.7j is taken as empty disk, and a point counts as on the grid when
  // any pixel around it differs from that colour.
  const QColor disk = chart.Image().pixelColor(PixelOfGamma(kMainChart, CMake(-0.3, 0.7)).x,
                                               PixelOfGamma(kMainChart, CMake(-0.3, 0.7)).y);
  const auto onGrid = [&](const QImage& image, Pixel p) {
    return Near(image, p, [&](QColor c) { return c != disk; });
  };
  EXPECT_TRUE(onGrid(chart.Image(), right));
  EXPECT_FALSE(onGrid(chart.Image(), left));

  // With only the Y grid the lines mirror about the vertical axis, so the results for the two
  // points swap.
  options.zChart = false;
  options.yChart = true;
  chart.DrawChartBackground(options, 50);
  EXPECT_FALSE(onGrid(chart.Image(), right));
  EXPECT_TRUE(onGrid(chart.Image(), left));
}

TEST(SmithChart, TracesOverlayUntilTheBackgroundIsRedrawn) {
  const Ladder ladder = LMatch();
  ChartOptions options;
  SmithChart chart;
  chart.DrawChartBackground(options, 50);
  const LadderResult first = EvaluateLadder(ladder, Settings(100e6, 50, 100), CMake(100, 0));
  chart.DrawLadderTraces(ladder, first, options, 3, 50);
  // A second run with another generator, as a Monte-Carlo run draws it.
  const LadderResult second = EvaluateLadder(ladder, Settings(100e6, 50, 20), CMake(20, 0));
  chart.DrawLadderTraces(ladder, second, options, 3, 50);
  const Pixel firstGenerator = PixelOfGamma(kMainChart, engine::GammaFromZ(50, CMake(100, 0)));
  const Pixel secondGenerator = PixelOfGamma(kMainChart, engine::GammaFromZ(50, CMake(20, 0)));
  EXPECT_TRUE(IsWhite(chart.Image().pixelColor(firstGenerator.x, firstGenerator.y)));
  EXPECT_TRUE(IsWhite(chart.Image().pixelColor(secondGenerator.x, secondGenerator.y)));

  // Redrawing the background wipes every trace, so the first generator's white mark is gone.
  chart.DrawChartBackground(options, 50);
  EXPECT_FALSE(IsWhite(chart.Image().pixelColor(firstGenerator.x, firstGenerator.y)));
}

// The background is kept between recalculations: whatever was drawn before,
// a chart shows exactly the background a fresh chart draws for the same
// options and Zo, and traces never stick to the kept picture.
TEST(SmithChart, KeptBackgroundIsTheOneAFreshChartDraws) {
  ChartOptions both;
  both.yChart = true;
  ChartOptions circles;
  circles.qCircles[2] = true;
  circles.vswrCircles[1] = true;
  circles.rlCircles[0] = true;
  ChartOptions polar;
  polar.zChart = false;
  struct Step {
    ChartOptions options;
    double Zo;
  };
  // The steps change the grids, Zo and circle options, and they end with two identical default
  // steps, so a redraw right after traces with unchanged settings is checked too.
  const Step steps[] = {{ChartOptions{}, 50}, {both, 50}, {both, 75}, {circles, 75}, {polar, 75},
                        {ChartOptions{}, 50}, {ChartOptions{}, 50}};
  const Ladder ladder = LMatch();
  const LadderResult result = EvaluateLadder(ladder, Settings(100e6, 50, 100), CMake(100, 0));
  SmithChart kept;
  for (const Step& step : steps) {
    kept.DrawChartBackground(step.options, step.Zo);
    SmithChart fresh;
    fresh.DrawChartBackground(step.options, step.Zo);
    EXPECT_EQ(kept.Image(), fresh.Image()) << step.Zo;
    // The traces drawn at the end of each step must leave no mark on the next step's background;
    // the inequality confirms that they did change the picture.
    kept.DrawLadderTraces(ladder, result, step.options, 3, step.Zo);
    EXPECT_NE(kept.Image(), fresh.Image());
  }
}

TEST(SmallSmithChart, EachPointIsDrawnOnAFreshGrid) {
  SmallSmithChart kept;
  kept.DrawSmallChartPoint(CMake(0.5, 0.2));
  kept.DrawSmallChartPoint(CMake(-0.3, -0.4));
  SmallSmithChart fresh;
  fresh.DrawSmallChartPoint(CMake(-0.3, -0.4));
  // Only the last point survives, because the first is drawn over by a new grid.
  EXPECT_EQ(kept.Image(), fresh.Image());
}

TEST(SmithChart, PointsFarOutsideTheChartAreSafe) {
  // A shunt short puts node 1 at Γ = −1 and a series open at Γ near +1e20.
  const Ladder ladder = MakeLadder({Element(ElementKind::Resistor, false, 1e-6),
                                    Element(ElementKind::Capacitor, true, 1e-15)});
  const LadderResult result = EvaluateLadder(ladder, Settings(1, 50, 50), CMake(50, 0));
  SmithChart chart;
  ChartOptions options;
  options.labelsImpedances = true;
  chart.DrawChartBackground(options, 50);
  chart.DrawLadderTraces(ladder, result, options, 1, 50);
  // The test passes if drawing these extreme points returns and leaves the image size unchanged.
  EXPECT_EQ(chart.Image().width(), 253);
}

TEST(SmithChart, GeneratorFilePointsInAquaAndTeal) {
  GeneratorFile file;
  file.loaded = true;
  file.useS22 = true;
  engine::SparPoint p;
  p.f = 1e6;
  p.s = {CMake(0.5, 0), CMake(0, 0), CMake(0, 0), CMake(-0.5, 0)};
  // Both points, at 1 and 2 MHz, carry the same S and so share pixels; with useS22 set, S22 is
  // drawn as well as S11.
  file.table.working = {p, p};
  file.table.working[1].f = 2e6;
  SmithChart chart;
  ChartOptions options;
  chart.DrawChartBackground(options, 50);
  chart.DrawGeneratorFilePoints(file, options, 50);
  const Pixel s11 = PixelOfGamma(kMainChart, CMake(0.5, 0));
  const Pixel s22 = PixelOfGamma(kMainChart, CMake(-0.5, 0));
  // The colours are compared exactly, so the centre pixel of each mark must carry the pure colour.
  EXPECT_EQ(chart.Image().pixelColor(s11.x, s11.y), QColor(0, 255, 255));
  EXPECT_EQ(chart.Image().pixelColor(s22.x, s22.y), QColor(0, 128, 128));
}

TEST(SmallSmithChart, MarksOnlyInsideTheLimit) {
  SmallSmithChart chart;
  ASSERT_EQ(chart.Image().size(), QSize(121, 121));
  chart.DrawSmallChartPoint(CMake(0.5, 0.2));
  const Pixel inside = PixelOfGamma(kSmallChart, CMake(0.5, 0.2));
  EXPECT_TRUE(IsBlack(chart.Image().pixelColor(inside.x, inside.y)));

  chart.DrawSmallChartPoint(CMake(0, -1.02));
  const Pixel outside = PixelOfGamma(kSmallChart, CMake(0, -1.02));
  // |Γ| = 1.02 lies outside the unit circle, so no black appears anywhere near it, and the new
  // grid has erased the earlier point.
  EXPECT_FALSE(Near(chart.Image(), outside, IsBlack));
  EXPECT_FALSE(IsBlack(chart.Image().pixelColor(inside.x, inside.y)));  // the old point is gone
}

TEST(SmithChartView, MouseMoveReportsTheReadout) {
  SmithChartView view(SmithChartView::Kind::Main);
  view.SetReferenceImpedance(75);
  EXPECT_EQ(view.size(), QSize(253, 254));
  EXPECT_EQ(view.cursor().shape(), Qt::CrossCursor);
  QSignalSpy spy(&view, &SmithChartView::readoutChanged);
  QMouseEvent move(QEvent::MouseMove, QPointF(169, 128), view.mapToGlobal(QPointF(169, 128)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&view, &move);
  ASSERT_EQ(spy.count(), 1);
  // The readout for pixel 169, 128 uses the 75 Ω reference set above.
  EXPECT_EQ(spy.at(0).at(0).toString().toStdString(), ChartReadout(169, 128, 75));

  SmithChartView small(SmithChartView::Kind::Small);
  EXPECT_EQ(small.size(), QSize(121, 121));
  QSignalSpy smallSpy(&small, &SmithChartView::readoutChanged);
  QMouseEvent smallMove(QEvent::MouseMove, QPointF(80, 60), small.mapToGlobal(QPointF(80, 60)), Qt::NoButton,
                        Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&small, &smallMove);
  ASSERT_EQ(smallSpy.count(), 1);
  // The small view was given no reference, and its readout matches 50 Ω.
  EXPECT_EQ(smallSpy.at(0).at(0).toString().toStdString(), SmallChartReadout(80, 60, 50));
}

}  // namespace
}  // namespace ui
