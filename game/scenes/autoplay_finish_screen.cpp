/*
 * Pays an offered reward without a tap: a coroutine waits a frame, adds the coins, then runs the
 * callback.
 */
#include "game/scenes/autoplay_finish_screen.h"

#include <utility>

#include "engine/log/log.h"
#include "game/persistence/stats_manager.h"

namespace game::scenes {

void AutoplayFinishScreen::ShowScreen(int amount, std::function<void()> callback) {
  StartCoroutine(Claim(amount, std::move(callback)));
}

// Takes the callback by value, so it lives on across the wait.
engine::Routine AutoplayFinishScreen::Claim(int amount, std::function<void()> callback) {
  co_await engine::NextFrame{};
  engine::log::Info("Autoplay claims {0} coins", amount);
  if (StatsManager* stats = StatsManager::instance()) stats->AddCurrency(amount, true);
  if (callback) callback();
}

}  // namespace game::scenes
