// HandCharacter: one rigged hand. Until the hand rig lands, this declares the
// event the rest of the game listens to: a released fingertip snapped exactly
// onto its target.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/static_reset.h"
#include "engine/events/event.h"

namespace game {

class HandCharacter : public engine::Behaviour {
 public:
  static inline engine::Event<> OnFingerSnap;
  static void ResetStatics() { OnFingerSnap.Clear(); }

 private:
  static inline const bool registered_ = (engine::StaticReset::Register(&ResetStatics), true);
};

}  // namespace game
