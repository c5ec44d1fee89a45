// GameSceneSounds: the sounds the scene "Game" plays, synthesised by the
// build into one folder (build/<preset>/assets/sounds), one WAV file a sound
// named after it:
//
//   effects   "button", "StickerPop", "CoinStep", "CoinExplosion", the shop's
//             "LotteryTick", the lamp's "Whoosh", the audience's "Cheer" and
//             one "Subject_<id>" per subject of the content: the sound
//             manager's named effects
//   music     "MusicIntro", played once, then "MusicLoop" over and over
//   guide     "GuideTone", the looping tone of the sound of the match, and
//             "GuideChime" (GuideSound's own, not the sound manager's)
//
// The files are only looked for here; each is read the first time it plays.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/data/data_error.h"

namespace engine {
class AudioClip;
}

namespace game {
class ContentLibrary;
}

namespace game::scenes {

struct GameSceneSounds {
  using Clip = std::shared_ptr<const engine::AudioClip>;

  static constexpr const char* kButton = "button";
  static constexpr const char* kStickerPop = "StickerPop";
  static constexpr const char* kCoinStep = "CoinStep";
  static constexpr const char* kCoinExplosion = "CoinExplosion";
  static constexpr const char* kLotteryTick = "LotteryTick";
  static constexpr const char* kWhoosh = "Whoosh";
  static constexpr const char* kCheer = "Cheer";  // the audience's
  static constexpr const char* kSubjectPrefix = "Subject_";
  static constexpr const char* kMusicIntro = "MusicIntro";
  static constexpr const char* kMusicLoop = "MusicLoop";

  std::vector<Clip> effects;
  Clip musicIntro;
  Clip musicLoop;
  Clip guideTone;
  Clip guideChime;

  // The effect called `name`; nullptr when there is none.
  Clip Effect(std::string_view name) const;

  // Every sound in `folder`; nothing when some file is missing, with one
  // error a missing file in `errors`.
  static std::optional<GameSceneSounds> Load(const std::filesystem::path& folder, const ContentLibrary& content,
                                             std::vector<engine::DataError>& errors);
};

}  // namespace game::scenes
