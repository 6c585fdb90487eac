// One design of each optimised topology: the refinement runs inside every
// keystroke of the matching window, so its cost is what the user feels.
#include <benchmark/benchmark.h>

#include "tunenet/core/designtopology.h"

namespace {

void BM_DesignOptimised(benchmark::State& state) {
  tunenet::MatchDesign d;
  d.topology = static_cast<tunenet::MatchTopology>(state.range(0));
  const bool r1Larger = d.topology == tunenet::MatchTopology::ParallelTank ||
                        d.topology == tunenet::MatchTopology::Gamma || d.topology == tunenet::MatchTopology::Lccl;
  d.R1 = r1Larger ? 200 : 50;
  d.R2 = r1Larger ? 50 : 200;
  d.Q = 5;
  for (auto _ : state) {
    tunenet::MatchDesign work = d;
    benchmark::DoNotOptimize(tunenet::DesignTopology(work));
  }
  state.SetLabel(tunenet::Info(d.topology).page);
}
BENCHMARK(BM_DesignOptimised)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(5)->Arg(13)->Arg(14);

}  // namespace
