// NextFigureEvent: a small component that moves the game on to the next
// figure. Nothing in the code calls it: the scene binds it to an animation
// event or a control.
#pragma once

#include "engine/core/behaviour.h"

namespace game {

class NextFigureEvent : public engine::Behaviour {
 public:
  // Initialises the game manager's current figure.
  void NextFigure();
};

}  // namespace game
