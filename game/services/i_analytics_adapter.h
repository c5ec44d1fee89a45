// IAnalyticsAdapter: one analytics service as AnalyticsManager reaches it.
// Adapters are data assets: the scene lists them, and they live for the run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// Where a figure stands in its progression, as analytics report it.
enum class ProgressionEvent : int { Start = 0, Complete = 1, Fail = 2 };

class IAnalyticsAdapter {
 public:
  virtual ~IAnalyticsAdapter() = default;

  virtual void Initialize() = 0;
  // Empty parts are ones the caller did not give.
  virtual void LogDesignEvent(const std::string& category, const std::string& action, const std::string& label,
                              std::int64_t value) = 0;
  virtual void LogProgressionEvent(ProgressionEvent progressionEvent, const std::string& progression01,
                                   const std::string& progression02,
                                   const std::optional<std::string>& progression03, std::int64_t score) = 0;
};

}  // namespace game
