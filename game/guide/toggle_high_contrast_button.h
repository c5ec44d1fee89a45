// ToggleHighContrastButton: the settings panel's "High contrast": switches
// the circles between the high-contrast palette and their usual colours
// (UIManager::highContrast). Without a controller manager in the scene it
// reads off and changes nothing but what it stores.
#pragma once

#include "game/ui/toggle_button.h"

namespace game {

class ToggleHighContrastButton : public ToggleButton {
 public:
  bool GetValue() const override;
  void SetValue(bool value) override;
};

}  // namespace game
