// MonoSingleton<T>: the base of the game's managers. `instance()` is the
// first active T (or subclass) found in the loaded scenes, or null. Nothing
// stops a second T from existing; it is simply never the instance while the
// first lives. Derived managers put their creation work in OnAwake().
#pragma once

#include "engine/core/behaviour.h"
#include "game/core/singleton_instance.h"

namespace game {

template <typename T>
class MonoSingleton : public engine::Behaviour {
 public:
  static T* instance() { return detail::SingletonInstance<T>::Get(); }

 protected:
  void OnDestroy() override { detail::SingletonInstance<T>::Release(static_cast<const T*>(this)); }
  virtual void OnAwake() {}

 private:
  void Awake() final { OnAwake(); }
};

}  // namespace game
