// The shared calculator frame, driven as a person would on a small form with
// one input of each spin kind.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QStyle>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/inifile.h"
#include "support/qttempfolder.h"
#include "support/windowdriver.h"
#include "ui/appargs.h"
#include "ui/hilfebox.h"
#include "ui/launcher.h"
#include "ui/sdiappform.h"
#include "ui/splash.h"
#include "ui/spinbutton.h"
#include "ui/sweepdlg.h"

// Sizes in failure messages as 264x433, not as bytes.
void PrintTo(const QSize& size, std::ostream* out) { *out << size.width() << "x" << size.height(); }

namespace {

// The values that TestForm's inputs, output and sweep factor are bound to, together with counters
// for watching the calculation.
struct Record {
  double x = 5;     // 0 … 10, sweep steps
  double lev = 0;   // -20 … 20, linear steps of 2·(factor − 1)
  // The sweep factor. It starts at 0 until bindSweepFactor gives it its default of 1.05.
  double sweep = 0;
  // Counts calls to recalculate, so a test can tell whether writing text into a field set off
  // another run.
  int calls = 0;
  // The trigger of the latest run; −1 means no run yet.
  int lastTrigger = -1;
  double y = 0;     // output: 2·x
};

// A minimal form: one page with a sweep-stepped X (trigger 1), a linearly stepped Lev (trigger 2)
// and a read-only Y that doubles X.
class TestForm : public ui::TSDIAppForm {
 public:
  Record r;
  QLineEdit* x = nullptr;
  QLineEdit* y = nullptr;

  TestForm() : ui::TSDIAppForm(Info()) {
    QWidget* page = addPage("Only page");
    ui::InputSpec xs;
    xs.name = "X";
    xs.caption = "Value X";
    xs.unit = "Ω";
    xs.hint = "The value X";
    // The frame writes typed or stepped values straight into r.x after clamping them to lo … hi.
    xs.value = &r.x;
    xs.lo = 0;
    xs.hi = 10;
    // This number reaches recalculate whenever X changes, so a test can tell which input started a
    // run.
    xs.trigger = 1;
    xs.spin = ui::Spin::Sweep;
    x = addInput(page, xs);
    ui::InputSpec ls;
    ls.name = "Lev";
    ls.caption = "Level";
    ls.value = &r.lev;
    ls.lo = -20;
    ls.hi = 20;
    ls.trigger = 2;
    ls.spin = ui::Spin::Linear;
    // A step of 2 means each click moves by 2·(factor − 1); at 1.05 that is 0.1.
    ls.linearStep = 2;
    addInput(page, ls);
    y = addOutput(page, {"Y", "Twice X", "Ω", {}});
    // X is also read from the ini file within 0 … 10. The UTF-16 test relies on this key to load
    // 7.
    bindIni("X", &r.x, 0, 10);
    bindSweepFactor(&r.sweep, 1.05);
    // The sweep factor is saved under "Sweep" and limited to the dialog's range when read.
    bindIni("Sweep", &r.sweep, ui::TSweepDlg::kMinFactor, ui::TSweepDlg::kMaxFactor);
    // Called last, once every input and binding is in place.
    startUp();
  }

  // The stem names the ini file, frametest.ini. The version text is what --version prints and the
  // info box shows.
  static ui::AppInfo Info() {
    ui::AppInfo info;
    info.stem = "frametest";
    info.title = info.caption = "Frame Test";
    info.productName = "Frame Test";
    info.version = "Version 9.9";
    // A launcher item whose program does not exist; MissingSiblingProgramShowsMessage triggers it.
    info.launchItems = {{"&Missing", "Missing1", "no-such-velmor-program", {}}};
    return info;
  }

