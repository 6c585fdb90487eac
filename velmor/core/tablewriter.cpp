#include "velmor/core/tablewriter.h"

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace velmor {

namespace {

constexpr std::int64_t kChunkRows = 4096;

struct Chunk {
  std::string text;
  std::int64_t failedRow = -1;
};

void WriteChunk(std::int64_t first, std::int64_t last, std::size_t longestRow, const RowWriter& writeRow,
                Chunk& chunk) {
  chunk.text.resize(static_cast<std::size_t>(last - first) * longestRow);
  char* const begin = chunk.text.data();
  char* at = begin;
  for (std::int64_t i = first; i < last; ++i) {
    char* const end = writeRow(i, at);
    if (end == nullptr) {
      chunk.failedRow = i;
      break;
    }
    at = end;
  }
  chunk.text.resize(static_cast<std::size_t>(at - begin));
}

}  // namespace

TableWritten WriteTableRows(std::int64_t count, std::size_t longestRow, const RowWriter& writeRow, std::ostream& out) {
  const std::int64_t threads =
      std::clamp<std::int64_t>(std::thread::hardware_concurrency(), 1, std::max<std::int64_t>(1, count / kChunkRows));
  std::vector<Chunk> chunks(static_cast<std::size_t>(threads));
  TableWritten written;
  for (std::int64_t first = 0; first < count; first += threads * kChunkRows) {
    // One round: each thread one chunk, the calling thread the first.
    std::vector<std::jthread> workers;
    for (std::int64_t t = 0; t < threads; ++t) {
      const std::int64_t from = std::min(count, first + t * kChunkRows);
      const std::int64_t to = std::min(count, from + kChunkRows);
      chunks[t] = Chunk{};
      if (t == 0) continue;
      workers.emplace_back([&, from, to, t] { WriteChunk(from, to, longestRow, writeRow, chunks[t]); });
    }
    WriteChunk(first, std::min(count, first + kChunkRows), longestRow, writeRow, chunks[0]);
    workers.clear();  // joins
    for (const Chunk& chunk : chunks) {
      out.write(chunk.text.data(), static_cast<std::streamsize>(chunk.text.size()));
      if (chunk.failedRow >= 0) {
        written.failedRow = chunk.failedRow;
        written.outputOk = static_cast<bool>(out);
        return written;
      }
    }
    if (!out) {
      written.outputOk = false;
      return written;
    }
  }
  return written;
}

}  // namespace velmor
