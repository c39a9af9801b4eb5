/*
 * Turns the cloth's flat vertex list, stored ring after ring, into one polyline per string each
 * frame.
 */
#include "content/track/NetStrings.h"

#include <algorithm>

#include "platform/physics/Cloth.h"
#include "platform/render/LineRenderer.h"

namespace swish {

void NetStrings::LateUpdate() {
  const Cloth* cloth = setup.cloth.get();
  // A missing cloth leaves the lines as they were last drawn.
  if (!cloth) return;
  const std::vector<Vec3>& vertices = cloth->Vertices();
  const int ringSize = std::max(cloth->setup.segments, 3);
  const int rows = static_cast<int>(vertices.size()) / ringSize;
  const int strings = static_cast<int>(setup.strings.size());
  for (int s = 0; s < strings; ++s) {
    LineRenderer* line = setup.strings[static_cast<std::size_t>(s)].get();
    if (!line) continue;
    const int start = s % ringSize;
    const int turn = s < ringSize ? 1 : -1;
    points_.clear();
    for (int row = 0; row < rows; ++row) {
      // C++ keeps the sign of a negative remainder, hence the second modulo: with 8 segments,
      // string 9 visits 1, 0, then 7, not -1.
      const int around = ((start + turn * row) % ringSize + ringSize) % ringSize;
      points_.push_back(vertices[static_cast<std::size_t>(row * ringSize + around)]);
    }
    line->SetPositionCount(static_cast<int>(points_.size()));
    line->SetPositions(points_);
  }
}

}  // namespace swish
