// The hint after a miss: long or short from where the ball came down through the rim's height,
// over the hoop, with a sound, held long enough to be read; nothing after a score.
#include <gtest/gtest.h>

#include "game/player/MissHint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "tests/game/player/ThrowFixture.h"

namespace swish::testing {
namespace {

class MissHintTest : public ThrowFixture {
 protected:
  MissHintTest() {
    Canvas::Of(fixture.scene).SetScreenSize(540, 960);
    // Behind the thrower, looking down the track at the first hoop.
    GameObject& view = fixture.scene.CreateGameObject("Camera");
    view.transform().SetPosition(Vec3(0.0f, 3.0f, -6.0f));
    view.AddComponent<Camera>();
    GameObject& label = fixture.scene.CreateGameObject("MissHint");
    text = &label.AddComponent<Text>();
    hint = &player->gameObject().AddComponent<MissHint>();
    hint->setup.player = RefTo(*player);
    hint->setup.label = RefTo(*text);
    player->setup.missHint = RefTo(*hint);
    StartMatch();
    GameManager::currentBasketPositions = {Vec3(0, 3.05f, 6), Vec3(0, 3.05f, 38)};
  }
  // A ball from the throw point that comes down through the rim height at `z`, 6 m being the
  // hoop's centre.
  void Launch(float z) {
    GameObject& ball = rig->Ball(0);
    ball.transform().SetPosition(Vec3(0.0f, 2.2f, 0.0f));
    auto& body = *ball.GetComponent<Rigidbody>();
    body.SetUseGravity(true);
    // Up 9.3 m/s: back down through 3.0 m after 0.855 s.
    body.SetVelocity(Vec3(0.0f, 9.3f, z / 0.8553f));
    hint->Watch(ball);
  }

  Text* text = nullptr;
  MissHint* hint = nullptr;
};

TEST_F(MissHintTest, AMissSaysLongOrShortOverTheHoopAndStaysAtLeastASecondAndAHalf) {
  const std::pair<float, const char*> cases[] = {{7.5f, "LONG"}, {4.5f, "SHORT"}};
  for (const auto& [z, word] : cases) {
    SCOPED_TRACE(word);
    Launch(z);
    Advance(0.85 + 0.7);
    EXPECT_STREQ(hint->Shown(), "");
    Advance(0.2);
    EXPECT_STREQ(hint->Shown(), word);
    EXPECT_TRUE(text->gameObject().activeSelf());
    EXPECT_EQ(text->text(), word);
    // Over the hoop straight ahead: the middle of the canvas's width, in its upper half.
    EXPECT_TRUE(text->IsLive());
    EXPECT_NEAR(text->setup.rect.anchoredPosition.x, 540.0f, 1.0f);
    EXPECT_LT(text->setup.rect.anchoredPosition.y, 960.0f);
    Advance(1.5);
    EXPECT_STREQ(hint->Shown(), word) << "still there to be read";
    EXPECT_EQ(text->color().a, 255);
    Advance(0.6);
    EXPECT_STREQ(hint->Shown(), "");
    EXPECT_FALSE(text->gameObject().activeSelf());
  }
  EXPECT_EQ(player->SuccessfullThrowCount(), 0) << "a hint changes nothing in the game";
}

TEST_F(MissHintTest, AScoreShowsNoHint) {
  GameManager::playerPositions = {Vec3(0.0f), Vec3(0, 0, 30.5f), Vec3(0, 0, 61), Vec3(0, 0, 91.5f)};
  Launch(6.0f);
  Advance(0.9);
  player->FirstCollided();
  player->SecondCollided();
  ASSERT_TRUE(player->CheckIfBothCollided());
  Advance(1.5);
  EXPECT_STREQ(hint->Shown(), "");
}

}  // namespace
}  // namespace swish::testing
