// JsonLinesAnalytics: the analytics service on the desktop. Each event is one
// JSON object on its own line of analytics.jsonl in the player's data folder,
// written and flushed as it is sent:
//   {"event":"design","id":"AB_BG:Colors","value":0}
//   {"event":"progression","status":"start","progression01":"Level-001",
//    "progression02":"SubLevel-2","progression03":null,"score":0}
// The file is rolled at FILE_SIZE_LIMIT (see RollingLinesFile). As the real
// service does, it drops (with a warning) events sent before it was initialised.
// Its remote configs come from remote-configs.txt (see RemoteConfigsFile).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/services/sdk/analytics_sdk.h"
#include "game/services/sim/remote_configs_file.h"
#include "game/services/sim/rolling_lines_file.h"

namespace game::sim {

class JsonLinesAnalytics : public AnalyticsSdk {
 public:
  static constexpr const char* FILE_NAME = "analytics.jsonl";
  static constexpr std::uintmax_t FILE_SIZE_LIMIT = 5 * 1024 * 1024;

  static constexpr double DEFAULT_REMOTE_CONFIGS_DELAY = 2.0;

  // Events go to `folder`/analytics.jsonl, and the remote configs come from
  // the same folder `remoteConfigsDelay` seconds after the first poll; with
  // no folder (a game whose settings live only in memory), events are kept
  // nowhere and the remote configs are never ready.
  explicit JsonLinesAnalytics(std::optional<std::filesystem::path> folder,
                              double remoteConfigsDelay = DEFAULT_REMOTE_CONFIGS_DELAY,
                              std::uintmax_t sizeLimit = FILE_SIZE_LIMIT);

  void Initialize() override;
  void NewDesignEvent(const std::string& eventId, float value) override;
  void NewProgressionEvent(ProgressionStatus status, const std::optional<std::string>& progression01,
                           const std::optional<std::string>& progression02,
                           const std::optional<std::string>& progression03, std::int32_t score) override;

  bool IsRemoteConfigsReady() const override { return remoteConfigs_.ready(); }
  std::string GetRemoteConfigsContentAsString() const override { return remoteConfigs_.content(); }
  // Called every frame on the main thread with the real time: reads the
  // remote configs when due, and announces content that changed after they
  // were first ready (their first arrival is told by IsRemoteConfigsReady).
  void PollRemoteConfigs(double now);

 private:
  void Write(const std::string& line);

  std::unique_ptr<RollingLinesFile> file_;
  RemoteConfigsFile remoteConfigs_;
  bool initialized_ = false;
};

}  // namespace game::sim
