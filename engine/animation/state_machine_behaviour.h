// StateMachineBehaviour: game code hooked to a state of a controller. A
// controller names its states' behaviours; each animator that plays the
// controller gets its own instances, made through the
// StateMachineBehaviourRegistry, so a behaviour may keep per-animator fields.
//
// OnStateEnter runs when a transition (or Play) enters the state, and for the
// default state on the animator's first step; OnStateExit when one leaves it;
// OnStateUpdate once per step in between, after the pose is written.
#pragma once

#include "engine/animation/animator_state_info.h"

namespace engine {

class Animator;

class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;

  virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo) {
    (void)animator;
    (void)stateInfo;
  }
  virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo) {
    (void)animator;
    (void)stateInfo;
  }
  virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo) {
    (void)animator;
    (void)stateInfo;
  }
};

}  // namespace engine
