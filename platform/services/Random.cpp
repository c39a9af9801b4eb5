/*
 * Forwards seeding and draws to one shared RandomStream.
 */
#include "platform/services/Random.h"

#include "platform/services/RandomStream.h"

namespace swish {

namespace {
RandomStream& Stream() {
  // Built on first use; draws made before Seed follow this fixed seed.
  static RandomStream stream(0x5715u);
  return stream;
}
}  // namespace

void Random::Seed(std::uint64_t seed) { Stream().Seed(seed); }

int Random::Range(int a, int b) { return Stream().Range(a, b); }

float Random::Range(float a, float b) { return Stream().Range(a, b); }

}  // namespace swish
