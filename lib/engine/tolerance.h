// Tolerance scatter for the Monte-Carlo analyses, over a seedable random
// source so that runs and tests can be repeated.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 0x5eed);

  void Seed(std::uint64_t seed);  // also forgets a cached normal deviate
  double Uniform();               // in [0, 1)
  double Normal();                // standard normal, polar method in pairs

 private:
  std::mt19937_64 generator_;
  double cachedNormal_ = 0;
  bool hasCachedNormal_ = false;
};

// The program-wide source used when a caller passes none.
RandomSource& DefaultRandomSource();

// v scattered by tol percent: normally (tol is one standard deviation) or
// uniformly within ±tol.
double GaussTol(double tolPercent, double v, RandomSource& random = DefaultRandomSource());
double UniformTol(double tolPercent, double v, RandomSource& random = DefaultRandomSource());

// A standard normal deviate inside ±bound: deviates outside are drawn again,
// so the distribution stays symmetric and its mean unbiased. A bound below
// 0.1 gives 0.
double TruncatedNormal(RandomSource& random, double bound);

}  // namespace engine
