#pragma once
// RenderWorld: the live render components of a scene (awake, enabled, active in the hierarchy),
// in the order they became live. Each render component enters when it goes live and leaves when
// it stops, so the renderer walks only what is to be drawn.
#include <algorithm>
#include <tuple>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneSystem.h"

namespace swish {

class MeshRenderer;
class LineRenderer;
class ParticleSystem;
class TextMesh;
class Camera;
class DirectionalLight;
class ContactShadow;

class RenderWorld : public SceneSystem {
 public:
  // The scene's render world, made on first use. Hosts and scene builders make it up front
  // (a system added while the frame walks its systems would upset that walk).
  static RenderWorld& Of(Scene& scene);

  template <typename T>
  const std::vector<T*>& Live() const {
    return std::get<std::vector<T*>>(live_);
  }
  template <typename T>
  void Enter(T& component) {
    std::get<std::vector<T*>>(live_).push_back(&component);
  }
  template <typename T>
  void Leave(T& component) {
    std::erase(std::get<std::vector<T*>>(live_), &component);
  }

 private:
  std::tuple<std::vector<MeshRenderer*>, std::vector<LineRenderer*>, std::vector<ParticleSystem*>,
             std::vector<TextMesh*>, std::vector<Camera*>, std::vector<DirectionalLight*>,
             std::vector<ContactShadow*>>
      live_;
};

// The base of a render component `Self`: keeps it in the RenderWorld while it is live.
// A subclass that overrides OnEnable or OnDisable calls these first.
template <typename Self>
class RenderComponent : public Component {
 public:
  void OnEnable() override { RenderWorld::Of(scene()).Enter(static_cast<Self&>(*this)); }
  void OnDisable() override { RenderWorld::Of(scene()).Leave(static_cast<Self&>(*this)); }
};

}  // namespace swish
