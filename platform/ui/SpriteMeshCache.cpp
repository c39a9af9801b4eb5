/*
 * Turns a sprite into fill-clipped, tinted triangles and keeps them between draws; the tint is
 * baked into the vertices, so a change of colour alone forces a rebuild even when the shape stays
 * the same.
 */
#include "platform/ui/SpriteMeshCache.h"

#include "platform/ui/SpriteMesh.h"
#include "platform/ui/UiPainter.h"

namespace swish {

std::vector<UiVertex> SpriteTriangles(const Sprite& sprite, const UiBox& box, Vec2 whiteUv,
                                      Color32 color, FillMethod method, float fillAmount) {
  std::vector<UiVertex> mesh =
      ClipToFill(BuildSpriteMesh(sprite, box, whiteUv), box.rect, method, fillAmount);
  for (UiVertex& vertex : mesh) vertex.color = Multiply(vertex.color, color);
  return mesh;
}

void SpriteMeshCache::Draw(UiPainter& painter, const Sprite& sprite, const UiBox& box,
                           Color32 color, FillMethod method, float fillAmount) {
  // Leaves the kept triangles alone, so a widget that reappears with its former inputs needs no
  // rebuild.
  if (color.a == 0) return;
  const Vec2 whiteUv = painter.whiteUv();
  const bool same = built_ && built_->box == box && built_->color == color &&
                    built_->method == method && built_->fillAmount == fillAmount &&
                    built_->whiteUv == whiteUv && built_->sprite == sprite;
  if (!same) {
    mesh_ = SpriteTriangles(sprite, box, whiteUv, color, method, fillAmount);
    built_ = Source{sprite, box, whiteUv, color, method, fillAmount};
    ++builds_;
  }
  painter.AddTriangles(mesh_);
}

}  // namespace swish
