#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/GameObject.h"

namespace swish {

Camera* Camera::Main(Scene& scene) {
  const auto& cameras = RenderWorld::Of(scene).Live<Camera>();
  for (Camera* camera : cameras)
    if (camera->gameObject().CompareTag("MainCamera")) return camera;
  return cameras.empty() ? nullptr : cameras.front();
}

Mat4 Camera::ViewMatrix() const {
  // Left-handed: looking along +z with +x to the right, the way the scene is laid out.
  const Vec3 eye = transform().Position();
  return glm::lookAtLH(eye, eye + transform().Forward(), transform().Up());
}

float Camera::VerticalFieldOfView(float aspect) const {
  if (aspect <= 0.0f) return setup.fieldOfView;
  // Half-angle tangents: the width's is the height's times the aspect.
  const auto tangent = [](float degrees) { return std::tan(glm::radians(degrees) * 0.5f); };
  float height = tangent(setup.fieldOfView);
  if (setup.maxHorizontalFieldOfView > 0.0f)
    height = std::min(height, tangent(setup.maxHorizontalFieldOfView) / aspect);
  if (setup.minHorizontalFieldOfView > 0.0f)
    height = std::max(height, tangent(setup.minHorizontalFieldOfView) / aspect);
  return glm::degrees(2.0f * std::atan(height));
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
  return glm::perspectiveLH_NO(glm::radians(VerticalFieldOfView(aspect)), aspect,
                               setup.nearClipPlane, setup.farClipPlane);
}

}  // namespace swish
