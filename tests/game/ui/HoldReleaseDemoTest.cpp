// The tutorial's picture of a throw: the hand presses, the ring fills while it holds, the ball
// flies only once it lets go, each step's caption lit in its turn, over and over.
#include <gtest/gtest.h>

#include "game/ui/HoldReleaseDemo.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/platform/scene/SceneFixture.h"

namespace swish::testing {
namespace {

TEST(HoldReleaseDemo, TheRingFillsWhileHeldAndTheBallFliesOnlyAfterTheRelease) {
  SceneFixture fixture;
  Scene& scene = fixture.scene;
  GameObject& card = scene.CreateGameObject("Card");
  auto& demo = card.AddComponent<HoldReleaseDemo>();
  GameObject& hand = scene.CreateGameObject("Hand", &card.transform());
  auto& ring = scene.CreateGameObject("Ring", &card.transform()).AddComponent<Image>();
  GameObject& ball = scene.CreateGameObject("Ball", &card.transform());
  auto& hold = scene.CreateGameObject("Hold", &card.transform()).AddComponent<Text>();
  auto& release = scene.CreateGameObject("Release", &card.transform()).AddComponent<Text>();
  demo.setup.hand = RefTo(hand);
  demo.setup.ring = RefTo(ring);
  demo.setup.ball = RefTo(ball);
  demo.setup.holdCaption = RefTo(hold);
  demo.setup.releaseCaption = RefTo(release);
  scene.Start();

  // The fill seen on the previous Hold frame. It is the floor for the next one, so the ring may
  // pause but not shrink within a hold.
  float fill = 0.0f;
  bool flew = false;
  int cycles = 0;
  // Seeded from the demo itself, so starting out in Press is not counted as a new cycle.
  HoldReleaseDemo::Step last = demo.CurrentStep();
  // Two full cycles at 60 frames a second. The five extra frames cover the fraction lost in the
  // cast to int, so the return to Press falls inside the loop.
  for (int frame = 0; frame < 2 * static_cast<int>(demo.Cycle() * 60.0f) + 5; ++frame) {
    fixture.Step();
    const HoldReleaseDemo::Step step = demo.CurrentStep();
    if (step == HoldReleaseDemo::Step::Press && last != step) ++cycles;
    last = step;
    switch (step) {
      case HoldReleaseDemo::Step::Hold:
        EXPECT_GE(ring.fillAmount(), fill) << "the ring only fills while held";
        EXPECT_GT(hand.transform().LocalPosition().y, 0.0f) << "the finger presses down";
        EXPECT_FALSE(ball.activeSelf());
        EXPECT_EQ(hold.color(), demo.setup.captionLit);
        EXPECT_NE(release.color(), demo.setup.captionLit);
        break;
      case HoldReleaseDemo::Step::Fly:
        // One Fly frame with the ball showing is enough, because the ball need not be active on
        // each frame of that step.
        flew = flew || ball.activeSelf();
        EXPECT_EQ(release.color(), demo.setup.captionLit);
        EXPECT_NE(hold.color(), demo.setup.captionLit);
        break;
      default:
        EXPECT_FALSE(ball.activeSelf());
        break;
    }
    // Dropping the floor to zero outside Hold lets the next cycle start again from an empty ring.
    // Without it, the second hold would be compared with the full ring of the first.
    fill = step == HoldReleaseDemo::Step::Hold ? ring.fillAmount() : 0.0f;
  }
  EXPECT_TRUE(flew);
  EXPECT_GE(cycles, 1) << "it starts over";
}

}  // namespace
}  // namespace swish::testing
