// ToggleVibrationButton: switches the haptics on and off for the whole game.
#pragma once

#include "game/ui/toggle_button.h"

namespace game {

class ToggleVibrationButton : public ToggleButton {
 public:
  bool GetValue() const override;
  void SetValue(bool value) override;
};

}  // namespace game
