#pragma once
// Camera: the point of view the scene is drawn from. It looks along its object's forward axis
// (+z) with +y up and +x to the right of the picture.
#include "platform/render/RenderWorld.h"
#include "platform/scene/Math.h"

namespace swish {

class Camera : public RenderComponent<Camera> {
 public:
  struct Setup {
    // The colour of the sky: what the frame is cleared to.
    Color32 backgroundColor{49, 77, 121, 255};
    float fieldOfView = 60.0f;  // vertical, degrees
    // The picture's width keeps at least this angle (degrees) on narrow screens, widening the
    // vertical view, and at most the other on wide ones, narrowing it; 0 leaves it free.
    float minHorizontalFieldOfView = 0.0f;
    float maxHorizontalFieldOfView = 0.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
  };
  Setup setup;

  // The live camera tagged "MainCamera", else the first live camera; null when there is none.
  static Camera* Main(Scene& scene);

  Mat4 ViewMatrix() const;
  // The vertical view, in degrees, of a picture of `aspect` (width over height): `fieldOfView`
  // unless the horizontal limits call for another.
  float VerticalFieldOfView(float aspect) const;
  // `aspect` is width over height of the picture.
  Mat4 ProjectionMatrix(float aspect) const;
};

}  // namespace swish
