// How a singleton component is found: lazily, among the active objects of the
// loaded scenes, and searched again on every read while none is found. The
// cache is a weak reference, so a destroyed instance is forgotten by itself.
#pragma once

#include "engine/core/find_objects.h"
#include "engine/core/ref.h"
#include "engine/core/static_reset.h"

namespace game::detail {

template <typename T>
class SingletonInstance {
 public:
  static T* Get() {
    if (T* cached = instance_.get()) return cached;
    engine::StaticReset::Register(&Forget);
    instance_ = engine::FindObjectOfType<T>();
    return instance_.get();
  }
  // Called when an instance is destroyed: forget it if it was the one found.
  static void Release(const T* dying) {
    if (instance_.get() == dying) instance_ = nullptr;
  }

 private:
  static void Forget() { instance_ = nullptr; }
  static inline engine::Ref<T> instance_;
};

}  // namespace game::detail
