#pragma once
// The match fixture with the player's thrower fully wired and a world under the scene's gravity
// of 19.62: tests press, hold and release the primary pointer frame by frame and watch the balls.
#include "game/player/TrajectoryRenderer.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/game/MatchFixture.h"

namespace swish::testing {

class ThrowFixture : public MatchFixture {
 protected:
  static constexpr Vec3 kGravity{0.0f, -19.62f, 0.0f};

  ThrowFixture() {
    PhysicsWorld::Of(fixture.scene).SetGravity(kGravity);
    player = rig->controller;
  }

  // Starts the scene behind the menu, then lets throwing count.
  void StartMatch() {
    StartScene();
    GameManager::gameStarted = true;
  }

  Input& In() { return Input::Of(fixture.scene); }
  // The pointer goes down and stays down for `frames` frames (the frame it goes down included).
  void Hold(int frames) {
    Press(In(), {540, 1200});
    Step(frames);
  }
  // The pointer comes up: the frame of the release runs.
  void Let() {
    Release(In(), {540, 1200});
    Step();
  }
  void Throw(int heldFrames) {
    Hold(heldFrames);
    Let();
  }

  Vec3 ThrowPoint() const { return rig->throwPoint->transform().Position(); }
  const TrajectoryRenderer& Arc() const { return *player->setup.Trajectory; }
  Rigidbody& BallBody(int i) const { return *rig->Ball(i).GetComponent<Rigidbody>(); }

  PlayerController* player = nullptr;
};

}  // namespace swish::testing
