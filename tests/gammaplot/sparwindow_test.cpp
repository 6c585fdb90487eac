// The designer's S-parameter file commands driven through the window and its
// dialogs: the generator file, an S-parameter block and the recent list.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>
#include <functional>
#include <vector>

#include "gammaplot/ui/circuitstrip.h"
#include "gammaplot/ui/mainwindow.h"
#include "gammaplot/ui/sparametercommands.h"
#include "support/qttempfolder.h"
#include "ui/historylist.h"
#include "ui/spinbutton.h"

namespace gammaplot {

using namespace circuit;
namespace {

using Step = std::function<void(QWidget*)>;

// Answers the modal dialogs a command opens, one step per dialog in order, as
// a person would; returns how many dialogs appeared.
int WithDialogs(const std::vector<Step>& steps, const std::function<void()>& command) {
  std::size_t next = 0;
  QTimer timer;
  timer.setInterval(5);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal->property("answered").toBool()) return;
    modal->setProperty("answered", true);
    if (next < steps.size()) {
      steps[next++](modal);
    } else {
      ++next;
      if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
    }
  });
  timer.start();
  command();
  timer.stop();
  return static_cast<int>(next);
}

// "Read S-Parameters": keeps the settings the file presets and presses OK.
void ReadingOk(QWidget* w) { w->findChild<QAbstractButton*>(QStringLiteral("OKBtn"))->click(); }
void MessageOk(QWidget* w) {
  auto* box = qobject_cast<QMessageBox*>(w);
  ASSERT_NE(box, nullptr) << "expected a message box, got " << w->metaObject()->className();
  box->accept();
}
Step ChooseReflection(bool s11, bool s22) {
  return [s11, s22](QWidget* w) {
    w->findChild<QCheckBox*>(QStringLiteral("S11Check"))->setChecked(s11);
    w->findChild<QCheckBox*>(QStringLiteral("S22Check"))->setChecked(s22);
    qobject_cast<QDialog*>(w)->accept();
  };
}

class SparWindow : public ::testing::Test {
 protected:
  SparWindow() {
    window.setQuietMessages(true);
    window.setCurrentPage(1);
    window.services().setFileChooser([this](const FileRequest&) { return chosen; });
    type(find<QLineEdit>("fEingabe"), "100M");
    type(find<QLineEdit>("RGEingabe"), "50");
    type(find<QLineEdit>("ZoEingabe"), "50");
    // In place of the element at start an ideal 1:1 transformer: the node
    // after it carries the generator impedance, and the output reflection
    // read-out shows the generator's.
    find<QToolButton>("LoeschenBtn")->click();
    find<QAbstractButton>("MasseRadio")->click();
    find<QAbstractButton>("Art6")->click();  // Id. Transformer
    type(window.valueField(1), "1");
    find<QToolButton>("AnhaengenBtn")->click();
  }

  SParameterCommands* commands() { return window.sParameterCommands(); }
  template <typename T>
  T* find(const char* name) {
    T* w = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  static void type(QLineEdit* e, const QString& text) {
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
  }
  QString write(const QString& name, const QByteArray& text) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    return path;
  }
  // |r| of the status panel: the reflection of the last node against Zo.
  double Reflection() {
    const QString t = find<QLabel>("ReflexionAusgabe")->text();
    return t.mid(t.indexOf('=') + 1).toDouble();
  }
  void loadGenerator(const QString& path, const std::vector<Step>& steps) {
    chosen = path;
    WithDialogs(steps, [this] { find<QAction>("SParameterLaden1")->trigger(); });
  }

  testsupport::QtTempFolder dir;
  QString chosen;
  TSDIAppForm window;
};

// A generator whose S11 runs from 0.2 at 50 MHz to 0.6 at 150 MHz (angle 0)
// and whose S22 is 0.3: at 100 MHz the table gives S11 = 0.4 (linear
// interpolation), ZG = 50·(1 + 0.4)/(1 − 0.4) = 116.67 Ω, or from S22
// ZG = 50·1.3/0.7 = 92.86 Ω. The option line says MHz, which the reading
// dialog takes as its preset multiplier.
const QByteArray kGenerator =
    "# MHz S MA R 50\n"
    "! two points\n"
    "50  0.2 0  1 0  0 0  0.3 0\n"
    "150 0.6 0  1 0  0 0  0.3 0\n";

