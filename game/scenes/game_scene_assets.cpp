/*
 * Gathers what the scene is built from, in stages, and gives back either a whole object or null
 * with the reason in `error`. The five scene-level reads share one error list and are judged
 * together; content follows, since it needs the shadow's size, and sounds follow content. The
 * constructor then takes over the results and creates the two shadow textures.
 */
#include "game/scenes/game_scene_assets.h"

#include <optional>
#include <utility>
#include <vector>

#include "game/content/content_loader.h"
#include "game/effects/finish_state_behaviours.h"

namespace game::scenes {

std::unique_ptr<GameSceneAssets> GameSceneAssets::Load(const Paths& paths, std::string& error) {
  // Before any controller loads: the scene's and the figures' shadow animations name them.
  RegisterFinishStateBehaviours();
  std::vector<engine::DataError> errors;
  std::optional<GameSceneSettings> settings = GameSceneSettings::Load(paths.scenes / "game.json", errors);
  std::optional<ShadowSetup> shadow = ShadowSetup::Load(paths.scenes / "shadow.json", errors);
  std::optional<sim::StandInSettings> services = sim::StandInSettings::Load(paths.scenes / "services.json", errors);
  std::optional<SkinCatalog> skins = SkinCatalog::Load(paths.scenes / "skins.json", errors);
  // An empty path means the folder beside the scenes one. The ".." is folded in the text alone,
  // without asking the disk: "assets/scenes/../animations" becomes "assets/animations".
  const std::filesystem::path animationsFolder =
      paths.animations.empty() ? (paths.scenes / ".." / "animations").lexically_normal() : paths.animations;
  std::optional<GameSceneAnimations> animations = GameSceneAnimations::Load(animationsFolder, errors);
  if (!settings || !shadow || !services || !skins || !animations) {
    error = engine::JoinErrors(errors);
    return nullptr;
  }
  // Dereferencing `shadow` is valid only after the check above. Content problems come through the
  // library's own report, not through `errors`.
  ContentLibrary content = ContentLoader({shadow->lowResWidth, shadow->lowResHeight}).Load(paths.content);
  if (!content.ok()) {
    error = content.report();
    return nullptr;
  }
  if (content.packs().empty()) {
    error = paths.content.generic_string() + ": no pack to play (has the figure baker run?)\n";
    return nullptr;
  }
  // The sounds come last: one of them is named after each subject.
  const std::filesystem::path soundsFolder =
      paths.sounds.empty() ? (paths.content / ".." / "sounds").lexically_normal() : paths.sounds;
  std::optional<GameSceneSounds> sounds = GameSceneSounds::Load(soundsFolder, content, errors);
  if (!sounds) {
    error = engine::JoinErrors(errors);
    return nullptr;
  }
  return std::unique_ptr<GameSceneAssets>(new GameSceneAssets(std::move(*settings), *shadow, std::move(*services),
                                                              std::move(content), std::move(*skins),
                                                              std::move(*animations), std::move(*sounds)));
}

// The texture sizes are read from the member `shadow`, not from the parameter. Members initialise
// in the order the class declares them, whatever the order here, so `shadow` must stay declared
// before both textures.
GameSceneAssets::GameSceneAssets(GameSceneSettings settingsRead, ShadowSetup shadowRead,
                                 sim::StandInSettings servicesRead, ContentLibrary contentRead, SkinCatalog skinsRead,
                                 GameSceneAnimations animationsRead, GameSceneSounds soundsRead)
    : settings(std::move(settingsRead)),
      shadow(shadowRead),
      services(std::move(servicesRead)),
      content(std::move(contentRead)),
      skins(std::move(skinsRead)),
      animations(std::move(animationsRead)),
      sounds(std::move(soundsRead)),
      lowResShadow("Shadow low res", shadow.lowResWidth, shadow.lowResHeight),
      displayShadow("Shadow display", shadow.displayWidth, shadow.displayHeight) {}

}  // namespace game::scenes
