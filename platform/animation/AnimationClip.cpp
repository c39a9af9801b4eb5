/*
 * Stores keyframed tracks by the property they drive and poses an object hierarchy from them. The
 * builder methods pass their keys through MakeTrack, which rejects empty or unordered lists, so
 * Sample can search them without checks of its own. Apply turns playing time into clip time,
 * samples the tracks and hands each value to the object its path finds. Tracks run kind by kind in
 * a fixed order, so a later write wins where two drive the same property.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/render/TextMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Widget.h"

namespace swish {
namespace {

Vec3 Blend(const Vec3& a, const Vec3& b, float f) { return glm::mix(a, b, f); }
Quat Blend(const Quat& a, const Quat& b, float f) { return glm::slerp(a, b, f); }
Color32 Blend(const Color32& a, const Color32& b, float f) {
  // Rounded before the casts, which would cut off the fraction: 0.29 of the way from 0 to 10 is
  // 2.9, stored as 3 and not 2.
  const Vec4 mixed = glm::round(glm::mix(Vec4(a.r, a.g, a.b, a.a), Vec4(b.r, b.g, b.b, b.a), f));
  return {static_cast<std::uint8_t>(mixed.r), static_cast<std::uint8_t>(mixed.g),
          static_cast<std::uint8_t>(mixed.b), static_cast<std::uint8_t>(mixed.a)};
}
// Flags switch at their key rather than blending.
bool Blend(bool a, bool /*b*/, float /*f*/) { return a; }

template <typename V>
V Sample(const Track<V>& track, float t) {
  const auto& keys = track.keys;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // Finds the first key later than t. The two returns above ensure that it is neither the first
  // key nor the end, so `prev` exists. Its time is strictly after t and that of `prev` is not, so
  // the division below never has a zero gap.
  const auto next = std::upper_bound(
      keys.begin(), keys.end(), t, [](float time, const Keyframe<V>& k) { return time < k.time; });
  const auto prev = next - 1;
  float f = (t - prev->time) / (next->time - prev->time);
  // A quarter of the way in time gives 0.0625 * 2.5, about 0.156 of the change; halfway stays
  // halfway.
  if (track.ease == Ease::SmoothStep) f = f * f * (3.0f - 2.0f * f);
  return Blend(prev->value, next->value, f);
}

template <typename V>
Track<V> MakeTrack(std::string path, std::vector<Keyframe<V>> keys, Ease ease) {
  if (keys.empty())
    throw std::invalid_argument("animation track \"" + path + "\" has no keyframes");
  // Equal times pass this test. Inside a track they make a jump: the value runs up to the earlier
  // key, then continues from the later one.
  const bool ordered = std::is_sorted(keys.begin(), keys.end(),
                                      [](const auto& a, const auto& b) { return a.time < b.time; });
  if (!ordered)
    throw std::invalid_argument("animation track \"" + path + "\" has keyframes out of time order");
  return Track<V>{std::move(path), std::move(keys), ease};
}

// Unity-style euler order: roll about z first, then pitch about x, then yaw about y.
Quat FromEulerDegrees(const Vec3& degrees) {
  const Vec3 r = glm::radians(degrees);
  // The rightmost factor turns a vector first, hence z at the end of the product.
  return glm::angleAxis(r.y, Vec3(0, 1, 0)) * glm::angleAxis(r.x, Vec3(1, 0, 0)) *
         glm::angleAxis(r.z, Vec3(0, 0, 1));
}

// Calls `apply(transform, value)` for each track whose path leads to an object.
template <typename V, typename F>
void ApplyTracks(const std::vector<Track<V>>& tracks, Transform& root, float t, F apply) {
  // The path is looked up afresh on each call, so no pointer into the hierarchy is kept between
  // frames.
  for (const Track<V>& track : tracks)
    if (Transform* target = FindByPath(root, track.path)) apply(*target, Sample(track, t));
}

}  // namespace

