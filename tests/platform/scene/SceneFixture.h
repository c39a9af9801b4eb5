#pragma once
// A small scene for tests that steps game time frame by frame.
#include <cmath>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"

namespace swish::testing {

class SceneFixture {
 public:
  explicit SceneFixture(Services services = {}) : scene(std::move(services)) {}

  static constexpr float kFrame = 1.0f / 60.0f;

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) scene.Frame(kFrame);
  }
  // Runs whole frames until at least `seconds` of game time have passed.
  void Advance(double seconds) {
    const double end = scene.time().GameTime() + seconds - 1e-9;
    do {
      scene.Frame(kFrame);
    } while (scene.time().GameTime() < end && scene.time().TimeScale() > 0.0f);
  }

  Scene scene;
};

// A component that writes each hook it receives into a shared journal, as "name:Hook".
class Recorder : public Component {
 public:
  explicit Recorder(std::vector<std::string>& journal) : journal_(journal) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { journal_.push_back(gameObject().name() + ":" + hook); }
  std::vector<std::string>& journal_;
};

}  // namespace swish::testing