  // Y is shown through std::to_string, so 20 appears as "20.000000".
  void recalculate(int trigger) override {
    ++r.calls;
    r.lastTrigger = trigger;
    r.y = 2 * r.x;
    showText(y, " " + std::to_string(r.y));
    // Trigger 0 is the run for the whole form. Only that run rewrites X, so a user's typed text
    // such as "2k" stays as typed.
    if (trigger == 0) showText(x, " " + std::to_string(r.x));
  }
};

// Clicks the up or down half of the spin button named after the input, for example SpinButtonX.
void ClickSpin(QWidget* form, const char* name, bool up) {
  auto* spin = form->findChild<ui::TSpinButton*>(name);
  ASSERT_NE(spin, nullptr) << name;
  QTest::mouseClick(up ? spin->upButton() : spin->downButton(), Qt::LeftButton);
}

// Runs `action`, which is expected to open a modal box; returns its text and closes it.
QString TextOfModalBox(const std::function<void()>& action) {
  // The text stays "<no box>" if the action opens no message box.
  QString text = "<no box>";
  // The zero-delay timer runs inside the modal box's own event loop. It reads and accepts the box,
  // so action() can return.
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      text = box->text();
      box->accept();
    }
  });
  action();
  return text;
}

TEST(Frame, TypingClampsStoresAndRecalculatesWithTheInputsTrigger) {
  TestForm form;
  form.x->selectAll();
  QTest::keyClicks(form.x, "2k");  // 2000 Ω, above the limit of 10
  // The 2000 Ω that was read is clamped to the upper limit of 10, and the input's trigger of 1
  // reaches recalculate.
  EXPECT_EQ(form.r.x, 10);
  EXPECT_EQ(form.r.lastTrigger, 1);
  EXPECT_EQ(form.x->text(), "2k") << "the user's own text stays as typed";
  EXPECT_EQ(form.y->text().trimmed(), "20.000000");
  form.x->selectAll();
  QTest::keyClicks(form.x, "abc");  // unreadable reads as 0
  EXPECT_EQ(form.r.x, 0);
}

TEST(Frame, ProgramWrittenTextDoesNotRecalculate) {
  TestForm form;
  const int before = form.r.calls;
  form.calculateAll();  // writes x and y with setText
  // showText must not count as typing, or calculateAll would run the calculation twice.
  EXPECT_EQ(form.r.calls, before + 1) << "writing the fields must not call the calculation again";
  ClickSpin(&form, "SpinButtonX", true);
  EXPECT_EQ(form.r.calls, before + 2) << "a spin step runs the calculation once";
}

TEST(Frame, SweepSpinStepsClampsAndWritesBack) {
  TestForm form;
  form.r.x = 9.7;
  form.r.sweep = 1.5;  // StepUp(9.7, 1.5) is the next round number, 10
  ClickSpin(&form, "SpinButtonX", true);
  EXPECT_DOUBLE_EQ(form.r.x, 10);
  // A stepped value is written back in the frame's aligned format, not in the user's own text.
  EXPECT_EQ(form.x->text(), "  10.0000");  // a blank and EngFormatAligned(7, 3, 10)
  EXPECT_EQ(form.r.lastTrigger, 1);

  // With a coarse factor StepDown(10, 1.8) is 10 − Round125(8) = 0; here the
  // range starts at 0, so step a value whose lower limit is above it instead.
  form.r.x = 10;
  form.r.sweep = 1.8;
  ClickSpin(&form, "SpinButtonX", false);
  EXPECT_EQ(form.r.x, 0);
  form.r.x = 10;
  // Stepping up by a factor of 5 would reach 50, so X ends at its upper limit of 10.
  form.r.sweep = 5;
  ClickSpin(&form, "SpinButtonX", true);  // 50 would leave the range
  EXPECT_EQ(form.r.x, 10);
}

