#include "platform/scene/Scene.h"

#include <algorithm>
#include <chrono>
#include <iterator>

namespace swish {

Scene::Scene(Services services) : services_(std::move(services)) {}

Scene::~Scene() {
  // Components see OnDisable and OnDestroy while the systems they talk to still exist. An
  // OnDestroy may build new objects; they are taken down too, within a bounded number of rounds.
  for (int round = 0; round < 8 && !objects_.empty(); ++round) {
    for (std::size_t i = 0; i < objects_.size(); ++i)
      if (!objects_[i]->transform().Parent()) Destroy(*objects_[i]);
    FlushDestroyed();
  }
  objects_.clear();
}

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
  auto object = std::make_shared<GameObject>(*this, std::move(name));
  GameObject& ref = *object;
  objects_.push_back(std::move(object));
  if (parent) ref.transform().SetParent(parent, false);
  return ref;
}

GameObject& Scene::Instantiate(const ObjectTemplate& objectTemplate, const Vec3& position,
                               const Quat& rotation, Transform* parent) {
  GameObject& root = objectTemplate(*this);
  if (parent) root.transform().SetParent(parent, false);
  root.transform().SetPositionAndRotation(position, rotation);
  Wake(root);
  return root;
}

void Scene::Wake(GameObject& root) {
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* object = stack.back();
    stack.pop_back();
    object->awake_ = true;
    for (Transform* child : object->transform().Children()) stack.push_back(&child->gameObject());
  }
  root.RefreshLiveness();
}

void Scene::Register(Component& component) { frameOrder_.push_back(&component); }

void Scene::Destroy(GameObject& object) {
  destructionPending_ = true;
  MarkTree(object);
}

void Scene::MarkTree(GameObject& root) {
  std::vector<Transform*> stack{&root.transform()};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    t->gameObject().MarkDestroyed();
    for (Transform* child : t->Children()) stack.push_back(child);
  }
}

void Scene::Destroy(Component& component) {
  component.destroyRequested_ = true;
  destructionPending_ = true;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (const auto& object : objects_)
    if (object->tag() == tag && object->IsAlive() && object->activeInHierarchy())
      found.push_back(object.get());
  return found;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  for (const auto& object : objects_)
    if (object->tag() == tag && object->IsAlive() && object->activeInHierarchy())
      return object.get();
  return nullptr;
}

std::vector<GameObject*> Scene::Objects() const {
  std::vector<GameObject*> alive;
  alive.reserve(objects_.size());
  for (const auto& object : objects_)
    if (object->IsAlive()) alive.push_back(object.get());
  return alive;
}

GameObject* Scene::Find(std::string_view name) const {
  for (const auto& object : objects_)
    if (object->name() == name && object->IsAlive()) return object.get();
  return nullptr;
}

void Scene::Start() {
  started_ = true;
  // Index loop: an Awake may build more objects, which are then woken too.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    GameObject& object = *objects_[i];
    if (!object.awake_ && !object.transform().Parent()) Wake(object);
  }
}

void Scene::Frame(float realDeltaSeconds) {
  using Clock = std::chrono::steady_clock;
  Clock::time_point mark = timing_ ? Clock::now() : Clock::time_point();
  // Adds the time since the last mark to `stage`, when timing.
  const auto lap = [&](double& stage) {
    if (!timing_) return;
    const Clock::time_point now = Clock::now();
    stage = std::chrono::duration<double>(now - mark).count();
    mark = now;
  };
  time_.BeginFrame(realDeltaSeconds);
  // Index loops: a component may add a system (PhysicsWorld::Of and friends) mid-frame.
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeginFrame();
  lap(frameTimes_.input);
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Simulate(time_.DeltaTime());
  lap(frameTimes_.physics);
  RunStartAndUpdate();
  // With game time stood still (time scale 0) no call falls due, not even one with no delay.
  if (time_.DeltaTime() > 0.0f) scheduler_.RunDue(time_.GameTime());
  RunLateUpdate();
  lap(frameTimes_.update);
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Render();
  lap(frameTimes_.render);
  FlushDestroyed();
  lap(frameTimes_.destroy);
}

void Scene::RunStartAndUpdate() {
  // Components created during this pass wait for the next frame.
  const std::size_t count = frameOrder_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = frameOrder_[i];
    if (c->live_ && !c->started_) {
      c->started_ = true;
      c->Start();
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = frameOrder_[i];
    if (c->live_ && c->started_) c->Update();
  }
}

void Scene::RunLateUpdate() {
  const std::size_t count = frameOrder_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = frameOrder_[i];
    if (c->live_ && c->started_) c->LateUpdate();
  }
}

void Scene::DestroyNow(Component& component) {
  if (component.live_) {
    component.live_ = false;
    component.OnDisable();
  }
  if (component.awoken_) component.OnDestroy();
  scheduler_.CancelAll(component.id());
}

void Scene::FlushDestroyed() {
  if (!destructionPending_) return;
  destructionPending_ = false;
  // First every doomed component hears OnDisable and OnDestroy. Those hooks may destroy more,
  // add components to doomed objects or build children under them, so repeat until a round
  // finds nothing new; only then is anything freed, so no hook ever sees a freed object.
  for (;;) {
    for (std::size_t i = 0; i < objects_.size(); ++i)
      if (objects_[i]->destroyRequested_) MarkTree(*objects_[i]);  // children made since
    std::vector<std::shared_ptr<Component>> doomed;
    for (auto& object : objects_)
      for (auto& c : object->components_)
        if (c->destroyRequested_ && !c->destroyHooksRun_) doomed.push_back(c);
    if (doomed.empty()) break;
    for (auto& c : doomed) {
      c->destroyHooksRun_ = true;
      DestroyNow(*c);
    }
  }
  destructionPending_ = false;

  frameOrder_.erase(std::remove_if(frameOrder_.begin(), frameOrder_.end(),
                                   [](Component* c) { return c->destroyRequested_; }),
                    frameOrder_.end());
  for (auto& object : objects_) {
    auto& cs = object->components_;
    cs.erase(
        std::remove_if(cs.begin(), cs.end(), [](const auto& c) { return c->destroyRequested_; }),
        cs.end());
  }
  for (auto& object : objects_) {
    if (!object->destroyRequested_) continue;
    Transform* parent = object->transform().Parent();
    if (parent && !parent->gameObject().destroyRequested_) object->transform().DetachFromParent();
  }
  // Releasing the last owner makes every Ref to these objects and components read as gone.
  // The doomed objects move out first: their destructors must not run while objects_ shifts.
  std::vector<std::shared_ptr<GameObject>> freed;
  auto kept = std::stable_partition(objects_.begin(), objects_.end(),
                                    [](const auto& o) { return !o->destroyRequested_; });
  std::move(kept, objects_.end(), std::back_inserter(freed));
  objects_.erase(kept, objects_.end());
  freed.clear();
}

}  // namespace swish
