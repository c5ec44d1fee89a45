// AudiencePerson: one spectator. It gets excited when a subject's final
// figure is finished ("Excited" on its animator) and calms down 2 s into the
// restart that follows. Its animator's idle state draws how fidgety it is
// ("ExcitementLevel", see AudiencePersonIdleState); a tap on it may set
// "Tapped".
#pragma once

#include "engine/core/behaviour.h"
#include "engine/routines/routine.h"

namespace engine {
class Animator;
}

namespace game {

class AudiencePerson : public engine::Behaviour {
 public:
  static constexpr const char* EXCITED = "Excited";
  static constexpr const char* TAPPED = "Tapped";
  static constexpr float CALM_DOWN_DELAY = 2.0f;  // seconds into a restart

  // Listeners of the game manager's asynchronous events of the same names.
  engine::Routine OnFigureFinished(bool playShadowAnim);
  engine::Routine OnGameRestart();

 protected:
  void Awake() override;

 private:
  void Excited(bool value);
};

}  // namespace game
