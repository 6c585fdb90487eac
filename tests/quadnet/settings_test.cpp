// The ini file: every key written and read back, bad entries keeping their
// defaults, and closing with area factor, feedback and connection applied
// keeping the bare device.
#include "quadnet/core/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "quadnet/core/recalculate.h"
#include "quadnet_support.h"

namespace quadnet {
namespace {

using test::Of;
using test::SetsNear;

// Writes, serialises to the bytes on disk, parses and reads into a fresh state.
State Reopened(const State& st, WindowSettings& w) {
  engine::IniFile ini;
  WriteSettings(st, w, ini);
  // Parsing the serialised text means the round trip goes through the bytes actually written;
  // callers compare several values exactly, so the text must carry enough digits to restore them.
  const engine::IniFile back = engine::IniFile::Parse(ini.Serialize());
  State fresh;
  WindowSettings freshW;
  ReadSettings(back, fresh, freshW);
  // w is in and out: the caller's window settings are replaced by those read back, so tests can
  // check the file path and circuit form afterwards.
  w = freshW;
  return fresh;
}

TEST(Settings, KeysAndSectionsInWritingOrder) {
  engine::IniFile ini;
  WriteSettings(State{}, WindowSettings{}, ini);
  // Whole vectors are compared, so both the set of sections and their order must match; an extra
  // or reordered section fails.
  EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"Variablen", "Parallelgegenkopplung", "Seriengegenkopplung"}));
  EXPECT_EQ(ini.Keys("Variablen"),
            (std::vector<std::string>{"f", "ZL", "Gp", "|ZGen|", "phi(ZGen)", "|ZLast|", "phi(ZLast)", "rG-Sweep1",
                                      "rG-Sweep2", "|S11|", "phi(S11)", "|S21|", "phi(S21)", "|S12|", "phi(S12)",
                                      "|S22|", "phi(S22)", "S-Parameterdatei", "Serien-ESB"}));
  EXPECT_EQ(ini.Keys("Parallelgegenkopplung"), (std::vector<std::string>{"Rs", "Cs", "Ls"}));
  EXPECT_EQ(ini.Keys("Seriengegenkopplung"), (std::vector<std::string>{"Rp", "Cp", "Lp"}));
  EXPECT_EQ(*ini.Value("Variablen", "S-Parameterdatei"), "*.SPM");
  EXPECT_EQ(*ini.Value("Variablen", "Serien-ESB"), "no");
  // Values are written with a leading blank and compared as text; the defaults 10 and 170° are the
  // DefaultS magnitude and phase of S21 checked again after reopening.
  EXPECT_EQ(*ini.Value("Variablen", "|S21|"), " 10");
  EXPECT_EQ(*ini.Value("Variablen", "phi(S21)"), " 170");
}

TEST(Settings, EveryValueComesBack) {
  State st = test::StateWithS(test::GaAsFet(), 75);
  SetFrequency(st, 4e9);
  SetGenerator(st, engine::CMakePolar(20, -30));
  SetLoad(st, engine::CMakePolar(120, 45));
  st.two.GainTarget = 31.6;
  // angle2 lies outside one turn, and the round trip must keep it as it is.
  st.angle1 = 12.5, st.angle2 = -400;
  FeedbackElements e;
  e.Rs = 330, e.Ls = 3e-9, e.Cs = 22e-12, e.Rp = 4.7, e.Lp = 0.5e-9, e.Cp = 1.5e-12;
  SetFeedbackElements(st, e);
  // The two window fields are the S-parameter file path and the series-circuit flag.
  WindowSettings w{"/data/fet.s2p", true};
  const State back = Reopened(st, w);
  EXPECT_EQ(back.f, 4e9);
  EXPECT_EQ(back.two.Z0, 75);
  EXPECT_EQ(back.two.GainTarget, 31.6);
  EXPECT_DOUBLE_EQ(engine::CMag(back.two.ZS), 20);
  EXPECT_DOUBLE_EQ(engine::CToPolar(back.two.ZS).b, -30);
  EXPECT_DOUBLE_EQ(engine::CToPolar(back.two.ZL).b, 45);
  EXPECT_EQ(back.angle1, 12.5);
  EXPECT_EQ(back.angle2, -400);
  EXPECT_EQ(back.feedback.Rs, 330);
  EXPECT_EQ(back.feedback.Cs, 22e-12);
  EXPECT_EQ(back.feedback.Lp, 0.5e-9);
  EXPECT_EQ(back.feedback.Cp, 1.5e-12);
  EXPECT_EQ(w.sparFile, "/data/fet.s2p");
  EXPECT_TRUE(w.seriesCircuit);
  EXPECT_TRUE(SetsNear(Of(back.two.S), Of(test::GaAsFet()), 1e-12));
  // K has no key of its own, so matching it shows the two-port is recalculated from the stored
  // values on reading.
  EXPECT_NEAR(back.two.K, 1.1948, 5e-5);
}

