// The gain and return-loss window, its table file and the frequency sweep
// on the Smith chart, opened from the designer window.
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "gammaplot/circuitwindow_support.h"
#include "gammaplot/ui/circuitcommands.h"
#include "gammaplot/ui/gainsweepwindow.h"
#include "gammaplot/ui/mainwindow.h"
#include "gammaplot/ui/sweeplimitsdlg.h"
#include "support/qttempfolder.h"
#include "support/windowdriver.h"
#include "ui/formvu.h"
#include "ui/smithchart.h"

namespace gammaplot {

using namespace circuit;
namespace {

using test::ModalAnswer;

class GainWindow : public ::testing::Test {
 protected:
  GainWindow() {
    window_.setQuietMessages(true);
    window_.setCurrentPage(1);
    // The L-match: shunt 15.9155 pF, series 79.5775 nH, RG = 100 Ω into
    // Zo = 50 Ω at 100 MHz.
    const QString sample = test::CopySample(files_.path(), QStringLiteral("lmatch.gpc"));
    EXPECT_TRUE(window_.circuitCommands()->OpenCircuitFile(sample).ok);
  }
  ui::TFormVu* OpenGain() {
    windowdriver::Click(window_, "GrafikBtn");
    ui::TFormVu* form = window_.circuitCommands()->gainWindow()->form();
    EXPECT_NE(form, nullptr);
    return form;
  }
  // The GT curve's value at exactly f (the sweep must have a point there).
  static double GtAt(const ui::TFormVu& form, double f) {
    const ui::GraphCurveData& curve = form.curves().at(0);
    const auto at = std::find(curve.x.begin(), curve.x.end(), f);
    EXPECT_NE(at, curve.x.end()) << f;
    return at == curve.x.end() ? NAN : curve.y[static_cast<std::size_t>(at - curve.x.begin())];
  }

