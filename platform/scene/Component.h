#pragma once
// Component: the base of every behaviour attached to a GameObject.
//
// When the hooks run (all on the game thread, see Scene::Frame for the order of a frame):
//   Awake          once, when the component's object is woken (scene start, Instantiate, or
//                  AddComponent on a live object) while active in the hierarchy; otherwise on
//                  its first activation. References in `setup` are filled before it runs.
//   OnEnable       each time the component becomes live: awake, enabled, and its object active
//                  in the hierarchy. OnDisable is its mirror, and also runs before destruction.
//   Start          once, before the component's first Update. A component created during a
//                  frame's Update starts in the next frame.
//   Update         every frame while live; LateUpdate after the frame's delayed calls.
//   OnTriggerEnter / OnCollisionEnter
//                  once per contact start, after the physics step that found it, with the
//                  other object. They may destroy or create objects freely.
//   OnDestroy      at the end of the frame in which Destroy was asked for.
//
// Delayed and repeating calls: a component registers its call targets by name (usually in its
// constructor) and schedules them by that name in game time. The name identifies a call for
// cancelling; scheduling, cancelling or asking about a name that was never registered throws
// std::logic_error, so a misspelt name fails where it is written.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/scene/Ref.h"

namespace swish {

class GameObject;
class Transform;
class Scene;

class Component : public std::enable_shared_from_this<Component> {
 public:
  Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;
  // Unique for the life of the program, in order of creation.
  std::uint64_t id() const { return id_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Awake, enabled and on an object active in the hierarchy.
  bool IsLive() const { return live_; }
  // Not marked for destruction at the end of this frame (on its own or with its object).
  bool IsAlive() const { return !destroyRequested_; }

  void Invoke(std::string_view name, float delaySeconds);
  void InvokeRepeating(std::string_view name, float firstDelaySeconds, float periodSeconds);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(GameObject& /*other*/) {}
  virtual void OnCollisionEnter(GameObject& /*other*/) {}

 protected:
  // Makes `name` a target for Invoke / InvokeRepeating.
  void RegisterCall(std::string name, std::function<void()> call);

 private:
  friend class GameObject;
  friend class Scene;

  const std::function<void()>& CallNamed(std::string_view name) const;

  std::uint64_t id_;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;
  bool destroyRequested_ = false;
  bool destroyHooksRun_ = false;  // OnDisable / OnDestroy have run; it is freed at the flush's end
  std::unordered_map<std::string, std::function<void()>> calls_;
};

}  // namespace swish
