#pragma once
// UiEvent: a list of listeners that a widget calls when something happens to it (a click, a
// new value), in the order they were added.
#include <functional>
#include <utility>
#include <vector>

namespace swish {

template <typename... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  std::size_t ListenerCount() const { return listeners_.size(); }

  // Listeners added by a listener take effect from the next call on.
  void Invoke(Args... args) const {
    const std::vector<Listener> current = listeners_;
    for (const Listener& listener : current) listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace swish
