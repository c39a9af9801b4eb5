#pragma once
// Image: a sprite (or, with the default sprite, a plain rectangle) in the widget's colour,
// of which the fill amount shows a part: the combo bar, progress rings, skin pictures.
#include "platform/ui/ImageFill.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteMeshCache.h"
#include "platform/ui/Widget.h"

namespace swish {

class Image : public Widget {
 public:
  struct Setup : Widget::Setup {
    Sprite sprite;
    FillMethod fillMethod = FillMethod::None;
  };
  Setup setup;

  // Held within 0 to 1: a value set below 0 is stored as 0, one above 1 as 1 (and NaN as 0).
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

  void Draw(UiPainter& painter, FontAtlas& font, const UiBox& box) override;

 protected:
  Widget::Setup& widgetSetup() override { return setup; }

 private:
  float fillAmount_ = 1.0f;
  SpriteMeshCache mesh_;
};

// Draws `sprite` in `box`, the part that `fill` shows, in `color`; nothing when transparent.
// Builds the triangles afresh: a widget that draws the same sprite each frame keeps a
// SpriteMeshCache instead.
void DrawSprite(UiPainter& painter, const Sprite& sprite, const UiBox& box, Color32 color,
                FillMethod method = FillMethod::None, float fillAmount = 1.0f);

}  // namespace swish