TEST(Frame, LinearSpinMovesByMultipleOfFactorMinusOne) {
  TestForm form;
  ClickSpin(&form, "SpinButtonLev", true);
  // The first click gives 0.1. Two clicks down then land on −0.1, so the linear steps add up
  // without drift.
  EXPECT_NEAR(form.r.lev, 0.1, 1e-12);  // 2·(1.05 − 1)
  ClickSpin(&form, "SpinButtonLev", false);
  ClickSpin(&form, "SpinButtonLev", false);
  EXPECT_NEAR(form.r.lev, -0.1, 1e-12);
  EXPECT_EQ(form.r.lastTrigger, 2);
}

TEST(Frame, ControlsCarryTheirNamesAndColours) {
  TestForm form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // Each control's name is the input's name plus a suffix: X gives XEingabe, Y gives YAusgabe.
  for (const char* name : {"XEingabe", "LevEingabe", "YAusgabe"}) {
    EXPECT_NE(form.findChild<QLineEdit*>(name), nullptr) << name;
  }
  for (const char* name : {"SpeedButtonBeenden", "SpeedButtonBerechnen", "SpeedButtonProgramm",
                           "SpeedButtonSweep", "SpeedButtonKopieren"}) {
    EXPECT_NE(form.findChild<QToolButton*>(name), nullptr) << name;
  }
  EXPECT_TRUE(form.y->isReadOnly());
  EXPECT_FALSE(form.x->isReadOnly());
  // The colour as drawn, sampled right of the (left-aligned) text.
  const auto fill = [](QLineEdit* e) {
    const QImage image = e->grab().toImage();
    // Sampling 6 px from the right edge and halfway down avoids both the frame and the text.
    return image.pixelColor(image.width() - 6, image.height() / 2);
  };
  // Inputs and outputs are told apart by their fill colours.
  EXPECT_EQ(fill(form.x), QColor(255, 255, 232));
  EXPECT_EQ(fill(form.y), QColor(192, 192, 192));
  EXPECT_EQ(form.findChild<QToolButton*>("SpeedButtonKopieren")->toolTip(),
            "&Copy window contents to clipboard ");
  auto* exit = form.findChild<QAction*>("Beenden1");
  ASSERT_NE(exit, nullptr);
  // The menu shortcuts are checked as key sequences, so the notation does not matter.
  EXPECT_EQ(exit->shortcut(), QKeySequence("Alt+X"));
  EXPECT_EQ(form.findChild<QAction*>("Sweepfaktor1")->shortcut(), QKeySequence("Ctrl+S"));
  EXPECT_EQ(form.findChild<QAction*>("Hilfe1")->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_TRUE(form.printAction()->statusTip().startsWith("Print window with "));
}

TEST(Frame, WindowHasFixedSizeAndNoMaximiseBox) {
  TestForm form;
  // Equal minimum and maximum sizes mean the window cannot be resized.
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

// A tall first page and a short second one; the window may open on either.
class TwoPageForm : public ui::TSDIAppForm {
 public:
  double values[12] = {};

  explicit TwoPageForm(int openingPage) : ui::TSDIAppForm(TestForm::Info()) {
    QWidget* tall = addPage("Tall");
    // Twelve inputs make the first page much taller than the second.
    for (int i = 0; i < 12; ++i) {
      addInput(tall, {.name = QStringLiteral("T%1").arg(i), .caption = QStringLiteral("Tall row %1").arg(i),
                      .value = &values[i], .lo = 0, .hi = 1, .trigger = 1});
    }
    QWidget* shortPage = addPage("Short");
    addOutput(shortPage, {"S", "Short row", {}, {}});
    startUp();
    // The opening page is chosen after startUp(), so the size fixed at start-up must already allow
    // for both pages.
    setCurrentPage(openingPage);
  }
  void recalculate(int) override {}
};

// The size fixed at start-up holds every page: showing the window or any
// page never makes it grow, whichever page it opens on.
TEST(Frame, WindowSizeFromTheStartHoldsEveryPage) {
  for (int opening : {0, 1}) {
    TwoPageForm form(opening);
    // The size is taken before show(), so any growth on showing would fail the check.
    const QSize atStart = form.size();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.size(), atStart) << "opening on page " << opening << ", once shown";
    auto* tabs = form.findChild<QTabBar*>("TabSet1");
    auto* notebook = form.findChild<QStackedWidget*>("Notebook1");
    // Going 0, 1, 0 shows the short page and then the tall page again, so shrinking and regrowing
    // would both be caught.
    for (int page : {0, 1, 0}) {
      // The tab is clicked at the centre of its rectangle, as a user would click it.
      QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
      QApplication::processEvents();
      ASSERT_EQ(form.currentPage(), page);
      EXPECT_EQ(form.size(), atStart) << "opening on page " << opening << ", page " << page << " shown";
      // and the page has all the room it asks for
      EXPECT_GE(notebook->height(), notebook->currentWidget()->minimumSizeHint().height());
    }
  }
}

TEST(Frame, HintOfControlUnderTheMouseGoesToTheStatusPanel) {
  TestForm form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QTest::mouseMove(form.x);
  // The hint arrives through hover events, so the check waits up to 2 s for it.
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.statusBar()->currentMessage() == "The value X"; }, 2000));
  EXPECT_EQ(form.statusBar()->currentMessage(), "The value X");
}

