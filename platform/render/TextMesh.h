#pragma once
// TextMesh: a line (or lines, split at '\n') of UTF-8 text standing in the scene, in its
// object's local xy plane, read from the -z side (the side a camera looking along +z sees).
// The renderer lays it out with the UI's font atlas.
#include <string>

#include "platform/render/RenderWorld.h"
#include "platform/scene/Math.h"

namespace swish {

// Which point of the text's box sits at the object's origin.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class TextMesh : public RenderComponent<TextMesh> {
 public:
  struct Setup {
    std::string text;
    float characterSize = 0.25f;  // height of a line in scene units
    Color32 color;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    // Drawn turned to the main camera, upright in the picture and never mirrored, at the
    // object's position and the size of its scale, whatever its rotation or a negative scale.
    bool faceCamera = false;
  };
  Setup setup;
};

}  // namespace swish
