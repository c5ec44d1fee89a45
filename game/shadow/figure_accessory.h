// FigureAccessory: a decorative object that belongs to one subject. When a
// figure of that subject is initialised it grows into view from nothing,
// reaching full size as the initialisation ends; any other figure hides it.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/tween/tween_handle.h"

namespace game {

class ShadowFigure;

class FigureAccessory : public engine::Behaviour {
 public:
  // Seconds between a figure's initialisation and the start of the growth.
  static constexpr float APPEAR_DELAY = 0.7f;

  // The subject it belongs to, compared with each figure's animalId (set by the scene).
  std::string animalId;

  // The game manager's listener.
  void OnInitFigure(ShadowFigure* figure);

 protected:
  void Awake() override;

 private:
  engine::TweenHandle growth_;
};

}  // namespace game