  test::FreshConfig config_;
  testsupport::QtTempFolder files_;
  TSDIAppForm window_;
};

TEST_F(GainWindow, OpensWithTheCurveOfTheLMatch) {
  ui::TFormVu* form = OpenGain();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Power Gain GT"));
  // Opened for f = 100 MHz: xmax = Round125(10·f) = 1 GHz, xmin = xmax/1000,
  // 255 points on a logarithmic axis.
  const auto& g = form->graph();
  EXPECT_EQ(g.x.mode, engine::AxisMode::Logarithmic);
  EXPECT_DOUBLE_EQ(g.x.min, 1e6);
  EXPECT_DOUBLE_EQ(g.x.max, 1e9);
  ASSERT_EQ(form->curves().size(), 1u);
  const ui::GraphCurveData& gt = form->curves()[0];
  ASSERT_EQ(gt.x.size(), 255u);
  EXPECT_DOUBLE_EQ(gt.x.front(), 1e6);
  EXPECT_DOUBLE_EQ(gt.x.back(), 1e9);
  // A lossless match peaks at 0 dB near 100 MHz: the y axis tops at 10 dB.
  const double peak = *std::max_element(gt.y.begin(), gt.y.end());
  EXPECT_NEAR(peak, 0, 0.01);
  EXPECT_DOUBLE_EQ(g.y.max, 10);

  // A linear axis from 0 to 254 MHz puts the 255 points on whole MHz (the
  // first one step above 0), so the curve holds 90 and 100 MHz exactly.
  form->toggleXLogarithmic();
  ASSERT_TRUE(form->applyAxisLimit(ui::AxisEnd::XMax, 254e6));
  ASSERT_TRUE(form->applyAxisLimit(ui::AxisEnd::XMin, 0));
  ASSERT_DOUBLE_EQ(form->graph().x.min, 0);
  ASSERT_DOUBLE_EQ(form->graph().x.max, 254e6);
  // Hand calculation of the L-section (tests/gammaplot/ladder_test.cpp):
  // matched at 100 MHz, GT = −0.0196 dB at 90 MHz.
  EXPECT_NEAR(GtAt(*form, 100e6), 0.0, 5e-4);
  EXPECT_NEAR(GtAt(*form, 90e6), -0.0196, 5e-4);
  EXPECT_DOUBLE_EQ(form->curves()[0].x.front(), 1e6);
}

TEST_F(GainWindow, FollowsTheLadderWhileOpen) {
  ui::TFormVu* form = OpenGain();
  ASSERT_NE(form, nullptr);
  // An empty ladder is a through connection: 0 dB at every point.
  window_.deleteAll();
  const ui::GraphCurveData& gt = form->curves().at(0);
  ASSERT_EQ(gt.y.size(), 255u);
  for (double y : gt.y) ASSERT_EQ(y, 0.0);
  // The return loss joins as a second curve: 20·log10|Γout| of Zout =
  // 0.99999·Zo... for the empty ladder the output sees Zo, far below −40 dB.
  form->findChild<QCheckBox*>(QStringLiteral("RLCheckBox"))->click();
  ASSERT_EQ(form->curves().size(), 2u);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Power Gain GT and Return Loss RL"));
  for (double y : form->curves()[1].y) ASSERT_LT(y, -40);
}

// After "Auto" a gain flat at 0 dB (the empty ladder) lies below the top
// of the frame and its green line is drawn along the row of 0 dB.
TEST_F(GainWindow, AutoscaleLeavesRoomAboveAndDrawsTheCurve) {
  ui::TFormVu* form = OpenGain();
  ASSERT_NE(form, nullptr);
  window_.deleteAll();
  form->findChild<QCheckBox*>(QStringLiteral("RLCheckBox"))->click();
  windowdriver::Click(*form, "AutoBtn");
  const auto& g = form->graph();
  EXPECT_GT(g.y.max, 0);
  const QImage image = form->image();
  if (const char* folder = std::getenv("GAMMAPLOT_SCREENSHOTS")) image.save(QString::fromLocal8Bit(folder) + "/gain-auto.png");
  const int row = engine::GraphYToPixel(g, 0);
  int green = 0;
  for (int x = g.frame.left + 1; x < g.frame.right; ++x) green += image.pixelColor(x, row) == QColor(0, 128, 0);
  EXPECT_GT(green, (g.frame.right - g.frame.left) / 2) << "row " << row << " of " << g.frame.top << ".." << g.frame.bottom;

  // With the top set to 0 dB by hand the curve lies on the frame's top edge
  // and is still drawn there.
  ASSERT_TRUE(form->applyAxisLimit(ui::AxisEnd::YMax, 0));
  const QImage edge = form->image();
  green = 0;
  for (int x = g.frame.left + 1; x < g.frame.right; ++x) green += edge.pixelColor(x, g.frame.top) == QColor(0, 128, 0);
  EXPECT_GT(green, (g.frame.right - g.frame.left) / 2);
}

TEST_F(GainWindow, InterchangeFromTheWindowTurnsTheLadder) {
  ui::TFormVu* form = OpenGain();
  ASSERT_NE(form, nullptr);
  windowdriver::Click(*form, "InterchangeBtn");
  EXPECT_TRUE(window_.editor().ladder.interchanged);
  EXPECT_EQ(window_.editor().ladder.At(1).kind, ElementKind::Inductor);
}

TEST_F(GainWindow, TableFileRunsFromAHundredthToTwiceTheFrequency) {
  ui::TFormVu* form = OpenGain();
  ASSERT_NE(form, nullptr);
  const QString path = files_.path() + QStringLiteral("/gain.tab");
  ASSERT_TRUE(form->saveTableTo(path));
  const QList<QByteArray> lines = windowdriver::ReadFile(path).split('\n');
  ASSERT_GT(lines.size(), 2);
  EXPECT_TRUE(lines[0].startsWith("Calculated by gammaplot : f/Hz GT/dB RL/dB")) << lines[0].toStdString();
  // f = 100 MHz: from Round125(1 MHz) = 1 MHz in steps of Round125(1/3 MHz)
  // = 0.5 MHz up to CeilOneDigit(200 MHz) = 200 MHz: 399 lines.
  int data = 0;
  for (int k = 1; k < lines.size(); ++k) data += lines[k].trimmed().isEmpty() ? 0 : 1;
  EXPECT_EQ(data, 399);
}

TEST_F(GainWindow, SmithSweepTakesTheLimitsInEitherOrderAndRestoresTheFrequency) {
  auto* sweep = window_.findChild<QToolButton*>(QStringLiteral("SweepBtn"));
  ASSERT_NE(sweep, nullptr);
  ASSERT_TRUE(sweep->isEnabled());
  // f = 100 MHz: FloorOneDigit(90 MHz) and CeilOneDigit(110 MHz). The
  // one-digit floor rounds the mantissa less 0.5001, so an exact 9 gives 8.
  EXPECT_EQ(sweep->toolTip(), QStringLiteral("Frequency sweep from 80.00MHz to 200.00MHz"));
  ui::SmithChartView* view = nullptr;
  for (ui::SmithChartView* v : window_.findChildren<ui::SmithChartView*>()) {
    if (v->ChartKind() == ui::SmithChartView::Kind::Main) view = v;
  }
  ASSERT_NE(view, nullptr);
  const QImage before = view->grab().toImage();

  ModalAnswer<TSweepLimitsDlg> answer([](TSweepLimitsDlg* d) {
    EXPECT_EQ(windowdriver::Shown(*d, "UntereFrequenzEingabe"), QStringLiteral("80.000M"));
    EXPECT_EQ(windowdriver::Shown(*d, "ObereFrequenzEingabe"), QStringLiteral("200.000M"));
    windowdriver::Type(*d, "UntereFrequenzEingabe", "300M");
    windowdriver::Type(*d, "ObereFrequenzEingabe", "50M");
    d->accept();
  });
  sweep->click();
  ASSERT_TRUE(answer.answered());
  EXPECT_DOUBLE_EQ(window_.circuitCommands()->sweepLimits().fmin, 50e6);
  EXPECT_DOUBLE_EQ(window_.circuitCommands()->sweepLimits().fmax, 300e6);
  EXPECT_DOUBLE_EQ(window_.editor().settings.f, 100e6);
  EXPECT_FALSE(window_.findChild<QCheckBox*>(QStringLiteral("AktualisierenCheck"))->isChecked());
  // The swept points stay on the chart.
  EXPECT_NE(view->grab().toImage(), before);

  // "Cancel" keeps the limits.
  ModalAnswer<TSweepLimitsDlg> cancel([](TSweepLimitsDlg* d) {
    windowdriver::Type(*d, "UntereFrequenzEingabe", "1k");
    d->reject();
  });
  sweep->click();
  ASSERT_TRUE(cancel.answered());
  EXPECT_DOUBLE_EQ(window_.circuitCommands()->sweepLimits().fmin, 50e6);
  EXPECT_DOUBLE_EQ(window_.editor().settings.f, 100e6);
}

}  // namespace
}  // namespace gammaplot