TEST(Frame, StayInFrontTwiceReturnsToNormal) {
  TestForm form;
  form.show();
  auto* item = form.findChild<QAction*>("Immervorn1");
  // Each trigger toggles the checkable item and the stays-on-top flag together.
  item->trigger();
  EXPECT_TRUE(item->isChecked());
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  const QString hintOn = item->statusTip();
  item->trigger();
  EXPECT_FALSE(item->isChecked());
  EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // The status tip also changes with the state.
  EXPECT_NE(item->statusTip(), hintOn);
  // In Qt, changing window flags hides a widget, so the frame must show the window again.
  EXPECT_TRUE(form.isVisible());
}

TEST(Frame, HelpBoxIsNonModalAndOkHidesIt) {
  TestForm form;
  form.findChild<QAction*>("Hilfe1")->trigger();
  QWidget* box = form.helpBox();
  ASSERT_TRUE(box->isVisible());
  EXPECT_FALSE(box->isModal());
  // The box's OK hides it rather than closing the form.
  QTest::mouseClick(box->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
  EXPECT_FALSE(box->isVisible());
}

// The factor is limited when accepted: 0 would make every down step a
// division by zero, and it would be saved to the ini file.
TEST(Frame, SweepDialogLimitsTheAcceptedFactor) {
  TestForm form;
  struct Case {
    const char* typed;
    bool accept;
    double expect;
  };
  // The cases run in order: 0 becomes the minimum of 1.0001, 20 the maximum of 10, and 1.5 is
  // kept. Rejecting "3" must then leave the 1.5 accepted just before.
  for (const Case c : {Case{"0", true, 1.0001}, Case{"20", true, 10.0}, Case{"1.5", true, 1.5},
                       Case{"3", false, 1.5}}) {
    // The timer fires inside the dialog's exec() and types as a user would before closing it.
    QTimer::singleShot(0, [&] {
      auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dlg, nullptr);
      auto* edit = dlg->findChild<QLineEdit*>("SweepEingabe");
      edit->selectAll();
      QTest::keyClicks(edit, c.typed);
      c.accept ? dlg->accept() : dlg->reject();
    });
    form.findChild<QAction*>("Sweepfaktor1")->trigger();
    EXPECT_DOUBLE_EQ(form.sweepFactor(), c.expect) << c.typed;
  }
}

// The ladder designer's second factor: frequency rows step with it, the
// others with the sweep factor, and the dialog edits both.
class TwoFactorForm : public ui::TSDIAppForm {
 public:
  // Both factors start at 0, and their bind calls give them defaults of 1.5 and 3.
  double x = 10, f = 10, sweep = 0, frequencySweep = 0;

