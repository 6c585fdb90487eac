#include "engine/tolerance.h"

#include <cmath>

namespace engine {

RandomSource::RandomSource(std::uint64_t seed) : generator_(seed) {}

void RandomSource::Seed(std::uint64_t seed) {
  generator_.seed(seed);
  hasCachedNormal_ = false;
}

// The top 53 bits as a fraction: every value in [0, 1) on a 2^-53 grid.
double RandomSource::Uniform() { return static_cast<double>(generator_() >> 11) * 0x1.0p-53; }

// Marsaglia's polar method: one accepted pair gives two independent deviates.
double RandomSource::Normal() {
  if (hasCachedNormal_) {
    hasCachedNormal_ = false;
    return cachedNormal_;
  }
  double u1 = 0, u2 = 0, s = 0;
  do {
    u1 = 2 * Uniform() - 1;
    u2 = 2 * Uniform() - 1;
    s = u1 * u1 + u2 * u2;
  } while (s <= 0 || s >= 1);
  const double c = std::sqrt(-2 * std::log(s) / s);
  cachedNormal_ = u1 * c;
  hasCachedNormal_ = true;
  return u2 * c;
}

RandomSource& DefaultRandomSource() {
  static RandomSource source;
  return source;
}

double GaussTol(double tolPercent, double v, RandomSource& random) {
  return v * (1 + tolPercent * random.Normal() * 0.01);
}

double UniformTol(double tolPercent, double v, RandomSource& random) {
  return v * (1 + (random.Uniform() - 0.5) * 2 * tolPercent * 0.01);
}

double TruncatedNormal(RandomSource& random, double bound) {
  if (!(bound > 0.1)) return 0;  // a narrower band would redraw without end in practice
  for (;;) {
    const double g = random.Normal();
    if (std::fabs(g) <= bound) return g;
  }
}

}  // namespace engine
