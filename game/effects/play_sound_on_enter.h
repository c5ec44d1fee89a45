// PlaySoundOnEnter: the state behaviour that gives a state the current
// figure's voice: entering it plays the figure's sound once, on the audio
// source of the animator's object (one is added there when it has none).
#pragma once

#include "engine/animation/state_machine_behaviour.h"

namespace game {

class PlaySoundOnEnter : public engine::StateMachineBehaviour {
 public:
  static constexpr const char* NAME = "PlaySoundOnEnter";  // as controllers name it

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};

}  // namespace game
