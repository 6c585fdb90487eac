// The graph windows driven as a person would, with a known curve fed in the
// way the owning programs do: a recompute function that samples the curve
// over the window's present x range.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/graphreadout.h"
#include "engine/graphticks.h"
#include "engine/numeric.h"
#include "engine/valuetext.h"
#include "support/qttempfolder.h"
#include "ui/formphi.h"
#include "ui/formvu.h"
#include "ui/hilfebox.h"
#include "ui/xmaxdlg.h"

namespace ui {
namespace {

// Drives the gain, transfer and phase graph windows through their buttons, mouse, dialogs and
// menus, and checks the axis limits, curves, titles, readouts and files that result. Each window
// gets its curves only through a recompute callback that samples a known resonator curve centred
// on kF0 over the window's present x range. Because of that, every zoom or limit change can be
// checked against resampled data and against a count of recomputes. GainWindow builds the gain
// window in the order the tests rely on: callback, start axes, show, first recompute, then fit to
// the curve maximum. Modal dialogs are answered from zero-delay timers that fire inside the
// dialog's own event loop. Pixel colour counts inside the plotting frame tell which curve styles
// were drawn.
constexpr double kF0 = 1e8;

// A single resonator of loaded Q 5 at f0: GT = 1 / (1 + Q^2 (f/f0 - f0/f)^2)
// and, lossless, |r|^2 = 1 - GT.
double ResonatorGtDb(double f) {
  // At f = f0 the detuning d is 0 and GT is 0 dB. At f = 2 f0, d = 5 * (2 - 0.5) = 7.5, so GT =
  // -10 log10(57.25), about -17.6 dB.
  const double d = 5 * (f / kF0 - kF0 / f);
  return -10 * std::log10(1 + d * d);
}

// A gain and return loss window fed by the resonator, ready for the tests once construction ends;
// recomputes counts each call of the callback, so a test can tell whether an action resampled.
struct GainWindow {
  TFormVu w{TFormVu::Variant::GainReturnLoss};
  int recomputes = 0;