  TwoFactorForm() : ui::TSDIAppForm(TestForm::Info()) {
    QWidget* page = addPage("Only page");
    addInput(page, {.name = "X", .caption = "X", .value = &x, .lo = 0, .hi = 1e6, .trigger = 1,
                    .spin = ui::Spin::Sweep});
    addInput(page, {.name = "F", .caption = "f", .value = &f, .lo = 0, .hi = 1e6, .trigger = 2,
                    .spin = ui::Spin::FrequencySweep});
    // X steps with the sweep factor, and F steps with its own frequency factor.
    bindSweepFactor(&sweep, 1.5);
    bindFrequencySweepFactor(&frequencySweep, 3);
    startUp();
  }
  void recalculate(int) override {}
};

TEST(Frame, FrequencyRowsStepWithTheirOwnFactorAndTheDialogEditsBoth) {
  TwoFactorForm form;
  ClickSpin(&form, "SpinButtonX", true);
  ClickSpin(&form, "SpinButtonF", true);
  EXPECT_DOUBLE_EQ(form.x, 15);  // StepUp(10, 1.5)
  EXPECT_DOUBLE_EQ(form.f, 30);  // StepUp(10, 3) = 10 · 3
  // The same dialog carries a second field for the frequency factor, and accepting stores both
  // values.
  QTimer::singleShot(0, [&] {
    auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dlg, nullptr);
    auto* elements = dlg->findChild<QLineEdit*>("SweepEingabe");
    auto* frequency = dlg->findChild<QLineEdit*>("SweepFEingabe");
    ASSERT_NE(frequency, nullptr);
    elements->selectAll();
    QTest::keyClicks(elements, "1.2");
    frequency->selectAll();
    QTest::keyClicks(frequency, "2");
    dlg->accept();
  });
  // The dialog is opened directly rather than through the menu.
  form.editSweepFactor();
  EXPECT_DOUBLE_EQ(form.sweepFactor(), 1.2);
  EXPECT_DOUBLE_EQ(form.frequencySweepFactor(), 2);
}

TEST(Frame, SweepDialogShowsTheCurrentFactor) {
  TestForm form;
  QString shown;
  QTimer::singleShot(0, [&] {
    auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dlg, nullptr);
    shown = dlg->findChild<QLineEdit*>("SweepEingabe")->text();
    dlg->reject();
  });
  form.editSweepFactor();
  EXPECT_EQ(shown, "   1.0500");  // a blank and EngFormatAligned(7, 3, 1.05)
}

TEST(Frame, MissingSiblingProgramShowsMessage) {
  TestForm form;
  const QString text =
      TextOfModalBox([&] { form.findChild<QAction*>("Missing1")->trigger(); });
  EXPECT_EQ(text, "Not implemented in this version!");
}

// The window image is printed to a PDF file in the temporary folder, so no printer is needed.
TEST(Frame, PrintWritesTheWindowImageToPdf) {
  TestForm form;
  testsupport::QtTempFolder dir;
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath("window.pdf"));
  form.printWindowTo(printer);
  QFile pdf(dir.filePath("window.pdf"));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  // The file must start with the PDF signature.
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
  // More than 1000 bytes shows that content was written beyond an empty file.
  EXPECT_GT(pdf.size(), 1000);
}

// A print that cannot start names its target, or says that there is none.
TEST(Frame, PrintFailureNamesThePrinterOrItsAbsence) {
  TestForm form;
  testsupport::QtTempFolder dir;
  QPrinter file;
  file.setOutputFormat(QPrinter::PdfFormat);
  // The folder does not exist, so printing cannot start, and the message names the output file.
  file.setOutputFileName(dir.filePath("missing/folder/window.pdf"));
  EXPECT_EQ(TextOfModalBox([&] { form.printWindowTo(file); }),
            "Cannot print to " + dir.filePath("missing/folder/window.pdf"));
  // Without any printer there is no name to give.
  EXPECT_EQ(ui::CannotPrintMessage({}), "Cannot print: no printer is installed.");
  EXPECT_EQ(ui::CannotPrintMessage("lp0"), "Cannot print to lp0");
}

