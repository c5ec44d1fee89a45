/*
 * Keeps no state of its own: both methods go straight to the haptics' global switch.
 */
#include "game/ui/toggle_vibration_button.h"

#include "engine/haptics/haptics.h"

namespace game {

bool ToggleVibrationButton::GetValue() const { return engine::Haptics::enabled(); }

void ToggleVibrationButton::SetValue(bool value) { engine::Haptics::enabled(value); }

}  // namespace game
