// Frequency sweeps of a full ten-element ladder at 100 000 points: the gain
// window's curve computation, and "velmor sweep" from the circuit file to the
// formatted table (written to a stream that discards it). Items are points.
#include <benchmark/benchmark.h>

#include <fstream>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "circuit/blockfiles.h"
#include "circuit/circuitfile.h"
#include "circuit/entryranges.h"
#include "gammaplot/core/sweep.h"
#include "support/tempfolder.h"
#include "velmor/core/sweepcommand.h"

namespace {

using namespace circuit;
using namespace gammaplot;

constexpr int kPoints = 100000;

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

// A folder with an amplifier-like block of 200 points (10 MHz to 2 GHz) and
// a circuit file of ten elements of every kind that reads it.
class BenchCircuit {
 public:
  BenchCircuit() {
    std::ofstream block(dir_ + "/amp.s2p", std::ios::binary);
    block << "# Hz S MA R 50\n";
    for (int i = 0; i < 200; ++i) {
      block << 10e6 + i * 10e6 << " 0.6 " << -40 - i * 0.5 << " 3.2 " << 150 - i * 0.6 << " 0.05 " << 60 - i * 0.2
            << " 0.5 " << -30 - i * 0.4 << "\n";
    }
    block.close();

    LadderElement stub = Make(ElementKind::Line, false, 0.08, 60, 500, 500e6);
    stub.line.open = true;
    LadderElement amp;
    amp.kind = ElementKind::SBlock;
    amp.series = false;
    SetBlockFileName(amp.block, "amp.s2p");
    amp.block.folder = dir_;
    const LadderElement elements[] = {
        Make(ElementKind::Inductor, true, 22e-9, 0, 0.3),
        Make(ElementKind::Capacitor, false, 4.7e-12, 0.5e-9, 0.1),
        Make(ElementKind::Line, true, 0.12, 35, 800, 500e6),
        stub,
        Make(ElementKind::IdealXformer, false, 1.4),
        amp,
        Make(ElementKind::RealXformer, false, 200e-9, 800e-9, 0.95, 0.5),
        Make(ElementKind::Resistor, true, 4.7, 0.2e-12, 1e-9),
        Make(ElementKind::Line, false, 0.15, 50, 300, 500e6),
        Make(ElementKind::Transistor, false, 0.08, 6e9, 0.15e-12),
    };
    Ladder& ladder = circuit_.ladder;
    for (const LadderElement& e : elements) ladder.elements[static_cast<std::size_t>(ladder.count++)] = e;
    circuit_.ladder.current = 1;
    circuit_.settings.f = 500e6;
    path_ = dir_ + "/ten.gpc";
    ok_ = WriteCircuit(path_, circuit_.ladder, circuit_.settings).ok && LoadBlockTables(circuit_.ladder).empty();
  }
  bool Ok() const { return ok_; }
  const std::string& Path() const { return path_; }
  const Circuit& Get() const { return circuit_; }

 private:
  testsupport::TempFolder folder_{"sweep_bench"};
  std::string dir_ = folder_.Path();
  std::string path_;
  Circuit circuit_;
  bool ok_ = false;
};

class NullBuffer : public std::streambuf {
 protected:
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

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
