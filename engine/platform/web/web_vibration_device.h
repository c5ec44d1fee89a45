// WebVibrationDevice: the page's haptics device, the phone's vibration motor
// through the browser's Vibration API. A phone has one motor and no
// strengths: an impact that moves either of a controller's motors buzzes it
// for the impact's time. Browsers and desktops without the API, and a page
// the player has not touched yet (the bot plays without touching it), feel
// nothing.
#pragma once

#include "engine/haptics/haptics_device.h"

namespace engine {

class WebVibrationDevice final : public HapticsDevice {
 public:
  bool connected() const override;
  void Play(const Rumble& rumble) override;
};

}  // namespace engine
