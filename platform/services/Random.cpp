#include "platform/services/Random.h"

#include <random>

namespace swish {

namespace {
std::mt19937_64& Generator() {
  static std::mt19937_64 generator(0x5715u);
  return generator;
}
}  // namespace

void Random::Seed(std::uint64_t seed) { Generator().seed(seed); }

int Random::Range(int a, int b) {
  if (b <= a) return a;
  return std::uniform_int_distribution<int>(a, b - 1)(Generator());
}

float Random::Range(float a, float b) {
  if (b <= a) return a;
  // Draw over [a, b] inclusive: nextafter moves the open end of the distribution past b.
  float value = std::uniform_real_distribution<float>(a, std::nextafter(b, b + 1.0f))(Generator());
  return value > b ? b : value;
}

}  // namespace swish
