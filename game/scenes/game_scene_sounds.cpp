/*
 * Finds the scene's sound files and hands out the effects by name. Load makes one clip per
 * expected WAV file and goes on past a missing one, so the errors name them all. A missing file
 * leaves a null clip, but then the whole set is dropped; that is why Effect can ask each clip of a
 * loaded set for its name without a null test.
 */
#include "game/scenes/game_scene_sounds.h"

#include <string>
#include <system_error>

#include "engine/audio/audio_clip.h"
#include "game/content/content_library.h"
#include "game/content/shadow_animal.h"
#include "game/guide/guide_tone.h"

namespace game::scenes {

GameSceneSounds::Clip GameSceneSounds::Effect(std::string_view name) const {
  for (const Clip& clip : effects)
    if (clip->name() == name) return clip;
  return nullptr;
}

std::optional<GameSceneSounds> GameSceneSounds::Load(const std::filesystem::path& folder,
                                                     const ContentLibrary& content,
                                                     std::vector<engine::DataError>& errors) {
  const std::size_t errorsBefore = errors.size();
  const auto find = [&](const std::string& name) -> Clip {
    const std::filesystem::path file = folder / (name + ".wav");
    std::error_code ignored;
    // The error_code overload does not throw on a file system failure; such a file simply counts
    // as missing.
    if (std::filesystem::is_regular_file(file, ignored)) return std::make_shared<const engine::AudioClip>(name, file);
    errors.push_back({file.generic_string(), "", "the sound \"" + name + "\" is missing (has the build made the sounds?)"});
    return nullptr;
  };

  GameSceneSounds sounds;
  for (const char* name : {kButton, kStickerPop, kCoinStep, kCoinExplosion, kLotteryTick, kWhoosh, kCheer})
    sounds.effects.push_back(find(name));
  // A subject with the id "cat" needs the file "Subject_cat.wav".
  for (const ShadowAnimal* subject : content.animals())
    sounds.effects.push_back(find(std::string(kSubjectPrefix) + subject->id()));
  sounds.musicIntro = find(kMusicIntro);
  sounds.musicLoop = find(kMusicLoop);
  sounds.guideTone = find(GuideTone::TONE_CLIP);
  sounds.guideChime = find(GuideTone::CHIME_CLIP);
  if (errors.size() != errorsBefore) return std::nullopt;
  return sounds;
}

}  // namespace game::scenes
