#pragma once
// Cloth: a basket's net, for looks only. A tube of vertices hanging below the object's origin
// (the hoop): the top ring is pinned to the transform and follows it, the rest is a Verlet
// mass-spring mesh under the world's gravity, stepped once a frame after the physics steps (so a
// time scale of 0 freezes it), pushed out of the spheres and capsules named in
// `setup.sphereColliders`.
// Nothing collides with the cloth. A net that has come to rest, under a hoop that stands still
// and with no sphere near it, is left hanging as it is until one of those changes: most nets of
// a level hang still most of the time.
//
// Vertices() are in world space, ring by ring from the top, `segments` to a ring; Indices() are a
// triangle list into them, counter-clockwise seen from outside the tube.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace swish {

class SphereCollider;
class PhysicsWorld;

// One sphere (only `first` set) or a capsule between two spheres (both set) that the cloth
// collides with. A pair with no live first collider is skipped.
struct ClothSphereColliderPair {
  Ref<SphereCollider> first;
  Ref<SphereCollider> second;
};

class Cloth : public Component {
 public:
  ~Cloth() override;
  static constexpr std::size_t kMaxSphereColliderPairs = 18;
  using SphereColliderPairs = std::array<ClothSphereColliderPair, kMaxSphereColliderPairs>;

  struct Setup {
    SphereColliderPairs sphereColliders{};
    float topRadius = 0.23f;     // metres, the pinned ring (the hoop's radius)
    float bottomRadius = 0.15f;  // metres, the open lower end at rest
    float length = 0.4f;         // metres from the pinned ring down to the lower end at rest
    int rings = 6;               // rings of free vertices below the pinned one, at least 1
    int segments = 16;           // vertices around each ring, at least 3
    int iterations = 2;          // constraint passes per frame: more is stiffer
    float damping = 0.03f;       // share of a vertex's velocity lost per frame, 0..1
  };
  Setup setup;

  const std::vector<Vec3>& Vertices() const { return positions_; }
  const std::vector<std::uint32_t>& Indices() const { return indices_; }

  // Drops all motion and hangs the net at rest below the transform again.
  void ResetToRest();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  struct Link {
    std::uint32_t a, b;
    float length;
    float wa, wb;  // how much each end gives: 0 for a pinned vertex, else 1
  };
  struct Capsule {
    Vec3 a, b;
    float radiusA, radiusB;
  };

  void Build();
  void Step(float dt, const Vec3& gravity);
  // The spheres and capsules that reach the net's bounding box.
  void GatherColliders();
  void Collide(Vec3& p) const;
  int RingSize() const;

  PhysicsWorld* world_ = nullptr;  // set while registered
  std::vector<Vec3> restLocal_;    // the mesh at rest, in the object's local space
  std::vector<Vec3> positions_;
  std::vector<Vec3> previous_;
  std::vector<Link> links_;
  std::vector<std::uint32_t> indices_;
  std::vector<Capsule> capsules_;  // this step's colliders
  Setup built_;                    // the shape the mesh was built for
  bool builtOnce_ = false;
  float lastDt_ = 0.0f;          // seconds of the step before, 0 after a reset
  Vec3 low_{0.0f}, high_{0.0f};  // the net's bounding box, as of the last step
  // At rest: the last step moved no vertex noticeably, under this pose and gravity.
  bool resting_ = false;
  Mat4 restingPose_{1.0f};
  Vec3 restingGravity_{0.0f};
};

}  // namespace swish
