/*
 * Copies vectors, rotations and poses component by component, without changing axes or units.
 */
#pragma once
// Conversions between the scene's GLM types and Bullet's.
#include <LinearMath/btTransform.h>

#include "platform/scene/Math.h"

namespace swish {

inline btVector3 ToBullet(const Vec3& v) { return btVector3(v.x, v.y, v.z); }
inline btQuaternion ToBullet(const Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline btTransform ToBullet(const Vec3& position, const Quat& rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 ToVec3(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
// GLM's constructor takes w first while Bullet's takes it last; swapping them would silently give
// another rotation.
inline Quat ToQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

}  // namespace swish
