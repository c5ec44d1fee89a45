/*
 * Keeps a toggle's state and passes each change to an animator's boolean.
 */
#include "game/screens/settings_button.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace game {

void SettingsButton::SetValue(bool value) {
  // Stored before the animator check, so GetValue reports the new value even when no animator is
  // set.
  isOpened = value;
  if (animator == nullptr) {
    engine::log::Error("The settings button on \"{0}\" has no animator to open the panel with", gameObject().name());
    return;
  }
  animator->SetBool(IS_OPENED_KEY, value);
}

void SettingsButton::RemapReferences(const engine::ObjectRemap& remap) {
  ToggleButton::RemapReferences(remap);
  animator = remap.Map(animator);
}

}  // namespace game
