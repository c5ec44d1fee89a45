// GuardHook: runs one hook of a behaviour (Awake, Update, OnDestroy...). A
// hook that throws is logged with the object's name and the frame goes on:
// one faulty component must not take the whole game down.
#pragma once

#include <exception>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace engine {

template <typename Hook>
void GuardHook(const Behaviour& behaviour, const char* hookName, Hook&& hook) {
  try {
    hook();
  } catch (const std::exception& e) {
    log::Error("{0} on '{1}' failed: {2}", hookName, behaviour.gameObject().name(), e.what());
  } catch (...) {
    log::Error("{0} on '{1}' failed with an unknown exception", hookName, behaviour.gameObject().name());
  }
}

}  // namespace engine
