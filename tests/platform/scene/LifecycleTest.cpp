/*
 * Drives a small scene frame by frame and checks when components hear their hooks, when
 * destruction takes effect, how transforms link and compose, and what a dead reference does.
 * Recorder components append "name:Hook" to a Journal, and the tests compare the whole list, so a
 * missing, extra or reordered hook fails alike. Objects can be built before Start, but hooks flow
 * only once the scene has started, and Step then runs whole frames. Recorders hold the Journal by
 * reference, so it must outlive them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "tests/platform/scene/SceneFixture.h"

namespace swish::testing {
namespace {

using Journal = std::vector<std::string>;

// Awake and OnEnable come as a pair for each object, in creation order. The Starts follow as a
// group, ahead of the first Update of either object.
TEST(Lifecycle, ObjectsBuiltBeforeStartWakeThenStartBeforeTheirFirstUpdate) {
  Journal journal;  // outlives the scene, whose teardown still reports hooks
  SceneFixture fx;
  fx.scene.CreateGameObject("a").AddComponent<Recorder>(journal);
  fx.scene.CreateGameObject("b").AddComponent<Recorder>(journal);
  EXPECT_TRUE(journal.empty()) << "a sleeping object gets no hooks";

  fx.scene.Start();
  // The second frame shows that Start is not repeated: it adds only one Update for each object.
  fx.Step(2);
  EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable", "a:Start",
                              "b:Start", "a:Update", "b:Update", "a:Update", "b:Update"}));
}

// Spawns one Recorder object from inside its own first Update.
class Spawner : public Component {
 public:
  explicit Spawner(Journal& journal) : journal_(journal) {}
  void Update() override {
    // Without this guard each frame would build another "late", and the journal would gain extra
    // Awake entries.
    if (spawned_) return;
    spawned_ = true;
    // The builder captures the journal itself through this local reference, so it does not depend
    // on the component.
    Journal& journal = journal_;
    scene().Instantiate(
        [&journal](Scene& s) -> GameObject& {
          GameObject& o = s.CreateGameObject("late");
          o.AddComponent<Recorder>(journal);
          return o;
        },
        Vec3(1, 2, 3), IdentityRotation());
  }

 private:
  Journal& journal_;
  bool spawned_ = false;
};

// The first frame runs the spawner's Update, which wakes "late" on the spot. Its Start and first
// Update wait for the second frame, even though it was active before the first one ended.
TEST(Lifecycle, ObjectCreatedMidFrameAwakesAtOnceAndStartsNextFrame) {
  Journal journal;  // outlives the scene, whose teardown still reports hooks
  SceneFixture fx;
  fx.scene.CreateGameObject("spawner").AddComponent<Spawner>(journal);
  fx.scene.Start();

  fx.Step();
  EXPECT_EQ(journal, (Journal{"late:Awake", "late:OnEnable"}));
  fx.Step();
  EXPECT_EQ(journal, (Journal{"late:Awake", "late:OnEnable", "late:Start", "late:Update"}));
  GameObject* late = fx.scene.Find("late");
  ASSERT_NE(late, nullptr);
  // The pose given to Instantiate reaches the object although the builder never sets one.
  EXPECT_EQ(late->transform().Position(), Vec3(1, 2, 3));
}

TEST(Lifecycle, DeactivatingAParentDisablesChildrenAndHidesThemFromTagSearch) {
  Journal journal;  // outlives the scene, whose teardown still reports hooks
  SceneFixture fx;
  GameObject& parent = fx.scene.CreateGameObject("parent");
  GameObject& child = fx.scene.CreateGameObject("child", &parent.transform());
  child.SetTag("coin");
  child.AddComponent<Recorder>(journal);
  fx.scene.Start();
  fx.Step();
  ASSERT_EQ(fx.scene.FindGameObjectsWithTag("coin").size(), 1u);

  // Drops the hooks from waking and the first frame, leaving only what the deactivation causes.
  journal.clear();
  parent.SetActive(false);
  // The child's own flag stays set; only the answer that takes its parents into account turns
  // false.
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(fx.scene.FindGameObjectsWithTag("coin").empty());
  // A frame runs before the comparison so that a stray Update would show up in the journal.
  fx.Step();
  EXPECT_EQ(journal, (Journal{"child:OnDisable"})) << "an inactive object gets no Update";

  parent.SetActive(true);
  EXPECT_EQ(fx.scene.FindGameObjectsWithTag("coin").size(), 1u);
  // No frame has run since SetActive, so OnEnable comes from within that call. Awake is not
  // repeated.
  EXPECT_EQ(journal, (Journal{"child:OnDisable", "child:OnEnable"}));
}

TEST(Lifecycle, ObjectInactiveAtStartAwakesOnFirstActivation) {
  Journal journal;  // outlives the scene, whose teardown still reports hooks
  SceneFixture fx;
  GameObject& panel = fx.scene.CreateGameObject("panel");
  panel.AddComponent<Recorder>(journal);
  // Switched off before the scene starts, so even Awake has to wait for the first activation.
  panel.SetActive(false);
  fx.scene.Start();
  fx.Step();
  EXPECT_TRUE(journal.empty());
  panel.SetActive(true);
  fx.Step();
  EXPECT_EQ(journal, (Journal{"panel:Awake", "panel:OnEnable", "panel:Start", "panel:Update"}));
}

// Destroy is called between frames here, so the child still gets one more Update in the next frame
// before OnDisable and OnDestroy arrive at its end. Tag search drops the object at once, while
// references hold until then.
TEST(Destroy, TakesEffectAtTheEndOfTheFrameAndReferencesReadGone) {
  Journal journal;  // outlives the scene, whose teardown still reports hooks
  SceneFixture fx;
  GameObject& parent = fx.scene.CreateGameObject("parent");
  parent.SetTag("ground");
  GameObject& child = fx.scene.CreateGameObject("child", &parent.transform());
  Recorder& recorder = child.AddComponent<Recorder>(journal);
  Ref<GameObject> parentRef = RefTo(parent);
  Ref<Recorder> recorderRef = RefTo(recorder);
  fx.scene.Start();
  fx.Step();

  fx.scene.Destroy(parent);
  EXPECT_TRUE(parentRef) << "still there until the frame ends";
  EXPECT_TRUE(fx.scene.FindGameObjectsWithTag("ground").empty()) << "but no longer found";
  journal.clear();
  fx.Step();
  // Only the child carries a Recorder; its entries show that destroying the parent takes the child
  // along.
  EXPECT_EQ(journal, (Journal{"child:Update", "child:OnDisable", "child:OnDestroy"}));
  EXPECT_TRUE(parentRef.IsGone());
  EXPECT_TRUE(recorderRef.IsGone());
  EXPECT_EQ(recorderRef.get(), nullptr);
  EXPECT_EQ(fx.scene.ObjectCount(), 0u);
}

TEST(Destroy, OfAComponentLeavesItsObject) {
  Journal journal;  // outlives the scene, whose teardown still reports hooks
  SceneFixture fx;
  GameObject& object = fx.scene.CreateGameObject("o");
  Recorder& recorder = object.AddComponent<Recorder>(journal);
  Ref<Recorder> ref = RefTo(recorder);
  fx.scene.Start();
  // Passing the component rather than its object removes just the component. The object can still
  // be found by name afterwards.
  fx.scene.Destroy(recorder);
  fx.Step();
  EXPECT_TRUE(ref.IsGone());
  EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(fx.scene.Find("o"), &object);
}

TEST(Transform, WorldPoseComposesThroughParentsAndChildrenAreIndexed) {
  Scene scene;
  GameObject& root = scene.CreateGameObject("root");
  GameObject& child = scene.CreateGameObject("child", &root.transform());
  root.transform().SetPosition(Vec3(1, 0, 0));
  root.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0)));
  // The quarter turn about y carries the child's local (0, 0, 2) to (2, 0, 0), and adding the
  // root's (1, 0, 0) gives a world position of (3, 0, 0).
  child.transform().SetLocalPosition(Vec3(0, 0, 2));

  const Vec3 world = child.transform().Position();
  EXPECT_NEAR(world.x, 3.0f, 1e-5f);
  EXPECT_NEAR(world.z, 0.0f, 1e-5f);
  ASSERT_EQ(root.transform().ChildCount(), 1u);
  EXPECT_EQ(&root.transform().GetChild(0), &child.transform());

  // A world position has to be taken back through the parent: less the root's position it is (4,
  // 5, 5), and undoing the turn gives a local (-5, 5, 4).
  child.transform().SetPosition(Vec3(5, 5, 5));
  EXPECT_NEAR(glm::distance(child.transform().Position(), Vec3(5, 5, 5)), 0.0f, 1e-5f);
}

TEST(Transform, RefusesToPutAnObjectUnderItselfOrItsDescendants) {
  Scene scene;
  GameObject& root = scene.CreateGameObject("root");
  GameObject& child = scene.CreateGameObject("child", &root.transform());
  GameObject& grandchild = scene.CreateGameObject("grandchild", &child.transform());
  // Covers the object itself, a direct child and a deeper descendant; a check of the immediate
  // child alone would miss the last.
  for (GameObject* under : {&root, &child, &grandchild}) {
    EXPECT_THROW(root.transform().SetParent(&under->transform()), std::invalid_argument)
        << under->name();
    // A refused call must leave the old link as it was, not detach the object first and then
    // throw.
    EXPECT_EQ(root.transform().Parent(), nullptr);
  }
  // The same refusal for an object that already has a parent, which must keep that parent and stay
  // in its list of children.
  EXPECT_THROW(child.transform().SetParent(&grandchild.transform()), std::invalid_argument);
  EXPECT_EQ(child.transform().Parent(), &root.transform());
  EXPECT_EQ(root.transform().ChildCount(), 1u);
  // The walks up the parents still end.
  EXPECT_TRUE(grandchild.activeInHierarchy());
  EXPECT_EQ(grandchild.transform().Position(), Vec3(0));
}

TEST(Ref, GoingThroughAGoneReferenceNamesWhatIsMissing) {
  SceneFixture fx;
  Journal journal;
  Recorder& recorder = fx.scene.CreateGameObject("o").AddComponent<Recorder>(journal);
  // A reference that was never set and one whose target was destroyed must behave the same: get()
  // answers null, while both -> and * throw.
  const Ref<Recorder> never;
  const Ref<Recorder> destroyed = RefTo(recorder);
  fx.scene.Start();
  fx.scene.Destroy(recorder);
  fx.Step();
  for (const Ref<Recorder>* ref : {&never, &destroyed}) {
    EXPECT_EQ(ref->get(), nullptr);
    try {
      (*ref)->Update();
      ADD_FAILURE() << "no throw";
    } catch (const MissingReference& e) {
      // The type name in the message lacks the outer swish namespace, so the search expects
      // "testing::Recorder".
      EXPECT_NE(std::string(e.what()).find("missing reference to a testing::Recorder"),
                std::string::npos)
          << e.what();
    }
    EXPECT_THROW(**ref, MissingReference);
  }
}

// Runs `onDestroy` from its own OnDestroy, to reach into the scene while it is tearing down.
class Reacher : public Component {
 public:
  explicit Reacher(std::function<void()> onDestroy) : onDestroy_(std::move(onDestroy)) {}
  void OnDestroy() override { onDestroy_(); }

 private:
  // Must not be empty, as calling an empty std::function throws. Whatever it captures by reference
  // must still be alive when the scene takes the component down.
  std::function<void()> onDestroy_;
};

TEST(Destroy, WhatAnOnDestroyTakesDownHearsItsHooksBeforeAnythingIsFreed) {
  Journal journal;
  SceneFixture fx;
  GameObject& a = fx.scene.CreateGameObject("a");
  GameObject& b = fx.scene.CreateGameObject("b");
  b.AddComponent<Recorder>(journal);
  a.AddComponent<Reacher>([&] {
    // Runs while a's own destruction is under way, yet b must still hear OnDisable and OnDestroy
    // in that same frame.
    fx.scene.Destroy(b);
    // Built under a doomed object, or added to one: goes with it, and never wakes.
    GameObject& child = fx.scene.CreateGameObject("child", &a.transform());
    child.AddComponent<Recorder>(journal);
    a.AddComponent<Recorder>(journal);
  });
  fx.scene.Start();
  fx.Step();
  journal.clear();

  fx.scene.Destroy(a);
  fx.Step();
  // b gets its Update first because a's destruction waits for the end of the frame. The recorders
  // added to a and to its new child leave no entry.
  EXPECT_EQ(journal, (Journal{"b:Update", "b:OnDisable", "b:OnDestroy"}));
  // Zero covers a, b and the child built during the teardown, all gone within one frame.
  EXPECT_EQ(fx.scene.ObjectCount(), 0u);
  fx.Step();  // nothing left behind in the frame loop (the sanitizers would catch it)
}

TEST(Destroy, ObjectsBuiltWhileTheSceneIsTornDownAreTakenDownToo) {
  Journal journal;
  // Held by pointer so the test can destroy the scene itself and read the journal afterwards.
  auto fx = std::make_unique<SceneFixture>();
  // The callback uses this reference and not fx, because unique_ptr::reset clears the pointer
  // before it deletes the object, so fx is already null when OnDestroy runs.
  Scene& scene = fx->scene;
  scene.CreateGameObject("a").AddComponent<Reacher>([&] {
    scene.CreateGameObject("late").AddComponent<Recorder>(journal);
    scene.Start();
  });
  scene.Start();
  fx->Step();
  fx.reset();
  // "late" wakes and is then taken down with matching hooks. There is no Start or Update, since no
  // frame runs after it is built.
  EXPECT_EQ(journal, (Journal{"late:Awake", "late:OnEnable", "late:OnDisable", "late:OnDestroy"}));
}

}  // namespace
}  // namespace swish::testing
