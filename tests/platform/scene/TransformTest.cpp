// World values are kept between reads: every way a kept value can go stale, against the same
// hierarchy built afresh (never read before), bit for bit.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace swish {
namespace {

// grand -> parent -> child, and `other` beside grand for re-parenting.
struct Chain {
  // Must match the number of entries in All(); the index loops here and in Twin rely on it.
  static constexpr int kCount = 4;
  explicit Chain(Scene& scene)
      : grand(scene.CreateGameObject("grand").transform()),
        parent(scene.CreateGameObject("parent", &grand).transform()),
        child(scene.CreateGameObject("child", &parent).transform()),
        other(scene.CreateGameObject("other").transform()) {
    // Uneven scales and turns about different axes make the order of the factors matter, so a
    // dropped or swapped one changes the result. The axes have unit length, as angleAxis requires;
    // for the child, 0.36 + 0.64 = 1.
    Pose(grand, Vec3(1, 2, 3), 30.0f, Vec3(1, 0, 0), Vec3(2, 1, 0.5f));
    Pose(parent, Vec3(0, -1, 4), 75.0f, Vec3(0, 1, 0), Vec3(1, 3, 1));
    Pose(child, Vec3(0.5f, 0.25f, -2), 40.0f, Vec3(0, 0.6f, 0.8f), Vec3(0.7f, 0.7f, 1.5f));
    Pose(other, Vec3(-3, 0, 1), 120.0f, Vec3(0, 0, 1), Vec3(1.5f, 1.5f, 1.5f));
  }
  static void Pose(Transform& t, Vec3 position, float degrees, Vec3 axis, Vec3 scale) {
    t.SetLocalPosition(position);
    t.SetLocalRotation(glm::angleAxis(glm::radians(degrees), axis));
    t.SetLocalScale(scale);
  }
  // This order gives each transform its index, which the test's arrays use and by which a Chain
  // and its Twin are matched.
  std::array<Transform*, kCount> All() { return {&grand, &parent, &child, &other}; }
  int IndexOf(const Transform* t) {
    for (int i = 0; i < kCount; ++i)
      if (All()[i] == t) return i;
    // Reached for a null parent, meaning a root, and for a transform outside this chain.
    return -1;
  }

