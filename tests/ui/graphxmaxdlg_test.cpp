#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "ui/xmaxdlg.h"

namespace ui {
namespace {

TEST(AxisScaleDialog, TypedValueOutsideTheRangeBeepsAndIsClamped) {
  TXmaxDlg1 dialog;
  dialog.setup("ymax=", 10, -100, 100);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Axis Scale");
  EXPECT_EQ(dialog.edit()->text(), "   10.000");  // a blank and EngFormatAligned(7, 2, 10)
  QSignalSpy beeps(&dialog, &TXmaxDlg1::beeped);
  dialog.edit()->selectAll();
  QTest::keyClicks(dialog.edit(), "150");
  EXPECT_EQ(beeps.size(), 1);  // "1" and "15" were in range
  EXPECT_EQ(dialog.value(), 100);
  QTest::mouseClick(dialog.findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.value(), 100);
}

TEST(AxisScaleDialog, AbortRestoresTheOpeningValue) {
  TXmaxDlg1 dialog;
  dialog.setup("xmin=", 1e6, 0, 1e12);
  dialog.show();
  dialog.edit()->selectAll();
  QTest::keyClicks(dialog.edit(), "5M");
  EXPECT_EQ(dialog.value(), 5e6);
  QTest::mouseClick(dialog.findChild<QPushButton*>("AbortBtn"), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(dialog.value(), 1e6);
}

// Steps by about one percent on two significant digits, worked by hand:
// 40 * 1.01 = 40.4 -> 41; 40 / 1.01 = 39.6 -> 39; from zero one thousandth
// of the range's end, one digit.
TEST(AxisScaleDialog, SpinButtonsStepUpAndDown) {
  struct Case { double start, lower, upper; bool up; double want; };
  const Case cases[] = {
      {40, -100, 100, true, 41},     {40, -100, 100, false, 39},
      {-40, -100, 100, true, -39},   {-40, -100, 100, false, -41},  // up is larger for negatives too
      {0, -100, 100, true, 0.1},     {0, -100, 100, false, -0.09},  // -FloorOneDigit(0.1)
      {0, 0, 100, false, 0.09},      // FloorOneDigit(0.1): a lower limit of 0 stays above it
      {100, -100, 100, true, 100},   // held at the upper end
  };
  for (const auto& c : cases) {
    TXmaxDlg1 dialog;
    dialog.setup("ymax=", c.start, c.lower, c.upper);
    dialog.show();
    QTest::mouseClick(dialog.findChild<QToolButton*>(c.up ? "SpinButtonUp" : "SpinButtonDown"), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(dialog.value(), c.want) << c.start << (c.up ? " up" : " down");
  }
  TXmaxDlg1 dialog;
  dialog.setup("ymax=", 10, -100, 100);
  dialog.spinDown();
  EXPECT_EQ(dialog.edit()->text(), "    9.00");  // a blank and EngFormatAligned(6, 1, 9)
}

}  // namespace
}  // namespace ui
