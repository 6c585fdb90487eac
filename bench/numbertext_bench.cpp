// The shortest text of a double, as the tables of velmor write it, beside
// the standard library's std::to_chars that gives the same characters.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <random>
#include <vector>

#include "velmor/core/numbertext.h"

namespace {

// Reflections, gains in dB and frequencies: what a table line holds.
std::vector<double> TableNumbers() {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> reflection(-1, 1);
  std::vector<double> numbers;
  for (int i = 0; i < 4096; ++i) {
    numbers.push_back(reflection(random));
    numbers.push_back(20 * reflection(random));
    numbers.push_back(1e6 + static_cast<double>(random() % 1000000000));
  }
  return numbers;
}

void BM_WriteShortestNumber(benchmark::State& state) {
  const std::vector<double> numbers = TableNumbers();
  char buffer[velmor::kLongestNumber];
  for (auto _ : state) {
    for (const double x : numbers) benchmark::DoNotOptimize(velmor::WriteShortestNumber(buffer, x));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(numbers.size()));
}
BENCHMARK(BM_WriteShortestNumber);

void BM_ToChars(benchmark::State& state) {
  const std::vector<double> numbers = TableNumbers();
  char buffer[velmor::kLongestNumber];
  for (auto _ : state) {
    for (const double x : numbers) benchmark::DoNotOptimize(std::to_chars(buffer, buffer + sizeof buffer, x).ptr);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(numbers.size()));
}
BENCHMARK(BM_ToChars);

}  // namespace
