#pragma once
// The primitive Bullet shapes a collider is made of, each at a pose in the collider's frame: its
// object's world position and rotation. The object's scale is already in the shapes and poses.
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btTransform.h>

#include <memory>

namespace swish {

struct ColliderPart {
  std::unique_ptr<btCollisionShape> shape;
  btTransform pose;
};

// What a collision object's user index says its user pointer is.
enum class PhysicsOwnerKind : int { Collider = 1, Rigidbody = 2 };

}  // namespace swish
