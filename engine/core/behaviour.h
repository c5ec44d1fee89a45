// Behaviour: a component that takes part in the frame. The engine calls its
// hooks in this order of life:
//   Awake      once, when it is created on an active object or its object
//              first becomes active in the hierarchy;
//   OnEnable   whenever (enabled and active in hierarchy) becomes true;
//   Start      once, before the first Update it takes part in;
//   FixedUpdate / Update / LateUpdate   every step while enabled and active;
//   OnDisable  whenever (enabled and active in hierarchy) becomes false;
//   OnDestroy  once, at the end of the frame in which it was destroyed.
// Routines (timed coroutines) run on a behaviour and stop when its object is
// deactivated or destroyed, not when the behaviour is only disabled.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/routines/routine.h"

namespace engine {

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void enabled(bool value);
  // Enabled and on an object active in the hierarchy: the state in which it updates.
  bool isActiveAndEnabled() const { return live_; }

  // Runs `routine` at once up to its first wait, then once per frame.
  RoutineHandle StartCoroutine(Routine routine);
  // The same, under a name that StopCoroutine(name) can stop.
  RoutineHandle StartCoroutine(std::string name, Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopCoroutine(std::string_view name);
  void StopAllCoroutines();

 protected:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) { (void)paused; }

 private:
  friend class GameObject;
  friend class BehaviourRegistry;
  friend class ObjectLifecycle;
  friend class Scene;

  // Brings the live state in line with enabled and active, calling the hooks.
  void RefreshLive();
  void RunAwake();

  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;
  bool destroying_ = false;  // its destroy has begun: it never comes back to life
  std::size_t registryIndex_ = 0;
};

}  // namespace engine
