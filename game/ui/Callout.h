#pragma once
// Callouts: labels of the interface that speak about a place in the scene (the points over a
// hoop, the miss hint): drawn over the scene at that place, at a size that reads at any
// distance, and faded as a whole (fill, outline and shadow together).
#include <optional>

#include "platform/scene/Math.h"

namespace swish {

class Scene;
class Text;

// Where the main camera shows `world` on the canvas, in reference pixels from its top left;
// none when the point is behind the camera, or there is no camera.
std::optional<Vec2> CanvasPointOf(Scene& scene, const Vec3& world);

// Puts the centre of `label` over `world` (the label's rectangle pinned to the canvas's top
// left); a point behind the camera hides it for the frame.
void PlaceOver(Text& label, const Vec3& world);

// The label in its fill and outline colours at `opacity` (0 to 1) of their own alpha; its
// shadow follows.
void SetOpacity(Text& label, Color32 fill, Color32 outline, float opacity);

}  // namespace swish
