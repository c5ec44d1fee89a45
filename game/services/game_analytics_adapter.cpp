/*
 * Translates the game's analytics calls into AnalyticsSdk calls. Each logging method passes its
 * arguments through the static helpers below, which keep no state and need no SDK. With a null sdk
 * the calls do nothing.
 */
#include "game/services/game_analytics_adapter.h"

namespace game {

void GameAnalyticsAdapter::Initialize() {
  if (sdk != nullptr) sdk->Initialize();
}

void GameAnalyticsAdapter::LogDesignEvent(const std::string& category, const std::string& action,
                                          const std::string& label, std::int64_t value) {
  // A float holds whole numbers exactly up to 16,777,216; larger values may be rounded, so
  // 16,777,217 arrives as 16,777,216.
  if (sdk != nullptr) sdk->NewDesignEvent(DesignEventId(category, action, label), static_cast<float>(value));
}

void GameAnalyticsAdapter::LogProgressionEvent(ProgressionEvent progressionEvent, const std::string& progression01,
                                               const std::string& progression02,
                                               const std::optional<std::string>& progression03,
                                               std::int64_t score) {
  if (sdk != nullptr)
    sdk->NewProgressionEvent(StatusOf(progressionEvent), progression01, progression02, progression03,
                             ScoreOf(score));
}

std::string GameAnalyticsAdapter::DesignEventId(const std::string& category, const std::string& action,
                                                const std::string& label) {
  std::string id;
  // The separator is added only once the id has text, so a skipped part leaves no stray colon:
  // "shop", "" and "sword" give "shop:sword", and three empty parts give an empty id.
  for (const std::string* part : {&category, &action, &label}) {
    if (part->empty()) continue;
    if (!id.empty()) id += ':';
    id += *part;
  }
  return id;
}

AnalyticsSdk::ProgressionStatus GameAnalyticsAdapter::StatusOf(ProgressionEvent progressionEvent) {
  switch (progressionEvent) {
    case ProgressionEvent::Start:
      return AnalyticsSdk::ProgressionStatus::Start;
    case ProgressionEvent::Complete:
      return AnalyticsSdk::ProgressionStatus::Complete;
    case ProgressionEvent::Fail:
      return AnalyticsSdk::ProgressionStatus::Fail;
  }
  // Reached only by a value outside the three enumerators, such as one cast from another integer.
  return AnalyticsSdk::ProgressionStatus::Undefined;
}

// Scores within the 32-bit range pass unchanged and others wrap: 4,294,967,301 (2^32 + 5) becomes
// 5, and 2,147,483,648 becomes -2,147,483,648.
std::int32_t GameAnalyticsAdapter::ScoreOf(std::int64_t score) {
  // Two's complement by definition since C++20: the conversion keeps the low bits.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(score)));
}

}  // namespace game
