// The ini file: a round trip gives back exactly the state left, and a damaged
// file starts a sane calculator.
#include "lineparm/core/settings.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "lineparm/core/lineparameters.h"

namespace lineparm {
namespace {

State Unusual() {
  State st;
  st.f = 123456789.123;
  st.s = 0.123456789;
  st.di = 0.7e-3 / 3;
  st.da = 2.0 / 3 * 1e-3;
  st.D = 1e-3 / 7;
  st.a = 0.3e-3;  // a gap below the diameter is allowed
  st.D = 0.5e-3;
  st.w = 1.23456789e-4;
  st.h = 0.787e-3;
  st.er = 3.38;
  st.tanD = 4e-5;  // shown as four decimals it would read 0
  st.Rprime = 0.0123;
  st.Gprime = 3e-17;
  st.sweep = 1.0371;
  st.type = LineType::Triplate;
  return st;
}

TEST(Settings, RoundTripIsExact) {
  const State left = Unusual();
  engine::IniFile ini;
  WriteSettings(left, ini);
  const std::string bytes = ini.Serialize();
  // cp1252 keys for R′ and G′, the type as its code.
  EXPECT_NE(bytes.find("R\xB4="), std::string::npos);
  EXPECT_NE(bytes.find("G\xB4="), std::string::npos);
  EXPECT_NE(bytes.find("Typ=10.0\r\n"), std::string::npos);

  State back;
  ReadSettings(engine::IniFile::Parse(bytes), back);
  EXPECT_EQ(back.f, left.f);
  EXPECT_EQ(back.s, left.s);
  EXPECT_EQ(back.di, left.di);
  EXPECT_EQ(back.da, left.da);
  EXPECT_EQ(back.D, left.D);
  EXPECT_EQ(back.a, left.a);
  EXPECT_EQ(back.w, left.w);
  EXPECT_EQ(back.h, left.h);
  EXPECT_EQ(back.er, left.er);
  EXPECT_EQ(back.tanD, left.tanD);
  EXPECT_EQ(back.Rprime, left.Rprime);
  EXPECT_EQ(back.Gprime, left.Gprime);
  EXPECT_EQ(back.sweep, left.sweep);
  EXPECT_EQ(back.type, left.type);

  // Written again, the file is the same.
  engine::IniFile again;
  WriteSettings(back, again);
  EXPECT_EQ(again.Serialize(), bytes);
}

TEST(Settings, TheKeysComeInAnyOrderAndTheDiametersStayExact) {
  // The inner diameter written before a larger outer one: read alone against
  // the default outer diameter (5 mm) it would be cut.
  const engine::IniFile ini = engine::IniFile::Parse("[Variablen]\r\ndi=8e-3\r\nda=10e-3\r\nTyp= 2.0\r\n");
  State st;
  ReadSettings(ini, st);
  EXPECT_EQ(st.di, 8e-3);
  EXPECT_EQ(st.da, 10e-3);
  EXPECT_EQ(st.type, LineType::ParallelWires);
}

TEST(Settings, ADamagedFileStartsSane) {
  struct Case {
    const char* line;
    double State::*field;  // null: the type
    double expected;
  } cases[] = {
      {"f=abc", &State::f, 100e6},    // no number: the default stays
      {"f=", &State::f, 100e6},
      {"f=0", &State::f, 1e-6},       // clamped
      {"f=-5", &State::f, 1e-6},
      {"f=1e400", &State::f, 100e6},  // beyond a double: no number either
      {"f=1e99", &State::f, 1e15},
      {"s=0", &State::s, 1e-9},
      {"w=0", &State::w, 1e-7},
      {"h=-1", &State::h, 1e-6},
      {"er=0", &State::er, 1},
      {"tan(d)=-1", &State::tanD, 0},
      {"R\xB4=0", &State::Rprime, 1e-9},
      {"G\xB4=1e9", &State::Gprime, 1000},
      {"Sweep=1", &State::sweep, 1.0001},
      {"Sweep=x", &State::sweep, 1.02},
      {"di=7m", &State::di, 0.999 * 5e-3},  // inside the default outer diameter
      {"da=1u", &State::da, 1.001e-6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    State st;
    ReadSettings(engine::IniFile::Parse(std::string("[Variablen]\r\n") + c.line + "\r\n"), st);
    EXPECT_NEAR(st.*c.field, c.expected, c.expected * 1e-12);
  }

  struct TypeCase {
    const char* text;
    LineType expected;
  } types[] = {{"4", LineType::Microstrip}, {"7", LineType::Triplate},   {"99", LineType::Triplate},
               {"-3", LineType::Coaxial},   {"2.4", LineType::ParallelWires}, {"x", LineType::Coaxial},
               {"10.0", LineType::Triplate}};
  for (const TypeCase& c : types) {
    SCOPED_TRACE(c.text);
    State st;
    ReadSettings(engine::IniFile::Parse(std::string("[Variablen]\r\nTyp=") + c.text + "\r\n"), st);
    EXPECT_EQ(st.type, c.expected);
  }

  // Everything damaged at once still gives a finite line on every type.
  const engine::IniFile ini = engine::IniFile::Parse(
      "[Variablen]\r\nf=0\r\ns=0\r\ndi=0\r\nda=0\r\nd=0\r\na=0\r\nw=0\r\nh=0\r\ner=0\r\ntan(d)=nan\r\n"
      "Typ=3\r\n");
  State st;
  ReadSettings(ini, st);
  for (LineType type : {LineType::Coaxial, LineType::ParallelWires, LineType::Microstrip, LineType::Triplate}) {
    st.type = type;
    const Results r = recalculate(st, Trigger::Refresh);
    EXPECT_TRUE(std::isfinite(r.ZL) && r.ZL > 0);
    EXPECT_TRUE(std::isfinite(r.attenuationDb) && std::isfinite(r.XC) && std::isfinite(r.quarterWaveFrequency));
  }
}

}  // namespace
}  // namespace lineparm
