/*
 * Checks that FormatReadouts turns a DesignTopology result into display texts: element values
 * ending in their unit letter, right-aligned bandwidth, voltage ratio, gain, loss and effective Q,
 * or whole sentences for pages that report that way. Fields a page has no meaning for come back as
 * empty strings rather than as numbers.
 */
#include "tunenet/core/readouts.h"

#include <gtest/gtest.h>

#include <string>

namespace tunenet {
namespace {

TEST(Readouts, FieldsOfAnOptimisedPage) {
  MatchDesign d;
  d.topology = MatchTopology::SeriesTank;
  d.R1 = 50;
  d.R2 = 200;
  d.Q = 5;
  d.fo = 10e6;
  d.QL = d.QC = 10000;
  const ReadoutTexts t = FormatReadouts(d, DesignTopology(d));
  ASSERT_EQ(t.values.size(), 3u);
  EXPECT_EQ(t.values[0].name, "L");
  EXPECT_EQ(t.values[0].text.back(), 'H');
  EXPECT_EQ(t.values[1].text.back(), 'F');
  // Bandwidth here is 10 MHz / Q 5 = 2.00 MHz, and the gain follows the ratio below:
  // 20·log10(1.998) ≈ 6.01 dB.
  EXPECT_EQ(t.bandwidth, "   2.00MHz");
  EXPECT_EQ(t.v, "  1.9980");
  EXPECT_EQ(t.gainDb, "   6.01");
  EXPECT_EQ(t.lossDb, "   0.01");
  EXPECT_EQ(t.qeff, "10000.0");
}

TEST(Readouts, InfiniteBandwidthAndPagesWithoutTransferClearTheirFields) {
  MatchDesign d;
  d.topology = MatchTopology::PassiveL;
  d.R1 = 200;
  d.R2 = 50;
  ReadoutTexts t = FormatReadouts(d, DesignTopology(d));
  EXPECT_EQ(t.bandwidth, "");
  EXPECT_EQ(t.lossDb, "  11.44");
  EXPECT_EQ(t.values[0].text, " 173.210Ohms");

  d.topology = MatchTopology::RLopt;
  d.Ub = 12;
  d.Usat = 7;
  t = FormatReadouts(d, DesignTopology(d));
  EXPECT_EQ(t.v, "");
  EXPECT_EQ(t.lossDb, "");
  EXPECT_EQ(t.qeff, "");
  // With Usat 7 V and Ub 12 V, 2·Usat = 14 exceeds Ub, so the first value names that condition
  // instead of giving a resistance.
  EXPECT_EQ(t.values[0].text, "2Usat>Ub");
}

TEST(Readouts, PagesThatSpeakInSentences) {
  MatchDesign d;
  d.fo = 10e6;
  d.topology = MatchTopology::LeffCeff;
  d.effL = 1e-6;
  d.effC = 100e-12;
  ReadoutTexts t = FormatReadouts(d, DesignTopology(d));
  ASSERT_EQ(t.lines.size(), 3u);
  EXPECT_EQ(t.lines[0], "Ceff=165.23pF");
  EXPECT_EQ(t.lines[1], "Leff=1.65uH");
  EXPECT_EQ(t.lines[2], "at fo=10.00MHz (input above)");

  d.topology = MatchTopology::ClassE;
  d.Q = 5;
  d.Ub = 12;
  d.Usat = 1;
  d.P = 1;
  t = FormatReadouts(d, DesignTopology(d));
  ASSERT_EQ(t.lines.size(), 2u);
  EXPECT_EQ(t.lines[0], "L1>39.78uH, Ucemax ca. 41.720V");
  EXPECT_EQ(t.lines[1], "Efficiency <  91.7%");
}

// Q takes 0.2 and 500, the limits the settings reader clamps Q to, and a middle value. Every text
// of every page is joined and searched for the printed forms of NaN and infinity.
TEST(Readouts, NoPageEverShowsANumberThatIsNotOne) {
  for (int page = 1; page <= kTopologyCount; ++page) {
    for (const double Q : {0.2, 5.0, 500.0}) {
      MatchDesign d;
      d.topology = static_cast<MatchTopology>(page);
      d.Q = Q;
      const ReadoutTexts t = FormatReadouts(d, DesignTopology(d));
      std::string all = t.bandwidth + t.v + t.gainDb + t.lossDb + t.qeff;
      for (const ValueText& v : t.values) all += v.text;
      for (const std::string& line : t.lines) all += line;
      EXPECT_EQ(all.find("nan"), std::string::npos) << Info(d.topology).page << ": " << all;
      EXPECT_EQ(all.find("inf"), std::string::npos) << Info(d.topology).page << ": " << all;
    }
  }
}

}  // namespace
}  // namespace tunenet
