/*
 * Passes the settings switch straight through to the scene's sound object, looked up anew on each
 * call rather than kept.
 */
#include "game/guide/toggle_guide_sound_button.h"

#include "game/guide/guide_sound.h"

namespace game {

bool ToggleGuideSoundButton::GetValue() const {
  const GuideSound* guide = GuideSound::instance();
  return guide != nullptr && guide->on();
}

void ToggleGuideSoundButton::SetValue(bool value) {
  if (GuideSound* guide = GuideSound::instance()) guide->on(value);
}

}  // namespace game
