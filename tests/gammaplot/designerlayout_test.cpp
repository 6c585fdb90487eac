// The designer window under hostile inputs: it keeps one size whatever the
// element kind and whatever is typed, and every output shows its whole text.
// Under GAMMAPLOT_SCREENSHOTS the pages are saved as pictures.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "gammaplot/ui/mainwindow.h"
#include "support/windowdriver.h"

namespace gammaplot {

using namespace circuit;
namespace {

// Room for text inside a line edit: its contents less the frame and the
// edit's own margin of two pixels on each side.
int TextRoom(const QLineEdit* e) {
  // The style's frame width is taken for this edit, so the result follows whatever style the test
  // runs under.
  const int frame = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e);
  const QMargins m = e->textMargins();
  // For example, contents 100 px wide with a 1 px frame and no text margins leave 100 − 2 − 4 = 94
  // px.
  return e->contentsRect().width() - 2 * frame - 4 - m.left() - m.right();
}

// Every output the window shows, with what does not fit.
std::vector<std::string> Unfitting(const QWidget& window) {
  // Each entry names the widget and its text, so one failure report shows every output that
  // overflowed.
  std::vector<std::string> faults;
  for (const QLineEdit* e : window.findChildren<QLineEdit*>()) {
    // Only edits whose name ends in "Ausgabe" and that are visible within the window are checked;
    // input edits and hidden pages are skipped.
    if (!e->objectName().endsWith(QStringLiteral("Ausgabe")) || !e->isVisibleTo(&window)) continue;
    const int need = e->fontMetrics().horizontalAdvance(e->text());
    if (need > TextRoom(e)) {
      faults.push_back(e->objectName().toStdString() + " \"" + e->text().toStdString() + "\" needs " +
                       std::to_string(need) + " px of " + std::to_string(TextRoom(e)));
    }
  }
  // These labels are looked up by name, and any name the window does not have is simply skipped.
  for (const char* name : {"ReflexionAusgabe", "MAGAusgabe", "GTAusgabe", "QLabel", "VertauschtLabel", "MatchQ",
                           "ParallelR", "ParallelX", "SeriesR", "SeriesX"}) {
    const auto* l = window.findChild<QLabel*>(QString::fromLatin1(name));
    if (!l || !l->isVisibleTo(&window)) continue;
    const QRect room = l->contentsRect();
    // A word-wrapped label fits when its wrapped height stays within its box; any other label must
    // fit its text on one line.
    const bool fits = l->wordWrap() ? l->heightForWidth(room.width()) <= room.height()
                                    : l->fontMetrics().horizontalAdvance(l->text()) <= room.width();
    if (!fits) faults.push_back(std::string(name) + " \"" + l->text().toStdString() + "\"");
  }
  if (const auto* t = window.findChild<QTableWidget*>(QStringLiteral("KnotenTabelle"))) {
    for (int c = 0; c < t->columnCount(); ++c) {
      for (int r = 0; r < t->rowCount(); ++r) {
        const QTableWidgetItem* item = t->item(r, c);
        if (!item) continue;
        // For example, text 60 px wide needs 66 px, so a column 64 px wide fails.
        const int need = QFontMetrics(t->font()).horizontalAdvance(item->text()) + 6;  // the cell's margins
        if (need > t->columnWidth(c)) faults.push_back("node table \"" + item->text().toStdString() + "\"");
      }
    }
  }
  return faults;
}

class DesignerLayout : public ::testing::Test {
 protected:
  // The window is shown and exposed, and pending events are run, before the baseline is taken; a
  // size recorded earlier would come from before the first layout.
  DesignerLayout() {
    window_.setQuietMessages(true);
    window_.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
    Settle();
    size_ = window_.size();
    client_ = window_.centralWidget()->size();
  }
  void Settle() {
    // Three rounds of event processing let layout requests posted by earlier layout passes run
    // too.
    for (int k = 0; k < 3; ++k) QApplication::processEvents();
  }
  // One size, the client area inside it, and every output readable.
  void Check(const std::string& step) {
    Settle();
    EXPECT_EQ(Text(window_.size()), Text(size_)) << step;
    EXPECT_EQ(Text(window_.centralWidget()->size()), Text(client_)) << step;
    // A minimum size hint larger than the baseline would make the window grow as soon as a layout
    // honoured it.
    EXPECT_LE(window_.centralWidget()->minimumSizeHint().width(), client_.width()) << step;
    EXPECT_LE(window_.centralWidget()->minimumSizeHint().height(), client_.height()) << step;
    for (const std::string& fault : Unfitting(window_)) ADD_FAILURE() << step << ": " << fault;
  }
  // Sizes are compared as text such as "640x480", so a failure prints both sizes readably.
  static std::string Text(QSize s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); }
  void Type(const char* edit, const char* text) { windowdriver::Type(window_, edit, text); }
  void Click(const char* name) { window_.findChild<QAbstractButton*>(QString::fromLatin1(name))->click(); }
  // Pictures are written only when GAMMAPLOT_SCREENSHOTS names a folder; without it the test saves
  // nothing.
  void Save(const char* name) {
    if (const char* folder = std::getenv("GAMMAPLOT_SCREENSHOTS")) {
      window_.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QString::fromLatin1(name)));
    }
  }

  TSDIAppForm window_;
  QSize size_, client_;
};

// Values far outside every entry range, both signs, and zero.
const char* const kHostile[] = {"1e300", "-1e300", "0", "1e-300", "123456789012345"};

