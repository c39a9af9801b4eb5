// Charging and releasing a throw: the charge of the frames before this one, no clamp, two
// launches in flight, a press cut by the pending reset, and the pool of three.
#include <gtest/gtest.h>

#include "platform/physics/Rigidbody.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/InputField.h"
#include "tests/game/player/ThrowFixture.h"

namespace swish::testing {
namespace {

using PlayerThrowTest = ThrowFixture;

constexpr float kFrame = SceneFixture::kFrame;
constexpr float kPower = 0.75f;

// The velocity a charge of `touchTime` gives.
Vec3 Charged(float touchTime) {
  return Vec3(0.0f, touchTime * 2.0f * kPower, touchTime * 1.5f * kPower);
}

TEST_F(PlayerThrowTest, ASingleHeldFrameThrowsNothingButKeepsItsCharge) {
  StartMatch();
  Throw(1);
  EXPECT_FALSE(player->InvokeThrowCall().Pending());
  EXPECT_NEAR(player->TouchTime(), 6.0f * kFrame, 1e-6f);
  EXPECT_FALSE(rig->FigureAnimator().GetBool("isthrowing"));

  // The second one-frame press starts from that charge, and throws it.
  Throw(1);
  EXPECT_TRUE(player->InvokeThrowCall().Pending());
  Advance(0.5);
  const Vec3 v = BallBody(0).velocity();
  EXPECT_FLOAT_EQ(v.x, 0.0f);
  EXPECT_NEAR(v.z, Charged(6.0f * kFrame).z, 1e-5f);
}

TEST_F(PlayerThrowTest, BeforeTheMatchTheLabelMirrorsTheFieldAndAHeldPressChargesOnceItStarts) {
  StartScene();
  rig->field->SetText("Ada");
  Hold(10);
  EXPECT_EQ(rig->name->setup.text, "Ada");
  EXPECT_EQ(player->TouchTime(), 0.0f);
  EXPECT_FALSE(rig->FigureAnimator().GetBool("ispreparingtothrow"));

  rig->field->SetText("");
  Step();
  EXPECT_EQ(rig->name->setup.text, "");
  GameManager::gameStarted = true;
  Step();
  EXPECT_NEAR(player->TouchTime(), 6.0f * kFrame, 1e-6f);
  EXPECT_TRUE(rig->FigureAnimator().GetBool("ispreparingtothrow"));
  ASSERT_FALSE(Arc().DrawnPoints().empty());
  EXPECT_EQ(Arc().DrawnPoints().front(), ThrowPoint());
}

// The charge grows without bound; the launch reads the velocity of the latest release.
TEST_F(PlayerThrowTest, TwoReleasesWithinHalfASecondBothFlyWithTheSecondVelocity) {
  StartMatch();
  Throw(61);  // a second's charge
  const float firstZ = Charged(60 * 6.0f * kFrame).z;
  Throw(11);
  const float secondZ = Charged(10 * 6.0f * kFrame).z;
  ASSERT_LT(secondZ, firstZ);
  Advance(0.5);
  EXPECT_EQ(player->BallId(), 2);
  EXPECT_NEAR(BallBody(0).velocity().z, secondZ, 1e-4f);
  EXPECT_NEAR(BallBody(1).velocity().z, secondZ, 1e-4f);

  Throw(601);  // ten seconds: about seven times the speed that reaches the far basket
  Advance(0.5);
  EXPECT_NEAR(BallBody(2).velocity().z, Charged(60.0f).z, 0.02f * Charged(60.0f).z);
}

TEST_F(PlayerThrowTest, APressSoonAfterAReleaseIsCutByThePendingReset) {
  StartMatch();
  Throw(40);
  Animator& body = rig->FigureAnimator();
  EXPECT_TRUE(body.GetBool("isthrowing"));
  EXPECT_FALSE(body.GetBool("ispreparingtothrow"));
  Hold(18);  // 0.3 s into the next charge, 0.32 s after the release
  EXPECT_GT(player->TouchTime(), 1.0f);
  Step(19);  // the reset ran 0.6 s after the release, in the frame before this one
  // The frame after the reset raised the charge again from 0.
  EXPECT_NEAR(player->TouchTime(), 6.0f * kFrame, 1e-5f);
  EXPECT_FALSE(body.GetBool("isthrowing"));
  EXPECT_TRUE(body.GetBool("ispreparingtothrow"));
}

TEST_F(PlayerThrowTest, TheFourthLaunchTakesTheFirstBallAgainWhereverItIs) {
  StartMatch();
  for (int i = 0; i < 3; ++i) {
    Throw(50);
    Advance(0.55);
  }
  EXPECT_EQ(player->BallId(), 0);
  ASSERT_GT(rig->Ball(0).transform().Position().z, 1.0f) << "the first ball is away";
  Throw(50);
  Advance(0.5);
  EXPECT_EQ(player->BallId(), 1);
  EXPECT_NEAR(glm::distance(rig->Ball(0).transform().Position(), ThrowPoint()), 0.0f, 0.15f);
}

}  // namespace
}  // namespace swish::testing
