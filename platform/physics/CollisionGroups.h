#pragma once
// Bullet broadphase groups: who may touch whom. Standalone solid colliders stop bodies; triggers
// sense bodies; kinematic bodies push dynamic ones and sense triggers but ignore the static world.
namespace swish::collision_group {

constexpr int kDynamic = 1 << 6;
constexpr int kKinematic = 1 << 7;
constexpr int kStatic = 1 << 8;
constexpr int kTrigger = 1 << 9;

constexpr int kDynamicMask = kDynamic | kKinematic | kStatic | kTrigger;
constexpr int kKinematicMask = kDynamic | kTrigger;
constexpr int kStaticMask = kDynamic;
constexpr int kTriggerMask = kDynamic | kKinematic;

}  // namespace swish::collision_group