  // The declaration order matters: members are initialised in this order, and parent is created
  // under grand, then child under parent.
  Transform& grand;
  Transform& parent;
  Transform& child;
  Transform& other;
};

// The bits of a value, so that -0 and +0 differ and a failure prints them.
template <typename T>
std::array<std::uint32_t, sizeof(T) / 4> Bits(const T& value) {
  // bit_cast compiles only when both sizes agree, so T must be trivially copyable and a multiple
  // of four bytes long. Comparing words also lets two NaNs with the same bits count as equal.
  return std::bit_cast<std::array<std::uint32_t, sizeof(T) / 4>>(value);
}

// Makes the chain compute its world values before a change. Without these reads nothing would have
// been kept yet, and a change that failed to mark values stale would go unnoticed.
void ReadEverything(Chain& chain) {
  for (Transform* t : chain.All()) {
    (void)t->LocalToWorld();
    (void)t->WorldToLocal();
    (void)t->Position();
    (void)t->Rotation();
    (void)t->LossyScale();
  }
}

// The hierarchy of `chain` (parents and local poses) built again in a new scene.
struct Twin {
  explicit Twin(Chain& chain) : built(scene) {
    // First cuts the links made by Chain's constructor and copies the local poses. The second loop
    // only attaches, so without the cut an object that became a root in the source would keep its
    // old parent here.
    for (int i = 0; i < Chain::kCount; ++i) {
      Transform& from = *chain.All()[i];
      Transform& to = *built.All()[i];
      to.SetParent(nullptr, false);
      to.SetLocalPosition(from.LocalPosition());
      to.SetLocalRotation(from.LocalRotation());
      to.SetLocalScale(from.LocalScale());
    }
    for (int i = 0; i < Chain::kCount; ++i) {
      // Parents are matched by index, since the source's transforms belong to another scene; -1
      // leaves the object a root.
      const int parent = chain.IndexOf(chain.All()[i]->Parent());
      // Passing false keeps the local pose just copied. Keeping the world pose instead would
      // recompute the local values, and rounding could change their bits.
      if (parent >= 0) built.All()[i]->SetParent(built.All()[parent], false);
    }
  }
  // Must be declared before built, whose constructor creates its objects in this scene.
  Scene scene;
  Chain built;
};

TEST(Transform, KeptWorldValuesAreThoseOfAFreshComputationAfterEveryKindOfChange) {
  const Quat turn = glm::angleAxis(glm::radians(25.0f), glm::normalize(Vec3(1, 1, 0)));
  // Each entry names one kind of change and applies it to a chain whose world values have already
  // been read. The name goes into the trace, so a failure tells which change left a stale value.
  const struct {
    const char* change;
    std::function<void(Chain&)> apply;
  } cases[] = {
      {"own local position", [](Chain& c) { c.child.SetLocalPosition(Vec3(4, 0, 0)); }},
      {"own local rotation", [&](Chain& c) { c.child.SetLocalRotation(turn); }},
      {"own local scale", [](Chain& c) { c.child.SetLocalScale(Vec3(2, 0.5f, 1)); }},
      {"parent's position", [](Chain& c) { c.parent.SetLocalPosition(Vec3(0, 9, 0)); }},
      {"parent's rotation", [&](Chain& c) { c.parent.SetLocalRotation(turn); }},
      {"parent's scale", [](Chain& c) { c.parent.SetLocalScale(Vec3(0.25f, 1, 2)); }},
      {"grandparent's position", [](Chain& c) { c.grand.SetLocalPosition(Vec3(-5, 1, 1)); }},
      {"grandparent's rotation", [&](Chain& c) { c.grand.SetLocalRotation(turn); }},
      {"grandparent's scale", [](Chain& c) { c.grand.SetLocalScale(Vec3(3, 3, 0.5f)); }},
      {"world position", [](Chain& c) { c.child.SetPosition(Vec3(7, -2, 5)); }},
      {"world rotation", [&](Chain& c) { c.child.SetRotation(turn); }},
      {"parent's world pose",
       [&](Chain& c) { c.parent.SetPositionAndRotation(Vec3(1, 1, 1), turn); }},
      {"re-parented, keeping its world pose", [](Chain& c) { c.child.SetParent(&c.other); }},
      {"re-parented as it stands", [](Chain& c) { c.child.SetParent(&c.other, false); }},
      {"parent re-parented", [](Chain& c) { c.parent.SetParent(&c.other, false); }},
      {"parent made a root", [](Chain& c) { c.parent.SetParent(nullptr, false); }},
      {"new parent moved after the move",
       [](Chain& c) {
         // The read after re-parenting keeps a value computed under the new parent, so the move
         // that follows has to make that one stale too.
         c.child.SetParent(&c.other, false);
         (void)c.child.LocalToWorld();
         c.other.SetLocalPosition(Vec3(0, 0, 8));
       }},
      {"two changes up the chain, a read between",
       [&](Chain& c) {
         // The read brings the child up to date between the two changes, so the second must mark
         // it stale again.
         c.grand.SetLocalPosition(Vec3(2, 2, 2));
         (void)c.child.Position();
         c.parent.SetLocalRotation(turn);
       }},
      {"grandparent twice, nothing read between",
       [](Chain& c) {
         // The second change finds the values below already out of date and must still be taken
         // into account.
         c.grand.SetLocalScale(Vec3(1, 2, 1));
         c.grand.SetLocalPosition(Vec3(0, 0, -6));
       }},
  };
  const Vec3 point(0.3f, -1.2f, 2.5f);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.change);
    // A new scene for each case keeps changes from piling up from one to the next.
    Scene scene;
    Chain chain(scene);
    ReadEverything(chain);
    std::array<std::uint64_t, Chain::kCount> versions{};
    std::array<Mat4, Chain::kCount> before{};
    for (int i = 0; i < Chain::kCount; ++i) {
      // Versions and matrices are taken before the change, to be compared with the state after it.
      versions[i] = chain.All()[i]->WorldVersion();
      before[i] = chain.All()[i]->LocalToWorld();
    }
    std::array<const Transform*, Chain::kCount> parents{};
    for (int i = 0; i < Chain::kCount; ++i) parents[i] = chain.All()[i]->Parent();
    const std::uint64_t hierarchy = Transform::HierarchyVersion();
    test.apply(chain);
    Twin twin(chain);
    // Whoever found something by walking up the parents before the change can tell.
    for (int i = 0; i < Chain::kCount; ++i)
      if (chain.All()[i]->Parent() != parents[i]) {
        EXPECT_NE(Transform::HierarchyVersion(), hierarchy);
      }
    // All four transforms are compared, not just those the change touched, so one that should have
    // stayed put is checked as well.
    for (int i = 0; i < Chain::kCount; ++i) {
      const Transform& kept = *chain.All()[i];
      const Transform& fresh = *twin.built.All()[i];
      SCOPED_TRACE(kept.gameObject().name());
      EXPECT_EQ(Bits(kept.LocalToWorld()), Bits(fresh.LocalToWorld()));
      EXPECT_EQ(Bits(kept.WorldToLocal()), Bits(fresh.WorldToLocal()));
      EXPECT_EQ(Bits(kept.Position()), Bits(fresh.Position()));
      EXPECT_EQ(Bits(kept.Rotation()), Bits(fresh.Rotation()));
      EXPECT_EQ(Bits(kept.LossyScale()), Bits(fresh.LossyScale()));
      EXPECT_EQ(Bits(kept.TransformPoint(point)), Bits(fresh.TransformPoint(point)));
      // Whoever worked something out from the world pose before the change can tell.
      if (Bits(fresh.LocalToWorld()) != Bits(before[i])) {
        // Checked in one direction only: a changed matrix requires a new version, but a version
        // that moves while the matrix stays the same does not fail.
        EXPECT_NE(kept.WorldVersion(), versions[i]);
      }
    }
  }
}

TEST(Transform, AskingForTheWorldVersionAloneIsEnoughToHearOfAChangeAbove) {
  Scene scene;
  Chain chain(scene);  // nothing read
  // Asking for the version is the only read so far, so it alone must be enough for a later change
  // above to be noticed.
  const std::uint64_t version = chain.child.WorldVersion();
  chain.grand.SetLocalPosition(Vec3(0, 5, 0));
  // The grandparent moved and no world value was read in between, yet the child's version must
  // differ.
  const std::uint64_t moved = chain.child.WorldVersion();
  EXPECT_NE(moved, version);
  (void)chain.child.Position();
  chain.grand.SetLocalPosition(Vec3(0, 5, 0));  // the same bits: no change
  EXPECT_EQ(chain.child.WorldVersion(), moved);
}

}  // namespace
}  // namespace swish
