// PlayAnimOnFinish: plays its object's "Finish" animation when a subject's
// final figure is finished, and its "Restart" animation when the game moves
// on, holding the game manager's sequence until the state that played it has
// been left. The states tell it so through their FinishAnimation and
// RestartAnimation behaviours, which call CompleteFinishAnimation and
// CompleteRestartAnimation.
//
// An object with no controller, or whose controller has no state that would
// say the animation is over, lets the sequence go on at once, and an animator
// put away while it plays lets it go on then: it would otherwise never end.
#pragma once

#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/routines/routine.h"

namespace engine {
class Animator;
}

namespace game {

class PlayAnimOnFinish : public engine::Behaviour {
 public:
  static constexpr const char* FINISH_TRIGGER = "Finish";
  static constexpr const char* RESTART_TRIGGER = "Restart";

  // ---- Set by the scene -------------------------------------------------------
  bool playFinish = true;
  bool playRestart = true;
  float finishDelay = 0.0f;   // seconds from the finish to the trigger
  float restartDelay = 0.0f;  // seconds from the restart to the trigger

  engine::Animator* animator = nullptr;  // on the same object, taken on creation
  bool finishAnimComplete = false;
  bool restartAnimComplete = false;

  // ---- Called by the animation's states ----------------------------------------
  void CompleteFinishAnimation() { finishAnimComplete = true; }
  void CompleteRestartAnimation() { restartAnimComplete = true; }
  bool FinishAnimComplete() const { return finishAnimComplete; }
  bool RestartAnimComplete() const { return restartAnimComplete; }

  // Listeners of the game manager's asynchronous events of the same names.
  engine::Routine OnFigureFinished(bool playShadowAnim);
  engine::Routine OnGameRestart();

 protected:
  void Awake() override;

 private:
  bool Animating() const;
  // Whether some state of the animator's controller carries `behaviour`;
  // warns, naming `animation`, when none does.
  bool SomeStateCarries(std::string_view behaviour, std::string_view animation) const;
};

}  // namespace game
