// EvaluateLadder per frequency point for a full ten-element ladder: the cost
// of every point of a sweep, a Monte-Carlo run and an S-parameter export.
#include <benchmark/benchmark.h>

#include "circuit/ladder.h"
#include "circuit/laddercascade.h"
#include "tencircuit.h"

namespace {

using namespace circuit;

void BM_EvaluateLadderTenElements(benchmark::State& state) {
  const benchsupport::BenchCircuit circuit;
  if (!circuit.Ok()) {
    state.SkipWithError("the circuit or its S-parameter block could not be written or read");
    return;
  }
  const Ladder& ladder = circuit.Get().ladder;
  LadderSettings settings;
  settings.Zo = 50;
  settings.RG = 50;
  const engine::Complex zg = engine::CMake(50, 0);
  int point = 0;
  for (auto _ : state) {
    // A 201-point sweep from 100 MHz to 1.1 GHz, round and round.
    settings.f = 100e6 + 5e6 * (point++ % 201);
    const LadderResult result = EvaluateLadder(ladder, settings, zg);
    benchmark::DoNotOptimize(result.GT);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateLadderTenElements);

// The same points as a sweep evaluates them: prepared once, the cascade only.
void BM_SweepPointTenElements(benchmark::State& state) {
  const benchsupport::BenchCircuit circuit;
  if (!circuit.Ok()) {
    state.SkipWithError("the circuit or its S-parameter block could not be written or read");
    return;
  }
  const Ladder& ladder = circuit.Get().ladder;
  LadderSettings settings;
  settings.Zo = 50;
  settings.RG = 50;
  const PreparedLadder prepared = PrepareLadder(ladder, settings);
  const engine::Complex zg = engine::CMake(50, 0);
  int point = 0;
  for (auto _ : state) {
    const double f = 100e6 + 5e6 * (point++ % 201);
    const LadderResult result = EvaluatePrepared(prepared, f, zg, LadderDetail::CascadeOnly);
    benchmark::DoNotOptimize(result.GT);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SweepPointTenElements);

}  // namespace
