// AudiencePersonIdleState: the state behaviour of a spectator's idle state.
// Each time the state is entered the spectator's "ExcitementLevel" is drawn
// afresh, between 0 and 1, so that the crowd does not move as one.
#pragma once

#include "engine/animation/state_machine_behaviour.h"

namespace game {

class AudiencePersonIdleState : public engine::StateMachineBehaviour {
 public:
  static constexpr const char* NAME = "AudiencePersonIdleState";  // as controllers name it
  static constexpr const char* EXCITEMENT_LEVEL = "ExcitementLevel";

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};

}  // namespace game
