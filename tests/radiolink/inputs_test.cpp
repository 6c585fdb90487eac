// Typing and spinning through the input rows: the limits of each page, the
// limits that follow another value, the whole-number harmonic orders.
#include "radiolink/core/inputs.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/numeric.h"

namespace radiolink {
namespace {

Trigger Type(State& st, std::string_view stem, std::string_view text) {
  return engine::StoreTypedRow(Inputs(), st, *Inputs().find(stem), text);
}

std::optional<std::string> Spin(State& st, std::string_view stem, bool up, double sweep = 1.05) {
  return engine::StepRow(Inputs(), st, *Inputs().find(stem), up, {sweep, sweep});
}

TEST(Inputs, EveryPageHoldsItsOwnStems) {
  const std::vector<std::vector<std::string>> stems{
      {"Gtx", "Grx", "Ptx", "f", "D", "Rref", "r", "B", "SNR", "NF", "Prx", "LTX", "LRX"},
      {"fAnt", "lAnt", "dAnt"},
      {"RFmin", "RFmax", "LOmin", "LOmax", "IFmin", "IFmax", "NLO", "NHF"},
      {"Ampl", "IP2", "IP3", "IP5"},
      {"P1dB", "G", "IP3Dr", "NFDr", "BDr", "SNRDr", "AmplDr"},
      {"Pblock", "Pwant", "BBlock", "SNRBlock"}};
  std::set<std::string> all;
  for (int p = 0; p < kPageCount; ++p) {
    std::vector<std::string> named;
    for (const InputRow& row : PageInputs(static_cast<Page>(p)).rows)
      if (!row.name.empty()) named.emplace_back(row.name);
    EXPECT_EQ(named, stems[p]) << p;
    for (const std::string& s : named) {
      EXPECT_TRUE(all.insert(s).second) << s << " twice";
      EXPECT_EQ(PageOfInput(s), static_cast<Page>(p)) << s;
      EXPECT_FALSE(InputText(State{}, s).empty()) << s;
    }
  }
}

TEST(Inputs, TypedValuesAreLimitedPerPage) {
  struct Case {
    const char* stem;
    const char* text;
    double State::*field;
    double expected;
  };
  // The same f and NF are limited differently on two pages; B is limited by
  // the current f on the link and blocking pages only.
  for (const Case c : {Case{"f", "500G", &State::f, 1e11}, Case{"fAnt", "500G", &State::f, 5e11},
                       Case{"NF", "45", &State::NF, 30}, Case{"NFDr", "45", &State::NF, 45},
                       Case{"B", "1G", &State::B, 100e6}, Case{"BBlock", "1G", &State::B, 100e6},
                       Case{"BDr", "1G", &State::B, 1e9}, Case{"BDr", "1T", &State::B, 1e11},
                       Case{"Rref", "abc", &State::Rref, 1}, Case{"r", "0", &State::r, 0.1},
                       Case{"LRX", "-300", &State::LRX, -230}, Case{"Pblock", "-250", &State::Pblock, -200},
                       Case{"G", "-20", &State::G, -10}, Case{"lAnt", "2k", &State::lAnt, 1000},
                       Case{"dAnt", "1", &State::dAnt, 0.002}, Case{"RFmin", "3G", &State::RFmin, 2e9},
                       Case{"RFmax", "1G", &State::RFmax, 1.8e9}, Case{"IFmax", "20G", &State::IFmax, 1e10},
                       Case{"LOmin", "0", &State::LOmin, 1}}) {
    State st;
    Type(st, c.stem, c.text);
    EXPECT_DOUBLE_EQ(st.*c.field, c.expected) << c.stem << " " << c.text;
  }
  // Lowering f afterwards leaves B as it was.
  State st;
  Type(st, "B", "50M");
  Type(st, "f", "10M");
  EXPECT_EQ(st.B, 50e6);
}

TEST(Inputs, HarmonicOrdersAreWholeNumbersFromTwoToTen) {
  for (const auto& [text, expected] : std::vector<std::pair<const char*, int>>{
           {"0", 2}, {"1", 2}, {"2.6", 3}, {"7", 7}, {"11", 10}, {"255", 10}, {"1e300", 10}, {"-4", 2}}) {
    State st;
    EXPECT_EQ(Type(st, "NHF", text), Trigger::Edited);
    Type(st, "NLO", text);
    EXPECT_EQ(st.NHF, expected) << text;
    EXPECT_EQ(st.NLO, expected) << text;
  }
}

TEST(Inputs, TriggersOfTheLinkPage) {
  State st;
  EXPECT_EQ(Type(st, "Ptx", "2"), Trigger::Ptx);
  EXPECT_EQ(Type(st, "Prx", "1n"), Trigger::Prx);
  EXPECT_EQ(Type(st, "LTX", "20"), Trigger::LTX);
  EXPECT_EQ(Type(st, "LRX", "-70"), Trigger::LRX);
  EXPECT_EQ(Type(st, "Rref", "75"), Trigger::Rref);
  for (const char* s : {"r", "Gtx", "Grx", "D", "f"}) EXPECT_EQ(Type(st, s, "1"), Trigger::Path) << s;
  for (const char* s : {"B", "NF", "SNR"}) EXPECT_EQ(Type(st, s, "1"), Trigger::Receiver) << s;
  EXPECT_EQ(Type(st, "fAnt", "1G"), Trigger::AntennaF);
  EXPECT_EQ(Type(st, "lAnt", "1"), Trigger::AntennaL);
}

TEST(Inputs, LevelSpinsMoveByDecibelsInTheirDirection) {
  // StepUp of the sweep factor moves a negative number away from zero, so
  // it would lower a negative level on the up button.
  EXPECT_LT(engine::StepUp(-10, 1.05), -10);
  State st;
  st.Ampl = -10;
  EXPECT_EQ(Spin(st, "Ampl", true), " " + engine::FieldFormat(7, 2, -9.9));
  EXPECT_DOUBLE_EQ(st.Ampl, -9.9);
  Spin(st, "IP3", false);
  EXPECT_DOUBLE_EQ(st.IP3, 19.9);
  Spin(st, "AmplDr", true);
  EXPECT_DOUBLE_EQ(st.Ampl, -9.8);
  // Stepped by 2·(sweep − 1) dB.
  Spin(st, "LTX", true, 1.5);
  EXPECT_DOUBLE_EQ(st.LTX, 31);
}

TEST(Inputs, SpinsStayInsideTheRanges) {
  State st;
  st.NF = 49.95;
  Spin(st, "NFDr", true);
  EXPECT_EQ(st.NF, 50);
  st.NF = 0.05;
  Spin(st, "NFDr", false);
  Spin(st, "NFDr", false);
  EXPECT_EQ(st.NF, 0);
  // A coarse sweep factor never steps a distance or bandwidth to zero.
  st.r = 0.1;
  Spin(st, "r", false, 10);
  EXPECT_EQ(st.r, 0.1);
  st.B = 1;
  Spin(st, "BBlock", false, 10);
  EXPECT_EQ(st.B, 1);
  st.B = 99e6;
  EXPECT_EQ(Spin(st, "BBlock", true, 2), " " + engine::EngFormatAligned(7, 2, 100e6));  // up to f
  EXPECT_FALSE(Spin(st, "Rref", true));  // no spin button
}

}  // namespace
}  // namespace radiolink
