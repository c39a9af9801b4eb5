/*
 * Runs the camera's projection backwards once a frame: from the window's pixel rectangle it finds
 * the depth at which a figure fills the window, then turns pixels at that depth into world
 * positions for the stand and, farther back, the backdrop. Working in LateUpdate lets it follow
 * camera moves made in the same frame's Update.
 */
#include "content/shop/ShopStage.h"

#include <cmath>
#include <numbers>

#include "platform/render/Camera.h"
#include "platform/render/ContactShadow.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widget.h"

namespace swish {

void ShopStage::LateUpdate() {
  Camera* camera = Camera::Main(scene());
  Widget* window = setup.window.get();
  if (camera == nullptr || window == nullptr) return;
  const Canvas& canvas = Canvas::Of(scene());
  const float width = float(canvas.ScreenWidth()), height = float(canvas.ScreenHeight());
  const UiRect rect = window->ScreenRect();
  // An empty window or screen would put a zero divisor into the aspect or the depth, so the stand
  // keeps its last place.
  if (rect.Empty() || width <= 0.0f || height <= 0.0f) return;

  // Where a point of the picture lies, in the camera's own axes, at a depth along its view.
  const float aspect = width / height;
  const float tanHalf = std::tan(glm::radians(camera->VerticalFieldOfView(aspect)) * 0.5f);
  // The view is 2 * depth * tanHalf metres tall. In a window half the screen high, 1.78 m has to
  // take 0.78 of that half, so the depth is where the view is 1.78 / 0.39 = 4.56 m tall.
  const float depth = setup.figureHeight * height / (2.0f * tanHalf * setup.fill * rect.size.y);
  auto inView = [&](Vec2 pixel, float at) {
    const float x = (2.0f * pixel.x / width - 1.0f) * at * tanHalf * aspect;
    const float y = (1.0f - 2.0f * pixel.y / height) * at * tanHalf;
    return Vec3(x, y, at);
  };
  const Transform& eye = camera->transform();
  const Quat facing = eye.Rotation() * glm::angleAxis(std::numbers::pi_v<float>, Vec3(0, 1, 0));
  // The height the figure leaves free is split evenly: at a fill of 0.78 the feet stand 11% of the
  // window above its lower edge.
  const Vec2 feet(rect.center().x, rect.max().y - rect.size.y * (1.0f - setup.fill) * 0.5f);
  const Vec3 stand = eye.Position() + eye.Rotation() * inView(feet, depth);
  transform().SetPositionAndRotation(stand, facing);

  if (GameObject* turntable = setup.turntable.get()) {
    const double phase = scene().time().GameTime() / setup.swaySeconds;
    const float sway = setup.swayDegrees * float(std::sin(2.0 * std::numbers::pi * phase));
    turntable->transform().SetLocalRotation(glm::angleAxis(glm::radians(sway), Vec3(0, 1, 0)));
    // The figures' shadows fall on the stand, not on the track far below.
    for (Transform* figure : turntable->transform().Children())
      if (auto* shadow = figure->gameObject().GetComponent<ContactShadow>())
        shadow->setup.groundHeight = stand.y;
  }
  if (GameObject* backdrop = setup.backdrop.get()) {
    // Wider and taller than the window at its depth, so no edge of it shows.
    const float behind = depth + setup.backdropDistance;
    const Vec3 centre = inView(rect.center(), behind);
    const float span = 2.0f * behind * tanHalf * (rect.size.y / height) * 1.4f;
    backdrop->transform().SetPositionAndRotation(eye.Position() + eye.Rotation() * centre,
                                                 eye.Rotation());
    // The width comes from the height, so a full-width window is covered while it is at least 1 /
    // 2.8, about 0.36, of the screen's height.
    backdrop->transform().SetLocalScale(Vec3(span * aspect * 2.0f, span, 1.0f));
  }
}

}  // namespace swish
