// BehaviourRegistry: every behaviour in creation order, for the frame's passes.
// Destroyed behaviours leave a hole that is closed at the end of the frame, so
// a pass never skips or repeats one when others come and go during it.
#pragma once

#include <cstddef>

namespace engine {

class Behaviour;

class BehaviourRegistry {
 public:
  static void Add(Behaviour& behaviour);
  static void Remove(Behaviour& behaviour);

  // Start for live behaviours that have not started, including ones made
  // during this pass; then Update for live, started ones made before it.
  static void RunStartAndUpdate();
  static void RunFixedUpdate();
  static void RunLateUpdate();
  static void SendApplicationPause(bool paused);

  static void CloseHoles();
  static std::size_t size();
  static void Reset();

 private:
  template <typename Hook>
  static void RunPass(const char* hookName, bool startedOnly, Hook hook);
};

}  // namespace engine
