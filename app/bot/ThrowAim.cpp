#include "app/bot/ThrowAim.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/flow/GameManager.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Scene.h"

namespace swish {

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// The launch follows the release by this much (the throw animation's swing).
constexpr float kLaunchDelay = 0.5f;
// A basket's path is remembered this long, enough for a back-and-forth of a few seconds.
constexpr std::size_t kHistoryFrames = 480;
// Frames compared when looking for the period of a basket's motion.
constexpr int kMatchFrames = 30;
// A basket nearer than this along the track is behind the thrower, or the one just passed.
constexpr float kAheadAtLeast = 1.0f;
// The ball is aimed at the hoop's axis this far under the rim plane. Through the rim plane's
// centre, the flatter throws from the far standing points meet the narrowing net before its
// lower sensor; a few centimetres lower, throws from every standing point fall through both
// (found by playing levels at several seeds: anything from 3 to 7 cm holds).
constexpr float kAimUnderRim = 0.06f;

GameObject* FindNamed(GameObject& root, std::string_view name) {
  if (root.name() == name) return &root;
  for (Transform* child : root.transform().Children())
    if (GameObject* found = FindNamed(child->gameObject(), name)) return found;
  return nullptr;
}

}  // namespace

std::optional<float> FittedArc::TimeDownThrough(float height) const {
  // origin.y + v t + g t^2 / 2 = height, the later root (coming down).
  const float a = 0.5f * gravity.y, b = velocity.y, c = origin.y - height;
  if (a >= 0.0f) return std::nullopt;
  const float d = b * b - 4 * a * c;
  if (d < 0.0f) return std::nullopt;
  const float t = (-b - std::sqrt(d)) / (2 * a);
  return t > 0.0f ? std::optional<float>(t) : std::nullopt;
}

std::optional<FittedArc> FitArc(const std::vector<Vec3>& points, float step) {
  if (points.size() < 3) return std::nullopt;
  // p(t) = p0 + v t + g t^2 / 2 through the points at 0, step and 2 step.
  const Vec3 d1 = points[1] - points[0], d2 = points[2] - points[0];
  const Vec3 gravity = (d2 - 2.0f * d1) / (step * step);
  const Vec3 velocity = (d1 - gravity * (0.5f * step * step)) / step;
  return FittedArc{points[0], velocity, gravity};
}

ThrowAim::ThrowAim(Scene& scene) : scene_(scene) {}

void ThrowAim::Observe() {
  const auto& objects = GameManager::currentBaskets;
  const auto& aims = GameManager::currentBasketPositions;
  bool rebuilt = objects.size() != baskets_.size();
  for (std::size_t k = 0; !rebuilt && k < objects.size(); ++k)
    rebuilt = objects[k].get() != baskets_[k].object.get();
  if (rebuilt) {
    // A new level was built: note each basket's place as built.
    baskets_.clear();
    for (std::size_t k = 0; k < objects.size() && k < aims.size(); ++k) {
      GameObject* object = objects[k].get();
      GameObject* hoop = object ? FindNamed(*object, "Hoop") : nullptr;
      baskets_.push_back({objects[k],
                          hoop ? RefTo(*hoop) : Ref<GameObject>(),
                          aims[k],
                          object ? object->transform().Position() : aims[k],
                          {}});
    }
  }
  for (Basket& basket : baskets_) {
    basket.history.push_back(AimNow(basket));
    if (basket.history.size() > kHistoryFrames) basket.history.pop_front();
  }
}

Vec3 ThrowAim::AimNow(const Basket& basket) {
  if (GameObject* hoop = basket.hoop.get())
    return hoop->transform().Position() - Vec3(0.0f, kAimUnderRim, 0.0f);
  GameObject* object = basket.object.get();
  return object ? basket.aim + (object->transform().Position() - basket.rest) : basket.aim;
}

