/*
 * Applies the options to the assets, registers the scenes and loads the start scene last. The bot
 * is created in the callback given to the registration, the answerer directly in the constructor.
 */
#include "app/game_session.h"

#include <utility>

#include "engine/core/scene_manager.h"
#include "game/scenes/scene_names.h"

namespace app {

GameSession::GameSession(game::scenes::GameSceneAssets& assets, SessionOptions options)
    : options_(std::move(options)) {
  if (options_.noAds) assets.services.ads.enabled = false;
  if (autoplay()) answerer_ = &game::scenes::AutoplayOverlayAnswerer::Create();
  game::scenes::RegisterScenes(
      assets,
      [this] {
        if (!autoplay()) return;
        game::scenes::AutoplayBot& bot = game::scenes::AutoplayBot::Create(options_.autoplayFigures);
        if (options_.onFigurePlayed) bot.OnFigurePlayed.Subscribe(options_.onFigurePlayed);
      },
      assets.services.promotion);
  engine::SceneManager::LoadScene(game::scenes::kStartScene);
}

bool GameSession::botDone() const {
  const game::scenes::AutoplayBot* bot = game::scenes::AutoplayBot::instance();
  // Until that callback has run there may be no bot, which counts as not done.
  return autoplay() && bot != nullptr && bot->done();
}

}  // namespace app