TEST_F(SparWindow, GeneratorFileSetsTheGeneratorImpedance) {
  const QString path = write("gen.s2p", kGenerator);
  struct Case {
    bool s11, s22;
    double gamma;  // |r| of the generator against 50 Ω, from the values above
    double z;      // ohm
  };
  for (const Case c : {Case{true, false, 0.4, 116.67}, Case{false, true, 0.3, 92.86}}) {
    SCOPED_TRACE(c.s11 ? "S11" : "S22");
    loadGenerator(path, {ReadingOk, ChooseReflection(c.s11, c.s22)});
    EXPECT_TRUE(find<QRadioButton>("GeneratorQuelle2")->isEnabled());
    EXPECT_TRUE(find<QRadioButton>("GeneratorQuelle2")->isChecked());
    EXPECT_NEAR(Reflection(), c.gamma, 0.0005);
    emit window.strip()->cellHovered(0);
    const QString hover = window.statusBar()->currentMessage();
    EXPECT_TRUE(hover.contains(QStringLiteral(", File:") + path)) << hover.toStdString();
    const double shown = hover.section('=', 1).section('O', 0, 0).toDouble();
    EXPECT_NEAR(shown, c.z, 0.01) << hover.toStdString();
  }
  EXPECT_EQ(window.sParameterHistory()->paths(), QStringList{path});
}

TEST_F(SparWindow, MalformedGeneratorFileKeepsTheGenerator) {
  const QString good = write("gen.s2p", kGenerator);
  loadGenerator(good, {ReadingOk, ChooseReflection(true, false)});
  ASSERT_NEAR(Reflection(), 0.4, 0.0005);
  const QString bad = write("bad.s2p",
                            "# MHz S MA R 50\n"
                            "50  0.9 0  1 0  0 0  0.3 0\n"
                            "150 0.9 0  1 0  0 zz  0.3 0\n");
  const int dialogs = WithDialogs({MessageOk}, [&] {
    chosen = bad;
    find<QAction>("SParameterLaden1")->trigger();
  });
  EXPECT_EQ(dialogs, 1);  // the message only: no reading or reflection dialog after it
  EXPECT_EQ(window.generatorFile().fileName, good.toStdString());
  EXPECT_TRUE(find<QRadioButton>("GeneratorQuelle2")->isChecked());
  EXPECT_NEAR(Reflection(), 0.4, 0.0005);
  EXPECT_EQ(window.sParameterHistory()->paths(), QStringList{good});
}

TEST_F(SparWindow, CancelledOpenDialogDropsTheGeneratorFile) {
  loadGenerator(write("gen.s2p", kGenerator), {ReadingOk, ChooseReflection(true, false)});
  ASSERT_NEAR(Reflection(), 0.4, 0.0005);
  loadGenerator(QString(), {});
  EXPECT_FALSE(window.generatorFile().loaded);
  EXPECT_FALSE(find<QRadioButton>("GeneratorQuelle2")->isEnabled());
  EXPECT_TRUE(find<QRadioButton>("GeneratorQuelle0")->isChecked());
  EXPECT_EQ(find<QLabel>("ReflexionAusgabe")->text(), QStringLiteral("r<0.001"));  // RG = Zo = 50 Ω again
}

TEST_F(SparWindow, RecentListReopensAFile) {
  const QString first = write("first.s2p", kGenerator);
  // S11 = 0.5 at both points: ZG = 150 Ω, |r| = 0.5.
  const QString second = write("second.s2p",
                               "# MHz S MA R 50\n"
                               "50  0.5 0  1 0  0 0  0.3 0\n"
                               "150 0.5 0  1 0  0 0  0.3 0\n");
  loadGenerator(first, {ReadingOk, ChooseReflection(true, false)});
  loadGenerator(second, {ReadingOk, ChooseReflection(true, false)});
  ASSERT_NEAR(Reflection(), 0.5, 0.0005);
  ui::THistoryList* history = window.sParameterHistory();
  ASSERT_EQ(history->paths(), (QStringList{second, first}));
  WithDialogs({ReadingOk, ChooseReflection(true, false)}, [&] { history->entries().at(1)->trigger(); });
  EXPECT_EQ(window.generatorFile().fileName, first.toStdString());
  EXPECT_NEAR(Reflection(), 0.4, 0.0005);
  EXPECT_EQ(history->paths(), (QStringList{first, second}));
}

