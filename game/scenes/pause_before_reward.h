// PauseBeforeReward: keeps the reward card's turn in the finish of a figure.
// The game manager opens the finish screen only once every listener of its
// OnAnimationFinished has ended; the polaroid reward card will be that
// listener and takes this component's place. Until it does, this one holds
// the finished shadow on screen for a moment, then lets the reward come.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/routines/routine.h"

namespace game::scenes {

class PauseBeforeReward : public engine::Behaviour {
 public:
  // ---- Set by the scene -------------------------------------------------------
  float pause = 0.8f;  // seconds between the finished figure and the reward

 protected:
  void Awake() override;

 private:
  // The game manager's OnAnimationFinished listener.
  engine::Routine Pause() const;
};

}  // namespace game::scenes
