// The player's figure: dressing from the outfit catalogue, the name label, the crown across a
// level build, and the loss sequence.
#include <gtest/gtest.h>

#include "game/player/BallPoolingController.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/InputField.h"
#include "tests/game/player/ThrowFixture.h"

namespace swish::testing {
namespace {

using PlayerFigureTest = ThrowFixture;

// Each test changes the state the figure is built from, such as the skin ids, the name field or
// the wrapper's position, then calls the player's methods and reads the result from the rig's
// objects. InitPlayer applies the outfit and trail again on every call, so tests change an id and
// call it a second time. Steps matter too: before the match, a frame copies the name field over
// the label.
TEST_F(PlayerFigureTest, TheFigureAndEveryBallWearTheOutfitInUse) {
  StartScene();
  for (int id : {0, 1}) {
    SCOPED_TRACE(id);
    PlayerController::currentSkinId = id;
    player->InitPlayer();
    const KnifeShopManager& shop = *rig->shop;
    // The order of the list counts: shoes, body, cloth. The body material is the same for every
    // id.
    EXPECT_EQ(rig->body->materials(),
              (MaterialList{shop.GetShoesMaterials(id), shop.GetBodyMaterial(),
                            shop.GetClothMaterial(id)}));
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(rig->Ball(i).GetComponent<MeshRenderer>()->sharedMaterial(),
                shop.GetBallMaterial(id));
    EXPECT_EQ(player->setup.mainBallMesh->sharedMaterial(), shop.GetBallMaterial(id));
  }
}

TEST_F(PlayerFigureTest, TheSelectedBallSkinGivesThePlayersBallsTheirTrail) {
  // Gives entries 0 to 2. Only entry 2 gets its own colour, so the trail shows which entry was
  // used.
  player->setup.ballSkinTrails.resize(3);
  player->setup.ballSkinTrails[2].startColor = {1, 2, 3, 255};
  StartScene();
  data->SetCurrentFruitSkinId(2);
  player->InitPlayer();
  auto trailOf = [&](int i) {
    return rig->Ball(i).GetComponent<BallPoolingController>()->setup.ballParticles->setup;
  };
  EXPECT_EQ(trailOf(1).startColor, (Color32{1, 2, 3, 255}));
  // An id past the end of the three entries falls back to entry 0, replacing the trail set before.
  data->SetCurrentFruitSkinId(1000);  // no skin: the plain trail
  player->InitPlayer();
  EXPECT_EQ(trailOf(1).startColor, player->setup.ballSkinTrails[0].startColor);
}

TEST_F(PlayerFigureTest, AnEmptyNameReadsYouUntilTheMenuCopiesTheFieldAgain) {
  StartScene();
  player->InitPlayer();
  EXPECT_EQ(player->GetPlayerName(), "You");
  Step();
  EXPECT_EQ(player->GetPlayerName(), "") << "before the match the label mirrors the empty field";
  player->CheckIfPlayerNameIsEmpty();
  EXPECT_EQ(player->GetPlayerName(), "You");

  rig->field->SetText("Zoe");
  // The label takes the typed name during this step. The two calls after it must then leave a name
  // that isn't empty alone.
  Step();
  player->InitPlayer();
  player->CheckIfPlayerNameIsEmpty();
  EXPECT_EQ(player->GetPlayerName(), "Zoe");
}

TEST_F(PlayerFigureTest, ALevelBuildPutsTheFigureBackAndKeepsTheCrown) {
  StartMatch();
  // The calls from here to the wrapper's move disturb the figure so that ResetPlayer has something
  // to undo. The crown alone must survive it.
  player->ShowHidePlayerCrown(true);
  player->PlayerFinishAnimation();
  player->RotatePlayerName();
  rig->controller->setup.playerWrapper->transform().SetPosition(Vec3(0.0f, 0.0f, 61.0f));
  player->ResetPlayer();
  EXPECT_TRUE(rig->crown->activeSelf());
  EXPECT_TRUE(player->setup.Trajectory->gameObject().activeSelf());
  EXPECT_FALSE(rig->finishParticles->activeSelf());
  EXPECT_EQ(manager->GetPlayerPosition(), Vec3(0.0f));
  EXPECT_EQ(rig->name->transform().LocalScale(), Vec3(-1.0f, 1.0f, 1.0f));
  EXPECT_EQ(player->SuccessfullThrowCount(), 0);
  player->ShowHidePlayerCrown(false);
  EXPECT_FALSE(rig->crown->activeSelf());
}

TEST_F(PlayerFigureTest, TheLossSequenceRaisesIsloseFromHalfASecondToOnePointThree) {
  StartMatch();
  player->PlayerGamOverAnimation();
  Animator& animator = rig->FigureAnimator();
  // The checks fall at 0.45, 0.55 and 1.35 s, which is 0.05 s before the flag rises at 0.5, then
  // 0.05 s after it rises and after it drops at 1.3.
  Advance(0.45);
  EXPECT_FALSE(animator.GetBool("islose"));
  Advance(0.1);
  EXPECT_TRUE(animator.GetBool("islose"));
  Advance(0.8);
  EXPECT_FALSE(animator.GetBool("islose"));
  EXPECT_TRUE(player->setup.Trajectory->gameObject().activeSelf()) << "the preview stays";
  EXPECT_FALSE(rig->finishParticles->activeSelf());
}

}  // namespace
}  // namespace swish::testing
