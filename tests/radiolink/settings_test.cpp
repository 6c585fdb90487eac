// "radiolink.ini": every kept value read back exactly, in the file's order,
// and a damaged file read back into sane values key by key.
#include "radiolink/core/settings.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace radiolink {
namespace {

// Writes the state into an empty file, serializes it and parses the text again, so each test sees
// what a later start would read from disk, not the in-memory object.
engine::IniFile Written(const State& st) {
  engine::IniFile ini;
  WriteSettings(st, ini);
  return engine::IniFile::Parse(ini.Serialize());
}

// The key names and their order are fixed; HFmin/HFmax and ZFmin/ZFmax are the keys that hold
// RFmin/RFmax and IFmin/IFmax.
TEST(Settings, KeysInTheFileOrder) {
  const std::vector<std::string> keys = Written(State{}).Keys(kIniSection);
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "Gs", "Ge", "Ps", "f", "D", "Rref", "r", "B", "SNR", "NF", "HFmin", "HFmax", "LOmin", "LOmax",
                      "ZFmin", "ZFmax", "NLO", "NHF", "Amplitude", "IP2", "IP3", "IP5", "1dBc", "G", "PStoer", "PNutz",
                      "Frequenzablage", "f1", "Name1", "f2", "Name2", "f3", "Name3", "f4", "Name4", "f5", "Name5",
                      "Sweep"}));
}

TEST(Settings, EveryKeptValueRoundTrips) {
  State st;
  // Values with many significant digits, so the exact comparisons below fail if writing the file
  // rounds anything.
  st.Gtx = 12.5, st.Grx = -3.25, st.Ptx = 0.123456789, st.f = 433.92e6, st.D = 6, st.Rref = 75, st.r = 12345.6;
  st.B = 25e3, st.SNRmin = 9.5, st.NF = 2.7;
  st.RFmin = 3e9, st.RFmax = 4e9, st.LOmin = 2.5e9, st.LOmax = 2.6e9, st.IFmin = 400e6, st.IFmax = 450e6;
  st.NLO = 4, st.NHF = 10;
  st.Ampl = -12.3, st.IP2 = 41, st.IP3 = 17.2, st.IP5 = 5, st.P1dB = 3.3, st.G = 22;
  st.Pblock = -30, st.Pwant = -95.5, st.df = 25e3, st.sweep = 1.2;
  st.signalTable[2] = {"Blocker A", " 2.45G", false};
  State back;
  ReadSettings(back, Written(st));
  // Pointers to members let one loop compare every kept double with exact equality.
  for (double State::*v : {&State::Gtx, &State::Grx, &State::Ptx, &State::f, &State::D, &State::Rref, &State::r,
                           &State::B, &State::SNRmin, &State::NF, &State::RFmin, &State::RFmax, &State::LOmin,
                           &State::LOmax, &State::IFmin, &State::IFmax, &State::Ampl, &State::IP2, &State::IP3,
                           &State::IP5, &State::P1dB, &State::G, &State::Pblock, &State::Pwant, &State::df,
                           &State::sweep})
    EXPECT_EQ(back.*v, st.*v);
  EXPECT_EQ(back.NLO, 4);
  EXPECT_EQ(back.NHF, 10);
  EXPECT_EQ(back.signalTable[2].name, "Blocker A");
  // The frequency text may come back with different leading padding: only its first non-blank
  // character must start "2.45G".
  EXPECT_EQ(back.signalTable[2].frequency.find_first_not_of(' '), back.signalTable[2].frequency.find("2.45G"));
  // The "Aktiv" states are not kept.
  EXPECT_TRUE(back.signalTable[0].active);
  EXPECT_FALSE(back.signalTable[2].active);
}

// CRLF lines with values out of range, not numeric, NaN or empty, each handled on its own key.
TEST(Settings, DamagedFileStartsSane) {
  const engine::IniFile ini = engine::IniFile::Parse(
      "[Variablen]\r\nNLO=0\r\nNHF=255\r\nf=abc\r\nB=1e15\r\nr=-5\r\nPs=nan\r\nHFmin=5e9\r\nHFmax=4e9\r\n"
      "ZFmin=1e12\r\nIP3=1e308\r\nSweep=0\r\nf1=xyz\r\nName2=\r\n1dBc=\r\n");
  State st;
  ReadSettings(st, ini);
  // The orders are clamped: 0 comes back as 2 and 255 as 10.
  EXPECT_EQ(st.NLO, 2);
  EXPECT_EQ(st.NHF, 10);
  EXPECT_EQ(st.f, 100e6);    // not a number: the default stays
  // f stayed at 100 MHz because "abc" is not a number, so the 1e15 bandwidth is cut to that.
  EXPECT_EQ(st.B, 100e6);    // limited to f
  EXPECT_EQ(st.r, 0.1);
  EXPECT_EQ(st.Ptx, 1);
  // HFmin 5e9 above HFmax 4e9 raises the top to 5e9, and ZFmin 1e12 is capped at 1e10.
  EXPECT_EQ(st.RFmin, 5e9);  // the range is kept in order
  EXPECT_EQ(st.RFmax, 5e9);
  EXPECT_EQ(st.IFmin, 1e10);
  EXPECT_GE(st.IFmax, st.IFmin);
  EXPECT_EQ(st.IP3, 100);
  EXPECT_EQ(st.P1dB, 10);
  EXPECT_EQ(st.sweep, 1.0001);
  EXPECT_EQ(st.signalTable[0].frequency, DefaultSignals()[0].frequency);
  EXPECT_EQ(st.signalTable[1].name, "");  // an empty name is a name; only an active one is an error
}

// 3 GHz is above the default RF top of 2 GHz, yet both ends must come back exactly as written
// rather than clipped against the old ends.
TEST(Settings, RangeAboveTheDefaultsIsReadWhole) {
  const engine::IniFile ini =
      engine::IniFile::Parse("[Variablen]\r\nHFmin=3e9\r\nHFmax=4e9\r\nLOmin=5e9\r\nLOmax=6e9\r\n");
  State st;
  ReadSettings(st, ini);
  EXPECT_EQ(st.RFmin, 3e9);
  EXPECT_EQ(st.RFmax, 4e9);
  EXPECT_EQ(st.LOmin, 5e9);
  EXPECT_EQ(st.LOmax, 6e9);
}

}  // namespace
}  // namespace radiolink