AnimationClip::AnimationClip(float lengthSeconds, Wrap wrap)
    : length_(std::max(lengthSeconds, 0.0f)), wrap_(wrap) {}

AnimationClip& AnimationClip::Position(std::string path, std::vector<Keyframe<Vec3>> keys,
                                       Ease ease) {
  positions_.push_back(MakeTrack(std::move(path), std::move(keys), ease));
  return *this;
}

AnimationClip& AnimationClip::EulerRotation(std::string path, std::vector<Keyframe<Vec3>> degrees,
                                            Ease ease) {
  eulerRotations_.push_back(MakeTrack(std::move(path), std::move(degrees), ease));
  return *this;
}

AnimationClip& AnimationClip::Rotation(std::string path, std::vector<Keyframe<Quat>> keys,
                                       Ease ease) {
  rotations_.push_back(MakeTrack(std::move(path), std::move(keys), ease));
  return *this;
}

AnimationClip& AnimationClip::Scale(std::string path, std::vector<Keyframe<Vec3>> keys, Ease ease) {
  scales_.push_back(MakeTrack(std::move(path), std::move(keys), ease));
  return *this;
}

AnimationClip& AnimationClip::Active(std::string path, std::vector<Keyframe<bool>> keys) {
  // The ease has no effect here, since blending two flags ignores the fraction.
  actives_.push_back(MakeTrack(std::move(path), std::move(keys), Ease::Linear));
  return *this;
}

AnimationClip& AnimationClip::Color(std::string path, std::vector<Keyframe<Color32>> keys,
                                    Ease ease) {
  colors_.push_back(MakeTrack(std::move(path), std::move(keys), ease));
  return *this;
}

float AnimationClip::ClipTime(double seconds) const {
  // The negated comparison also sends NaN to 0, and the length test keeps a zero length away from
  // fmod, which would return NaN.
  if (!(seconds > 0.0) || length_ <= 0.0f) return 0.0f;
  // With a length of 2, 5 seconds gives 1, and exactly 4 gives 0, the start rather than the end.
  if (wrap_ == Wrap::Loop) return static_cast<float>(std::fmod(seconds, double{length_}));
  return static_cast<float>(std::min(seconds, double{length_}));
}

void AnimationClip::Apply(Transform& root, double seconds) const {
  const float t = ClipTime(seconds);
  ApplyTracks(positions_, root, t, [](Transform& x, const Vec3& v) { x.SetLocalPosition(v); });
  ApplyTracks(eulerRotations_, root, t,
              [](Transform& x, const Vec3& v) { x.SetLocalRotation(FromEulerDegrees(v)); });
  // Runs after the euler tracks, so a quaternion track on the same object overrides them.
  ApplyTracks(rotations_, root, t, [](Transform& x, const Quat& q) { x.SetLocalRotation(q); });
  ApplyTracks(scales_, root, t, [](Transform& x, const Vec3& v) { x.SetLocalScale(v); });
  ApplyTracks(actives_, root, t, [](Transform& x, bool on) { x.gameObject().SetActive(on); });
  ApplyTracks(colors_, root, t, [](Transform& x, const Color32& c) {
    for (Widget* widget : x.gameObject().GetComponents<Widget>()) widget->SetColor(c);
    for (TextMesh* text : x.gameObject().GetComponents<TextMesh>()) text->setup.color = c;
  });
}

Transform* FindByPath(Transform& root, std::string_view path) {
  Transform* at = &root;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const auto& children = at->Children();
    // Among siblings of the same name the first one is taken.
    const auto it = std::find_if(children.begin(), children.end(),
                                 [&](Transform* c) { return c->gameObject().name() == name; });
    if (it == children.end()) return nullptr;
    at = *it;
    // "arm/hand" leaves "hand" after the first round. Without a slash the path becomes empty,
    // which ends the loop at the child just found.
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at;
}

}  // namespace swish
