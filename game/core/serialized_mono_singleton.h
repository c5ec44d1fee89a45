// SerializedMonoSingleton<T>: the singleton base for managers whose fields
// are authored as rich data (the game manager, the skin manager). Found the
// same way as MonoSingleton<T>; it has no creation hook of its own.
#pragma once

#include "engine/core/behaviour.h"
#include "game/core/singleton_instance.h"

namespace game {

template <typename T>
class SerializedMonoSingleton : public engine::Behaviour {
 public:
  static T* instance() { return detail::SingletonInstance<T>::Get(); }

 protected:
  void OnDestroy() override { detail::SingletonInstance<T>::Release(static_cast<const T*>(this)); }
};

}  // namespace game
