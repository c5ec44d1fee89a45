/*
 * Makes both services along with the component and passes the engine's real time to the analytics
 * each frame.
 */
#include "game/services/sim/service_stand_ins.h"

#include "engine/settings/stored_settings.h"
#include "engine/time/time.h"

namespace game::sim {

std::optional<std::filesystem::path> ServiceStandIns::PlayerDataFolder() {
  const std::filesystem::path settings = engine::StoredSettings::file();
  // An empty path has an empty parent, and names joined to that would be relative to the working
  // directory.
  if (settings.empty()) return std::nullopt;
  return settings.parent_path();
}

ServiceStandIns::ServiceStandIns(double remoteConfigsDelay)
    : analytics_(std::make_unique<JsonLinesAnalytics>(PlayerDataFolder(), remoteConfigsDelay)),
      attribution_(std::make_unique<LoggedAttribution>()) {}

void ServiceStandIns::Update() { analytics_->PollRemoteConfigs(engine::Time::realtimeSinceStartup()); }

}  // namespace game::sim
