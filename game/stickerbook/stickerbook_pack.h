// StickerbookPack: one pack's page in the sticker book. Until the pages land,
// this declares the event raised when the player presses a pack's play button.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/static_reset.h"
#include "engine/events/event.h"

namespace game {

class ShadowPack;

class StickerbookPack : public engine::Behaviour {
 public:
  static inline engine::Event<ShadowPack*> OnPackSelected;
  static void ResetStatics() { OnPackSelected.Clear(); }

 private:
  static inline const bool registered_ = (engine::StaticReset::Register(&ResetStatics), true);
};

}  // namespace game
