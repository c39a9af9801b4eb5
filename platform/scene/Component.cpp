#include "platform/scene/Component.h"

#include <atomic>
#include <stdexcept>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace swish {

namespace {
std::atomic<std::uint64_t> nextId{0};
}

Component::Component() : id_(nextId++) {}

Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (owner_) owner_->RefreshLiveness();
}

void Component::RegisterCall(std::string name, std::function<void()> call) {
  calls_[std::move(name)] = std::move(call);
}

const std::function<void()>& Component::CallNamed(std::string_view name) const {
  auto it = calls_.find(std::string(name));
  if (it == calls_.end())
    throw std::logic_error("no delayed call named '" + std::string(name) + "' on " +
                           (owner_ ? owner_->name() : std::string("a detached component")));
  return it->second;
}

void Component::Invoke(std::string_view name, float delaySeconds) {
  const std::function<void()>& call = CallNamed(name);
  // Past its OnDestroy a component's calls are dropped: it is freed at the end of this flush.
  if (destroyHooksRun_) return;
  Scene& s = scene();
  s.scheduler().Schedule(id_, name, call, s.time().GameTime(), delaySeconds);
}

void Component::InvokeRepeating(std::string_view name, float firstDelaySeconds,
                                float periodSeconds) {
  if (!(periodSeconds > 0.0f))
    throw std::invalid_argument("repeating call \"" + std::string(name) + "\" needs a period");
  const std::function<void()>& call = CallNamed(name);
  if (destroyHooksRun_) return;
  Scene& s = scene();
  s.scheduler().Schedule(id_, name, call, s.time().GameTime(), firstDelaySeconds, periodSeconds);
}

void Component::CancelInvoke(std::string_view name) {
  CallNamed(name);
  scene().scheduler().Cancel(id_, name);
}

void Component::CancelInvoke() { scene().scheduler().CancelAll(id_); }

bool Component::IsInvoking(std::string_view name) const {
  CallNamed(name);
  return owner_->scene().scheduler().IsPending(id_, name);
}

}  // namespace swish
