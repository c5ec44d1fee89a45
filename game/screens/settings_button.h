// SettingsButton: opens and closes the settings panel. The panel's animation
// state machine follows its boolean "Opened".
#pragma once

#include "game/ui/toggle_button.h"

namespace engine {
class Animator;
}

namespace game {

class SettingsButton : public ToggleButton {
 public:
  static constexpr const char* IS_OPENED_KEY = "Opened";

  bool isOpened = false;
  engine::Animator* animator = nullptr;  // set by the scene: the panel's

  bool GetValue() const override { return isOpened; }
  void SetValue(bool value) override;

  void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace game
