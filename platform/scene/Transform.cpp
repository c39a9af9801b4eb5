#include "platform/scene/Transform.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "platform/scene/GameObject.h"

namespace swish {

Mat4 Transform::LocalMatrix() const {
  // Translation * rotation * scale, written out: the rotation's columns scaled, the position as
  // the last column. Every physics step asks this of every collider and body and their parents.
  Mat4 m = glm::mat4_cast(localRotation_);
  m[0] *= localScale_.x;
  m[1] *= localScale_.y;
  m[2] *= localScale_.z;
  m[3] = Vec4(localPosition_, 1.0f);
  return m;
}

Mat4 Transform::LocalToWorld() const {
  Mat4 m = LocalMatrix();
  for (const Transform* p = parent_; p != nullptr; p = p->parent_) m = p->LocalMatrix() * m;
  return m;
}

Vec3 Transform::Position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vec3& world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quat Transform::Rotation() const {
  Quat q = localRotation_;
  for (const Transform* p = parent_; p != nullptr; p = p->parent_) q = p->localRotation_ * q;
  return q;
}

void Transform::SetRotation(const Quat& world) {
  localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->Rotation()) * world) : world;
}

Vec3 Transform::LossyScale() const {
  Vec3 s = localScale_;
  for (const Transform* p = parent_; p != nullptr; p = p->parent_) s *= p->localScale_;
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

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  return Vec3(glm::inverse(LocalToWorld()) * Vec4(world, 1.0f));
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
  if (parent_) parent_->children_.push_back(this);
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
}

}  // namespace swish