  explicit GainWindow(bool show = true) {
    // The callback reads the window's own x range and point count on each call, so it follows
    // zooms, typed limits and the high-resolution switch.
    w.setRecompute([this] {
      ++recomputes;
      const auto f = engine::GraphSampleX(w.graph().x, w.curvePoints());
      std::vector<double> gt, rl;
      for (const double x : f) {
        gt.push_back(ResonatorGtDb(x));
        // The return loss is 10 log10(1 - 10^(GT/10)). At f0 that power ratio is exactly 0, and
        // the 1e-12 floor turns the log of zero into -120 dB instead of minus infinity.
        rl.push_back(10 * std::log10(std::max(1 - std::pow(10, ResonatorGtDb(x) / 10), 1e-12)));
      }
      w.setGainCurves(f, gt, rl);
    });
    w.startGainAxes(kF0);
    if (show) {
      w.show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
    // The first recompute comes before fitGainMaximum, so the fit has samples to work from; the 0
    // dB peak is what gives the y max of 10 checked below.
    w.recomputeAndRedraw();
    w.fitGainMaximum();
  }

  // Both lookups go by object name and return null if the name is absent, so a renamed widget
  // shows up as a crash in the test using it.
  QToolButton* button(const char* name) { return w.findChild<QToolButton*>(name); }
  QWidget* view() { return w.findChild<QWidget*>("Image1"); }
};

// Pixels of one colour strictly inside the plotting frame.
int CountInsideFrame(const GraphWindow& w, QColor colour) {
  const auto& f = w.graph().frame;
  int n = 0;
  for (int y = f.top + 1; y < f.bottom; ++y) {
    for (int x = f.left + 1; x < f.right; ++x) n += w.image().pixelColor(x, y) == colour;
  }
  return n;
}

TEST(GraphWindow, OpensWithTheAxesOfItsDesignFrequency) {
  GainWindow g;
  const auto& s = g.w.graph();
  EXPECT_DOUBLE_EQ(s.x.max, 1e9);   // Round125(10 f0)
  EXPECT_DOUBLE_EQ(s.x.min, 1e6);   // xmax * 0.001
  EXPECT_EQ(s.x.mode, engine::AxisMode::Logarithmic);
  EXPECT_EQ(s.y.min, -40);
  EXPECT_EQ(s.y.max, 10);           // max GT 0 dB: 5 * CeilOneDigit(0) = 0, at least 10
  // The point count is one less than the sample count: 254 points give 255 x values.
  EXPECT_EQ(g.w.curvePoints(), 254);
  ASSERT_EQ(g.w.curves().size(), 1u);
  EXPECT_EQ(g.w.curves()[0].x.size(), 255u);
  EXPECT_EQ(g.w.windowTitle(), "Power Gain GT");
  EXPECT_EQ(g.w.image().size(), g.view()->size());
}

// With ymax = 100 over 300 pixels the −1 dB and −3 dB lines lie about six
// pixels apart, closer than a text line of 14: the "-3dB" label goes under
// its line; far apart, both sit 3 pixels above their lines.
TEST(GraphWindow, LevelLabelsNeverOverlap) {
  const QSize text(30, 14);
  // The second and third arguments are the pixel rows of the two level lines. Close together,
  // label 0 ends at 97 = 100 - 3 and label 1 starts at 109 = 106 + 3, under its line.
  const auto close = ui::LevelLabelBoxes(500, 100, 106, text, text);
  EXPECT_FALSE(close[0].intersects(close[1]));
  EXPECT_EQ(close[0].bottom() + 1, 97);
  EXPECT_EQ(close[1].top(), 109);
  const auto apart = ui::LevelLabelBoxes(500, 100, 160, text, text);
  // Far apart, label 1 ends at 157 = 160 - 3, above its line like label 0.
  EXPECT_EQ(apart[1].bottom() + 1, 157);
  EXPECT_EQ(apart[0].left(), 479);
}

TEST(GraphWindow, DotsButtonCyclesLineCrossesBars) {
  GainWindow g;
  const QColor markerBlue(0, 0, 255), barRed(255, 0, 0), lineGreen(0, 128, 0);
  const struct { CurveStyle style; bool line, markers, bars; } expected[] = {
      {CurveStyle::LineMarkers, true, true, false},
      {CurveStyle::Bars, false, false, true},
      {CurveStyle::Line, true, false, false},
  };
  // A fresh window draws a plain line, so no marker blue is found before the first click.
  EXPECT_EQ(g.w.curveStyle(), CurveStyle::Line);
  EXPECT_EQ(CountInsideFrame(g.w, markerBlue), 0);
  for (const auto& e : expected) {
    // Each click moves one step through the cycle. After three clicks the style is back at Line,
    // so the table also checks that the cycle wraps.
    QTest::mouseClick(g.button("DotsBtn"), Qt::LeftButton);
    EXPECT_EQ(g.w.curveStyle(), e.style);
    // GT alone is shown: its line is green, its markers blue, its bars red.
    EXPECT_EQ(CountInsideFrame(g.w, lineGreen) > 0, e.line);
    EXPECT_EQ(CountInsideFrame(g.w, markerBlue) > 0, e.markers);
    EXPECT_EQ(CountInsideFrame(g.w, barRed) > 0, e.bars);
  }
}

TEST(GraphWindow, ZoomButtonsChangeTheLimitsAndResampleTheCurve) {
  GainWindow g;
  const int before = g.recomputes;
  QTest::mouseClick(g.button("ZoomInBtn"), Qt::LeftButton);
  const auto& s = g.w.graph();
  EXPECT_DOUBLE_EQ(s.x.min, 1e7);  // 1e6..1e9 spans more than a decade: min x 10
  EXPECT_DOUBLE_EQ(s.x.max, 1e8);  // max(1e9 * 0.1, 1e7 * 10)
  EXPECT_NEAR(s.y.min, -40 * 2.0 / 3, 1e-12);  // about the y origin 0
  EXPECT_NEAR(s.y.max, 10 * 2.0 / 3, 1e-12);
  // A zoom samples the curve exactly once; the first sample sits on the new x minimum.
  EXPECT_EQ(g.recomputes, before + 1);
  EXPECT_DOUBLE_EQ(g.w.curves()[0].x.front(), 1e7);
  // Zooming out reverses the zoom in exactly, back to the opening limits.
  QTest::mouseClick(g.button("ZoomOutBtn"), Qt::LeftButton);
  EXPECT_DOUBLE_EQ(s.x.min, 1e6);
  EXPECT_DOUBLE_EQ(s.x.max, 1e9);
  EXPECT_NEAR(s.y.min, -40, 1e-12);
  EXPECT_NEAR(s.y.max, 10, 1e-12);
}

TEST(GraphWindow, AxisLimitAtOrBeyondTheOtherEndIsRefused) {
  GainWindow g;
  auto& s = g.w.graph();
  // Each refused limit leaves every axis as it was, which the next checks confirm before a valid
  // limit is applied.
  EXPECT_FALSE(g.w.applyAxisLimit(AxisEnd::YMax, -40));  // at the minimum
  EXPECT_FALSE(g.w.applyAxisLimit(AxisEnd::YMax, -50));
  EXPECT_FALSE(g.w.applyAxisLimit(AxisEnd::YMin, 10));
  EXPECT_FALSE(g.w.applyAxisLimit(AxisEnd::XMin, 0));    // no zero on a log axis
  EXPECT_EQ(s.y.min, -40);
  EXPECT_EQ(s.y.max, 10);
  EXPECT_DOUBLE_EQ(s.x.min, 1e6);
  EXPECT_TRUE(g.w.applyAxisLimit(AxisEnd::YMax, 20));
  EXPECT_EQ(s.y.max, 20);
  EXPECT_EQ(s.y.step, 2);  // Round125(60 * 0.02 = 1.2)
  EXPECT_TRUE(g.w.applyAxisLimit(AxisEnd::XMax, 1e8));
  EXPECT_DOUBLE_EQ(s.x.max, 1e8);
  // The 1 Hz tolerance allows for rounding in the last sample of the resampled range.
  EXPECT_NEAR(g.w.curves()[0].x.back(), 1e8, 1);  // resampled over the new range
}

TEST(GraphWindow, RightButtonRectangleBecomesTheNewRange) {
  GainWindow g;
  g.w.toggleXLogarithmic();
  g.w.setAxes(engine::AxisMode::Linear, 0, 200e6, 0, 10e6, engine::AxisMode::Linear, -40, 10, 0, 1, 10);
  g.w.redraw();
  const auto& s = g.w.graph();
  // The rectangle corners are placed through the same value-to-pixel mapping the window uses. The
  // drag goes from the upper left (50 MHz, 0 dB) to the lower right (150 MHz, -20 dB).
  const QPoint from(engine::GraphXToPixel(s, 50e6), engine::GraphYToPixel(s, 0));
  const QPoint to(engine::GraphXToPixel(s, 150e6), engine::GraphYToPixel(s, -20));
  QTest::mousePress(g.view(), Qt::RightButton, {}, from);
  QTest::mouseRelease(g.view(), Qt::RightButton, {}, to);
  // One pixel is 200 MHz / 650 = 0.3 MHz and 50 dB / 484 = 0.1 dB.
  EXPECT_NEAR(s.x.min, 50e6, 0.4e6);
  EXPECT_NEAR(s.x.max, 150e6, 0.4e6);
  EXPECT_NEAR(s.y.min, -20, 0.11);
  EXPECT_NEAR(s.y.max, 0, 0.11);
  EXPECT_EQ(s.x.step, engine::Round125((s.x.max - s.x.min) * 0.02));
  // Released to the left of the press: nothing changes.
  const double min = s.x.min;
  QTest::mousePress(g.view(), Qt::RightButton, {}, to);
  // Only the x minimum is compared after this drag. A right-to-left drag must not replace the
  // range.
  QTest::mouseRelease(g.view(), Qt::RightButton, {}, from);
  EXPECT_EQ(s.x.min, min);
}

TEST(GraphWindow, CheckBoxesKeepOneCurveAndNameTheWindow) {
  GainWindow g;
  auto* gt = g.w.findChild<QCheckBox*>("GTCheckBox");
  auto* rl = g.w.findChild<QCheckBox*>("RLCheckBox");
  rl->click();
  EXPECT_EQ(g.w.windowTitle(), "Power Gain GT and Return Loss RL");
  EXPECT_EQ(g.w.curves().size(), 2u);
  gt->click();
  EXPECT_EQ(g.w.windowTitle(), "Return Loss RL");
  rl->click();  // both cleared: GT comes back
  EXPECT_TRUE(gt->isChecked());
  EXPECT_FALSE(rl->isChecked());
  EXPECT_EQ(g.w.windowTitle(), "Power Gain GT");
}

TEST(GraphWindow, EachWindowReadsOutItsOwnAxes) {
  GainWindow a;
  GainWindow b;
  b.w.toggleXLogarithmic();
  b.w.setAxes(engine::AxisMode::Linear, 0, 200e6, 0, 10e6, engine::AxisMode::Linear, -20, 0, 0, 1, 10);
  b.w.redraw();
  // The same pixel is sent to both views, so differing texts show that each window converts it
  // with its own axes and not with shared state.
  const QPoint pixel(300, 200);
  for (QWidget* view : {a.view(), b.view()}) {
    QMouseEvent move(QEvent::MouseMove, pixel, view->mapToGlobal(pixel), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view, &move);
  }
  const auto expected = [&pixel](const engine::GraphState& s) {
    return QString::fromStdString(engine::GainReadout(engine::GraphPixelToX(s, pixel.x()),
                                                      engine::GraphPixelToY(s, pixel.y()), true, false));
  };
  // The expected text is built from the window's own mapping of that pixel, through the gain
  // readout with the same two flags.
  EXPECT_EQ(a.w.statusText(), expected(a.w.graph()));
  EXPECT_EQ(b.w.statusText(), expected(b.w.graph()));
  // Window a keeps its logarithmic 1 MHz to 1 GHz axis, untouched by the changes made to b.
  EXPECT_NE(a.w.statusText(), b.w.statusText());
  EXPECT_EQ(a.w.graph().x.mode, engine::AxisMode::Logarithmic);
  EXPECT_DOUBLE_EQ(a.w.graph().x.max, 1e9);
}

TEST(GraphWindow, PointerNearAnAxisEndShowsAResizeCursor) {
  GainWindow g;
  const auto& s = g.w.graph();
  // Five pixels in from the right frame edge, on the 0 dB row, counts as near the x maximum; near
  // the top of the y axis gives the vertical cursor, and the middle of the plot the cross.
  const QPoint nearXMax(s.frame.right - 5, engine::GraphYToPixel(s, 0));
  g.w.mouseMovedTo(nearXMax);
  EXPECT_EQ(g.view()->cursor().shape(), Qt::SizeHorCursor);
  const QPoint nearYMax(s.frame.left + 2, s.frame.top + 3);
  g.w.mouseMovedTo(nearYMax);
  EXPECT_EQ(g.view()->cursor().shape(), Qt::SizeVerCursor);
  g.w.mouseMovedTo(QPoint((s.frame.left + s.frame.right) / 2, (s.frame.top + s.frame.bottom) / 2));
  EXPECT_EQ(g.view()->cursor().shape(), Qt::CrossCursor);
}

// The whole road: a left press near the top of the y axis opens "ymax=",
// 150 typed there beeps and is held at 100, OK makes it the new limit.
TEST(GraphWindow, LeftPressNearAnAxisEndAsksForTheLimit) {
  GainWindow g;
  const auto& s = g.w.graph();
  QString caption;
  int beeps = 0;
  // mousePress below does not return until the modal dialog closes. A zero-delay timer therefore
  // runs inside the dialog's event loop and can find it as the active modal widget. A failing
  // ASSERT only leaves this lambda.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<TXmaxDlg1*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    caption = dialog->findChild<QLabel*>("Label1")->text();
    QObject::connect(dialog, &TXmaxDlg1::beeped, [&beeps] { ++beeps; });
    // The existing text is selected first so that the typed keys replace it rather than append to
    // it.
    dialog->edit()->selectAll();
    QTest::keyClicks(dialog->edit(), "150");
    QTest::mouseClick(dialog->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
  });
  QTest::mousePress(g.view(), Qt::LeftButton, {}, QPoint(s.frame.left + 2, s.frame.top + 3));
  EXPECT_EQ(caption, "ymax=");
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(s.y.max, 100);
  EXPECT_EQ(s.y.step, 5);  // Round125(140 * 0.02 = 2.8)
}

// Answers the next modal "Axis Scale" dialog with a typed value.
void AnswerNextDialog(const char* typed, QString* caption) {
  // typed and caption are captured by value because the timer fires after this function has
  // returned. The caller's QString must outlive the dialog.
  QTimer::singleShot(0, [typed, caption] {
    auto* dialog = qobject_cast<TXmaxDlg1*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    *caption = dialog->findChild<QLabel*>("Label1")->text();
    dialog->edit()->selectAll();
    QTest::keyClicks(dialog->edit(), typed);
    QTest::mouseClick(dialog->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
  });
}

TEST(GraphWindow, DoubleClickAsksForBothOrigins) {
  GainWindow g;
  // Switching to linear autoscales x over the samples, as the next checks show.
  QTest::mouseClick(g.button("XLogBtn"), Qt::LeftButton);
  const auto& s = g.w.graph();
  // Linear now, autoscaled over the samples 1e6..1e9: 0 up to CeilOneDigit(1e9).
  EXPECT_EQ(s.x.mode, engine::AxisMode::Linear);
  EXPECT_EQ(s.x.min, 0);
  EXPECT_DOUBLE_EQ(s.x.max, 1e9);
  QString xCaption, yCaption;
  // "200M" uses an engineering suffix and is expected to read back as 200e6.
  AnswerNextDialog("200M", &xCaption);
  // Scheduling the y answer from inside a zero timer puts it one event-loop turn behind the x
  // answer, so the x dialog is answered first.
  QTimer::singleShot(0, [&] { AnswerNextDialog("-10", &yCaption); });
  // The double click lands five pixels above the bottom frame edge, halfway across; it opens the
  // xo dialog and then the yo dialog.
  QTest::mouseDClick(g.view(), Qt::LeftButton, {}, QPoint((s.frame.left + s.frame.right) / 2, s.frame.bottom - 5));
  EXPECT_EQ(xCaption, "xo=");
  EXPECT_EQ(yCaption, "yo=");
  EXPECT_DOUBLE_EQ(s.x.origin, 200e6);
  EXPECT_EQ(s.y.origin, -10);
}

TEST(GraphWindow, AutoscaleOfAFlatZeroDecibelLineKeepsAnAxis) {
  GainWindow g;
  // The callback is replaced after construction, so the flat line only appears with the autoscale
  // click. The return loss vector is left empty.
  g.w.setRecompute([&g] {
    const auto f = engine::GraphSampleX(g.w.graph().x, g.w.curvePoints());
    g.w.setGainCurves(f, std::vector<double>(f.size(), 0.0), {});
  });
  QTest::mouseClick(g.button("AutoBtn"), Qt::LeftButton);
  const auto& s = g.w.graph();
  // A curve with no spread must still give a y range around it and a positive step, not a
  // zero-height axis.
  EXPECT_LT(s.y.min, 0);
  EXPECT_GT(s.y.max, 0);
  EXPECT_GT(s.y.step, 0);
}

TEST(GraphWindow, WindowSizesNeverBelowTheMinimum) {
  GainWindow g;
  g.w.resize(640, 480);
  QTest::mouseClick(g.button("IncreaseBtn"), Qt::LeftButton);
  // Increase scales both sides by 4/3: 640 * 4/3 = 853.33, rounded to 853, and 480 * 4/3 = 640.
  EXPECT_EQ(g.w.size(), QSize(853, 640));  // 4/3 of 640 x 480, rounded
  // Five decreases would go well below the minimum if unchecked. The window must stop at 400 by
  // 350.
  for (int i = 0; i < 5; ++i) QTest::mouseClick(g.button("DecreaseBtn"), Qt::LeftButton);
  EXPECT_GE(g.w.width(), 400);
  EXPECT_GE(g.w.height(), 350);
  // Events are processed first, because the image follows the view only after the resize has been
  // handled.
  QApplication::processEvents();
  EXPECT_EQ(g.w.image().size(), g.view()->size());  // the image follows the window
}

class GraphOutput : public ::testing::Test {
 protected:
  testsupport::QtTempFolder dir;
  QString path(const char* name) const { return dir.filePath(name); }
};

TEST_F(GraphOutput, BitmapHasTheImageSizeAndOtherExtensionsTheirFormat) {
  GainWindow g;
  ASSERT_TRUE(g.w.saveImageTo(path("gain.bmp")));
  QFile bmp(path("gain.bmp"));
  ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
  EXPECT_EQ(bmp.read(2), "BM");
  const QImage back(path("gain.bmp"));
  EXPECT_EQ(back.size(), g.w.image().size());
  // A corner pixel outside the frame is expected to keep the white background.
  EXPECT_EQ(back.pixelColor(3, 3), QColor(Qt::white));
  ASSERT_TRUE(g.w.saveImageTo(path("gain.png")));
  QFile png(path("gain.png"));
  ASSERT_TRUE(png.open(QIODevice::ReadOnly));
  EXPECT_EQ(png.read(4), "\x89PNG");
  // Exactly two files, the bmp and the png, so a save leaves no temporary file behind.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);  // no temporary left behind
}

TEST_F(GraphOutput, UnwritableFileIsReportedNotClaimed) {
  GainWindow g;
  // The folder does not exist, so the save must fail and report the file by name in the
  // FileErrorBox.
  EXPECT_FALSE(g.w.saveImageTo(path("missing/folder/gain.bmp")));
  auto* box = g.w.findChild<QMessageBox*>("FileErrorBox");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->text().contains("gain.bmp"));
  box->close();
}

TEST_F(GraphOutput, TableFileHoldsTheCurve) {
  GainWindow g;
  // Table saving stays disabled until an owner supplies the lines through setTableSource.
  EXPECT_FALSE(g.w.action("SaveasTable1")->isEnabled());  // no columns without an owner
  // The owner's columns: frequency and GT of the present curve.
  g.w.setTableSource([&g] {
    std::vector<std::string> lines = {"Calculated by test : f/Hz GT/dB Phi/\xC2\xB0"};
    const auto& c = g.w.curves()[0];
    for (std::size_t i = 0; i < c.x.size(); ++i) {
      // Each row is an engineering-format frequency and a fixed-format GT, both width 7 with 3
      // digits.
      lines.push_back(engine::EngFormatAligned(7, 3, c.x[i]) + " " + engine::FieldFormat(7, 3, c.y[i]));
    }
    return lines;
  });
  EXPECT_TRUE(g.w.action("SaveasTable1")->isEnabled());
  ASSERT_TRUE(g.w.saveTableTo(path("gain.tab")));
  QFile file(path("gain.tab"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = file.readAll().split('\n');
  // split on '\n' gives 1 header + 255 rows + 1 empty piece after the final newline = 257.
  ASSERT_EQ(lines.size(), 257);  // header, 255 points, nothing after the last CR LF
  EXPECT_EQ(lines[0], "Calculated by test : f/Hz GT/dB Phi/\xB0\r");  // one 8-bit degree sign
  EXPECT_TRUE(lines[256].isEmpty());
  const auto& c = g.w.curves()[0];
  for (int i = 1; i <= 255; ++i) {
    ASSERT_TRUE(lines[i].endsWith('\r')) << i;
    const QList<QByteArray> fields = lines[i].simplified().split(' ');
    ASSERT_EQ(fields.size(), 2) << lines[i].constData();
    // The frequency is allowed a relative error of one part in a thousand, since it is written
    // with only three digits.
    EXPECT_NEAR(engine::EngParse(fields[0].toStdString()), c.x[i - 1], c.x[i - 1] * 1e-3);
    // 0.0006 dB covers the at most 0.0005 dB lost by printing GT with three decimals.
    EXPECT_NEAR(fields[1].toDouble(), ResonatorGtDb(c.x[i - 1]), 0.0006);
  }
}

TEST_F(GraphOutput, PrintsToAPdfFileWithoutAPrinter) {
  GainWindow g;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path("gain.pdf"));
  // Output goes to a PDF file, so no printer device is needed.
  g.w.printTo(printer);
  QFile pdf(path("gain.pdf"));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_EQ(pdf.read(4), "%PDF");
  EXPECT_GT(pdf.size(), 1000);
  // The toolbar is expected to be visible again once printing is done.
  EXPECT_TRUE(g.w.toolBar()->isVisible());  // back after printing
}

// Monte-Carlo curves go over the picture without clearing it; the next
// redraw shows the owner's curves alone.
TEST(GraphWindow, OverlayCurveStaysUntilTheNextRedraw) {
  GainWindow g;
  const QColor mc(200, 0, 200);
  const auto& nominal = g.w.curves()[0];
  std::vector<double> shifted;
  // The overlay is drawn 5 dB below the nominal curve, so its pixels mostly do not cover the green
  // ones.
  for (const double y : nominal.y) shifted.push_back(y - 5);
  g.w.drawOverlayCurve(nominal.x, shifted, mc);
  EXPECT_GT(CountInsideFrame(g.w, mc), 100);
  EXPECT_GT(CountInsideFrame(g.w, QColor(0, 128, 0)), 100);  // the nominal curve is still there
  // A redraw paints only the owner's curves, so every overlay pixel is gone.
  g.w.redraw();
  EXPECT_EQ(CountInsideFrame(g.w, mc), 0);
}

TEST(GraphWindow, CopyPutsTheGraphOnTheClipboard) {
  GainWindow g;
  g.w.action("Copy1")->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), g.w.image().size());
}

TEST(GraphWindow, HelpBoxIsNonModalAndItsOkHidesIt) {
  GainWindow g;
  g.w.action("HelpforGraphicUsage1")->trigger();
  THilfeBox* help = g.w.helpBox();
  EXPECT_TRUE(help->isVisible());
  EXPECT_FALSE(help->isModal());
  EXPECT_EQ(help->windowTitle(), "Help for Graphics");
  QTest::mouseClick(help->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
  EXPECT_FALSE(help->isVisible());
}

TEST(GraphWindow, MenuShortcutsAsListed) {
  GainWindow g;
  const struct { const char* name; QKeySequence key; } items[] = {
      {"SaveasBMP1", QKeySequence(Qt::CTRL | Qt::Key_S)}, {"Print1", QKeySequence(Qt::CTRL | Qt::Key_P)},
      {"Exit1", QKeySequence(Qt::CTRL | Qt::Key_F4)},     {"Draw1", QKeySequence(Qt::CTRL | Qt::Key_A)},
      {"Copy1", QKeySequence(Qt::CTRL | Qt::Key_C)},      {"StandardWindowSize1", QKeySequence(Qt::CTRL | Qt::Key_N)},
      {"HelpforGraphicUsage1", QKeySequence(Qt::Key_F1)},
  };
  for (const auto& item : items) {
    QAction* a = g.w.action(item.name);
    ASSERT_NE(a, nullptr) << item.name;
    EXPECT_EQ(a->shortcut(), item.key) << item.name;
  }
  // High resolution takes effect at once, 511 points and 512 samples. Switching it off gives 100
  // points, not the 254 the window opened with.
  g.w.action("HighResolution1")->trigger();
  EXPECT_EQ(g.w.curvePoints(), 511);
  EXPECT_EQ(g.w.curves()[0].x.size(), 512u);
  g.w.action("HighResolution1")->trigger();
  EXPECT_EQ(g.w.curvePoints(), 100);
}

TEST(TransferWindow, RadioButtonsSwitchCurveAndTexts) {
  TFormVu w(TFormVu::Variant::TransferFunction);
  int recomputes = 0;
  w.setRecompute([&] {
    ++recomputes;
    const auto f = engine::GraphSampleX(w.graph().x, w.curvePoints());
    // The callback reads gtMode on each call, so switching the radio button changes the sampled
    // values between 6.0206 and 0.
    w.setTransferCurve(f, std::vector<double>(f.size(), w.gtMode() ? 0.0 : 6.0206));
  });
  w.setTransferReference(2, 2);
  w.startTransferAxes(100e6);
  w.show();
  w.recomputeAndRedraw();
  EXPECT_EQ(w.windowTitle(), "Transfer Function");
  EXPECT_EQ(w.curvePoints(), 511);
  EXPECT_DOUBLE_EQ(w.graph().x.max, 1e10);  // Round125(3e9) = 5e9, on its decade
  EXPECT_EQ(w.findChild<QToolButton*>("MCxBtn")->toolTip(), "10 Monte-Carlo runs");
  // The transfer variant has no interchange button; findChild returns null for it.
  EXPECT_EQ(w.findChild<QToolButton*>("InterchangeBtn"), nullptr);
  QSignalSpy monteCarlo(&w, &TFormVu::monteCarloRequested);
  // The Monte-Carlo button only emits monteCarloRequested with its run count of 10. Drawing the
  // runs is left to whoever handles the signal.
  QTest::mouseClick(w.findChild<QToolButton*>("MCxBtn"), Qt::LeftButton);
  ASSERT_EQ(monteCarlo.size(), 1);
  EXPECT_EQ(monteCarlo[0][0].toInt(), 10);
  const int before = recomputes;
  // Choosing GT recomputes exactly once, and the curve switches to the flat 0 dB values.
  w.findChild<QRadioButton*>("GTRadioButton")->click();
  EXPECT_TRUE(w.gtMode());
  EXPECT_EQ(recomputes, before + 1);
  EXPECT_EQ(w.curves()[0].y.front(), 0.0);
  w.mouseMovedTo(QPoint(300, 200));
  EXPECT_TRUE(w.statusText().contains("GT-GTo="));
}

TEST(PhaseWindow, OwnCaptionsNoHighResolutionPhaseReadout) {
  TFormPhi w;
  w.setRecompute([&w] {
    const auto f = engine::GraphSampleX(w.graph().x, w.curvePoints());
    w.setPhaseCurve(f, std::vector<double>(f.size(), -45));
  });
  w.startPhaseAxes(100e6);
  w.show();
  w.recomputeAndRedraw();
  EXPECT_EQ(w.windowTitle(), "Phase Shift");
  // The phase window has no high-resolution item, while its origin and help items carry their own
  // names and caption.
  EXPECT_EQ(w.action("HighResolution1"), nullptr);
  EXPECT_NE(w.action("DefineOrigine1"), nullptr);
  EXPECT_EQ(w.action("DefineOrigine1")->text(), "Define &Origine");
  EXPECT_NE(w.action("HelponGraphics1"), nullptr);
  EXPECT_EQ(w.findChild<QToolButton*>("MC1Btn"), nullptr);
  // The phase axis opens at -270 to 270 degrees, whatever the curve holds.
  EXPECT_EQ(w.graph().y.min, -270);
  EXPECT_EQ(w.graph().y.max, 270);
  const auto& s = w.graph();
  // The pointer is placed on the -45 degree row of the flat curve, and the text must match the
  // phase readout of that same pixel.
  const QPoint pixel(400, engine::GraphYToPixel(s, -45));
  w.mouseMovedTo(pixel);
  EXPECT_EQ(w.statusText(),
            QString::fromStdString(engine::PhaseReadout(engine::GraphPixelToX(s, 400), engine::GraphPixelToY(s, pixel.y()))));
}

}  // namespace
}  // namespace ui
