// PlayAnimOnGameStart: sets the trigger "Start" on its object's animator
// each time a figure is initialised, so that something greets every new
// figure.
#pragma once

#include "engine/core/behaviour.h"

namespace game {

class ShadowFigure;

class PlayAnimOnGameStart : public engine::Behaviour {
 public:
  static constexpr const char* START_TRIGGER = "Start";

  // The listener of the game manager's OnInitFigure.
  void OnInitFigure(const ShadowFigure* figure);

 protected:
  void Awake() override;
};

}  // namespace game
