// What knocks the worn figure over: an opponent's ball or a moving obstacle striking faster than
// a glancing touch, with real physics; and the body the knock-down throws fits the figure.
#include <gtest/gtest.h>

#include "game/player/KnockDownSensor.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/game/player/ThrowFixture.h"

namespace swish::testing {
namespace {

class KnockDownSensorTest : public ThrowFixture {
 protected:
  KnockDownSensorTest() {
    sensor = &fixture.scene.CreateGameObject("BodySensor", &figure->transform())
                  .AddComponent<KnockDownSensor>();
    sensor->setup.gameManager = RefTo(*manager);
    ball = &fixture.scene.CreateGameObject("EnemyBall");
    ball->SetTag("enemyball");
    ball->transform().SetPosition(Vec3(0.0f, -10.0f, 0.0f));
    auto& body = ball->AddComponent<Rigidbody>();
    body.setup.useGravity = false;
    ball->AddComponent<SphereCollider>().setup.radius = 0.14f;
    StartMatch();
  }
  // The opponent's ball comes at the figure's chest from 2 m to its side.
  void Strike(float speed) {
    const Vec3 chest = figure->transform().Position() + Vec3(0.0f, 1.2f, 0.0f);
    ball->transform().SetPosition(chest + Vec3(2.0f, 0.0f, 0.0f));
    ball->GetComponent<Rigidbody>()->SetVelocity(Vec3(-speed, 0.0f, 0.0f));
    Advance(3.0f / speed);
  }

  KnockDownSensor* sensor = nullptr;
  GameObject* ball = nullptr;
};

TEST_F(KnockDownSensorTest, AGlancingBallLeavesTheFigureAndAFastOneKnocksItDown) {
  Strike(1.5f);
  EXPECT_FALSE(GameManager::isPaused);
  Strike(9.0f);
  EXPECT_TRUE(GameManager::isPaused);
  EXPECT_TRUE(manager->InvokePauseCall().Pending());
  // The knock-down threw the figure as a body of its own shape.
  BoxCollider* thrown = nullptr;
  for (BoxCollider* box : figure->GetComponents<BoxCollider>())
    if (!box->setup.isTrigger) thrown = box;
  ASSERT_NE(thrown, nullptr);
  EXPECT_EQ(thrown->setup.size, sensor->setup.bodySize);
  EXPECT_EQ(thrown->setup.center, sensor->setup.bodyCenter);
}

TEST_F(KnockDownSensorTest, AnObstacleKnocksTheFigureDownOnlyWhenItMovesFast) {
  for (float metresPerFrame : {0.02f, 0.2f}) {
    SCOPED_TRACE(metresPerFrame);
    GameObject& arm = fixture.scene.CreateGameObject("Arm");
    arm.transform().SetPosition(figure->transform().Position() + Vec3(1.5f, 1.0f, 0.0f));
    arm.AddComponent<Rigidbody>().setup.isKinematic = true;
    arm.AddComponent<BoxCollider>().setup.size = Vec3(0.6f, 0.2f, 0.2f);
    fixture.scene.Wake(arm);
    for (int frame = 0; frame < 100 && !GameManager::isPaused; ++frame) {
      arm.transform().SetPosition(arm.transform().Position() - Vec3(metresPerFrame, 0, 0));
      Step();
    }
    // 1.2 m/s brushes the figure; 12 m/s throws it over.
    EXPECT_EQ(GameManager::isPaused, metresPerFrame > 0.1f);
    fixture.scene.Destroy(arm);
    Step();
  }
}

}  // namespace
}  // namespace swish::testing
