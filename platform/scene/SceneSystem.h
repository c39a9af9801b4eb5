#pragma once
// A part of the engine that runs at a fixed stage of every frame (input, physics, rendering).
// Systems are owned by the Scene and reached with Scene::GetSystem<T>().
namespace swish {

class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  // First in the frame: take this frame's input.
  virtual void BeginFrame() {}
  // After input: advance the simulation by this frame's game time (0 while time is frozen).
  virtual void Simulate(float /*gameDeltaSeconds*/) {}
  // After Update, delayed calls and LateUpdate: draw the frame.
  virtual void Render() {}
};

}  // namespace swish
