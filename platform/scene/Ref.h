#pragma once
// A weak reference to a scene object or a component. Once the scene has destroyed its target
// (at the end of the frame that asked for it) the reference reads as gone, never as dangling.
//
// get() answers null for a gone reference, for code that expects that. Going through one with
// -> or * throws MissingReference naming the kind of thing it should have reached, so a scene
// that forgot to set a reference says so where it is used instead of crashing there.
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace swish {

class MissingReference : public std::logic_error {
 public:
  // `pointer` is the type of a pointer to the target.
  explicit MissingReference(const std::type_info& pointer);
};

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: a null reference converts implicitly, like a pointer
  explicit Ref(const std::shared_ptr<T>& target) : target_(target) {}
  template <typename U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : target_(other.Weak()) {}  // NOLINT: upcasts convert like pointers

  T* get() const { return target_.lock().get(); }
  T* operator->() const {
    T* target = get();
    if (!target) throw MissingReference(typeid(T*));  // T may be incomplete here
    return target;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return !target_.expired(); }
  bool IsGone() const { return target_.expired(); }

  const std::weak_ptr<T>& Weak() const { return target_; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

 private:
  std::weak_ptr<T> target_;
};

// A reference to an object or component that the scene owns.
template <typename T>
Ref<T> RefTo(T& target) {
  return Ref<T>(std::static_pointer_cast<T>(target.shared_from_this()));
}

}  // namespace swish
