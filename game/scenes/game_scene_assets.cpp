#include "game/scenes/game_scene_assets.h"

#include <optional>
#include <utility>
#include <vector>

#include "game/content/content_loader.h"

namespace game::scenes {

std::unique_ptr<GameSceneAssets> GameSceneAssets::Load(const Paths& paths, std::string& error) {
  std::vector<engine::DataError> errors;
  std::optional<GameSceneSettings> settings = GameSceneSettings::Load(paths.scenes / "game.json", errors);
  std::optional<ShadowSetup> shadow = ShadowSetup::Load(paths.scenes / "shadow.json", errors);
  if (!settings || !shadow) {
    error = engine::JoinErrors(errors);
    return nullptr;
  }
  ContentLibrary content = ContentLoader({shadow->lowResWidth, shadow->lowResHeight}).Load(paths.content);
  if (!content.ok()) {
    error = content.report();
    return nullptr;
  }
  if (content.packs().empty()) {
    error = paths.content.generic_string() + ": no pack to play (has the figure baker run?)\n";
    return nullptr;
  }
  return std::unique_ptr<GameSceneAssets>(new GameSceneAssets(std::move(*settings), *shadow, std::move(content)));
}

GameSceneAssets::GameSceneAssets(GameSceneSettings settingsRead, ShadowSetup shadowRead, ContentLibrary contentRead)
    : settings(std::move(settingsRead)),
      shadow(shadowRead),
      content(std::move(contentRead)),
      lowResShadow("Shadow low res", shadow.lowResWidth, shadow.lowResHeight),
      displayShadow("Shadow display", shadow.displayWidth, shadow.displayHeight) {}

}  // namespace game::scenes
