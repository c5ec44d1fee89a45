// StatsManager: the player's coins, a score with its stored best, and the
// player's name. Coins are stored whenever they change (committed with the
// frame), so a game killed without a pause keeps every coin it paid out; on
// pause and resume they are also written to disk at once.
#pragma once

#include <string>

#include "engine/core/static_reset.h"
#include "engine/events/event.h"
#include "game/core/mono_singleton.h"

namespace game {

class StatsManager : public MonoSingleton<StatsManager> {
 public:
  static inline engine::Event<int> onScoreChanged;
  static inline engine::Event<int> onDisplayedCurrencyChanged;
  static inline engine::Event<std::string> onPlayerNameChanged;
  // Clears the shared events (registered with the engine's static reset
  // from the start: a coin display may listen before any manager wakes).
  static void ResetStatics();

  // Coins of a new player (authored).
  int _startCurrencyAmount = 380;

  int currentScore() const { return currentScore_; }
  int currency() const { return currency_; }
  // What coin displays show: `currency`, except while one counts up towards it.
  int displayedCurrency() const { return displayedCurrency_; }
  int bestScore() const;

  // The stored name; a fresh install is named "Guest_" and three random digits.
  std::string PlayerName() const;
  void PlayerName(const std::string& name);

  void ResetCurrentScore();
  void AddScore(int score);
  void SetScore(int score);
  // Stores the current score as the best when it beats it; says whether it did.
  bool UpdateBestScore();

  // Adds `amount` coins (negative to spend); with `affectsDisplayedCurrency`
  // the displayed amount moves with them.
  void AddCurrency(int amount, bool affectsDisplayedCurrency);
  void AddDisplayedCurrency(int amount);
  // Stores `currency` and writes the stored settings to disk.
  void SaveCurrency();

 protected:
  void OnAwake() override;
  void OnApplicationPause(bool paused) override;

 private:
  int currentScore_ = 0;
  int currency_ = 0;
  int displayedCurrency_ = 0;
  static inline const bool registered_ = (engine::StaticReset::Register(&ResetStatics), true);
};

}  // namespace game
