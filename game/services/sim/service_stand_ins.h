// ServiceStandIns: the desktop's analytics and attribution services for one
// game scene, living as long as the scene, so the managers that use them may
// keep plain pointers to them. Every frame it lets the analytics service look
// at its remote configs file, so their values reach the game in the frame, on
// the main thread. (The social platform, NextFrameSocial, is a component of
// its own.)
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/behaviour.h"
#include "game/services/sim/json_lines_analytics.h"
#include "game/services/sim/logged_attribution.h"

namespace game::sim {

class ServiceStandIns : public engine::Behaviour {
 public:
  // The player's data folder, where the services keep their files: the folder
  // of the stored settings; none while the settings live only in memory.
  static std::optional<std::filesystem::path> PlayerDataFolder();

  // Made with the services' files in PlayerDataFolder(), the remote configs
  // served `remoteConfigsDelay` seconds of real time after the scene starts.
  explicit ServiceStandIns(double remoteConfigsDelay = JsonLinesAnalytics::DEFAULT_REMOTE_CONFIGS_DELAY);

  JsonLinesAnalytics& analytics() { return *analytics_; }
  LoggedAttribution& attribution() { return *attribution_; }

 protected:
  void Update() override;

 private:
  std::unique_ptr<JsonLinesAnalytics> analytics_;
  std::unique_ptr<LoggedAttribution> attribution_;
};

}  // namespace game::sim
