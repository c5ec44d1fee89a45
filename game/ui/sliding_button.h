// SlidingButton: a button that slides in and out from a screen edge. Until
// its sliding lands, this declares the announcements others listen to.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/events/event.h"

namespace game {

class SlidingButton : public engine::Behaviour {
 public:
  engine::Event<> OnShow;
  engine::Event<> OnHide;
};

}  // namespace game
