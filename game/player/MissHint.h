#pragma once
// MissHint: after a throw of the player's that misses, a word near the hoop says which way it
// missed: "LONG" when the ball came down through the rim's height beyond the hoop's centre,
// "SHORT" when before it (or when it never came that high), with the miss's sound. The word is
// a bold label of the interface drawn over that hoop, readable over every environment; it
// stays long enough to be read, then fades, and changes nothing in the game.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace swish {

class PlayerController;
class Text;

class MissHint : public Component {
 public:
  struct Setup {
    Ref<PlayerController> player;
    Ref<Text> label;            // shown over the hoop the ball missed
    float rimHeight = 3.0f;     // world height of the rims
    float verdictDelay = 0.8f;  // seconds after the crossing: long enough for a rim shot to drop
    float holdSeconds = 1.6f;   // fully shown
    float fadeSeconds = 0.4f;   // then gone
    Vec3 labelOffset{0.0f, 0.9f, 0.0f};  // from the hoop's centre
    Color32 fill{255, 92, 76, 255};
    Color32 outline{70, 16, 24, 255};  // dark: it stands out over sky and street alike
  };
  Setup setup;

  // Watches the ball that has just left the throw point.
  void Watch(GameObject& ball);

  void Update() override;
  // After the camera has followed: the word stays on the hoop as the view moves.
  void LateUpdate() override;

  // What the label shows now ("" when hidden): read by tests.
  const char* Shown() const { return shown_; }

 private:
  struct Flight {
    Ref<GameObject> ball;
    float previousY = 0.0f;
    bool crossed = false;
    float sinceCrossing = 0.0f;
    float dz = 0.0f;  // from the hoop's centre, where it crossed the rim height coming down
    Vec3 hoop{0.0f};
    int scoresBefore = 0;
  };
  // The aim point of the level's basket nearest to `z` along the track; false when none.
  static bool NearestHoop(float z, Vec3& hoop);
  void Show(const char* word, const Vec3& hoop);
  bool Judge(Flight& flight, float dt);

  std::vector<Flight> flights_;
  const char* shown_ = "";
  float shownFor_ = 0.0f;
  Vec3 shownAt_{0.0f};
};

}  // namespace swish
