#include "platform/scene/Transform.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "platform/scene/GameObject.h"

namespace swish {

// A write of the very bits already there changes nothing; any other (even -0 over +0) does.
void Transform::SetLocalPosition(const Vec3& p) {
  if (SameBits(p, localPosition_)) return;
  localPosition_ = p;
  LocalChanged();
}

void Transform::SetLocalRotation(const Quat& q) {
  if (SameBits(q, localRotation_)) return;
  localRotation_ = q;
  LocalChanged();
}

void Transform::SetLocalScale(const Vec3& s) {
  if (SameBits(s, localScale_)) return;
  localScale_ = s;
  LocalChanged();
}

void Transform::LocalChanged() {
  kept_ = 0;
  ++worldVersion_;
  if (!watched_) return;  // nothing below keeps a world value
  watched_ = false;
  for (Transform* child : children_)
    if (child->watched_) child->WorldChanged();
}

void Transform::WorldChanged() {
  kept_ &= kLocalMatrix;
  ++worldVersion_;
  if (!watched_) return;
  watched_ = false;
  for (Transform* child : children_)
    if (child->watched_) child->WorldChanged();
}

void Transform::Watch() const {
  // Parents of a watched transform are watched already: the walk stops at the first one.
  for (const Transform* t = this; t != nullptr && !t->watched_; t = t->parent_) t->watched_ = true;
}

Mat4 Transform::LocalMatrix() const {
  if (kept_ & kLocalMatrix) return localMatrix_;
  // Translation * rotation * scale, written out: the rotation's columns scaled, the position as
  // the last column.
  Mat4 m = glm::mat4_cast(localRotation_);
  m[0] *= localScale_.x;
  m[1] *= localScale_.y;
  m[2] *= localScale_.z;
  m[3] = Vec4(localPosition_, 1.0f);
  localMatrix_ = m;
  kept_ |= kLocalMatrix;
  return m;
}

// The world values below are products from this transform up to the root, in that order: the
// same arithmetic whether kept or not, so what was kept is what a fresh computation gives.

Mat4 Transform::LocalToWorld() const {
  if (!parent_) return LocalMatrix();
  if (kept_ & kWorldMatrix) return worldMatrix_;
  Mat4 m = LocalMatrix();
  for (const Transform* p = parent_; p != nullptr; p = p->parent_) m = p->LocalMatrix() * m;
  worldMatrix_ = m;
  kept_ |= kWorldMatrix;
  Watch();
  return m;
}

Vec3 Transform::Position() const {
  if (!parent_) return localPosition_;
  if (kept_ & kWorldPosition) return worldPosition_;
  worldPosition_ = parent_->TransformPoint(localPosition_);
  kept_ |= kWorldPosition;
  Watch();
  return worldPosition_;
}

void Transform::SetPosition(const Vec3& world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Quat Transform::Rotation() const {
  if (!parent_) return localRotation_;
  if (kept_ & kWorldRotation) return worldRotation_;
  Quat q = localRotation_;
  for (const Transform* p = parent_; p != nullptr; p = p->parent_) q = p->localRotation_ * q;
  worldRotation_ = q;
  kept_ |= kWorldRotation;
  Watch();
  return q;
}

void Transform::SetRotation(const Quat& world) {
  SetLocalRotation(parent_ ? glm::normalize(glm::inverse(parent_->Rotation()) * world) : world);
}

Vec3 Transform::LossyScale() const {
  if (!parent_) return localScale_;
  if (kept_ & kLossyScale) return lossyScale_;
  Vec3 s = localScale_;
  for (const Transform* p = parent_; p != nullptr; p = p->parent_) s *= p->localScale_;
  lossyScale_ = s;
  kept_ |= kLossyScale;
  Watch();
  return s;
}

void Transform::SetPositionAndRotation(const Vec3& world, const Quat& rotation) {
  SetPosition(world);
  SetRotation(rotation);
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
  // Up through the parents one matrix at a time: a point costs less than a matrix product.
  Vec4 p(local, 1.0f);
  for (const Transform* t = this; t != nullptr; t = t->parent_) p = t->LocalMatrix() * p;
  return Vec3(p);
}

Mat4 Transform::WorldToLocal() const {
  if (kept_ & kWorldInverse) return worldInverse_;
  worldInverse_ = glm::inverse(LocalToWorld());
  kept_ |= kWorldInverse;
  Watch();
  return worldInverse_;
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  return Vec3(WorldToLocal() * Vec4(world, 1.0f));
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
  if (parent == parent_) return;
  // A loop in the hierarchy would make every walk up the parents run forever.
  if (parent && parent->IsChildOf(*this))
    throw std::invalid_argument("cannot put \"" + owner_->name() + "\" under \"" +
                                parent->gameObject().name() +
                                (parent == this ? "\": an object is not its own parent"
                                                : "\", which is one of its own descendants"));
  const Vec3 worldPosition = Position();
  const Quat worldRotation = Rotation();
  DetachFromParent();
  parent_ = parent;
  ++hierarchyVersion_;
  if (parent_) parent_->children_.push_back(this);
  WorldChanged();
  if (keepWorldPose) SetPositionAndRotation(worldPosition, worldRotation);
  // Moving under an inactive parent (or out from under one) changes what is live.
  if (owner_->IsAwake()) owner_->RefreshLiveness();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* p = this; p != nullptr; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
  ++hierarchyVersion_;
  WorldChanged();
}

}  // namespace swish