TEST(Frame, CopyPutsTheClientAreaOnTheClipboard) {
  TestForm form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // The clipboard is cleared first, so an image left from earlier cannot pass the check.
  QApplication::clipboard()->clear();
  QTest::mouseClick(form.findChild<QToolButton*>("SpeedButtonKopieren"), Qt::LeftButton);
  const QImage image = QApplication::clipboard()->image();
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), form.width());
  // The copy covers the window below the menu bar: full width, height minus the menu bar.
  EXPECT_EQ(image.height(), form.height() - form.menuBar()->height());
}

TEST(Frame, StandardArguments) {
  const ui::AppInfo info = TestForm::Info();
  char prog[] = "frametest", version[] = "--version", help[] = "--help", other[] = "2";
  char* withVersion[] = {prog, version};
  char* withHelp[] = {prog, help};
  char* withOther[] = {prog, other};
  testing::internal::CaptureStdout();
  // --version and --help print and return 0, meaning the program exits at once. Any other argument
  // returns no value, so start-up goes on.
  EXPECT_EQ(ui::HandleStandardArguments(2, withVersion, info), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "frametest Version 9.9\n");
  testing::internal::CaptureStdout();
  EXPECT_EQ(ui::HandleStandardArguments(2, withHelp, info), 0);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Usage: frametest"), std::string::npos);
  EXPECT_FALSE(ui::HandleStandardArguments(2, withOther, info).has_value());
}

}  // namespace

namespace {

TEST(Frame, ExecuteStartsTheChosenFileOrBeepsAndShowsTheMessage) {
  TestForm form;
  testsupport::QtTempFolder dir;
  const QString notAProgram = dir.filePath("notes.txt");
  QFile file(notAProgram);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("text");
  file.close();
  QString title, message;
  // The outer timer answers the file dialog. The inner one, posted before the dialog is accepted,
  // then answers the message box that follows.
  QTimer::singleShot(0, [&] {
    auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dlg, nullptr);
    title = dlg->windowTitle();
    QTimer::singleShot(0, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        message = box->text();
        box->accept();
      }
    });
    dlg->selectFile(notAProgram);
    // The call goes through QDialog::accept, as the Open button does, so the chosen file is
    // handled as if a user had picked it.
    static_cast<QDialog*>(dlg)->accept();  // as the Open button does
  });
  form.findChild<QAction*>("Ausfuehren1")->trigger();
  EXPECT_EQ(title, "Start a Program");
  // A text file is not a program, so starting it reports the same message as a missing program.
  EXPECT_EQ(message, "Not implemented in this version!");
}

TEST(Frame, InfoBoxShowsProductAndVersion) {
  TestForm form;
  QString product, version;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    product = box->findChild<QLabel*>("ProductName")->text();
    version = box->findChild<QLabel*>("Version")->text();
    box->accept();
  });
  form.findChild<QAction*>("Info1")->trigger();
  EXPECT_EQ(product, "Frame Test");
  EXPECT_EQ(version, "Version 9.9");
}

TEST(Frame, HintTiming) {
  TestForm form;
  // Once a form exists, tooltips wake up after 200 ms.
  EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 200);
}

TEST(Frame, SplashWaitsWhileProcessingEventsAndIsFreedAfterwards) {
  bool processed = false;
  // The 10 ms timer must fire during the splash's 100 ms wait, which shows that events are handled
  // while it waits.
  QTimer::singleShot(10, [&] { processed = true; });
  QElapsedTimer clock;
  clock.start();
  ui::ShowSplash(TestForm::Info(), 100);
  EXPECT_GE(clock.elapsed(), 100);
  EXPECT_TRUE(processed) << "window messages are handled during the wait";
  // No top-level widget named SplashForm may remain once the splash is done.
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), "SplashForm");
}

