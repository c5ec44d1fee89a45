/*
 * Registers a builder for each of the two scenes; nothing is built until the scene manager calls
 * one.
 */
#include <utility>

#include "engine/core/scene_manager.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/game_scene_assets.h"
#include "game/scenes/scene_names.h"
#include "game/scenes/start_scene.h"
#include "game/services/orvell_promo_args.h"
#include "game/services/sim/threaded_promo_plugin.h"

namespace game::scenes {

void RegisterScenes(GameSceneAssets& assets, std::function<void()> addToGameScene,
                    const sim::PromoPluginSettings& promotion) {
  // The assets are held by reference but the promotion settings are copied, since the shorter
  // overload passes a local that is gone once it returns.
  engine::SceneManager::Register(kStartScene, [&assets, promotion](engine::Scene&) {
    BuildStartScene(assets.settings.wallColor, promotion);
  });
  engine::SceneManager::Register(kGameScene, [&assets, extra = std::move(addToGameScene)](engine::Scene&) {
    BuildGameScene(assets);
    // An empty function is skipped, which is the case when the caller leaves out the default
    // argument.
    if (extra) extra();
  });
}

void RegisterScenes(GameSceneAssets& assets, std::function<void()> addToGameScene) {
  sim::PromoPluginSettings nothingToShow;
  nothingToShow.promotionResult = orvell::OnPromotionResultArgs::PROMOTION_FAILED_UNDEFINED_ERROR;
  nothingToShow.inConsentCountry = false;
  nothingToShow.answerDelay = 0.0;
  RegisterScenes(assets, std::move(addToGameScene), nothingToShow);
}

}  // namespace game::scenes
