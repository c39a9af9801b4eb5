#include "platform/render/Camera.h"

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

Mat4 Camera::ProjectionMatrix(float aspect) const {
  return glm::perspectiveLH_NO(glm::radians(setup.fieldOfView), aspect, setup.nearClipPlane,
                               setup.farClipPlane);
}

}  // namespace swish
