// Ref<T>: a weak reference to a scene object or component that reads null once
// its target has been destroyed (the target's serial is checked on every read).
#pragma once

#include <type_traits>

#include "engine/core/object.h"

namespace engine {

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: null converts implicitly, like a pointer
  Ref(T* target) : target_(target), id_(target ? AsObject(target)->id() : ObjectId{}) {}  // NOLINT
  Ref(T& target) : Ref(&target) {}  // NOLINT

  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT

  // The target, or nullptr when there is none or it has been destroyed.
  T* get() const { return Object::IsAlive(id_) ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  static const Object* AsObject(const T* target) { return static_cast<const Object*>(target); }

  T* target_ = nullptr;
  ObjectId id_{};
};

}  // namespace engine
