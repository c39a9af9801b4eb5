#include "platform/ui/GlyphDistance.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace swish {
namespace {

constexpr float kFar = 1e20f;
constexpr std::uint8_t kHalf = 128;

// The lower envelope of parabolas (Felzenszwalb and Huttenlocher): for each q of `f`, the
// least (q - p)^2 + f[p] over p, into `out`, and that p into `from`. Linear in the length.
void Envelope(const std::vector<float>& f, std::vector<float>& out, std::vector<int>& from,
              std::vector<int>& v, std::vector<float>& z) {
  const int n = static_cast<int>(f.size());
  v.assign(static_cast<std::size_t>(n), 0);
  z.assign(static_cast<std::size_t>(n) + 1, 0.0f);
  out.resize(f.size());
  from.resize(f.size());
  auto crossing = [&](int q, int p) {
    return ((f[q] + float(q) * float(q)) - (f[p] + float(p) * float(p))) / float(2 * (q - p));
  };
  int k = 0;
  z[0] = -kFar;
  z[1] = kFar;
  for (int q = 1; q < n; ++q) {
    float s = crossing(q, v[k]);
    while (k > 0 && s <= z[k]) s = crossing(q, v[--k]);
    v[++k] = q;
    z[k] = s;
    z[k + 1] = kFar;
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < float(q)) ++k;
    const float d = float(q - v[k]);
    out[q] = d * d + f[v[k]];
    from[q] = v[k];
  }
}

}  // namespace

void WriteGlyphTexels(std::span<const std::uint8_t> coverage, int width, int height, int pad,
                      std::uint8_t* region, std::size_t stride) {
  const int inner = width - 2 * pad;
  const auto at = [&](int x, int y) -> std::uint8_t {  // the glyph's coverage, 0 in the padding
    const int gx = x - pad, gy = y - pad;
    if (gx < 0 || gy < 0 || gx >= inner || gy >= height - 2 * pad) return 0;
    return coverage[static_cast<std::size_t>(gy) * static_cast<std::size_t>(inner) +
                    static_cast<std::size_t>(gx)];
  };
  const auto w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
  // Squared distances to the nearest texel at least half covered: down the columns first,
  // remembering that texel's row, then along the rows, remembering its column.
  std::vector<float> column(h), columnOut, row(w), rowOut, z;
  std::vector<int> columnFrom, rowFrom, v;
  std::vector<float> squared(w * h);
  std::vector<int> nearestRow(w * h);
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) column[y] = at(x, y) >= kHalf ? 0.0f : kFar;
    Envelope(column, columnOut, columnFrom, v, z);
    for (int y = 0; y < height; ++y) {
      squared[y * w + x] = columnOut[y];
      nearestRow[y * w + x] = columnFrom[y];
    }
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) row[x] = squared[y * w + x];
    Envelope(row, rowOut, rowFrom, v, z);
    for (int x = 0; x < width; ++x) {
      const std::uint8_t own = at(x, y);
      float distance = kGlyphDistanceRange;
      if (own >= kHalf) {
        distance = 0.0f;
      } else {
        if (rowOut[x] < kFar * 0.5f) {
          // The edge lies past the nearest texel's centre by how much more than half it is
          // covered: at its centre when half, at its far side when whole.
          const int sx = rowFrom[x], sy = nearestRow[y * w + sx];
          const float beyond = float(at(sx, sy)) / 255.0f - 0.5f;
          distance = std::sqrt(rowOut[x]) - beyond;
        }
        // A texel partly covered holds the edge itself.
        if (own > 0) distance = std::min(distance, 0.5f - float(own) / 255.0f);
      }
      const float nearness = 1.0f - std::clamp(distance / kGlyphDistanceRange, 0.0f, 1.0f);
      std::uint8_t* texel = region + (static_cast<std::size_t>(y) * stride + x) * 2;
      texel[0] = own;
      texel[1] = static_cast<std::uint8_t>(std::lround(nearness * 255.0f));
    }
  }
}

}  // namespace swish
