#pragma once
// HoldReleaseDemo: the tutorial's picture of a throw, played over and over: a hand presses on
// the screen and holds while the charge ring fills, then lets go, and the ball flies off. The
// caption of each step lights up while it plays.
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace swish {

class GameObject;
class Image;
class Text;

class HoldReleaseDemo : public Component {
 public:
  struct Setup {
    Ref<GameObject> hand;  // moved down to press and back up to let go
    Ref<Image> ring;       // filled around while held
    Ref<GameObject> ball;  // flies up from the ring on release
    Ref<Text> holdCaption;
    Ref<Text> releaseCaption;
    Color32 captionLit{255, 214, 60, 255};
    Color32 captionDim{255, 255, 255, 150};
    float pressSeconds = 0.25f;        // the hand goes down
    float holdSeconds = 1.2f;          // the ring fills
    float flySeconds = 0.6f;           // the ball flies, the hand lifts
    float restSeconds = 0.45f;         // before it all starts again
    float pressDepth = 26.0f;          // reference pixels
    Vec2 ballFlight{170.0f, -190.0f};  // reference pixels, up and to the right
  };
  Setup setup;

  void OnEnable() override;
  void Update() override;

  float Cycle() const;
  // Where in the demonstration it is: read by tests.
  enum class Step { Press, Hold, Fly, Rest };
  Step CurrentStep() const;

 private:
  void Apply();

  float time_ = 0.0f;
};

}  // namespace swish
