/*
 * Hands the scene's two clips to the sound manager once, at the start, or logs an error when there
 * is no manager.
 */
#include "game/scenes/scene_music.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "game/sound/sound_manager.h"

namespace game::scenes {

void SceneMusic::Start() {
  SoundManager* sounds = SoundManager::instance();
  if (sounds == nullptr) {
    engine::log::Error("SceneMusic '{0}': no sound manager in the scene; the music does not play", gameObject().name());
    return;
  }
  sounds->PlayMusic(intro, loop);
}

}  // namespace game::scenes
