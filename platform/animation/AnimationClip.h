#pragma once
// AnimationClip: a procedural animation, made of keyframed tracks that each drive one property
// of the animated object or of a descendant named by a path ("arm/hand"; "" is the object
// itself). Content builds clips in code; an Animator plays them through its controller's states.
//
//   auto bounce = std::make_shared<AnimationClip>(2.0f, AnimationClip::Wrap::Loop);
//   bounce->Position("basket", {{0.0f, {0, 0, 0}}, {1.0f, {0, 1.5f, 0}}, {2.0f, {0, 0, 0}}},
//                    Ease::SmoothStep);
//
// Between keys values are interpolated linearly (positions, scales, euler angles, colours),
// spherically (quaternions) or not at all (active flags switch at their key); before the first key
// a track holds its first value, after the last key its last. A track whose path names no object
// does nothing, so one clip can serve figures that lack a part.
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Math.h"

namespace swish {

class Transform;

// How a track moves between two keys: at an even pace, or easing out of one and into the next.
enum class Ease { Linear, SmoothStep };

template <typename V>
struct Keyframe {
  float time = 0.0f;  // seconds from the start of the clip
  V value{};
};

template <typename V>
struct Track {
  std::string path;
  std::vector<Keyframe<V>> keys;  // in order of time
  Ease ease = Ease::Linear;
};

class AnimationClip {
 public:
  enum class Wrap { Once, Loop };

  // `lengthSeconds` is the clip's duration; a looping clip starts over after it, a clip played
  // once holds its last pose.
  explicit AnimationClip(float lengthSeconds, Wrap wrap = Wrap::Once);

  // Each adds a track and returns the clip, so content can chain them. Keys must be in order.
  AnimationClip& Position(std::string path, std::vector<Keyframe<Vec3>> keys,
                          Ease ease = Ease::Linear);
  // Euler angles in degrees, applied about z, then x, then y; the angles are interpolated, so a
  // key from 0 to 360 turns a full circle.
  AnimationClip& EulerRotation(std::string path, std::vector<Keyframe<Vec3>> degrees,
                               Ease ease = Ease::Linear);
  // Quaternions, interpolated along the shortest arc.
  AnimationClip& Rotation(std::string path, std::vector<Keyframe<Quat>> keys,
                          Ease ease = Ease::Linear);
  AnimationClip& Scale(std::string path, std::vector<Keyframe<Vec3>> keys,
                       Ease ease = Ease::Linear);
  AnimationClip& Active(std::string path, std::vector<Keyframe<bool>> keys);
  // The colour of the widgets (UI images, labels) and 3D text labels on the object, channel by
  // channel; fades and flashes of effects.
  AnimationClip& Color(std::string path, std::vector<Keyframe<Color32>> keys,
                       Ease ease = Ease::Linear);

  float Length() const { return length_; }
  Wrap wrap() const { return wrap_; }
  bool Loops() const { return wrap_ == Wrap::Loop; }

  // The time within the clip that `seconds` of playing reaches: wrapped when looping, held at
  // the length otherwise. Double, so that a clip looping for weeks still wraps to the frame.
  float ClipTime(double seconds) const;
  // Poses `root` and its descendants as the clip has them `seconds` after it started.
  void Apply(Transform& root, double seconds) const;

 private:
  float length_;
  Wrap wrap_;
  std::vector<Track<Vec3>> positions_;
  std::vector<Track<Vec3>> eulerRotations_;
  std::vector<Track<Quat>> rotations_;
  std::vector<Track<Vec3>> scales_;
  std::vector<Track<bool>> actives_;
  std::vector<Track<Color32>> colors_;
};

// The descendant of `root` named by a path of object names joined by '/'; "" is `root` itself.
// Null when some name on the way is missing.
Transform* FindByPath(Transform& root, std::string_view path);

}  // namespace swish
