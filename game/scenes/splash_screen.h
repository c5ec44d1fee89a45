// SplashScreen: the start scene's title card. The start-scene manager fades
// its canvas group out once the game is on; when the fade is over the card
// puts its object away, so nothing invisible is left drawn over the game.
#pragma once

#include "engine/core/behaviour.h"

namespace engine {
class CanvasGroup;
}

namespace game::scenes {

class SplashScreen : public engine::Behaviour {
 public:
  // ---- Set by the scene -------------------------------------------------------
  engine::CanvasGroup* group = nullptr;

 protected:
  void Update() override;
};

}  // namespace game::scenes
