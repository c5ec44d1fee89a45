// GameAnalyticsAdapter: the analytics adapter over AnalyticsSdk. It joins a
// design event's parts into the service's event id, maps progression events
// onto the service's statuses and fits scores into the service's 32 bits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/services/i_analytics_adapter.h"
#include "game/services/sdk/analytics_sdk.h"

namespace game {

class GameAnalyticsAdapter : public IAnalyticsAdapter {
 public:
  // The service events go to; set by the scene, and outlives the adapter's use.
  AnalyticsSdk* sdk = nullptr;

  void Initialize() override;
  void LogDesignEvent(const std::string& category, const std::string& action, const std::string& label,
                      std::int64_t value) override;
  void LogProgressionEvent(ProgressionEvent progressionEvent, const std::string& progression01,
                           const std::string& progression02, const std::optional<std::string>& progression03,
                           std::int64_t score) override;

  // The non-empty parts, in order, joined with ':'.
  static std::string DesignEventId(const std::string& category, const std::string& action, const std::string& label);
  static AnalyticsSdk::ProgressionStatus StatusOf(ProgressionEvent progressionEvent);
  // The low 32 bits of `score`.
  static std::int32_t ScoreOf(std::int64_t score);
};

}  // namespace game
