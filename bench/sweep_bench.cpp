// Frequency sweeps of a full ten-element ladder at 100 000 points: the gain
// window's curve computation, and "velmor sweep" from the circuit file to the
// formatted table (written to a stream that discards it). Items are points.
#include <benchmark/benchmark.h>

#include <fstream>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "gammaplot/core/sweep.h"
#include "tencircuit.h"
#include "velmor/core/sweepcommand.h"

namespace {

using namespace circuit;
using namespace gammaplot;
using benchsupport::BenchCircuit;
using benchsupport::NullBuffer;

constexpr int kPoints = 100000;

void BM_GainSweepTenElements(benchmark::State& state) {
  const BenchCircuit bench;
  if (!bench.Ok()) {
    state.SkipWithError("the circuit or its block could not be written or read");
    return;
  }
  SweepCircuit circuit;
  circuit.ladder = &bench.Get().ladder;
  circuit.settings = bench.Get().settings;
  const std::vector<double> f = GainSweepFrequencies(10e6, 2e9, kPoints - 1, true);
  for (auto _ : state) {
    const GainCurves curves = SweepGainReturnLoss(circuit, f, true, true);
    benchmark::DoNotOptimize(curves.gtDb.data());
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_GainSweepTenElements)->Unit(benchmark::kMillisecond);

void BM_VelmorSweepTenElements(benchmark::State& state) {
  const BenchCircuit bench;
  if (!bench.Ok()) {
    state.SkipWithError("the circuit or its block could not be written or read");
    return;
  }
  NullBuffer discard;
  std::ostream out(&discard);
  std::ostream err(&discard);
  const velmor::SweepOptions options{bench.Path(), 10e6, 2e9, kPoints, true, 1};
  for (auto _ : state) {
    if (velmor::RunSweep(options, out, err) != 0) {
      state.SkipWithError("velmor sweep failed");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_VelmorSweepTenElements)->Unit(benchmark::kMillisecond);

}  // namespace
