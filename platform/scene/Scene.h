#pragma once
// Scene: owns every GameObject, the engine systems and the frame loop.
//
// Objects made with CreateGameObject sleep until they are woken: Scene::Start wakes all that the
// scene was built with, Instantiate wakes the tree its template built. A sleeping object's
// components get no hooks, so whoever builds a tree fills every `setup` before it wakes.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneSystem.h"
#include "platform/scene/Services.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Time.h"

namespace swish {

// Builds a fresh, sleeping object tree in the scene and returns its root.
using ObjectTemplate = std::function<GameObject&(Scene&)>;

class Scene {
 public:
  explicit Scene(Services services = {});
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
  // Builds the template's tree at a world pose (under `parent` if given) and wakes it.
  GameObject& Instantiate(const ObjectTemplate& objectTemplate, const Vec3& position,
                          const Quat& rotation, Transform* parent = nullptr);
  // Wakes a sleeping tree: Awake and OnEnable for every live component in it.
  void Wake(GameObject& root);

  // Takes effect at the end of the frame; the object's descendants go with it.
  void Destroy(GameObject& object);
  void Destroy(Component& component);

  // Active objects with the tag, in creation order; objects marked for destruction are skipped.
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  GameObject* FindWithTag(std::string_view tag) const;
  GameObject* Find(std::string_view name) const;
  std::size_t ObjectCount() const { return objects_.size(); }
  // Every object in the scene that is not marked for destruction, in creation order.
  std::vector<GameObject*> Objects() const;

  // Wakes everything built so far; call once the scene is built.
  void Start();
  // One frame that took `realDeltaSeconds` of real time. The order of a frame:
  //   1. input (systems' BeginFrame)
  //   2. physics steps, with their trigger and collision callbacks (systems' Simulate)
  //   3. Start for components new to the frame loop, then Update
  //   4. delayed and repeating calls that fell due
  //   5. LateUpdate (camera follow)
  //   6. render (systems' Render)
  //   7. destruction of what was destroyed during the frame
  void Frame(float realDeltaSeconds);

  // Wall time of the last frame's stages, in seconds, while timing is on (benchmarks, the
  // bot's long runs): input and UI routing (1), physics (2), the game's updates and calls
  // (3 to 5), rendering and the UI's draw list (6), destruction (7).
  struct FrameTimes {
    double input = 0, physics = 0, update = 0, render = 0, destroy = 0;
  };
  void SetTiming(bool on) { timing_ = on; }
  const FrameTimes& LastFrameTimes() const { return frameTimes_; }

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Scheduler& scheduler() { return scheduler_; }
  const Services& services() const { return services_; }
  Services& services() { return services_; }

  template <typename T, typename... Args>
  T& AddSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *system;
    systemIndex_[std::type_index(typeid(T))] = system.get();
    systems_.push_back(std::move(system));
    return ref;
  }
  // The scene's system of type T, added with `args` the first time it is asked for.
  template <typename T, typename... Args>
  T& GetOrAddSystem(Args&&... args) {
    if (T* system = GetSystem<T>()) return *system;
    return AddSystem<T>(std::forward<Args>(args)...);
  }
  template <typename T>
  T* GetSystem() const {
    auto it = systemIndex_.find(std::type_index(typeid(T)));
    return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
  }

 private:
  friend class GameObject;
  friend class Component;

  void Register(Component& component);
  void RunStartAndUpdate();
  void RunLateUpdate();
  void FlushDestroyed();
  // Marks an object and all its current descendants for destruction.
  static void MarkTree(GameObject& root);
  void DestroyNow(Component& component);

  Services services_;
  Time time_;
  Scheduler scheduler_;
  std::vector<std::unique_ptr<SceneSystem>> systems_;
  std::unordered_map<std::type_index, SceneSystem*> systemIndex_;
  std::vector<std::shared_ptr<GameObject>> objects_;
  std::vector<Component*> frameOrder_;  // every component, in creation order
  bool destructionPending_ = false;
  bool timing_ = false;
  FrameTimes frameTimes_;
  bool started_ = false;
};

}  // namespace swish