TEST(Settings, CloseAndReopenShowsTheBareDevice) {
  // Area 2, feedback on, the frequency moved afterwards and common base:
  // reopening shows the S the device had before any of them.
  State st = test::StateWithS(DefaultS());
  FeedbackElements e;
  e.Rs = 470, e.Ls = 2e-9, e.Cs = 10e-12, e.Rp = 15, e.Lp = 1e-9, e.Cp = 2e-12;
  SetFeedbackElements(st, e);
  SetAreaFactor(st, 2);
  SetFeedbackOn(st, true);
  SetFrequency(st, 2e9);
  SetStage(st, Stage::CommonBase);
  WindowSettings w;
  // Reopening gives area 1, feedback off and common emitter, and S equal to DefaultS; the written
  // S keys therefore hold the bare device, not the S shown after these edits.
  const State back = Reopened(st, w);
  EXPECT_EQ(back.area, 1);
  EXPECT_FALSE(back.feedbackOn);
  EXPECT_EQ(back.stage, Stage::CommonEmitter);
  EXPECT_TRUE(SetsNear(Of(back.two.S), Of(DefaultS()), 1e-12));
  EXPECT_NEAR(engine::CMag(back.two.S.S21), 10, 1e-11);
  EXPECT_NEAR(engine::CPhase(back.two.S.S21), 170, 1e-10);
}

TEST(Settings, BadEntriesKeepTheirDefaults) {
  const struct {
    const char* section;
    const char* key;
    const char* text;
  } cases[] = {
      {"Variablen", "f", " nan"},        {"Variablen", "f", " 1e400"},    {"Variablen", "ZL", " 0"},
      {"Variablen", "ZL", " abc"},       {"Variablen", "Gp", " -3"},      {"Variablen", "|ZGen|", " 1e13"},
      {"Variablen", "phi(ZLast)", " 720"}, {"Variablen", "|S21|", " -1"}, {"Variablen", "phi(S11)", " inf"},
      {"Variablen", "rG-Sweep1", " 1e300"}, {"Parallelgegenkopplung", "Rs", " 0"},
      {"Parallelgegenkopplung", "Cs", " 1e4"}, {"Seriengegenkopplung", "Lp", " "},
  };
  const State defaults = DefaultState();
  engine::IniFile good;
  WriteSettings(defaults, WindowSettings{}, good);
  for (const auto& c : cases) {
    // Each case copies the good file and overwrites one key, so only that entry is bad.
    engine::IniFile ini = good;
    ini.WriteString(c.section, c.key, c.text);
    State st;
    WindowSettings w;
    ReadSettings(ini, st, w);
    engine::IniFile again;
    WriteSettings(st, w, again);
    for (const IniNumberKey& k : IniNumberKeys()) {
      const double expected = *engine::IniNumber(*good.Value(k.section, k.key));
      const double got = *engine::IniNumber(*again.Value(k.section, k.key));
      // Every numeric key, not only the edited one, must come back as in the good file. The
      // tolerance is relative above 1 and absolute below it: for f = 1e9 it is 1e-3, for 0.5 it is
      // 1e-12. A bad entry must keep its default and leave the other keys as they were.
      EXPECT_NEAR(got, expected, 1e-12 * std::max(1.0, std::abs(expected))) << c.key << "=" << c.text << ": " << k.key;
    }
  }
  // Unknown words for the equivalent-circuit form keep it.
  engine::IniFile ini = good;
  ini.WriteString("Variablen", "Serien-ESB", "maybe");
  // seriesCircuit starts true while the file would say "no" by default; an unknown word must leave
  // the prior value rather than reset it.
  WindowSettings w{"*.SPM", true};
  State st;
  ReadSettings(ini, st, w);
  EXPECT_TRUE(w.seriesCircuit);
}

TEST(Settings, UnilateralBareDeviceIsKept) {
  engine::ScatterParams s = test::GaAsFet();
  s.S12 = engine::CZero;
  State st;
  SetBareS(st, s);
  WindowSettings w;
  const State back = Reopened(st, w);
  // With S12 set to zero the device is unilateral; the read-back S12 is only required to be below
  // 1e-7, not exactly zero, while bareY must match.
  EXPECT_LT(engine::CMag(back.two.S.S12), 1e-7);
  EXPECT_TRUE(SetsNear(Of(back.bareY), Of(st.bareY), 1e-12));
}

}  // namespace
}  // namespace quadnet
