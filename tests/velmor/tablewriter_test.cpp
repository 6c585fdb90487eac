#include "velmor/core/tablewriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <sstream>
#include <string>

namespace velmor {
namespace {

// The table one plain loop writes: row i is "i\n", up to the failing row.
std::string LoopTable(std::int64_t count, std::int64_t failAt) {
  std::string text;
  for (std::int64_t i = 0; i < count && i != failAt; ++i) text += std::to_string(i) + "\n";
  return text;
}

// Chunks and rounds must never reorder, drop or repeat a row, and a failed
// row must cut the table exactly where a plain loop would stop, whichever
// chunk of whichever round it falls in.
TEST(WriteTableRows, WritesWhatOnePlainLoopWrites) {
  struct Case { std::int64_t count, failAt; };
  const Case cases[] = {{0, -1}, {1, -1}, {4095, -1}, {4097, -1}, {50000, -1},
                        {50000, 0}, {50000, 4096}, {50000, 12289}, {50000, 49999}};
  for (const Case& c : cases) {
    std::atomic<std::int64_t> calls = 0;
    const RowWriter writeRow = [&](std::int64_t i, char* at) -> char* {
      ++calls;
      if (i == c.failAt) return nullptr;
      return at + std::snprintf(at, 24, "%lld\n", static_cast<long long>(i));
    };
    std::ostringstream out;
    const TableWritten written = WriteTableRows(c.count, 24, writeRow, out);
    EXPECT_EQ(out.str(), LoopTable(c.count, c.failAt)) << c.count << " rows, failing at " << c.failAt;
    EXPECT_EQ(written.failedRow, c.failAt);
    EXPECT_TRUE(written.outputOk);
    if (c.failAt < 0) {
      EXPECT_EQ(calls, c.count);
    }
  }
}

TEST(WriteTableRows, SaysWhenTheStreamRefusesTheOutput) {
  std::ostringstream out;
  out.setstate(std::ios::badbit);
  const TableWritten written = WriteTableRows(
      10, 4, [](std::int64_t, char* at) { *at = 'x'; return at + 1; }, out);
  EXPECT_FALSE(written.outputOk);
  EXPECT_EQ(written.failedRow, -1);
}

}  // namespace
}  // namespace velmor
