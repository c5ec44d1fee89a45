#include "game/ui/toggle_sound_button.h"

#include <algorithm>

#include "game/sound/sound_manager.h"

namespace game {

void ToggleSoundButton::SetValue(bool value) {
  // Off is one hold of the mute, however often it is set off: a single "on"
  // must always be enough to let go of it.
  const bool holdsMute = std::ranges::find(SoundManager::muters(), this) != SoundManager::muters().end();
  if (value || !holdsMute) SoundManager::SetMuteState(!value, this);
  currentValue = value;
}

}  // namespace game
