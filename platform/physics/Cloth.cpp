#include "platform/physics/Cloth.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Transform.h"

namespace swish {

namespace {
// A step that moves no vertex further than this (metres) leaves the net at rest.
constexpr float kRestingMove = 1e-5f;
}  // namespace

int Cloth::RingSize() const { return std::max(built_.segments, 3); }

void Cloth::OnEnable() {
  PhysicsWorld::Join(*this, world_);
  if (!builtOnce_) Build();
  ResetToRest();
}

void Cloth::OnDisable() { PhysicsWorld::Leave(*this, world_); }

// Normally OnDisable has already left the world; this keeps it from holding a freed cloth.
Cloth::~Cloth() { PhysicsWorld::Leave(*this, world_); }

void Cloth::Build() {
  built_ = setup;
  builtOnce_ = true;
  const int segments = RingSize();
  const int rows = std::max(setup.rings, 1) + 1;  // the pinned ring and the free ones
  auto index = [&](int row, int s) {
    return static_cast<std::uint32_t>(row * segments + (s % segments));
  };
  restLocal_.clear();
  for (int row = 0; row < rows; ++row) {
    const float along = static_cast<float>(row) / static_cast<float>(rows - 1);
    const float radius = setup.topRadius + (setup.bottomRadius - setup.topRadius) * along;
    for (int s = 0; s < segments; ++s) {
      const float angle =
          glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
      restLocal_.emplace_back(std::cos(angle) * radius, -setup.length * along,
                              std::sin(angle) * radius);
    }
  }
  // Links in passes that share no vertex with the link before (around the rings the even
  // ones, then the odd ones; then down; then one diagonal of each quad, for some hold against
  // shear): the solver then never waits on the vertex it has just moved.
  links_.clear();
  // Pinned vertices (the top ring) do not give; two free ones share the correction.
  auto link = [&](std::uint32_t a, std::uint32_t b) {
    const auto give = [&](std::uint32_t v) { return v < index(1, 0) ? 0.0f : 1.0f; };
    links_.push_back({a, b, 0.0f, give(a), give(b)});
  };
  for (int parity = 0; parity < 2; ++parity)
    for (int row = 1; row < rows; ++row)
      for (int s = parity; s < segments; s += 2) link(index(row, s), index(row, s + 1));
  for (int diagonal = 0; diagonal < 2; ++diagonal)
    for (int row = 0; row + 1 < rows; ++row)
      for (int s = 0; s < segments; ++s) link(index(row, s), index(row + 1, s + diagonal));
  indices_.clear();
  for (int row = 0; row + 1 < rows; ++row)
    for (int s = 0; s < segments; ++s)
      indices_.insert(indices_.end(), {index(row, s), index(row, s + 1), index(row + 1, s + 1),
                                       index(row, s), index(row + 1, s + 1), index(row + 1, s)});
}

void Cloth::ResetToRest() {
  const Mat4 toWorld = transform().LocalToWorld();
  positions_.resize(restLocal_.size());
  for (std::size_t i = 0; i < restLocal_.size(); ++i)
    positions_[i] = Vec3(toWorld * Vec4(restLocal_[i], 1.0f));
  previous_ = positions_;
  lastDt_ = 0.0f;
  resting_ = false;
  // Rest lengths in world units, so a scaled net keeps its scaled shape.
  for (Link& link : links_) link.length = glm::distance(positions_[link.a], positions_[link.b]);
}

void Cloth::GatherColliders() {
  capsules_.clear();
  auto reaches = [&](const Vec3& centre, float radius) {
    return glm::all(glm::greaterThan(centre + radius, low_)) &&
           glm::all(glm::lessThan(centre - radius, high_));
  };
  for (const ClothSphereColliderPair& pair : setup.sphereColliders) {
    SphereCollider* first = pair.first.get();
    if (!first || !first->IsLive()) continue;
    SphereCollider* second = pair.second.get();
    if (!second || !second->IsLive()) second = first;
    const SphereCollider::Sphere& a = first->WorldSphere();
    const SphereCollider::Sphere& b = second->WorldSphere();
    const Capsule c{a.center, b.center, a.radius, b.radius};
    const Vec3 middle = (c.a + c.b) * 0.5f;
    if (reaches(middle, glm::distance(c.a, c.b) * 0.5f + std::max(c.radiusA, c.radiusB)))
      capsules_.push_back(c);
  }
}

void Cloth::Collide(Vec3& p) const {
  for (const Capsule& c : capsules_) {
    // The nearest point on the capsule's axis, and the radius there.
    const Vec3 axis = c.b - c.a;
    const float lengthSquared = glm::dot(axis, axis);
    const float t = lengthSquared > 0.0f
                        ? std::clamp(glm::dot(p - c.a, axis) / lengthSquared, 0.0f, 1.0f)
                        : 0.0f;
    const Vec3 nearest = c.a + axis * t;
    const float radius = c.radiusA + (c.radiusB - c.radiusA) * t;
    const Vec3 out = p - nearest;
    const float distance = glm::length(out);
    if (distance >= radius || distance <= 1e-6f) continue;
    p = nearest + out * (radius / distance);
  }
}

void Cloth::Step(float dt, const Vec3& gravity) {
  if (!builtOnce_) return;
  const std::size_t pinned = static_cast<std::size_t>(RingSize());
  const Mat4 toWorld = transform().LocalToWorld();
  if (resting_ && toWorld == restingPose_ && gravity == restingGravity_) {
    GatherColliders();
    if (capsules_.empty()) return;
  }
  for (std::size_t i = 0; i < pinned; ++i) {
    previous_[i] = positions_[i];
    positions_[i] = Vec3(toWorld * Vec4(restLocal_[i], 1.0f));
  }
  // Verlet with the last step's motion rescaled to this step's length, so frames of uneven
  // length keep the net's speed.
  const float carry =
      (1.0f - std::clamp(setup.damping, 0.0f, 1.0f)) * (lastDt_ > 0.0f ? dt / lastDt_ : 1.0f);
  lastDt_ = dt;
  const Vec3 fall = gravity * (dt * dt);
  for (std::size_t i = pinned; i < positions_.size(); ++i) {
    const Vec3 current = positions_[i];
    positions_[i] += (current - previous_[i]) * carry + fall;
    previous_[i] = current;
  }
  const int iterations = std::max(setup.iterations, 1);
  for (int pass = 0; pass < iterations; ++pass) {
    for (const Link& link : links_) {
      Vec3& a = positions_[link.a];
      Vec3& b = positions_[link.b];
      const Vec3 delta = b - a;
      const float distance = glm::length(delta);
      if (distance <= 1e-6f) continue;
      const Vec3 correction = delta * ((distance - link.length) / (distance * (link.wa + link.wb)));
      a += correction * link.wa;
      b -= correction * link.wb;
    }
  }
  // Only spheres that reach the net's bounding box can touch it.
  low_ = high_ = positions_.front();
  for (const Vec3& p : positions_) {
    low_ = glm::min(low_, p);
    high_ = glm::max(high_, p);
  }
  GatherColliders();
  for (std::size_t i = pinned; !capsules_.empty() && i < positions_.size(); ++i)
    Collide(positions_[i]);

  float largestMove = 0.0f;
  for (std::size_t i = pinned; i < positions_.size(); ++i)
    largestMove = std::max(largestMove, glm::distance(positions_[i], previous_[i]));
  resting_ = capsules_.empty() && largestMove < kRestingMove;
  restingPose_ = toWorld;
  restingGravity_ = gravity;
}

}  // namespace swish
