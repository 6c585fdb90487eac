// Per-call cost of the operations every keystroke goes through: reading and
// writing value text, and complex division and multiplication.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "engine/complex.h"
#include "engine/valuetext.h"

namespace {

using namespace engine;

const std::array<std::string, 6> kEntries = {"4.7k", "2,2u", "1e-3", " 100.000n", "-1.5k", "10mil"};
const std::array<double, 6> kValues = {4700, 2.2e-6, 1e-3, 1e-7, -1500, 3.3e13};

void BM_EngParse(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(EngParse(kEntries[i++ % kEntries.size()]));
  }
}
BENCHMARK(BM_EngParse);

void BM_EngFormatAligned(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(EngFormatAligned(7, 3, kValues[i++ % kValues.size()]));
  }
}
BENCHMARK(BM_EngFormatAligned);

// A multiplier of modulus 1 (3-4-5): repeated products keep |z| where it
// started instead of decaying into denormal numbers, which are far slower.
const Complex kUnitRotation = CMake(0.6, 0.8);

void BM_CMulCartesian(benchmark::State& state) {
  Complex z = CMake(0.3, -0.7);
  const Complex w = kUnitRotation;
  for (auto _ : state) {
    z = CMul(z, w);
    benchmark::DoNotOptimize(z);
  }
}
BENCHMARK(BM_CMulCartesian);

void BM_CMulPolarByCartesian(benchmark::State& state) {
  Complex z = CMakePolar(0.8, 30);
  const Complex w = kUnitRotation;
  for (auto _ : state) {
    z = CMul(z, w);
    benchmark::DoNotOptimize(z);
  }
}
BENCHMARK(BM_CMulPolarByCartesian);

void BM_CDiv(benchmark::State& state) {
  const Complex num = CMake(50, 25);
  Complex den = CMake(75, -10);
  for (auto _ : state) {
    benchmark::DoNotOptimize(CDiv(num, den));
    den.a += 1e-9;
  }
}
BENCHMARK(BM_CDiv);

}  // namespace
