#pragma once
// A reproducible stream of pseudo-random numbers: the 64-bit Mersenne Twister, whose every output
// the C++ standard fixes for a given seed, turned into ranges by a mapping of our own. The
// standard distributions are left out on purpose: each standard library maps the engine's output
// its own way, so the same seed would play another game when built against libc++ (the browser
// build) than against libstdc++ (the desktop build). Everything here is integer arithmetic or a
// single correctly rounded IEEE operation, so a seed gives the same numbers on every platform.
#include <cstdint>
#include <random>

namespace swish {

class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed) : engine_(seed) {}

  void Seed(std::uint64_t seed) { engine_.seed(seed); }

  // An integer from a to b with b excluded; answers a (and draws nothing) when b <= a.
  int Range(int a, int b);
  // A real number from a to b, both ends included; answers a (and draws nothing) when b <= a.
  float Range(float a, float b);
  // A number from the normal distribution of this mean and standard deviation.
  double Normal(double mean, double deviation);

 private:
  // 53 random bits as a double in [0, 1).
  double Unit();

  std::mt19937_64 engine_;
};

}  // namespace swish
