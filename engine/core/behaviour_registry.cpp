/*
 * Holds non-owning pointers to behaviours in one shared list and walks it by index to run the
 * frame's hooks. Each behaviour stores its own slot number, so removal can blank the slot without
 * a search or a shift. CloseHoles later packs the list and renumbers it, and must run between
 * passes, because it moves entries under a running index.
 */
#include "engine/core/behaviour_registry.h"

#include <algorithm>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/hook_guard.h"

namespace engine {
namespace {

struct RegistryState {
  std::vector<Behaviour*> behaviours;  // creation order; nullptr where one was destroyed
  bool hasHoles = false;
};

RegistryState& state() {
  static RegistryState instance;
  return instance;
}

}  // namespace

void BehaviourRegistry::Add(Behaviour& behaviour) {
  behaviour.registryIndex_ = state().behaviours.size();
  state().behaviours.push_back(&behaviour);
}

void BehaviourRegistry::Remove(Behaviour& behaviour) {
  auto& list = state().behaviours;
  // The slot must hold this very behaviour: one that was not added still has index 0 and would
  // otherwise blank another's entry.
  if (behaviour.registryIndex_ < list.size() && list[behaviour.registryIndex_] == &behaviour) {
    list[behaviour.registryIndex_] = nullptr;
    state().hasHoles = true;
  }
}

void BehaviourRegistry::RunStartAndUpdate() {
  auto& list = state().behaviours;
  // The size is read again each turn so that behaviours added by a Start are reached. Indexing
  // survives the reallocation such an addition can cause.
  for (std::size_t i = 0; i < list.size(); ++i) {
    Behaviour* b = list[i];
    if (b && b->live_ && !b->started_) {
      b->started_ = true;
      GuardHook(*b, "Start", [b] { b->Start(); });
    }
  }
  // Counted after the Start loop, so behaviours made during it can update this frame, while those
  // made by an Update wait.
  const std::size_t updating = list.size();
  for (std::size_t i = 0; i < updating; ++i) {
    Behaviour* b = list[i];
    // A behaviour first enabled by another's Update has not started yet and waits for the next
    // frame.
    if (b && b->live_ && b->started_) GuardHook(*b, "Update", [b] { b->Update(); });
  }
}

// Calls `hook` on each behaviour that existed when the pass began and is
// live (and, where asked, started) when its turn comes.
template <typename Hook>
void BehaviourRegistry::RunPass(const char* hookName, bool startedOnly, Hook hook) {
  auto& list = state().behaviours;
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = list[i];
    if (b && b->live_ && (!startedOnly || b->started_)) GuardHook(*b, hookName, [&] { hook(*b); });
  }
}

void BehaviourRegistry::RunFixedUpdate() {
  RunPass("FixedUpdate", true, [](Behaviour& b) { b.FixedUpdate(); });
}

void BehaviourRegistry::RunLateUpdate() {
  RunPass("LateUpdate", true, [](Behaviour& b) { b.LateUpdate(); });
}

void BehaviourRegistry::SendApplicationPause(bool paused) {
  RunPass("OnApplicationPause", false, [paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void BehaviourRegistry::CloseHoles() {
  RegistryState& s = state();
  if (!s.hasHoles) return;
  // Keeps creation order: in [A, null, C], C moves from slot 2 to slot 1.
  std::erase(s.behaviours, nullptr);
  for (std::size_t i = 0; i < s.behaviours.size(); ++i) s.behaviours[i]->registryIndex_ = i;
  s.hasHoles = false;
}

std::size_t BehaviourRegistry::size() { return state().behaviours.size(); }

void BehaviourRegistry::Reset() {
  state().behaviours.clear();
  state().hasHoles = false;
}

}  // namespace engine
