// Long tables (sweeps, analysed files) computed and formatted on every core
// and written in order. Formatting the shortest round-trip numbers costs as
// much as computing them, so both run in parallel, in chunks of rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>

namespace velmor {

// Writes row i at `at`, which has room for the table's longest row, and
// returns the end of the text; nullptr when row i cannot be computed.
using RowWriter = std::function<char*(std::int64_t i, char* at)>;

struct TableWritten {
  std::int64_t failedRow = -1;  // the first row that could not be computed, -1 for none
  bool outputOk = true;         // false when the stream refused the output
};

// Rows 0 .. count-1 written to `out` in order, exactly as one loop over them
// would; on a failed row, the rows before it are written and no row after.
// writeRow is called from several threads at once, for different rows.
TableWritten WriteTableRows(std::int64_t count, std::size_t longestRow, const RowWriter& writeRow, std::ostream& out);

}  // namespace velmor
