/*
 * Decides when components wake and go live. Attach, SetActive and Component::SetEnabled lead to
 * RefreshLiveness, which compares each component's due state with its live_ flag and runs a hook
 * only on a difference, then descends to the children.
 */
#include "platform/scene/GameObject.h"

#include "platform/scene/Scene.h"

namespace swish {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t != nullptr; t = t->Parent())
    if (!t->gameObject().activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshLiveness();
}

void GameObject::Attach(std::shared_ptr<Component> component) {
  component->owner_ = this;
  component->transform_ = &transform_;
  // A component added to an object on its way out goes with it, without ever waking.
  component->destroyRequested_ = destroyRequested_;
  components_.push_back(component);
  // The owner and transform are set by now, so hooks run from here on can use them.
  scene_->Register(*component);
  if (awake_) RefreshLiveness();
}

// Only sets flags: no hook runs here, and child objects are not marked.
void GameObject::MarkDestroyed() {
  destroyRequested_ = true;
  for (auto& c : components_) c->destroyRequested_ = true;
}

void GameObject::RefreshLiveness() {
  const bool active = awake_ && activeInHierarchy();
  // Index loops: a hook may add components or children while we walk.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    // This copy keeps the component valid if a hook makes components_ reallocate.
    std::shared_ptr<Component> c = components_[i];
    if (active && !c->awoken_ && !c->destroyRequested_) {
      // Set before the hook, so a refresh started inside Awake does not wake it twice.
      c->awoken_ = true;
      c->Awake();
    }
    // A disabled component still gets Awake, but no OnEnable until it is enabled.
    const bool live = active && c->awoken_ && c->enabled_ && !c->destroyRequested_;
    if (live == c->live_) continue;
    c->live_ = live;
    if (live)
      c->OnEnable();
    else
      c->OnDisable();
  }
  for (std::size_t i = 0; i < transform_.ChildCount(); ++i)
    transform_.GetChild(i).gameObject().RefreshLiveness();
}

}  // namespace swish
