#include "platform/scene/Scene.h"

#include <algorithm>

namespace swish {

Scene::Scene(Services services) : services_(std::move(services)) {}

Scene::~Scene() {
  // Components see OnDisable and OnDestroy while the systems they talk to still exist.
  for (auto& object : objects_)
    if (!object->transform().Parent()) Destroy(*object);
  FlushDestroyed();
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
  std::vector<Transform*> stack{&object.transform()};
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
  time_.BeginFrame(realDeltaSeconds);
  // Index loops: a component may add a system (PhysicsWorld::Of and friends) mid-frame.
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeginFrame();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Simulate(time_.DeltaTime());
  RunStartAndUpdate();
  scheduler_.RunDue(time_.GameTime());
  RunLateUpdate();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Render();
  FlushDestroyed();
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
  scheduler_.CancelAll(component);
}

void Scene::FlushDestroyed() {
  // OnDestroy may destroy more; repeat until nothing is pending.
  while (destructionPending_) {
    destructionPending_ = false;
    std::vector<std::shared_ptr<Component>> doomed;
    for (auto& object : objects_)
      for (auto& c : object->components_)
        if (c->destroyRequested_) doomed.push_back(c);
    for (auto& c : doomed) DestroyNow(*c);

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
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [](const auto& o) { return o->destroyRequested_; }),
                   objects_.end());
    doomed.clear();
  }
}

}  // namespace swish
