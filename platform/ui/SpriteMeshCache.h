#pragma once
// SpriteMeshCache: one widget's sprite as triangles, built again only when what they are made
// from changes (the sprite, its box, the colour, the fill, the atlas's white texel). Most
// widgets look the same frame after frame, and tessellating rounded corners and gradients is
// the bulk of a canvas's work.
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/ui/ImageFill.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiDrawList.h"

namespace swish {

class UiPainter;

class SpriteMeshCache {
 public:
  // Draws `sprite` in `box`, the part that the fill shows, in `color`; nothing when transparent.
  void Draw(UiPainter& painter, const Sprite& sprite, const UiBox& box, Color32 color,
            FillMethod method = FillMethod::None, float fillAmount = 1.0f);
  // How many times the triangles were built.
  std::size_t Builds() const { return builds_; }

 private:
  struct Source {
    Sprite sprite;
    UiBox box;
    Vec2 whiteUv;
    Color32 color;
    FillMethod method;
    float fillAmount;
  };
  std::optional<Source> built_;
  std::vector<UiVertex> mesh_;
  std::size_t builds_ = 0;
};

// The triangles of `sprite` in `box` that the fill shows, coloured by the sprite and `color`.
std::vector<UiVertex> SpriteTriangles(const Sprite& sprite, const UiBox& box, Vec2 whiteUv,
                                      Color32 color, FillMethod method, float fillAmount);

}  // namespace swish
