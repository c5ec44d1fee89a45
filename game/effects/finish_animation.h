// FinishAnimation: the state behaviour of a finish animation's state. When
// the state is left, the finish animation is over: the PlayAnimOnFinish of
// the animator's object lets the game go on.
#pragma once

#include "engine/animation/state_machine_behaviour.h"

namespace game {

class FinishAnimation : public engine::StateMachineBehaviour {
 public:
  static constexpr const char* NAME = "FinishAnimation";  // as controllers name it

  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};

}  // namespace game
