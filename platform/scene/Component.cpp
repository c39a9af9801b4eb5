/*
 * Gives components their ids and enabled switch, and passes their delayed calls to the scene's
 * scheduler under the component's id and the call's name, so two components may use the same name.
 * The scene is reached through the owner, so calls can be scheduled or cancelled only once
 * GameObject::Attach has set it.
 */
#include "platform/scene/Component.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace swish {

namespace {
std::atomic<std::uint64_t> nextId{0};
}

Component::Component() : id_(nextId++) {}

Scene& Component::scene() const { return owner_->scene(); }

// Any OnEnable or OnDisable this causes runs before it returns. Without an owner only the flag
// changes, and Attach takes it into account later.
void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (owner_) owner_->RefreshLiveness();
}

void Component::AddCallName(const std::string& name) {
  if (std::find(callNames_.begin(), callNames_.end(), name) != callNames_.end())
    throw std::logic_error("two delayed calls named '" + name + "' on one component");
  callNames_.push_back(name);
}

void Component::ScheduleCall(std::string_view name, std::function<void()> call, float delaySeconds,
                             float periodSeconds) {
  // Past its OnDestroy a component's calls are dropped: it is freed at the end of this flush.
  if (destroyHooksRun_) return;
  Scene& s = scene();
  s.scheduler().Schedule(id_, name, std::move(call), s.time().GameTime(), delaySeconds,
                         periodSeconds);
}

void Component::CancelCalls(std::string_view name) { scene().scheduler().Cancel(id_, name); }

void Component::CancelInvoke() { scene().scheduler().CancelAll(id_); }

bool Component::HasPendingCalls(std::string_view name) const {
  return scene().scheduler().IsPending(id_, name);
}

}  // namespace swish
