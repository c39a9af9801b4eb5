/*
 * Drives animators through a real scene, frame by frame, and checks which state is current and
 * where the animated arm and hand end up. A controller holds the states, clips and transitions,
 * while each animator keeps its own parameters and playing time. The controller is set before the
 * scene starts, and the first step enters the default state. A state shows its first pose on the
 * frame it is entered, so many step counts here are one frame more than the time being checked. At
 * 60 frames a second, 30 further frames move a clip on by half a second.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/animation/Animator.h"
#include "tests/platform/scene/SceneFixture.h"

namespace swish::testing {
namespace {

constexpr float kFrame = SceneFixture::kFrame;

// Slides "arm/hand" from x = 0 to x = 1 over one second.
std::shared_ptr<AnimationClip> Slide(AnimationClip::Wrap wrap) {
  auto clip = std::make_shared<AnimationClip>(1.0f, wrap);
  // With these keys x equals the clip time in seconds, so the tests can read the playing time
  // straight from the hand's position.
  clip->Position("arm/hand", {{0.0f, {0, 0, 0}}, {1.0f, {1, 0, 0}}});
  return clip;
}

// Lifts "arm" to y = 2 at once and keeps it there.
std::shared_ptr<AnimationClip> Lift() {
  // A single key holds for the whole clip. The length of 0.5 s still matters, as it decides when
  // an exit time is reached.
  auto clip = std::make_shared<AnimationClip>(0.5f);
  clip->Position("arm", {{0.0f, {0, 2, 0}}});
  return clip;
}

// Stands idle until "go" is set, then slides once.
std::shared_ptr<AnimatorController> SlideOnGo() {
  auto controller = std::make_shared<AnimatorController>();
  // A null clip is a valid state that poses nothing. This state is added first, and the animator
  // starts in it without a call to SetDefaultState.
  controller->AddState("standidle", nullptr)
      .AddState("slide", Slide(AnimationClip::Wrap::Once))
      .AddTransition("standidle", "slide", {{"go", true}});
  return controller;
}

// A figure with an arm and a hand, its animator on the figure.
struct AnimatorFixture : ::testing::Test {
  // The names and nesting matter: clips find their targets by the paths "arm" and "arm/hand" below
  // the figure that carries the animator.
  AnimatorFixture()
      : figure(fx.scene.CreateGameObject("figure")),
        arm(fx.scene.CreateGameObject("arm", &figure.transform())),
        hand(fx.scene.CreateGameObject("hand", &arm.transform())),
        animator(figure.AddComponent<Animator>()) {}

  void StartWith(std::shared_ptr<const AnimatorController> controller) {
    animator.setup.controller = std::move(controller);
    fx.scene.Start();
    fx.Step();  // the default state is entered and shows its first pose
  }
  float HandX() const { return hand.transform().LocalPosition().x; }
  float ArmY() const { return arm.transform().LocalPosition().y; }

  // Declared first so that the scene exists when the references below it are initialised.
  SceneFixture fx;
  GameObject& figure;
  GameObject& arm;
  GameObject& hand;
  Animator& animator;
};

TEST_F(AnimatorFixture, ClipPlayedOnceMovesTheChildAndStopsAtItsEnd) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("slide", Slide(AnimationClip::Wrap::Once));
  StartWith(controller);
  EXPECT_EQ(animator.CurrentStateName(), "slide");
  EXPECT_FLOAT_EQ(HandX(), 0.0f);

  // StartWith has already shown the pose at time 0, so 30 frames land on 0.5 s exactly.
  fx.Step(30);
  EXPECT_NEAR(HandX(), 0.5f, 1e-4f);
  EXPECT_TRUE(animator.IsPlaying("slide"));

  fx.Advance(1.0);
  EXPECT_FLOAT_EQ(HandX(), 1.0f);
  // Reaching the end stops the playing but does not leave the state. Code that waits for a clip to
  // finish has to ask IsPlaying, because the state name stays the same.
  EXPECT_FALSE(animator.IsPlaying("slide"));
  EXPECT_EQ(animator.CurrentStateName(), "slide");
}

TEST_F(AnimatorFixture, LoopingClipWrapsAround) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("slide", Slide(AnimationClip::Wrap::Loop));
  StartWith(controller);
  fx.Step(75);  // 1.25 s
  // 1.25 s into a one-second loop is 0.25 s into its second pass.
  EXPECT_NEAR(HandX(), 0.25f, 1e-4f);
  EXPECT_TRUE(animator.IsPlaying("slide"));
}

TEST_F(AnimatorFixture, LoopingClipKeepsAdvancingAfterDaysOfPlay) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("slide", Slide(AnimationClip::Wrap::Loop));
  StartWith(controller);
  // Eight days in, where float seconds are 1/16 s apart and a 1/60 s frame would vanish.
  animator.Play("slide", 0, 8 * 24 * 3600.0f);
  // This step only shows the starting pose. Eight days is a whole number of one-second loops, so
  // that pose is x = 0, and the 15 frames after it bring x to 0.25.
  fx.Step();
  fx.Step(15);
  EXPECT_NEAR(HandX(), 0.25f, 1e-3f);
}

TEST_F(AnimatorFixture, BoolParameterSwitchesStateThroughTransitions) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("standidle", nullptr)
      .AddState("throw", Lift())
      .AddState("recover", Slide(AnimationClip::Wrap::Once))
      .AddTransition("standidle", "throw", {{"isthrowing", true}})
      // Waits for the throw to play through, then for the flag to drop.
      .AddTransition("throw", "recover", {{"isthrowing", false}}, 1.0f);
  StartWith(controller);
  EXPECT_EQ(animator.CurrentStateName(), "standidle");

  animator.SetBool("isthrowing", true);
  fx.Step();
  EXPECT_EQ(animator.CurrentStateName(), "throw");
  EXPECT_FLOAT_EQ(ArmY(), 2.0f) << "a state shows its first pose in the frame it is entered";

  // The flag drops almost at once, so from here only the exit time holds the state back. It counts
  // in clip lengths: 1.0 of this clip is 0.5 s. Ten frames are about 0.17 s, too early, and the
  // further 0.5 s takes it past the end.
  animator.SetBool("isthrowing", false);
  fx.Step(10);
  EXPECT_EQ(animator.CurrentStateName(), "throw") << "before its exit time";
  fx.Advance(0.5);
  EXPECT_EQ(animator.CurrentStateName(), "recover");
}

TEST_F(AnimatorFixture, AnyStateTransitionFiresFromEveryStateButDoesNotRestartItself) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("standidle", nullptr)
      .AddState("slide", Slide(AnimationClip::Wrap::Once))
      .AddAnyStateTransition("slide", {{"iswin", true}});
  StartWith(controller);
  animator.SetBool("iswin", true);
  // One frame to switch and show x = 0, then 30 to play. If the raised flag re-entered the state
  // on each frame, x would stay at 0.
  fx.Step(31);
  EXPECT_EQ(animator.CurrentStateName(), "slide");
  EXPECT_NEAR(HandX(), 0.5f, 1e-4f) << "the flag stays up, yet the state keeps playing";
}

TEST_F(AnimatorFixture, PlayRestartsAStateAlreadyPlayingFromTheGivenPoint) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("standidle", nullptr).AddState("slide", Slide(AnimationClip::Wrap::Once));
  StartWith(controller);

  animator.Play("slide");
  fx.Step(31);
  EXPECT_NEAR(HandX(), 0.5f, 1e-4f);

  // The state is already current and half played, so x falling back to 0 shows that Play restarts
  // it and does not ignore the call.
  animator.Play("slide");
  fx.Step();
  EXPECT_FLOAT_EQ(HandX(), 0.0f);

  animator.Play("slide", 0, 0.75f);
  fx.Step();
  EXPECT_FLOAT_EQ(HandX(), 0.75f);
  // The frame after Play shows the requested point itself, and time moves on only from the next
  // one: 0.75, then about 0.767.
  fx.Step();
  EXPECT_NEAR(HandX(), 0.75f + kFrame, 1e-4f);
}

TEST_F(AnimatorFixture, PlayOfAnUnknownStateOrLayerKeepsTheStatePlaying) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("slide", Slide(AnimationClip::Wrap::Once));
  StartWith(controller);
  fx.Step(30);
  // Neither call may disturb the running clip. After 30 + 1 frames x is 31/60, about 0.517, while
  // a restart would have put it back at 0.
  animator.Play("nosuchstate");
  animator.Play("slide", 1);
  fx.Step();
  EXPECT_EQ(animator.CurrentStateName(), "slide");
  EXPECT_NEAR(HandX(), 31 * kFrame, 1e-4f);
  // Asking for a layer the controller lacks gives an empty name, not an error.
  EXPECT_EQ(animator.CurrentStateName(1), "");
}

TEST_F(AnimatorFixture, TimeScaleZeroFreezesItAndOneResumes) {
  auto controller = SlideOnGo();
  StartWith(controller);
  animator.SetBool("go", true);
  // One frame to switch to the slide and ten to play it, so the hand stands near x = 0.167.
  fx.Step(11);
  const float frozenAt = HandX();
  // An assertion that ends the test, since a hand still at 0 would make the freeze check below
  // pass without proving anything.
  ASSERT_GT(frozenAt, 0.0f);

  fx.scene.time().SetTimeScale(0.0f);
  fx.Step(30);
  EXPECT_FLOAT_EQ(HandX(), frozenAt);

  fx.scene.time().SetTimeScale(1.0f);
  fx.Step();
  EXPECT_NEAR(HandX(), frozenAt + kFrame, 1e-4f);
}

TEST_F(AnimatorFixture, FrozenAnimatorFollowsNoTransition) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("standidle", nullptr)
      .AddState("throw", Lift())
      .AddTransition("standidle", "throw", {{"isthrowing", true}});
  StartWith(controller);
  fx.scene.time().SetTimeScale(0.0f);
  // The parameter is stored while time stands still, and the transition it allows is taken on the
  // first frame that runs again.
  animator.SetBool("isthrowing", true);
  fx.Step(5);
  EXPECT_EQ(animator.CurrentStateName(), "standidle");
  fx.scene.time().SetTimeScale(1.0f);
  fx.Step();
  EXPECT_EQ(animator.CurrentStateName(), "throw");
}

TEST_F(AnimatorFixture, DisabledAnimatorStandsStillAndKeepsItsParameters) {
  auto controller = SlideOnGo();
  StartWith(controller);
  animator.SetEnabled(false);
  animator.SetBool("go", true);
  fx.Step(30);
  EXPECT_EQ(animator.CurrentStateName(), "standidle");
  EXPECT_FLOAT_EQ(HandX(), 0.0f);

  animator.SetEnabled(true);
  // The first step takes the transition that became possible while the animator was disabled and
  // shows x = 0. The second plays one frame. The 30 disabled frames are not caught up.
  fx.Step(2);
  EXPECT_EQ(animator.CurrentStateName(), "slide");
  EXPECT_NEAR(HandX(), kFrame, 1e-4f);
}

TEST_F(AnimatorFixture, ParametersStartAtTheControllersDefaultsAndSettingCreatesThem) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("standidle", nullptr).AddParameter("standing", true);
  StartWith(controller);
  EXPECT_TRUE(animator.GetBool("standing"));
  // A parameter that was neither declared nor set reads as false, so callers can ask for it before
  // anything sets it.
  EXPECT_FALSE(animator.GetBool("iswin"));
  animator.SetBool("iswin", true);
  animator.SetBool("standing", false);
  EXPECT_TRUE(animator.GetBool("iswin"));
  EXPECT_FALSE(animator.GetBool("standing"));
}

TEST(Animator, OneControllerServesSeveralFiguresEachAtItsOwnPace) {
  auto controller = SlideOnGo();
  SceneFixture fx;
  std::vector<GameObject*> hands;
  std::vector<Animator*> animators;
  for (const char* name : {"first", "second"}) {
    GameObject& figure = fx.scene.CreateGameObject(name);
    GameObject& arm = fx.scene.CreateGameObject("arm", &figure.transform());
    hands.push_back(&fx.scene.CreateGameObject("hand", &arm.transform()));
    animators.push_back(&figure.AddComponent<Animator>());
    // Both animators share one controller object, so progress and parameters have to live in the
    // animator. If they were kept in the controller, "go" on the first figure would move the
    // second as well.
    animators.back()->setup.controller = controller;
  }
  fx.scene.Start();
  animators[0]->SetBool("go", true);
  fx.Step(32);  // enters the default state, switches, then plays 30 frames
  // Of the 32 frames, one enters the default state and one switches, leaving 30 frames, or 0.5 s,
  // of sliding.
  EXPECT_NEAR(hands[0]->transform().LocalPosition().x, 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(hands[1]->transform().LocalPosition().x, 0.0f);
  EXPECT_EQ(animators[1]->CurrentStateName(), "standidle");
}

TEST(AnimatorController, RejectsStatesItDoesNotHaveAndNamesTakenTwice) {
  AnimatorController controller;
  controller.AddState("standidle", nullptr);
  // Each mistake throws while the controller is being built, so a misspelt state name is found
  // before any figure plays. This is stricter than Animator::Play, which ignores an unknown name.
  EXPECT_THROW(controller.AddState("standidle", nullptr), std::invalid_argument);
  EXPECT_THROW(controller.AddTransition("standidle", "iswin", {}), std::invalid_argument);
  EXPECT_THROW(controller.AddAnyStateTransition("finish", {}), std::invalid_argument);
  EXPECT_THROW(controller.SetDefaultState("finish"), std::invalid_argument);
}

}  // namespace
}  // namespace swish::testing
