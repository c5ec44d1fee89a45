// UIManager: the controller manager that binds touches to the circles. Until
// the circles land, this declares what the game manager uses of it.
#pragma once

#include "engine/events/event.h"
#include "game/core/mono_singleton.h"

namespace game {

class CircleController;

class UIManager : public MonoSingleton<UIManager> {
 public:
  // A circle was released by its touch.
  engine::Event<CircleController*> OnFingerMoveEnd;
  // Every active circle has been dragged at least once since it appeared.
  virtual bool AllControllersHaveBeenMoved() const = 0;
};

}  // namespace game
