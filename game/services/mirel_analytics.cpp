/*
 * Turns the game manager's figure events into progression reports. Awake subscribes two handlers,
 * and both end in LogProgression, which takes the level and sub-level from the manager and formats
 * them as names. Without a manager in Awake nothing is subscribed.
 */
#include "game/services/mirel_analytics.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "game/core/game_manager.h"
#include "game/services/analytics_manager.h"

namespace game {

// The index counts from 0 and the name from 1: 0 gives "Level-001", 41 gives "Level-042" and 1233
// gives "Level-1234", since the width is a minimum.
std::string MirelAnalytics::LevelString(int currentLevel) { return fmt::format("Level-{0:03}", currentLevel + 1); }

std::string MirelAnalytics::SubLevelString(int currentSubLevel) {
  return fmt::format("SubLevel-{0}", currentSubLevel + 1);
}

void MirelAnalytics::Awake() {
  GameManager* game = GameManager::instance();
  if (game == nullptr) {
    engine::log::Warning("MirelAnalytics '{0}': no game manager in the scene; no progression will be reported",
                         gameObject().name());
    return;
  }
  game->OnInitFigure.Subscribe([](ShadowFigure*) { LogProgression(false); });
  game->OnFigureFinished.Subscribe([](bool) { return FigureFinished_CR(); });
}

// The strings are read from the manager at the moment of the event.
void MirelAnalytics::LogProgression(bool complete) {
  GameManager* game = GameManager::instance();
  if (game == nullptr) return;
  AnalyticsManager::LogProgressionEvent(complete ? ProgressionEvent::Complete : ProgressionEvent::Start,
                                        LevelString(game->currentLevel()), SubLevelString(game->currentSubLevel),
                                        std::nullopt, 0);
}

engine::Routine MirelAnalytics::FigureFinished_CR() {
  // Logging comes before the co_await, so the level and sub-level are read before this routine
  // yields a frame, not after it.
  LogProgression(true);
  co_await engine::NextFrame{};
}

}  // namespace game
