#include "circuit/smithgeometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/twoportterminations.h"

namespace circuit {
namespace {

using engine::CIm;
using engine::CMake;
using engine::CRe;

TEST(ChartGeometry, GammaToPixelAndBackWithinAPixel) {
  for (const ChartGeometry* chart : {&kMainChart, &kSmallChart}) {
    for (double re = -1; re <= 1; re += 0.05) {
      for (double im = -1; im <= 1; im += 0.05) {
        if (re * re + im * im > 1) continue;
        const Pixel p = PixelOfGamma(*chart, CMake(re, im));
        const Complex back = GammaOfPixel(*chart, p.x, p.y);
        EXPECT_LE(std::fabs(CRe(back) - re), 1.5 / chart->scale) << re << " " << im;
        EXPECT_LE(std::fabs(CIm(back) - im), 1.5 / chart->scale) << re << " " << im;
      }
    }
  }
}

TEST(ChartGeometry, CentreAndRim) {
  // x = round(126·Re Γ + 126.5), y = round(127.5 − 126·Im Γ), halves away from zero.
  const Pixel centre = PixelOfGamma(kMainChart, CMake(0, 0));
  EXPECT_EQ(centre.x, 127);
  EXPECT_EQ(centre.y, 128);
  const Complex g = GammaOfPixel(kMainChart, 127, 128);
  EXPECT_EQ(CRe(g), 0);
  EXPECT_EQ(CIm(g), 0);
  // Positive imaginary part is up.
  const Pixel top = PixelOfGamma(kMainChart, CMake(0, 1));
  EXPECT_EQ(top.x, 127);
  EXPECT_EQ(top.y, 2);  // round(1.5)
  const Pixel right = PixelOfGamma(kMainChart, CMake(1, 0));
  EXPECT_EQ(right.x, 253);

  // Small chart: Γ = 0 is drawn at (61, 61) but read at (60, 60), as stated.
  EXPECT_EQ(PixelOfGamma(kSmallChart, CMake(0, 0)).x, 61);
  EXPECT_EQ(PixelOfGamma(kSmallChart, CMake(0, 0)).y, 61);
  EXPECT_EQ(CRe(GammaOfPixel(kSmallChart, 60, 60)), 0);
  EXPECT_EQ(CIm(GammaOfPixel(kSmallChart, 60, 60)), 0);
}

TEST(ChartGeometry, PointsBeyondTheRim) {
  // |Γ| = 1.5 maps outside the picture; 1e20 (a reciprocal of zero) stays a
  // finite pixel far outside, without overflowing the coordinates.
  const Pixel outside = PixelOfGamma(kMainChart, CMake(1.5, 0));
  EXPECT_EQ(outside.x, 316);  // round(189 + 126.5)
  const Pixel huge = PixelOfGamma(kMainChart, CMake(1e20, -1e20));
  EXPECT_EQ(huge.x, kPixelLimit);
  EXPECT_EQ(huge.y, kPixelLimit);
  // The small chart marks nothing at or beyond |Γ| = 1.01.
  EXPECT_TRUE(SmallChartMarks(CMake(1.0, 0)));
  EXPECT_TRUE(SmallChartMarks(CMake(0, -1.009)));
  EXPECT_FALSE(SmallChartMarks(CMake(1.01, 0)));
  EXPECT_FALSE(SmallChartMarks(CMake(-0.8, 0.8)));
}

TEST(ChartReadout, CentreOfTheMainChart) {
  EXPECT_EQ(ChartReadout(127, 128, 50),
            "|r|=0.000 (RL=-60.00dB) , Phi=0.0°, Z=50.00Ohms+j0.0Ohms=50.0Ohms·exp(j0°), "
            "Y=20.00mS+j0.0S=20.0mS·exp(j0°), VSWR=1.00, Q=0.00");
}

TEST(ChartReadout, TopIsPositiveReactance) {
  // Pixel (127, 2) is Γ = +j: Z = +j50 Ω and Y = −j20 mS; the rim has no VSWR.
  const std::string text = ChartReadout(127, 2, 50);
  EXPECT_NE(text.find("|r|=1.000"), std::string::npos) << text;
  EXPECT_NE(text.find("Phi=90.0°"), std::string::npos) << text;
  EXPECT_NE(text.find("+j50.00Ohms"), std::string::npos) << text;
  EXPECT_NE(text.find("-j20.00mS"), std::string::npos) << text;
  EXPECT_NE(text.find("VSWR=undef."), std::string::npos) << text;
}

TEST(ChartReadout, VswrAndQ) {
  // Pixel (169, 128): Γ = 42/126 = 1/3, Z = 100 Ω, VSWR 2, Q 0 (hand calculation).
  EXPECT_NE(ChartReadout(169, 128, 50).find(", VSWR=2.00, Q=0.00"), std::string::npos);
  // The right edge, |Γ| = 1 within 1e-4: VSWR undefined; so beyond the rim,
  // where the formula would turn negative.
  EXPECT_NE(ChartReadout(253, 128, 50).find("VSWR=undef."), std::string::npos);
  EXPECT_NE(ChartReadout(10, 10, 50).find("VSWR=undef."), std::string::npos);
}

TEST(ChartReadout, SmallChart) {
  // Pixel (80, 60): Γ = 20/60 = 1/3, Z = 100 Ω.
  EXPECT_EQ(SmallChartReadout(80, 60, 50),
            "|r|=0.333, Phi=0.0°, Z=100.00Ohms+j0.0Ohms=100.00Ohms·exp(j0.0°), VSWR=2.00, Q=0.00");
  // Pixel (60, 0): Γ = +j, Z = +j50 Ω: the admittance has no real part.
  EXPECT_NE(SmallChartReadout(60, 0, 50).find("Q=undef."), std::string::npos);
}

TEST(AxisLabels, AgreeWithTheReadoutAtTheRim) {
  for (const double zo : {50.0, 75.0, 1e3}) {
    for (const bool y : {false, true}) {
      const std::vector<AxisLabel> labels = AxisLabels(!y, y, zo);
      ASSERT_EQ(labels.size(), 9u);
      for (const AxisLabel& label : labels) {
        // The read-out's conversion, slightly inside the rim.
        const Complex gamma = engine::CScale(label.rimGamma, 0.999999);
        const double shown = y ? CIm(engine::YFromGamma(zo, gamma)) : CIm(engine::ZFromGamma(zo, gamma));
        EXPECT_NEAR(label.value, shown, 1e-4 * std::fabs(shown)) << zo << " " << y << " " << label.x;
      }
    }
  }
}

TEST(AxisLabels, TextsAndWhereTheyGo) {
  // Top centre is Γ = +j: +Zo on the Z chart (and with both), −1/Zo on the Y chart.
  const auto top = [](const std::vector<AxisLabel>& labels) {
    for (const AxisLabel& l : labels) {
      if (l.x == 1) return l;
    }
    return AxisLabel{};
  };
  const AxisLabel z = top(AxisLabels(true, false, 50));
  EXPECT_NEAR(CRe(z.rimGamma), 0, 1e-12);
  EXPECT_NEAR(CIm(z.rimGamma), 1, 1e-12);
  EXPECT_EQ(z.text, "50.0");
  EXPECT_EQ(top(AxisLabels(true, true, 50)).text, "50.0");
  EXPECT_EQ(top(AxisLabels(false, true, 50)).text, "-20.0m");

  // Lower left, where x = −0.25 meets the rim: −12.5 Ω, and +80 mS on the Y chart.
  for (const AxisLabel& l : AxisLabels(true, false, 50)) {
    if (l.x == -0.25) {
      EXPECT_EQ(l.text, "-12.5");
      EXPECT_LT(CRe(l.rimGamma), 0);
      EXPECT_LT(CIm(l.rimGamma), 0);
    }
  }
  for (const AxisLabel& l : AxisLabels(false, true, 50)) {
    if (l.x == -0.25) {
      EXPECT_EQ(l.text, "80.0m");
    }
  }
  EXPECT_TRUE(AxisLabels(false, false, 50).empty());  // the polar grid has none
}

TEST(OverlayCircles, Geometry) {
  // Q = 1: b = √2 − 1, and jb is the impedance (1 + jb)/(1 − jb) = 1 + j (hand calculation).
  const QCircle q1 = QCircleGeometry(1);
  EXPECT_NEAR(q1.b, std::sqrt(2.0) - 1, 1e-12);
  for (const double q : kQCircleValues) {
    const QCircle c = QCircleGeometry(q);
    const Complex z = engine::ZFromGamma(1, CMake(0, c.b));
    EXPECT_NEAR(CIm(z) / CRe(z), q, 1e-9 * q);
    // The circle runs through Γ = ±1.
    EXPECT_NEAR(std::hypot(1.0, c.b - c.R), c.R, 1e-12);
  }
  EXPECT_NEAR(VswrCircleRadius(2), 1.0 / 3, 1e-15);
  EXPECT_NEAR(ReturnLossCircleRadius(20), 0.1, 1e-15);
  EXPECT_EQ(QCircleLabel(0.5), "Q=0.50");
  EXPECT_EQ(VswrCircleLabel(1.5), "VSWR=1.5:1");
  EXPECT_EQ(ReturnLossCircleLabel(6), "RL=6.0dB");
}

TEST(OverlayCircles, ItemTextsCarryTheirValues) {
  for (std::size_t i = 0; i < kQCircleValues.size(); ++i) {
    EXPECT_EQ(std::stod(std::string(kQCircleItems[i]).substr(2)), kQCircleValues[i]);
    EXPECT_EQ(std::stod(std::string(kVswrCircleItems[i]).substr(5)), kVswrCircleValues[i]);
  }
  for (std::size_t i = 0; i < kRlCircleValues.size(); ++i) {
    EXPECT_EQ(std::stod(std::string(kRlCircleItems[i]).substr(3)), kRlCircleValues[i]);
  }
}

TEST(FilePointLabels, StepByCount) {
  const std::pair<int, int> cases[] = {{1, 1},   {10, 1},  {11, 2},  {20, 2},  {21, 4},  {50, 4},
                                       {51, 10}, {100, 10}, {101, 20}, {200, 20}, {201, 50}, {253, 50}};
  for (const auto& [count, step] : cases) EXPECT_EQ(FilePointLabelStep(count), step) << count;
}

}  // namespace
}  // namespace circuit
