/*
 * Checks that the camera's follow object trails the player along z and that the camera itself can
 * be put back to its rest pose. The player moves, fixture.Step() advances the follow object, and
 * the camera rides along as its child. Both ResetCamera() calls are covered, one for each
 * component.
 */
#include <gtest/gtest.h>

#include "game/ui/CameraController.h"
#include "game/ui/CameraFollowObject.h"
#include "tests/platform/scene/SceneFixture.h"

namespace swish {
namespace {

class CameraRigTest : public ::testing::Test {
 protected:
  CameraRigTest() {
    Scene& scene = fixture.scene;
    player = &scene.CreateGameObject("PlayerWrapper");
    GameObject& followObject = scene.CreateGameObject("CameraFollow");
    followObject.transform().SetPosition(kStart);
    follow = &followObject.AddComponent<CameraFollowObject>();
    follow->setup.playerWrapper = RefTo(*player);
    // The rest pose and the camera share one parent, so their local positions can be compared
    // directly.
    GameObject& rest = scene.CreateGameObject("CamTransform", &followObject.transform());
    rest.transform().SetLocalPosition(kRest);
    GameObject& camera = scene.CreateGameObject("Main Camera", &followObject.transform());
    controller = &camera.AddComponent<CameraController>();
    controller->setup.camTransform = RefTo(rest);
    scene.Start();
  }
  Vec3 At() const { return follow->transform().Position(); }

  static constexpr Vec3 kStart{0.0f, 4.0f, -5.0f};
  static constexpr Vec3 kRest{0.0f, 1.0f, -2.0f};
  testing::SceneFixture fixture;
  GameObject* player = nullptr;
  CameraFollowObject* follow = nullptr;
  CameraController* controller = nullptr;
};

TEST_F(CameraRigTest, TheFollowClosesInAlongTheTrackOnlyAndNeverOvershoots) {
  player->transform().SetPosition(Vec3(3.0f, 2.0f, kStart.z + 10.0f));  // a jump, and aside
  float last = At().z;
  for (int frame = 0; frame < 60; ++frame) {
    fixture.Step();
    EXPECT_GT(At().z, last);
    EXPECT_LE(At().z, kStart.z + 10.0f);
    last = At().z;
  }
  // The numbers fit a step that closes twice the frame time of the remaining gap: after 60 frames
  // of 1/60 s, (1 - 2/60)^60 leaves about 0.13 of the 10 units. The 0.5 s frame below then closes
  // the whole gap.
  EXPECT_NEAR(At().z - kStart.z, 8.7f, 0.1f);
  EXPECT_EQ(At().x, kStart.x);
  EXPECT_EQ(At().y, kStart.y);
  fixture.scene.Frame(0.5f);  // a long frame lands on the target
  EXPECT_EQ(At().z, kStart.z + 10.0f);

  follow->ResetCamera();
  EXPECT_EQ(At(), kStart);
}

TEST_F(CameraRigTest, TheCameraResetsToTheRestPoseWhereverItWasMoved) {
  Transform& camera = controller->transform();
  camera.SetLocalPosition(Vec3(5.0f, 5.0f, 5.0f));
  camera.SetLocalRotation(glm::angleAxis(1.0f, Vec3(0.0f, 1.0f, 0.0f)));
  controller->ResetCamera();
  EXPECT_EQ(camera.LocalPosition(), kRest);
  EXPECT_EQ(camera.LocalRotation(), IdentityRotation());
}

}  // namespace
}  // namespace swish