Vec3 ThrowAim::Predict(const Basket& basket, int ahead) const {
  const std::deque<Vec3>& h = basket.history;
  const int n = static_cast<int>(h.size());
  if (n == 0) return basket.aim;
  const Vec3 last = h.back();
  float spread = 0.0f;
  for (const Vec3& p : h) spread = std::max(spread, glm::length(p - last));
  if (spread < 1e-3f || n < 2) return last;  // standing still

  // A looping motion: find the period at which the latest frames repeat, and look that far
  // back for where the basket will be.
  int bestPeriod = 0;
  float bestError = 1e30f;
  for (int period = kMatchFrames; period + kMatchFrames <= n; ++period) {
    float error = 0.0f;
    for (int i = 0; i < kMatchFrames; ++i) {
      const Vec3 d = h[n - 1 - i] - h[n - 1 - i - period];
      error += glm::dot(d, d);
    }
    if (error < bestError) {
      bestError = error;
      bestPeriod = period;
    }
  }
  constexpr float kRepeatsWithin = 0.02f;  // metres, on average over the compared frames
  if (bestPeriod > 0 && bestError / kMatchFrames < kRepeatsWithin * kRepeatsWithin) {
    int index = n - 1 + ahead;
    while (index > n - 1) index -= bestPeriod;
    return h[std::max(index, 0)];
  }
  // Not seen long enough to know its loop: carry on at its present speed, a short way only.
  const int back = std::min(n - 1, 5);
  const Vec3 perFrame = (last - h[n - 1 - back]) / static_cast<float>(back);
  return last + perFrame * static_cast<float>(std::min(ahead, 30));
}

std::optional<Vec3> ThrowAim::TargetAhead(const Vec3& from, float seconds) const {
  const Basket* ahead = nullptr;
  for (const Basket& basket : baskets_) {
    const float z = basket.history.empty() ? basket.aim.z : basket.history.back().z;
    if (z > from.z + kAheadAtLeast &&
        (!ahead || z < (ahead->history.empty() ? ahead->aim.z : ahead->history.back().z)))
      ahead = &basket;
  }
  if (!ahead) return std::nullopt;
  return Predict(*ahead, static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

LineRenderer* ThrowAim::FindPreview() {
  if (LineRenderer* cached = preview_.get(); cached && cached->IsLive()) return cached;
  // The player's preview arc, drawn on its own object while a throw charges.
  GameObject* arc = scene_.Find("Trajectory");
  LineRenderer* line = arc ? arc->GetComponent<LineRenderer>() : nullptr;
  if (!line || !line->IsLive()) return nullptr;
  preview_ = RefTo(*line);
  return line;
}

std::optional<std::vector<Vec3>> ThrowAim::PreviewArc() {
  LineRenderer* line = FindPreview();
  if (!line || line->positionCount() == 0) return std::nullopt;
  std::vector<Vec3> points;
  line->AppendWorldPoints(points);
  return points;
}

bool ThrowAim::ReleaseNow(float missBy) {
  const std::optional<std::vector<Vec3>> points = PreviewArc();
  const std::optional<FittedArc> arc = points ? FitArc(*points) : std::nullopt;
  if (!arc) return false;
  // Where the basket will be when the ball comes down through its rim: two passes, since the
  // flight time depends on the height the basket will be at.
  std::optional<Vec3> target = TargetAhead(arc->origin, kLaunchDelay + 1.0f);
  if (!target) return false;
  std::optional<float> flight = arc->TimeDownThrough(target->y);
  if (!flight) return false;  // the arc does not reach the rim yet
  target = TargetAhead(arc->origin, kLaunchDelay + *flight);
  flight = arc->TimeDownThrough(target->y);
  if (!flight) return false;

  const float miss = arc->At(*flight).z - (target->z + missBy);
  const std::optional<float> before = lastMiss_;
  lastMiss_ = miss;
  if (miss >= 0.0f) return true;  // long enough already
  // One more frame of charge adds about as much as the last one did: let go now if that would
  // overshoot by more than we fall short.
  return before && miss + (miss - *before) > -miss;
}

}  // namespace swish
