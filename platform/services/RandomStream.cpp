#include "platform/services/RandomStream.h"

#include <cmath>

namespace swish {

int RandomStream::Range(int a, int b) {
  if (b <= a) return a;
  // Lemire's bounded integers on the top 32 bits of one output: the product x * span spreads
  // [0, 2^32) over span buckets; the few low remainders that would favour some buckets are
  // drawn again, so every integer of the range is exactly as likely.
  const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
  std::uint64_t product = (engine_() >> 32) * span;
  if (static_cast<std::uint32_t>(product) < span) {
    const std::uint32_t threshold = (0u - span) % span;  // 2^32 mod span
    while (static_cast<std::uint32_t>(product) < threshold) product = (engine_() >> 32) * span;
  }
  return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(product >> 32));
}

float RandomStream::Range(float a, float b) {
  if (b <= a) return a;
  // The top 24 bits (a float's precision) over 2^24 - 1 steps, so 0 and 1 are both reachable.
  constexpr std::uint32_t kTop = (1u << 24) - 1;
  const std::uint32_t bits = static_cast<std::uint32_t>(engine_() >> 40);
  if (bits == kTop) return b;  // a + (b - a) could round past or short of b
  const float unit = static_cast<float>(bits) / static_cast<float>(kTop);
  // One operation a statement: no compiler may fuse them into a multiply-add on one platform
  // and not on another.
  const float span = b - a;
  const float offset = span * unit;
  const float value = a + offset;
  return value > b ? b : value;
}

double RandomStream::Unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

double RandomStream::Normal(double mean, double deviation) {
  // Marsaglia's polar method: a point drawn evenly in the unit disc gives a normal number
  // through a logarithm and a square root (both the same in the libms we build against).
  double u = 0.0, s = 0.0;
  do {
    u = 2.0 * Unit() - 1.0;
    const double v = 2.0 * Unit() - 1.0;
    const double uu = u * u, vv = v * v;
    s = uu + vv;
  } while (s >= 1.0 || s == 0.0);
  const double scale = std::sqrt(-2.0 * std::log(s) / s);
  const double spread = deviation * u * scale;
  return mean + spread;
}

}  // namespace swish
