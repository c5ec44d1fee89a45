/*
 * Reads six controller files from one folder through a shared helper and returns them only as a
 * complete set. A file that fails leaves its controller null, and the null check waits until all
 * six have been tried, so one run gathers the errors of every file.
 */
#include "game/scenes/game_scene_animations.h"

#include <iterator>

#include "engine/animation/animation_asset_loader.h"

namespace game::scenes {

std::optional<GameSceneAnimations> GameSceneAnimations::Load(const std::filesystem::path& folder,
                                                             std::vector<engine::DataError>& errors) {
  engine::AnimationAssetLoader loader;
  const auto load = [&](const char* file) -> Controller {
    engine::AnimationLoadResult<engine::RuntimeAnimatorController> loaded =
        loader.LoadRuntimeAnimatorController(folder / file);
    // Appended rather than assigned: the list belongs to the caller and may already hold errors
    // from files read earlier.
    errors.insert(errors.end(), std::make_move_iterator(loaded.errors.begin()),
                  std::make_move_iterator(loaded.errors.end()));
    return loaded.asset;
  };
  GameSceneAnimations animations;
  animations.settingsPanel = load("settings_panel.controller.json");
  animations.newCategoryBanner = load("new_category_banner.controller.json");
  animations.polaroid = load("polaroid.controller.json");
  animations.lamp = load("lamp.controller.json");
  animations.audience = load("audience.controller.json");
  animations.audiencePerson = load("audience_person.controller.json");
  if (!animations.settingsPanel || !animations.newCategoryBanner || !animations.polaroid || !animations.lamp ||
      !animations.audience || !animations.audiencePerson)
    return std::nullopt;
  return animations;
}

}  // namespace game::scenes
