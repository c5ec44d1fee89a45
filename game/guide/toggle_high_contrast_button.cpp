/*
 * Holds no copy of the flag here: each call looks up the scene's UIManager and reads or writes it
 * there.
 */
#include "game/guide/toggle_high_contrast_button.h"

#include "game/controls/ui_manager.h"

namespace game {

bool ToggleHighContrastButton::GetValue() const {
  const UIManager* controls = UIManager::instance();
  return controls != nullptr && controls->highContrast();
}

void ToggleHighContrastButton::SetValue(bool value) {
  if (UIManager* controls = UIManager::instance()) controls->highContrast(value);
}

}  // namespace game
