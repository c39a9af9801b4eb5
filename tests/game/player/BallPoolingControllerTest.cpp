// A pooled ball rests at its holder (no gravity, no collider) or flies from a throw point.
#include <gtest/gtest.h>

#include "game/player/BallPoolingController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleSystem.h"
#include "tests/platform/scene/SceneFixture.h"

namespace swish::testing {
namespace {

// Builds a floor and a ball parented to a raised holder, with real physics, so that each test can
// throw the ball, interrupt its flight and see where it ends up. Both tests go through
// ActivateBall before setting a velocity, then let steps pass so that any leftover motion or
// gravity would show in the position.
class BallPoolingControllerTest : public ::testing::Test {
 protected:
  BallPoolingControllerTest() {
    Scene& scene = fx.scene;
    GameObject& floor = scene.CreateGameObject("Floor");
    // The box is 1 m thick and centred at -0.5, which puts its top at y = 0.
    floor.transform().SetPosition(Vec3(0.0f, -0.5f, 0.0f));
    floor.AddComponent<BoxCollider>().setup.size = Vec3(40.0f, 1.0f, 40.0f);
    holder = &scene.CreateGameObject("Holder");
    holder->transform().SetPosition(Vec3(3.0f, 1.0f, 0.0f));
    GameObject& ball = scene.CreateGameObject("Ball", &holder->transform());
    body = &ball.AddComponent<Rigidbody>();
    collider = &ball.AddComponent<SphereCollider>();
    collider->setup.radius = 0.14f;
    trail = &scene.CreateGameObject("Trail", &ball.transform()).AddComponent<ParticleSystem>();
    pool = &ball.AddComponent<BallPoolingController>();
    pool->setup = {RefTo(*collider), RefTo(*body), RefTo(*trail)};
    scene.Start();
  }
  Vec3 At() const { return pool->transform().Position(); }

  SceneFixture fx;
  GameObject* holder = nullptr;
  Rigidbody* body = nullptr;
  SphereCollider* collider = nullptr;
  ParticleSystem* trail = nullptr;
  BallPoolingController* pool = nullptr;
};

TEST_F(BallPoolingControllerTest, ActivatingAFlyingBallStopsItThereWithGravityAndColliderOn) {
  pool->ActivateBall(Vec3(0.0f, 2.0f, 0.0f));
  body->SetVelocity(Vec3(0.0f, 3.0f, 4.0f));
  fx.Step(20);
  // At 4 m/s the ball needs 0.25 s to pass z = 1, so this proves it had really left the throw
  // point before the second activation.
  ASSERT_GT(At().z, 1.0f);
  pool->ActivateBall(Vec3(0.0f, 2.0f, 0.0f));
  // Position and velocity are compared before another step, since gravity would change both.
  EXPECT_EQ(At(), Vec3(0.0f, 2.0f, 0.0f));
  EXPECT_EQ(body->velocity(), Vec3(0.0f));
  EXPECT_TRUE(collider->enabled());
  EXPECT_TRUE(trail->IsPlaying()) << "the trail starts again at the new place";
  // Falling from 2 m to 0.14 m takes about 0.62 s, which these steps must cover. The ball's centre
  // then rests one radius above the floor.
  fx.Step(60);
  EXPECT_NEAR(At().y, 0.14f, 0.03f) << "it falls and lands on the floor";
}

TEST_F(BallPoolingControllerTest,
       ResettingAFlyingBallRestsItAtItsHolderNeitherFallingNorColliding) {
  pool->ActivateBall(Vec3(0.0f, 2.0f, 0.0f));
  body->SetVelocity(Vec3(0.0f, 3.0f, 4.0f));
  fx.Step(10);
  pool->ResetBall();
  // The holder hangs at y = 1, above the floor, so gravity or speed left on would carry the ball
  // away during these steps.
  fx.Step(60);
  EXPECT_EQ(At(), holder->transform().Position());
  EXPECT_EQ(body->velocity(), Vec3(0.0f));
  EXPECT_FALSE(collider->enabled());
}

}  // namespace
}  // namespace swish::testing
