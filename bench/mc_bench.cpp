// "velmor mc" at 100 000 runs of a ten-element ladder of every kind (its
// S-parameter block of 200 points varied point by point in every run), from
// the circuit file to the printed statistics; and the same runs without the
// file reading and printing. Items are runs.
#include <benchmark/benchmark.h>

#include <ostream>
#include <string>

#include "gammaplot/core/montecarlo.h"
#include "tencircuit.h"
#include "velmor/core/commandline.h"

namespace {

using benchsupport::BenchCircuit;
using benchsupport::NullBuffer;

constexpr long long kRuns = 100000;

void BM_VelmorMonteCarloTenElements(benchmark::State& state) {
  const BenchCircuit bench;
  if (!bench.Ok()) {
    state.SkipWithError("the circuit or its block could not be written or read");
    return;
  }
  NullBuffer discard;
  std::ostream out(&discard);
  std::ostream err(&discard);
  const std::vector<std::string> args = {"mc", bench.Path(), "--runs", std::to_string(kRuns), "--seed", "1"};
  for (auto _ : state) {
    if (velmor::RunCommandLine(args, out, err) != 0) {
      state.SkipWithError("velmor mc failed");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * kRuns);
}
BENCHMARK(BM_VelmorMonteCarloTenElements)->Unit(benchmark::kMillisecond);

void BM_MonteCarloStatisticsTenElements(benchmark::State& state) {
  const BenchCircuit bench;
  if (!bench.Ok()) {
    state.SkipWithError("the circuit or its block could not be written or read");
    return;
  }
  gammaplot::SweepCircuit circuit;
  circuit.ladder = &bench.Get().ladder;
  circuit.settings = bench.Get().settings;
  engine::RandomSource random(1);
  for (auto _ : state) {
    const gammaplot::StatisticsResult s = gammaplot::MonteCarloStatistics(circuit, {}, random, kRuns);
    benchmark::DoNotOptimize(s.gt.mean);
  }
  state.SetItemsProcessed(state.iterations() * kRuns);
}
BENCHMARK(BM_MonteCarloStatisticsTenElements)->Unit(benchmark::kMillisecond);

}  // namespace
