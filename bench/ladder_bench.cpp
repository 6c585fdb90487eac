// EvaluateLadder per frequency point for a full ten-element ladder: the cost
// of every point of a sweep, a Monte-Carlo run and an S-parameter export.
#include <benchmark/benchmark.h>

#include <cmath>
#include <sstream>
#include <string>

#include "circuit/blockfiles.h"
#include "circuit/entryranges.h"
#include "circuit/ladder.h"
#include "circuit/laddercascade.h"
#include "support/tempfolder.h"

namespace {

using namespace circuit;

// An amplifier-like block of 200 points from 10 MHz to 2 GHz, written once.
class BlockFile {
 public:
  BlockFile() {
    std::ostringstream out;
    out << "# Hz S MA R 50\n";
    for (int i = 0; i < 200; ++i) {
      const double f = 10e6 + i * 10e6;
      out << f << " 0.6 " << -40 - i * 0.5 << " 3.2 " << 150 - i * 0.6 << " 0.05 " << 60 - i * 0.2 << " 0.5 "
          << -30 - i * 0.4 << "\n";
    }
    path_ = folder_.Write("block", out.str());
  }
  const std::string& Path() const { return path_; }

 private:
  testsupport::TempFolder folder_{"ladder_bench"};
  std::string path_;
};

LadderElement Make(ElementKind kind, bool series, double f1, double f2 = 0, double f3 = 0, double f4 = 0) {
  LadderElement e;
  e.kind = kind;
  e.series = series;
  const double values[] = {f1, f2, f3, f4};
  for (int field = 1; field <= kElementFields; ++field) {
    if (const auto range = FieldRange(kind, field)) {
      SetFieldValue(e, field, values[field - 1] != 0 ? values[field - 1] : range->lo);
    }
  }
  return e;
}

Ladder TenElements(const std::string& blockFile) {
  Ladder ladder;
  LadderElement stub = Make(ElementKind::Line, false, 0.08, 60, 500, 500e6);
  stub.line.open = true;
  LadderElement block;
  block.kind = ElementKind::SBlock;
  block.series = false;
  SetBlockFileName(block.block, blockFile);
  const LadderElement elements[] = {
      Make(ElementKind::Inductor, true, 22e-9, 0, 0.3),
      Make(ElementKind::Capacitor, false, 4.7e-12, 0.5e-9, 0.1),
      Make(ElementKind::Line, true, 0.12, 35, 800, 500e6),
      stub,
      Make(ElementKind::IdealXformer, false, 1.4),
      block,
      Make(ElementKind::RealXformer, false, 200e-9, 800e-9, 0.95, 0.5),
      Make(ElementKind::Resistor, true, 4.7, 0.2e-12, 1e-9),
      Make(ElementKind::Line, false, 0.15, 50, 300, 500e6),
      Make(ElementKind::Transistor, false, 0.08, 6e9, 0.15e-12),
  };
  for (const LadderElement& e : elements) ladder.elements[static_cast<std::size_t>(ladder.count++)] = e;
  ladder.current = ladder.count + 1;
  return ladder;
}

void BM_EvaluateLadderTenElements(benchmark::State& state) {
  const BlockFile file;
  Ladder ladder = TenElements(file.Path());
  if (!LoadBlockTables(ladder).empty()) {
    state.SkipWithError("the S-parameter block could not be read");
    return;
  }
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
  const BlockFile file;
  Ladder ladder = TenElements(file.Path());
  if (!LoadBlockTables(ladder).empty()) {
    state.SkipWithError("the S-parameter block could not be read");
    return;
  }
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
