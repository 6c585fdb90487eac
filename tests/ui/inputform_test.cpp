// The frame bound to a program's input table, driven as a person would on a
// fake program: one plain row with spin buttons, one custom row that can
// refuse a step, and the ini file the frame reads once and writes once.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/inifile.h"
#include "support/windowdriver.h"
#include "ui/inputform.h"

namespace {

enum class Trigger { All, X, Count };

struct Fake {
  double x = 5;      // 1 … 10
  double count = 3;  // whole numbers 0 … 9; kept in the file as tenths
  double sweep = 1.5;
};

using Row = engine::InputRow<Fake, Trigger>;

std::string Tagged(double v) { return "x" + std::to_string(static_cast<int>(v)); }

constexpr Row kRows[] = {
    {.name = "Count", .spin = engine::SpinRule::Sweep, .iniKey = "Tenths", .trigger = Trigger::Count},
    {.name = "X", .field = &Fake::x, .range = {1, 10}, .spin = engine::SpinRule::Sweep, .format = Tagged,
     .iniKey = "X", .trigger = Trigger::X},
    {.field = &Fake::sweep, .range = {1.0001, 10}, .iniKey = "Sweep"},
};

constexpr engine::InputTable<Fake, Trigger> kTable{
    kRows,
    {.typed = [](Fake& s, const Row& row, std::string_view text) {
       s.count = std::clamp(std::round(engine::EngParse(text)), 0.0, 9.0);
       return row.trigger;
     },
     .spun = [](Fake& s, const Row&, bool up, engine::SpinFactors) -> std::optional<std::string> {
       const double next = s.count + (up ? 1 : -1);
       if (next < 0 || next > 9) return std::nullopt;  // nothing to step: the frame beeps
       s.count = next;
       return "#" + std::to_string(static_cast<int>(next));
     },
     .iniValue = [](const Fake& s, const Row&) { return s.count / 10; },
     .setIniValue = [](Fake& s, const Row&, double tenths) { s.count = std::clamp(std::round(10 * tenths), 0.0, 9.0); }}};

ui::AppInfo Info() {
  ui::AppInfo info;
  info.stem = QStringLiteral("inputformtest");
  info.title = QStringLiteral("Input form test");
  return info;
}

class FakeForm : public ui::InputForm<Fake, Trigger> {
 public:
  std::vector<std::string> events;  // hooks and recalculations, in order

  FakeForm() : InputForm(Info(), kTable) {
    QWidget* page = addPage(QStringLiteral("Page"));
    addInput(page, "X", {.caption = QStringLiteral("X"), .unit = QStringLiteral("Ω")});
    addInput(page, "Count", {.caption = QStringLiteral("Count")});
    bindSweepFactor(&state_.sweep, 1.5);
    startUp();
    events.clear();
  }

  void recalculate(Trigger t) override {
    events.push_back("recalculate " + std::to_string(static_cast<int>(t)));
  }

 protected:
  void beforeTyped(const Row& row) override { events.push_back("before " + std::string(row.name)); }
  void afterChange(const Row& row) override {
    events.push_back("after " + std::string(row.name) + " x=" + std::to_string(static_cast<int>(state_.x)));
  }
};

QString IniPath() { return QString::fromStdString(engine::ConfigFilePath("inputformtest.ini")); }

void WriteIni(const QByteArray& text) {
  QDir().mkpath(QFileInfo(IniPath()).path());
  QFile f(IniPath());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text);
}

TEST(InputForm, TypingStoresThroughTheTableBetweenTheHooksThenRecalculates) {
  QFile::remove(IniPath());
  FakeForm form;
  windowdriver::Type(form, "XEingabe", "70");  // above the range: 10
  EXPECT_EQ(form.state().x, 10);
  // Each keystroke runs the chain once; the last one is "0" after "7".
  ASSERT_GE(form.events.size(), 3u);
  const std::vector<std::string> last(form.events.end() - 3, form.events.end());
  EXPECT_EQ(last, (std::vector<std::string>{"before X", "after X x=10", "recalculate 1"}));

  form.events.clear();
  windowdriver::Type(form, "CountEingabe", "7.4");
  EXPECT_EQ(form.state().count, 7);  // the custom rule
  EXPECT_EQ(form.events.back(), "recalculate 2");
}

TEST(InputForm, SpinButtonsStepWriteBackAndStopAtTheRangeEnd) {
  QFile::remove(IniPath());
  FakeForm form;
  windowdriver::Spin(form, "SpinButtonX", true);
  EXPECT_GT(form.state().x, 5);
  EXPECT_EQ(windowdriver::Shown(form, "XEingabe").toStdString(), Tagged(form.state().x));  // the row's format
  for (int i = 0; i < 10 && form.state().x < 10; ++i) windowdriver::Spin(form, "SpinButtonX", true);
  ASSERT_EQ(form.state().x, 10);
  form.events.clear();
  windowdriver::Spin(form, "SpinButtonX", true);  // at the top: stays, and still recalculates
  EXPECT_EQ(form.state().x, 10);
  EXPECT_EQ(windowdriver::Shown(form, "XEingabe"), "x10");
  EXPECT_EQ(form.events, (std::vector<std::string>{"after X x=10", "recalculate 1"}));

  form.events.clear();
  for (int i = 0; i < 8; ++i) windowdriver::Spin(form, "SpinButtonCount", true);  // 3 → 9, then refused
  EXPECT_EQ(form.state().count, 9);
  EXPECT_EQ(windowdriver::Shown(form, "CountEingabe"), "#9");
  EXPECT_EQ(form.events.size(), 12u) << "a refused step neither stores nor recalculates";
}

TEST(InputForm, IniBadValuesKeepDefaultsAndOneWriteKeepsEveryKey) {
  WriteIni("[Variablen]\r\nX=abc\r\nTenths= 0.6\r\nSweep= 99\r\n");
  {
    FakeForm form;
    EXPECT_EQ(form.state().x, 5);        // unreadable: the built-in value
    EXPECT_EQ(form.state().count, 6);    // through the custom rule
    EXPECT_EQ(form.state().sweep, 10);   // clamped
    windowdriver::Type(form, "XEingabe", "2.5");
    form.close();
  }
  // The keys the file had stay in its order.
  EXPECT_EQ(windowdriver::ReadFile(IniPath()), QByteArray("[Variablen]\r\nX= 2.5\r\nTenths= 0.6\r\nSweep= 10\r\n"));

  QFile::remove(IniPath());
  FakeForm().close();  // a new file: the table's order
  EXPECT_EQ(windowdriver::ReadFile(IniPath()), QByteArray("[Variablen]\r\nTenths= 0.3\r\nX= 5\r\nSweep= 1.5\r\n"));
  QFile::remove(IniPath());
}

}  // namespace
