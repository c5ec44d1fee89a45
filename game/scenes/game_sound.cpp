/*
 * Builds the sound manager's object with its audio channels as children, then adds the component
 * that starts the music. The scene's assets supply both the effects and the music clips.
 */
#include "game/scenes/game_sound.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "game/scenes/game_scene_assets.h"
#include "game/scenes/scene_music.h"
#include "game/sound/sound_manager.h"

namespace game::scenes {
namespace {

constexpr int kEffectChannels = 2;
constexpr float kMusicVolume = 0.6f;  // under the effects, which answer the player

engine::AudioSource& BuildChannel(const std::string& name, engine::Transform& parent) {
  return engine::GameObject::Create(name, parent).AddComponent<engine::AudioSource>();
}

}  // namespace

void BuildGameSound(const GameSceneAssets& assets) {
  engine::GameObject& object = engine::GameObject::Create("SoundManager");
  SoundManager& sounds = object.AddComponent<SoundManager>();
  // The order matters: index 0 becomes the primary effect channel and index 1 the secondary.
  for (int i = 0; i < kEffectChannels; ++i)
    sounds._sfxSource.push_back(&BuildChannel("Effects " + std::to_string(i), object.transform()));
  sounds._musicSource = &BuildChannel("Music", object.transform());
  sounds._musicSource->volume(kMusicVolume);
  sounds._sfxs = assets.sounds.effects;

  SceneMusic& music = object.AddComponent<SceneMusic>();
  // Both clips must be set before SceneMusic's Start runs, as it passes them straight to the sound
  // manager.
  music.intro = assets.sounds.musicIntro;
  music.loop = assets.sounds.musicLoop;
}

}  // namespace game::scenes
