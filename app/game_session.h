// The game started on its assets, the same in every program that plays it
// (the desktop's and the page's): its scenes registered, the start scene
// loading and, when a bot is to play, the bot in the game scene and its
// answerer of overlays from the start.
#pragma once

#include <functional>

#include "game/scenes/autoplay_bot.h"
#include "game/scenes/autoplay_overlay_answerer.h"
#include "game/scenes/game_scene_assets.h"

namespace app {

struct SessionOptions {
  int autoplayFigures = 0;  // 0: a player plays
  bool noAds = false;       // the ad network never fills
  // Each figure the bot played, as it is played.
  std::function<void(const game::scenes::AutoplayBot::FigureResult&)> onFigurePlayed;
};

class GameSession {
 public:
  // Registers the scenes on `assets` (which must outlive the run) and loads the start scene.
  GameSession(game::scenes::GameSceneAssets& assets, SessionOptions options);
  // The scene being built calls back into the session: it stays where it is.
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  bool autoplay() const { return options_.autoplayFigures > 0; }
  int autoplayFigures() const { return options_.autoplayFigures; }
  // The bot has played every figure asked for, or given up on one.
  bool botDone() const;
  // nullptr when no bot plays.
  const game::scenes::AutoplayOverlayAnswerer* answerer() const { return answerer_; }

 private:
  SessionOptions options_;
  game::scenes::AutoplayOverlayAnswerer* answerer_ = nullptr;
};

}  // namespace app
