#pragma once
// ThrowAim: how the bot judges a throw, from what a player sees: the preview arc drawn while
// charging, and the basket ahead with the way it has been moving. Each frame of a hold it tells
// whether to let go now: when the arc, launched half a second after the release, drops through
// the rim where the basket will be by then, or as close to it as one frame of charge allows.
#include <deque>
#include <optional>
#include <vector>

#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace swish {

class GameObject;
class LineRenderer;
class Scene;

// A ballistic arc fitted to the first points of a drawn preview (0.1 s of flight apart).
struct FittedArc {
  Vec3 origin;
  Vec3 velocity;
  Vec3 gravity;
  // Flight time until the arc comes down through `height`; none if it never reaches it.
  std::optional<float> TimeDownThrough(float height) const;
  Vec3 At(float t) const { return origin + velocity * t + gravity * (0.5f * t * t); }
};
// Needs three points; none when the preview is shorter.
std::optional<FittedArc> FitArc(const std::vector<Vec3>& points, float stepSeconds = 0.1f);

class ThrowAim {
 public:
  explicit ThrowAim(Scene& scene);

  // Called every frame: watches the baskets move.
  void Observe();
  // The preview arc drawn now, if one is.
  std::optional<std::vector<Vec3>> PreviewArc();
  // During a hold: let go in this frame? `missBy` shifts the aim along the track (metres), the
  // bot's lack of skill.
  bool ReleaseNow(float missBy);
  // Forget the hold's history (a new hold starts).
  void NewHold() { lastMiss_.reset(); }

  // Where the basket ahead of `from` will be `seconds` from now; none when there is none.
  std::optional<Vec3> TargetAhead(const Vec3& from, float seconds) const;

 private:
  struct Basket {
    Ref<GameObject> object;
    Ref<GameObject> hoop;      // the ring the ball drops through, when the basket shows one
    Vec3 aim;                  // the aim point when the level was built
    Vec3 rest;                 // the basket's position then
    std::deque<Vec3> history;  // its aim point, one a frame, newest last
  };
  Vec3 Predict(const Basket& basket, int framesAhead) const;
  // Where a player sees the basket's rim centre now.
  static Vec3 AimNow(const Basket& basket);
  LineRenderer* FindPreview();

  Scene& scene_;
  std::vector<Basket> baskets_;
  Ref<LineRenderer> preview_;
  std::optional<float> lastMiss_;  // the previous frame's signed miss along the track
};

}  // namespace swish
