/*
 * Ties text labels to points in the scene. CanvasPointOf projects a world point through the main
 * camera, and PlaceOver pins a label there or disables it. The position is worked out once per
 * call, so a label follows a moving camera only if it is placed again.
 */
#include "game/ui/Callout.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace swish {

namespace {
constexpr std::uint8_t kShadowAlpha = 90;

// The clamp keeps the product within a byte; fractions are cut off, so 255 at 0.5 gives 127.
std::uint8_t Faded(std::uint8_t alpha, float opacity) {
  return static_cast<std::uint8_t>(static_cast<float>(alpha) * std::clamp(opacity, 0.0f, 1.0f));
}
}  // namespace

std::optional<Vec2> CanvasPointOf(Scene& scene, const Vec3& world) {
  const Camera* camera = Camera::Main(scene);
  const Canvas* canvas = scene.GetSystem<Canvas>();
  if (!camera || !canvas || canvas->ScreenWidth() <= 0 || canvas->ScreenHeight() <= 0)
    return std::nullopt;
  const Vec2 screen(static_cast<float>(canvas->ScreenWidth()),
                    static_cast<float>(canvas->ScreenHeight()));
  const Vec4 clip =
      camera->ProjectionMatrix(screen.x / screen.y) * camera->ViewMatrix() * Vec4(world, 1.0f);
  // Dividing by a w of zero or less would fail or mirror a point behind the camera onto the
  // screen.
  if (clip.w <= 0.0f) return std::nullopt;
  const Vec2 ndc = Vec2(clip) / clip.w;
  // The vertical axis is flipped because it points up in normalised coordinates and down on the
  // canvas. The centre (0, 0) on a 1080 by 1920 screen gives (540, 960), and at scale 2 the result
  // is (270, 480).
  const Vec2 pixels((ndc.x + 1.0f) * 0.5f * screen.x, (1.0f - ndc.y) * 0.5f * screen.y);
  return pixels / canvas->Scale();
}

void PlaceOver(Text& label, const Vec3& world) {
  const std::optional<Vec2> at = CanvasPointOf(label.scene(), world);
  // Set on both outcomes, so a hidden label returns once its point is in front again.
  label.SetEnabled(at.has_value());
  if (!at) return;
  RectTransform& rect = label.setup.rect;
  rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
  rect.pivot = {0.5f, 0.5f};
  rect.anchoredPosition = *at;
}

// Pass the unfaded colours each time: feeding back the label's own would compound the fade.
void SetOpacity(Text& label, Color32 fill, Color32 outline, float opacity) {
  fill.a = Faded(fill.a, opacity);
  outline.a = Faded(outline.a, opacity);
  label.setup.color = fill;
  label.setup.outlineColor = outline;
  label.setup.shadowColor = {0, 0, 0, Faded(kShadowAlpha, opacity)};
}

}  // namespace swish
