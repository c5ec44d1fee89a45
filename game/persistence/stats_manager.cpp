/*
 * Keeps the score and two coin counts in memory, while the best score and the name live only in
 * the stored settings and are read on each call. OnAwake loads the coins and has to run before
 * AddCurrency or SaveCurrency, which would otherwise store a count built up from 0. Later changes
 * to the score, the displayed coins or the name raise static events once the new value is in
 * place.
 */
#include "game/persistence/stats_manager.h"

#include <fmt/format.h>

#include "engine/random/random.h"
#include "engine/settings/stored_settings.h"

namespace game {
namespace {

constexpr const char* kCurrencyKey = "currency";
constexpr const char* kBestScoreKey = "bestScore";
constexpr const char* kPlayerNameKey = "PlayerName";

}  // namespace

void StatsManager::ResetStatics() {
  onScoreChanged.Clear();
  onDisplayedCurrencyChanged.Clear();
  onPlayerNameChanged.Clear();
}

void StatsManager::OnAwake() {
  currentScore_ = 0;
  currency_ = engine::StoredSettings::GetInt(kCurrencyKey, _startCurrencyAmount);
  // Loading raises no event, so a listener hears of the displayed coins only at their next change.
  displayedCurrency_ = currency_;
}

void StatsManager::OnApplicationPause(bool) { SaveCurrency(); }

int StatsManager::bestScore() const { return engine::StoredSettings::GetInt(kBestScoreKey, 0); }

std::string StatsManager::PlayerName() const {
  if (engine::StoredSettings::HasKey(kPlayerNameKey)) return engine::StoredSettings::GetString(kPlayerNameKey);
  // The number is padded with zeros to three digits, so 7 gives "Guest_007".
  const std::string name = fmt::format("Guest_{0:03}", engine::Random::Range(0, 1000));
  // Stored at once, so later calls return this name instead of drawing another.
  engine::StoredSettings::SetString(kPlayerNameKey, name);
  return name;
}

void StatsManager::PlayerName(const std::string& name) {
  engine::StoredSettings::SetString(kPlayerNameKey, name);
  onPlayerNameChanged.Raise(name);
}

void StatsManager::ResetCurrentScore() {
  currentScore_ = 0;
  onScoreChanged.Raise(0);
}

void StatsManager::AddScore(int score) {
  currentScore_ += score;
  onScoreChanged.Raise(currentScore_);
}

void StatsManager::SetScore(int score) {
  currentScore_ = score;
  onScoreChanged.Raise(score);
}

bool StatsManager::UpdateBestScore() {
  // A tie is not a new best, and with nothing stored a score of 0 is not one either.
  if (bestScore() >= currentScore_) return false;
  engine::StoredSettings::SetInt(kBestScoreKey, currentScore_);
  return true;
}

void StatsManager::AddCurrency(int amount, bool affectsDisplayedCurrency) {
  currency_ += amount;
  // Stored at once: the settings commit with the frame, so no paid coin is
  // lost to a killed process.
  engine::StoredSettings::SetInt(kCurrencyKey, currency_);
  // Without the flag the two counts part: from 380, adding 50 makes currency_ 430 while the
  // displayed count stays 380 until AddDisplayedCurrency(50) brings it level.
  if (!affectsDisplayedCurrency) return;
  displayedCurrency_ += amount;
  onDisplayedCurrencyChanged.Raise(displayedCurrency_);
}

void StatsManager::AddDisplayedCurrency(int amount) {
  displayedCurrency_ += amount;
  onDisplayedCurrencyChanged.Raise(displayedCurrency_);
}

void StatsManager::SaveCurrency() {
  engine::StoredSettings::SetInt(kCurrencyKey, currency_);
  engine::StoredSettings::Save();
}

}  // namespace game