// The ini file of the frame's programs (rcombo, coilset, decicalc, stubline
// and the others) at its path in the configuration folder.
QString FrameIniPath() { return QString::fromStdString(engine::ConfigFilePath("frametest.ini")); }

TEST(Frame, AnIniThatCannotBeReadIsReportedAtStartAndLeftAlone) {
  QFile::remove(FrameIniPath());
  // A folder at the ini file's path makes reading fail without the file being absent.
  ASSERT_TRUE(QDir().mkpath(FrameIniPath()));  // a folder where the file should be
  windowdriver::MessageBoxes boxes;
  {
    TestForm form;
    // The failure is reported exactly once while the form is built, and the message names the path
    // and says nothing will be saved.
    ASSERT_EQ(boxes.texts().size(), 1) << "said once, at start";
    EXPECT_TRUE(boxes.texts()[0].contains(FrameIniPath())) << boxes.texts()[0].toStdString();
    EXPECT_TRUE(boxes.texts()[0].contains("will not be saved")) << boxes.texts()[0].toStdString();
    // X keeps its built-in value of 5, since nothing could be read.
    EXPECT_EQ(form.r.x, 5) << "the built-in value";
    form.close();
  }
  // The folder is left in place, and the exit writes nothing and says nothing more.
  EXPECT_EQ(boxes.texts().size(), 1) << "nothing more at exit";
  EXPECT_TRUE(QFileInfo(FrameIniPath()).isDir());
  ASSERT_TRUE(QDir(FrameIniPath()).removeRecursively());
}

// Notepad saves "Unicode" as UTF-16 with a byte order mark; read as cp1252
// its keys were lost and the exit wrote a file of mixed text.
TEST(Frame, AUtf16IniIsReadAndWrittenBackAsPlainText) {
  QFile::remove(FrameIniPath());
  // The configuration folder may not exist yet, so it is created before writing.
  QDir().mkpath(QFileInfo(FrameIniPath()).path());
  {
    QFile f(FrameIniPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QString text = QStringLiteral("[Variablen]\r\nX= 7\r\nNote=\u00B5\r\n");
    // The byte order mark is written first, followed by the text's UTF-16 code units as raw bytes.
    f.write("\xFF\xFE", 2);
    f.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  }
  {
    TestForm form;
    EXPECT_EQ(form.r.x, 7);
    form.close();
  }
  // The exit rewrites the file as single-byte text ending each line with CR LF. It keeps the
  // unknown key Note and adds Sweep with the bound default of 1.05.
  EXPECT_EQ(windowdriver::ReadFile(FrameIniPath()), QByteArray("[Variablen]\r\nX= 7\r\nNote=\xB5\r\nSweep= 1.05\r\n"));
  QFile::remove(FrameIniPath());
}

TEST(Frame, AFailedSaveAtExitIsReportedOnce) {
  QFile::remove(FrameIniPath());
  windowdriver::MessageBoxes boxes;
  {
    TestForm form;
    // The ini file is absent at start, which is not reported.
    EXPECT_TRUE(boxes.texts().isEmpty());
    // The folder is made only after start-up, so reading succeeded and only the save at exit
    // fails.
    ASSERT_TRUE(QDir().mkpath(FrameIniPath()));  // the save cannot replace a folder
    form.close();
    // After the failed save the form marks the ini file as unusable, and exactly one box reports
    // it with the path.
    EXPECT_TRUE(form.iniUnusable());
  }
  ASSERT_EQ(boxes.texts().size(), 1);
  EXPECT_TRUE(boxes.texts()[0].contains(FrameIniPath())) << boxes.texts()[0].toStdString();
  ASSERT_TRUE(QDir(FrameIniPath()).removeRecursively());
}

}  // namespace
