#include "velmor/core/tablewriter.h"

#include <algorithm>
#include <deque>
#include <future>
#include <memory>
#include <thread>

namespace velmor {

namespace {

constexpr std::int64_t kChunkRows = 4096;

// A chunk's text, in a buffer that is not cleared first (rows fill it).
struct Chunk {
  std::unique_ptr<char[]> text;
  std::size_t size = 0;
  std::int64_t failedRow = -1;
};

void WriteChunk(std::int64_t first, std::int64_t last, std::size_t longestRow, const RowWriter& writeRow,
                Chunk& chunk) {
  chunk.text.reset(new char[static_cast<std::size_t>(last - first) * longestRow]);
  char* const begin = chunk.text.get();
  char* at = begin;
  for (std::int64_t i = first; i < last; ++i) {
    char* const end = writeRow(i, at);
    if (end == nullptr) {
      chunk.failedRow = i;
      break;
    }
    at = end;
  }
  chunk.size = static_cast<std::size_t>(at - begin);
}

}  // namespace

TableWritten WriteTableRows(std::int64_t count, std::size_t longestRow, const RowWriter& writeRow, std::ostream& out) {
  // Chunks are computed ahead on as many threads as there are cores while
  // the calling thread writes the finished ones in order.
  const std::int64_t chunks = (count + kChunkRows - 1) / kChunkRows;
  const std::int64_t ahead = std::max<std::int64_t>(1, std::thread::hardware_concurrency());
  auto launch = [&](std::int64_t k) {
    return std::async(std::launch::async, [&, k] {
      Chunk chunk;
      WriteChunk(k * kChunkRows, std::min(count, (k + 1) * kChunkRows), longestRow, writeRow, chunk);
      return chunk;
    });
  };
  std::deque<std::future<Chunk>> running;
  std::int64_t next = 0;
  TableWritten written;
  for (std::int64_t k = 0; k < chunks; ++k) {
    while (next < chunks && next < k + ahead) running.push_back(launch(next++));
    const Chunk chunk = running.front().get();
    running.pop_front();
    out.write(chunk.text.get(), static_cast<std::streamsize>(chunk.size));
    if (chunk.failedRow >= 0) {
      written.failedRow = chunk.failedRow;
      written.outputOk = static_cast<bool>(out);
      return written;  // the chunks still running finish as the futures go
    }
    if (!out) {
      written.outputOk = false;
      return written;
    }
  }
  return written;
}

}  // namespace velmor
