/*
 * Turns a clip into its name, here where AudioClip is a complete type.
 */
#include "game/core/text_form.h"

#include "engine/audio/audio_clip.h"

namespace game {

std::string TextForm(const std::shared_ptr<const engine::AudioClip>& clip) {
  return clip == nullptr ? "null" : clip->name();
}

}  // namespace game
