// Haptics: the taps the player feels, light, medium or heavy. A global
// switch (the vibration toggle) turns them all off. An impact rumbles the
// haptics device when one is connected and does nothing otherwise; every
// impact made while enabled is recorded, device or not, so a test can tell
// what the player would have felt.
#pragma once

#include <memory>
#include <vector>

#include "engine/haptics/haptic_impact.h"
#include "engine/haptics/haptics_device.h"

namespace engine {

class Haptics {
 public:
  static void Impact(HapticImpact impact);

  static bool enabled() { return enabled_; }
  static void enabled(bool value);

  // The platform's device; nullptr puts the null device back.
  static void device(std::shared_ptr<HapticsDevice> value);
  static HapticsDevice& device() { return *device_; }

  // How each impact rumbles a controller.
  static Rumble RumbleFor(HapticImpact impact);

  // The impacts made while enabled, oldest first.
  static const std::vector<HapticImpact>& recorded() { return recorded_; }
  // Forgets the recorded impacts and switches haptics back on; the device
  // stays (it belongs to the platform).
  static void Reset();

 private:
  static void RegisterReset();

  static inline bool enabled_ = true;
  static inline std::shared_ptr<HapticsDevice> device_ = std::make_shared<NullHapticsDevice>();
  static inline std::vector<HapticImpact> recorded_;
};

}  // namespace engine
