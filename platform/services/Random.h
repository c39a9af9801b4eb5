#pragma once
// The program's one shared pseudo-random generator. The host seeds it (from the clock, or from
// --seed for reproducible runs); the game only draws from it. A seed plays the same game on
// every platform (see RandomStream).
#include <cstdint>

namespace swish {

class Random {
 public:
  static void Seed(std::uint64_t seed);
  // An integer from a to b with b excluded; answers a when b <= a.
  static int Range(int a, int b);
  // A real number from a to b, both included.
  static float Range(float a, float b);
};

}  // namespace swish
