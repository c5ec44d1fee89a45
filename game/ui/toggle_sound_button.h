// ToggleSoundButton: switches all game audio. Off, the toggle holds the
// sound manager's global mute; on, it lets go of it (another holder, such as
// an ad playing, may still keep the game silent).
#pragma once

#include "game/ui/toggle_button.h"

namespace game {

class ToggleSoundButton : public ToggleButton {
 public:
  bool currentValue = false;

  bool GetValue() const override { return currentValue; }
  void SetValue(bool value) override;

 protected:
  // A toggle that goes away lets go of the mute it holds: nothing else could.
  void OnDestroy() override;
};

}  // namespace game
