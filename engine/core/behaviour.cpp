/*
 * Decides when a behaviour wakes and goes live, and passes its routine calls on to the scheduler.
 * Changes of state go through RefreshLive, which game objects also call on attaching a behaviour
 * or changing their active state; it compares the wanted state with the stored one and calls a
 * hook only on a difference.
 */
#include "engine/core/behaviour.h"

#include "engine/core/behaviour_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/hook_guard.h"
#include "engine/core/scene.h"
#include "engine/routines/routine_scheduler.h"

namespace engine {

Behaviour::~Behaviour() { BehaviourRegistry::Remove(*this); }

void Behaviour::enabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  RefreshLive();
}

void Behaviour::RunAwake() {
  if (awoken_) return;
  // Set before the hook, so an Awake that leads back here does not run twice.
  awoken_ = true;
  GuardHook(*this, "Awake", [this] { Awake(); });
}

void Behaviour::RefreshLive() {
  GameObject& object = gameObject();
  if (object.scene().building()) return;  // the scene wakes everything once it is built
  if (destroying_) return;
  if (object.activeInHierarchy()) RunAwake();
  // Worked out after Awake, which may itself have disabled this behaviour or deactivated its
  // object.
  const bool shouldBeLive = enabled_ && awoken_ && object.activeInHierarchy() && !destroying_;
  if (shouldBeLive == live_) return;
  live_ = shouldBeLive;
  if (live_) {
    GuardHook(*this, "OnEnable", [this] { OnEnable(); });
  } else {
    GuardHook(*this, "OnDisable", [this] { OnDisable(); });
  }
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) { return RoutineScheduler::Start(*this, {}, std::move(routine)); }

RoutineHandle Behaviour::StartCoroutine(std::string name, Routine routine) {
  return RoutineScheduler::Start(*this, std::move(name), std::move(routine));
}

void Behaviour::StopCoroutine(RoutineHandle handle) { RoutineScheduler::Stop(handle); }

void Behaviour::StopCoroutine(std::string_view name) { RoutineScheduler::Stop(*this, name); }

void Behaviour::StopAllCoroutines() { RoutineScheduler::StopAll(*this); }

}  // namespace engine