// A block with S22 = 0.3 and S12 = 0 after a 50 Ω generator: the output
// reflection is S22 whatever the generator, so |r| = 0.300.
TEST_F(SparWindow, BlockReadsItsFileThroughTheDialog) {
  const QString path = write("block.s2p", kGenerator);
  find<QAbstractButton>("MasseRadio")->click();
  find<QAbstractButton>("Art8")->click();  // S-Parameter
  auto* spin = find<ui::TSpinButton>("SpinButtonFeld1");
  chosen = path;
  EXPECT_EQ(WithDialogs({ReadingOk}, [&] { emit spin->upClicked(); }), 1);
  const LadderElement& e = window.editor().ladder.At(window.editor().ladder.current);
  ASSERT_TRUE(e.block.loaded);
  EXPECT_EQ(e.block.fileName, path.toStdString());
  EXPECT_EQ(e.block.table.pristine.size(), 2u);
  EXPECT_DOUBLE_EQ(e.block.multiplier, 1e6);  // the option line's MHz, kept by OK
  EXPECT_EQ(window.valueField(1)->text(), path);
  find<QToolButton>("AnhaengenBtn")->click();
  EXPECT_NEAR(Reflection(), 0.3, 0.0005);

  // A malformed file leaves the block as it was.
  chosen = write("bad.s2p", "# MHz S MA R 50\n50 0.1 0 1 0 0 0 0.7 x\n150 0.1 0 1 0 0 0 0.7 0\n");
  window.positionDown();
  EXPECT_EQ(WithDialogs({MessageOk}, [&] { emit spin->downClicked(); }), 1);
  const LadderElement& kept = window.editor().ladder.At(2);
  EXPECT_TRUE(kept.block.loaded);
  EXPECT_EQ(kept.block.fileName, path.toStdString());
  EXPECT_NEAR(Reflection(), 0.3, 0.0005);
}

TEST_F(SparWindow, TypedBlockNameIsReadWhenFinished) {
  // Magnitude and angle in Hz: a block read with the defaults a typed name gets.
  const QString path = write("typed.spm",
                             "title line\n"
                             "1e8 0.2 0 1 0 0 0 0.3 0\n"
                             "2e8 0.2 0 1 0 0 0 0.3 0\n");
  find<QAbstractButton>("MasseRadio")->click();
  find<QAbstractButton>("Art8")->click();
  QLineEdit* name = window.valueField(1);
  type(name, path);
  const LadderElement& e = window.editor().ladder.At(window.editor().ladder.current);
  EXPECT_FALSE(e.block.loaded);  // not on every keystroke
  QTest::keyClick(name, Qt::Key_Return);
  ASSERT_TRUE(e.block.loaded);
  EXPECT_EQ(e.block.table.pristine.size(), 2u);
  find<QToolButton>("AnhaengenBtn")->click();
  EXPECT_NEAR(Reflection(), 0.3, 0.0005);
}

// The window with a generator file: the source's caption fits, and under
// GAMMAPLOT_SCREENSHOTS the window and the reflection question are saved.
TEST_F(SparWindow, ShownWithAGeneratorFile) {
  const char* folder = std::getenv("GAMMAPLOT_SCREENSHOTS");
  loadGenerator(write("gen.s2p", kGenerator),
                {ReadingOk, [folder](QWidget* w) {
                   for (QCheckBox* box : w->findChildren<QCheckBox*>())
                     EXPECT_GE(box->width(), box->minimumSizeHint().width()) << box->text().toStdString();
                   if (folder) w->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath("reflection.png"));
                   ChooseReflection(true, false)(w);
                 }});
  window.resize(window.sizeHint());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* source = find<QRadioButton>("GeneratorQuelle2");
  EXPECT_TRUE(source->isChecked());
  EXPECT_GE(source->width(), source->minimumSizeHint().width());
  if (folder) window.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath("generator-file.png"));
}

}  // namespace
}  // namespace gammaplot
