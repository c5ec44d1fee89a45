// HapticEffect: a tap the player feels, through the engine's haptics (which
// the vibration switch may have turned off). It happens at once.
#pragma once

#include "engine/feedback/feedback_effect.h"
#include "engine/haptics/haptic_impact.h"

namespace engine {

class HapticEffect final : public FeedbackEffect {
 public:
  HapticEffect() { duration = 0.0f; }

  HapticImpact impact = HapticImpact::Light;

 protected:
  void OnBegin() override;
};

}  // namespace engine
