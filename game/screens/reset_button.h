// ResetButton: puts the current figure back to its start pose. It is locked
// until the player has released a circle, and again after each reset and
// each finish; a press counts only while the figure is in play.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/routines/routine.h"

namespace engine {
class Button;
}

namespace game {

class ResetButton : public engine::Behaviour {
 public:
  // The button on the same object, taken (or added) on creation.
  engine::Button* button = nullptr;

  // The button's click handler.
  void OnClick();

 protected:
  void Awake() override;

 private:
  // The game manager's figure-finished listener.
  engine::Routine OnFigureFinished(bool playShadowAnim);
};

}  // namespace game