TEST_F(DesignerLayout, PageOneKeepsItsSizeAndShowsWholeNumbers) {
  // Page index 0 is the first page; the page-two test uses index 1.
  window_.setCurrentPage(0);
  const std::vector<std::vector<std::pair<const char*, const char*>>> entries = {
      {{"ReZEingabe", "0"}, {"ImZEingabe", "1e12"}},  // a pure reactance: Q infinite, no L-section
      {{"ReZEingabe", "0"}, {"ImZEingabe", "-1e12"}},
      {{"ReZEingabe", "1e12"}, {"ImZEingabe", "0"}},  // a pure resistance: tan δ infinite
      {{"ReZEingabe", "-1e12"}, {"ImZEingabe", "1e-12"}},
      {{"ReZEingabe", "1e-12"}, {"ImZEingabe", "1e12"}, {"f1Eingabe", "1e-6"}},
      {{"ReZEingabe", "1e12"}, {"ImZEingabe", "-1e-12"}, {"f1Eingabe", "1e15"}, {"Zo1Eingabe", "1e-6"}},
      {{"ReYEingabe", "1e12"}, {"ImYEingabe", "-1e12"}, {"f1Eingabe", "1e-6"}},
      {{"ReYEingabe", "1e-12"}, {"ImYEingabe", "1e-12"}, {"Zo1Eingabe", "1e12"}},
      {{"rBetragEingabe", "1"}, {"rPhaseEingabe", "180"}},
      {{"rBetragEingabe", "0"}},
      {{"UEingabe", "1e12"}, {"ReZEingabe", "1e-12"}, {"ImZEingabe", "0"}},
      {{"IEingabe", "1e9"}, {"ReZEingabe", "1e12"}, {"ImZEingabe", "1e12"}},
      {{"UEingabe", "1e-12"}, {"ReZEingabe", "1e12"}, {"ImZEingabe", "1e12"}},
  };
  // Each set of entries is checked in both the cartesian and the polar display. Switching back to
  // cartesian afterwards means the next set starts from the same display.
  for (const auto& entry : entries) {
    std::string step;
    for (const auto& [edit, text] : entry) {
      Type(edit, text);
      step += std::string(edit) + "=" + text + " ";
    }
    Check(step);
    Click("PolarRadio");
    Check(step + "polar");
    Click("KartesischRadio");
  }
  // Leaves a pure reactance on the page for the saved picture.
  Type("ReZEingabe", "0");
  Type("ImZEingabe", "1e12");
  Save("page1-extreme.png");
}

TEST_F(DesignerLayout, PageTwoKeepsItsSizeForEveryKindAndValue) {
  window_.setCurrentPage(1);
  Check("page 2");
  // Emptying the ladder first means each kind appended below becomes one element of a fresh
  // circuit.
  window_.deleteAll();
  for (int kind = 0; kind < kKindChoices; ++kind) {
    // Kinds 0 to 3 are placed in series and every later kind as a shunt element.
    const bool series = kind <= 3;
    Click(series ? "SerieRadio" : "MasseRadio");
    const std::string name = "kind " + std::to_string(kind);
    // Each kind has a button named "Art" followed by its index.
    Click(("Art" + std::to_string(kind)).c_str());
    Check(name);
    for (const char* value : kHostile) {
      for (int field = 1; field <= 4; ++field) {
        QLineEdit* edit = window_.valueField(field);
        // Only the value fields the chosen kind shows are filled.
        if (!edit->isVisibleTo(&window_)) continue;
        // The S-parameter kind gets a 200-character file name in its first field instead of a
        // number, to test a long path in place of a huge value.
        if (kind == static_cast<int>(KindChoice::SParameter)) {
          windowdriver::Type(window_, "Feld1Eingabe", (std::string(200, 'x') + ".spm").c_str());
        } else {
          // Selecting all first makes the typed value replace the old text rather than add to it.
          edit->setFocus();
          edit->selectAll();
          QTest::keyClicks(edit, QString::fromLatin1(value));
        }
        Check(name + " field " + std::to_string(field) + " = " + value);
      }
    }
    // The frequency is taken from very high to very low and back to 1e9 before the kind is
    // appended.
    for (const char* f : {"1e15", "1e-6", "1e9"}) {
      Type("fEingabe", f);
      Check(name + " f=" + f);
    }
    Click("AnhaengenBtn");
    Check(name + " appended");
  }
  Save("page2-ten-kinds.png");
  // The same extreme value is put into both Zo and RG, so both entries are pushed at once.
  for (const char* zo : {"1e12", "1e-6"}) {
    Type("ZoEingabe", zo);
    Type("RGEingabe", zo);
    Check(std::string("Zo = RG = ") + zo);
  }
  Click("VertauschenBtn");
  Check("interchanged");

  // The generator from page 1, a huge impedance there, stepped by its spins:
  // the source's caption shows it and keeps its width.
  window_.setCurrentPage(0);
  // The huge impedance typed on page 1 becomes the generator's source value once GeneratorQuelle1
  // is clicked on page 2.
  Type("ReZEingabe", "1e12");
  Type("ImZEingabe", "-1e12");
  window_.setCurrentPage(1);
  Click("GeneratorQuelle1");
  for (const char* spin : {"SpinButtonGammaG", "SpinButtonPhaseG"}) {
    // Each spin is stepped three times, with the second argument true, false, true in turn.
    for (int k = 0; k < 3; ++k) windowdriver::Spin(window_, spin, k != 1);
    Check(spin);
  }
  const auto* source = window_.findChild<QAbstractButton*>(QStringLiteral("GeneratorQuelle1"));
  EXPECT_TRUE(source->text().startsWith("Z(Generator)=")) << source->text().toStdString();
  // The caption's preferred width must fit the button as it is laid out, so the long impedance
  // text is not cut off.
  EXPECT_LE(source->sizeHint().width(), source->width()) << source->text().toStdString();
}

}  // namespace
}  // namespace gammaplot
