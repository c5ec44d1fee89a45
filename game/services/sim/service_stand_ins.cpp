#include "game/services/sim/service_stand_ins.h"

#include "engine/settings/stored_settings.h"

namespace game::sim {

std::optional<std::filesystem::path> ServiceStandIns::PlayerDataFolder() {
  const std::filesystem::path settings = engine::StoredSettings::file();
  if (settings.empty()) return std::nullopt;
  return settings.parent_path();
}

ServiceStandIns::ServiceStandIns()
    : analytics_(std::make_unique<JsonLinesAnalytics>(PlayerDataFolder())),
      attribution_(std::make_unique<LoggedAttribution>()) {}

}  // namespace game::sim
