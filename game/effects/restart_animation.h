// RestartAnimation: the state behaviour of a restart animation's state. When
// the state is left, the restart animation is over: the PlayAnimOnFinish of
// the animator's object lets the game go on.
#pragma once

#include "engine/animation/state_machine_behaviour.h"

namespace game {

class RestartAnimation : public engine::StateMachineBehaviour {
 public:
  static constexpr const char* NAME = "RestartAnimation";  // as controllers name it

  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};

}  // namespace game
