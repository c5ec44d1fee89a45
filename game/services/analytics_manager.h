// AnalyticsManager: the game's one way to report analytics events. Every call
// goes to each adapter of the scene's manager in list order, after the
// adapters have been initialised once in the run; with no manager or no
// adapter, a call only marks the analytics initialised.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/mono_singleton.h"
#include "game/services/i_analytics_adapter.h"

namespace game {

class AnalyticsManager : public MonoSingleton<AnalyticsManager> {
 public:
  using ProgressionEvent = game::ProgressionEvent;

  // The data assets of the services the game reports to.
  std::vector<std::shared_ptr<IAnalyticsAdapter>> adapters;

  static bool isInitialized();

  static void Initialize();
  static void LogDesignEvent(const std::string& category, const std::string& action, const std::string& label,
                             std::int64_t value);
  static void LogDesignEvent(const std::string& category, const std::string& action, std::int64_t value);
  static void LogDesignEvent(const std::string& category, std::int64_t value);
  static void LogProgressionEvent(ProgressionEvent progressionEvent, const std::string& progression01,
                                  const std::string& progression02,
                                  const std::optional<std::string>& progression03, std::int64_t score);

 private:
  static std::vector<std::shared_ptr<IAnalyticsAdapter>> CurrentAdapters();
};

}  // namespace game
