/*
 * Checks that chart options stored in an ini file come back unchanged, and that missing,
 * unreadable or contradictory keys fall back to sensible settings instead of failing.
 */
#include "gammaplot/core/chartoptionsini.h"

#include <gtest/gtest.h>

namespace gammaplot {

using namespace circuit;
namespace {

// Sets every flag to a value other than its neighbour's, so a key swapped with another would show
// up in the read-back.
TEST(ChartOptionsIni, WrittenAsJaNeinAndReadBack) {
  ChartOptions options;
  options.lastOnly = true;
  options.actualize = false;
  options.zChart = false;
  options.yChart = true;
  engine::IniFile ini;
  PutChartOptions(ini, options);
  const std::string text = ini.Serialize();
  // The search is exact, down to the two spaces after "Ja" before the CRLF, so any change to the
  // writer's padding fails here.
  EXPECT_NE(text.find("Nur letzte Impedanz ausgeben=Ja  \r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Z-Diagramm=Nein\r\n"), std::string::npos) << text;

  // The text is serialized and then parsed again, so the check covers the whole round trip rather
  // than the in-memory ini alone.
  const ChartOptions read = GetChartOptions(engine::IniFile::Parse(text), ChartOptions{});
  EXPECT_TRUE(read.lastOnly);
  EXPECT_FALSE(read.actualize);
  EXPECT_FALSE(read.zChart);
  EXPECT_TRUE(read.yChart);
}

TEST(ChartOptionsIni, MissingOrUnreadableKeysKeepTheCurrentSettings) {
  const auto ini = engine::IniFile::Parse("[Variablen]\r\nZ-Diagramm=vielleicht\r\nY-Diagramm=Nein\r\n");
  ChartOptions current;
  current.lastOnly = true;
  // The second argument supplies the value for every key that cannot be taken from the file.
  const ChartOptions read = GetChartOptions(ini, current);
  EXPECT_TRUE(read.lastOnly);  // missing
  EXPECT_TRUE(read.zChart);    // unreadable
  EXPECT_FALSE(read.yChart);
  // Neither grid would leave an empty chart: the Z grid is kept on.
  const ChartOptions none = GetChartOptions(
      engine::IniFile::Parse("[Variablen]\r\nZ-Diagramm=Nein\r\nY-Diagramm=Nein\r\n"), ChartOptions{});
  EXPECT_TRUE(none.zChart);
}

}  // namespace
}  // namespace gammaplot
