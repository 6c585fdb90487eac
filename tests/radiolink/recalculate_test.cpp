// The shown page decides which calculation runs and which graph comes back.
#include "radiolink/core/recalculate.h"

#include <gtest/gtest.h>

namespace radiolink {
namespace {

TEST(RecalculatePage, RunsTheShownPage) {
  State st;
  Plot plot;
  st.page = Page::Blocking;
  EXPECT_TRUE(std::holds_alternative<blocking::Texts>(RecalculatePage(st, Trigger::Refresh, &plot)));
  EXPECT_TRUE(plot.series.empty());
  st.page = Page::DynamicRange;
  EXPECT_TRUE(std::holds_alternative<dynamicrange::Texts>(RecalculatePage(st, Trigger::Refresh, &plot)));
  EXPECT_EQ(plot.xTitle, "Pout vs Pin in dBm");
  st.page = Page::Link;
  const PageTexts link = RecalculatePage(st, Trigger::Ptx);
  ASSERT_TRUE(std::holds_alternative<link::Texts>(link));
  EXPECT_EQ(std::get<link::Texts>(link).inputs.size(), 3u);
  EXPECT_GT(st.Prx, 0);

  // An intermodulation error keeps the graph that was shown.
  st.page = Page::Intermodulation;
  st.signalTable[0].frequency = "";
  const PageTexts im = RecalculatePage(st, Trigger::Edited, &plot);
  EXPECT_EQ(std::get<intermod::Texts>(im).status, "Error or No Active Frequencies");
  EXPECT_EQ(plot.xTitle, "Pout vs Pin in dBm");
  st.page = Page::Mixer;
  RecalculatePage(st, Trigger::Refresh, &plot);
  EXPECT_EQ(plot.xTitle, "f in Hz");
}

}  // namespace
}  // namespace radiolink
