#include "game/ui/toggle_sound_button.h"

#include <algorithm>

#include "game/sound/sound_manager.h"

namespace game {

namespace {

bool HoldsMute(const ToggleSoundButton* toggle) {
  const auto& muters = SoundManager::muters();
  return std::find(muters.begin(), muters.end(), toggle) != muters.end();
}

}  // namespace

void ToggleSoundButton::SetValue(bool value) {
  // Off is one hold of the mute, however often it is set off: a single "on"
  // must always be enough to let go of it.
  if (value || !HoldsMute(this)) SoundManager::SetMuteState(!value, this);
  currentValue = value;
}

void ToggleSoundButton::OnDestroy() {
  if (HoldsMute(this)) SoundManager::UnmuteAudio(this);
}

}  // namespace game
