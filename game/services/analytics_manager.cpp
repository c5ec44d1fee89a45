/*
 * Sends analytics calls through static methods to the adapters of the current manager instance.
 * Both logging paths call Initialize first, so a caller need not do it, and then loop over
 * CurrentAdapters. Whether that has happened is kept in a file-level flag rather than in a
 * manager, so it holds for the whole run until StaticReset clears it.
 */
#include "game/services/analytics_manager.h"

#include "engine/core/static_reset.h"

namespace game {
namespace {

// Once per run: a new run (or test) begins uninitialised.
bool initialized = false;

void ForgetInitialization() { initialized = false; }

}  // namespace

bool AnalyticsManager::isInitialized() { return initialized; }

// Returns a copy of the list, so a loop over it keeps its adapters alive and is not disturbed if a
// call changes the manager's own list.
std::vector<std::shared_ptr<IAnalyticsAdapter>> AnalyticsManager::CurrentAdapters() {
  const AnalyticsManager* manager = instance();
  return manager != nullptr ? manager->adapters : std::vector<std::shared_ptr<IAnalyticsAdapter>>{};
}

void AnalyticsManager::Initialize() {
  if (initialized) return;
  engine::StaticReset::Register(&ForgetInitialization);
  for (const auto& adapter : CurrentAdapters()) adapter->Initialize();
  initialized = true;
}

void AnalyticsManager::LogDesignEvent(const std::string& category, const std::string& action,
                                      const std::string& label, std::int64_t value) {
  Initialize();
  for (const auto& adapter : CurrentAdapters()) adapter->LogDesignEvent(category, action, label, value);
}

// The shorter overloads pass empty strings for the parts they lack and end in the four-argument
// one, which alone initialises and loops.
void AnalyticsManager::LogDesignEvent(const std::string& category, const std::string& action, std::int64_t value) {
  LogDesignEvent(category, action, "", value);
}

void AnalyticsManager::LogDesignEvent(const std::string& category, std::int64_t value) {
  LogDesignEvent(category, "", "", value);
}

void AnalyticsManager::LogProgressionEvent(ProgressionEvent progressionEvent, const std::string& progression01,
                                           const std::string& progression02,
                                           const std::optional<std::string>& progression03, std::int64_t score) {
  Initialize();
  for (const auto& adapter : CurrentAdapters())
    adapter->LogProgressionEvent(progressionEvent, progression01, progression02, progression03, score);
}

}  // namespace game
