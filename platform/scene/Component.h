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
// Delayed and repeating calls in game time go through DelayedCall handles, members of the
// component; CancelInvoke() drops every pending call of the component at once.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/DelayedCall.h"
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
  // Kept beside the owner: physics and animation ask for it thousands of times a frame.
  Transform& transform() const { return *transform_; }
  Scene& scene() const;
  // Unique for the life of the program, in order of creation.
  std::uint64_t id() const { return id_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Awake, enabled and on an object active in the hierarchy.
  bool IsLive() const { return live_; }
  // Not marked for destruction at the end of this frame (on its own or with its object).
  bool IsAlive() const { return !destroyRequested_; }

  // Cancels every pending delayed call of this component.
  void CancelInvoke();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(GameObject& /*other*/) {}
  virtual void OnCollisionEnter(GameObject& /*other*/) {}

 private:
  friend class DelayedCall;
  friend class GameObject;
  friend class Scene;

  // The scheduling behind DelayedCall, keyed by the handle's name.
  void AddCallName(const std::string& name);
  void ScheduleCall(std::string_view name, std::function<void()> call, float delaySeconds,
                    float periodSeconds);
  void CancelCalls(std::string_view name);
  bool HasPendingCalls(std::string_view name) const;

  std::uint64_t id_;
  GameObject* owner_ = nullptr;
  Transform* transform_ = nullptr;  // the owner's
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;
  bool destroyRequested_ = false;
  bool destroyHooksRun_ = false;  // OnDisable / OnDestroy have run; it is freed at the flush's end
  std::vector<std::string> callNames_;  // one per DelayedCall handle
};

}  // namespace swish
