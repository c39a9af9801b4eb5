#pragma once
// Transform: an object's local pose (position, rotation, scale) relative to its parent, and its
// place in the hierarchy.
//
// World values (the matrix, position, rotation, lossy scale) are worked out through the parents
// the first time they are asked for and kept until the pose of this transform or of one of its
// parents changes, or it moves to another parent. Most of a scene stands still, so a change
// tells the descendants at once (write cost), rather than every read checking its parents: a
// change reaches only the descendants that hold a kept value, and a transform that changes
// again before anyone read it tells nobody. A kept value is the very value a fresh computation
// gives, bit for bit.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/scene/Math.h"

namespace swish {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  const Vec3& LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const Vec3& p);
  const Quat& LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const Quat& q);
  const Vec3& LocalScale() const { return localScale_; }
  void SetLocalScale(const Vec3& s);

  Vec3 Position() const;
  void SetPosition(const Vec3& world);
  Quat Rotation() const;
  void SetRotation(const Quat& world);
  Vec3 LossyScale() const;
  void SetPositionAndRotation(const Vec3& world, const Quat& rotation);

  Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
  Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
  Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }

  // A number that changes whenever the world pose may have changed since it was last asked for:
  // while it reads the same, world values worked out from this transform still hold.
  std::uint64_t WorldVersion() const {
    if (!watched_) Watch();  // so that a change above reaches this transform and moves it on
    return worldVersion_;
  }
  // A number that changes whenever any transform anywhere gets another parent (or none): while it
  // reads the same, what was found by walking up the parents still holds.
  static std::uint64_t HierarchyVersion() { return hierarchyVersion_; }

  Mat4 LocalMatrix() const;
  Mat4 LocalToWorld() const;
  Mat4 WorldToLocal() const;  // the inverse of LocalToWorld
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;

  Transform* Parent() const { return parent_; }
  // Re-parents; with keepWorldPose the object stays where it is in the world. Putting an object
  // under itself or under one of its descendants throws std::invalid_argument.
  void SetParent(Transform* parent, bool keepWorldPose = true);
  std::size_t ChildCount() const { return children_.size(); }
  Transform& GetChild(std::size_t index) const { return *children_.at(index); }
  const std::vector<Transform*>& Children() const { return children_; }
  bool IsChildOf(const Transform& ancestor) const;

 private:
  friend class Scene;
  void DetachFromParent();

  // The values kept, one bit each.
  enum Kept : std::uint8_t {
    kLocalMatrix = 1,
    kWorldMatrix = 2,
    kWorldPosition = 4,
    kWorldRotation = 8,
    kLossyScale = 16,
    kWorldInverse = 32,
  };
  // The local pose changed: its own values go, and so do the descendants' world values.
  void LocalChanged();
  // A parent's world pose (or the parent) changed: the world values here and below go.
  void WorldChanged();
  // A world value is kept here from now on: this transform and its parents must tell on change.
  void Watch() const;

  static inline std::uint64_t hierarchyVersion_ = 0;

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_ = IdentityRotation();
  Vec3 localScale_{1.0f};
  // Which values are kept, and whether this transform or one below holds a kept world value (so
  // a change must be passed down). A watched transform's parents are all watched.
  mutable std::uint8_t kept_ = 0;
  mutable bool watched_ = false;
  std::uint64_t worldVersion_ = 0;
  mutable Vec3 worldPosition_{0.0f};
  mutable Vec3 lossyScale_{1.0f};
  mutable Quat worldRotation_ = IdentityRotation();
  mutable Mat4 localMatrix_{1.0f};
  mutable Mat4 worldMatrix_{1.0f};
  mutable Mat4 worldInverse_{1.0f};
};

}  // namespace swish
