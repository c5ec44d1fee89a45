// JsonLinesAnalytics: the analytics service on the desktop. Each event is one
// JSON object on its own line of analytics.jsonl in the player's data folder,
// written and flushed as it is sent:
//   {"event":"design","id":"AB_BG:Colors","value":0}
//   {"event":"progression","status":"start","progression01":"Level-001",
//    "progression02":"SubLevel-2","progression03":null,"score":0}
// The file is rolled at FILE_SIZE_LIMIT (see RollingLinesFile). As the real
// service does, it drops (with a warning) events sent before it was initialised.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/services/sdk/analytics_sdk.h"
#include "game/services/sim/rolling_lines_file.h"

namespace game::sim {

class JsonLinesAnalytics : public AnalyticsSdk {
 public:
  static constexpr const char* FILE_NAME = "analytics.jsonl";
  static constexpr std::uintmax_t FILE_SIZE_LIMIT = 5 * 1024 * 1024;

  // Events go to `folder`/analytics.jsonl; with no folder (a game whose
  // settings live only in memory), they are kept nowhere.
  explicit JsonLinesAnalytics(std::optional<std::filesystem::path> folder,
                              std::uintmax_t sizeLimit = FILE_SIZE_LIMIT);

  void Initialize() override;
  void NewDesignEvent(const std::string& eventId, float value) override;
  void NewProgressionEvent(ProgressionStatus status, const std::optional<std::string>& progression01,
                           const std::optional<std::string>& progression02,
                           const std::optional<std::string>& progression03, std::int32_t score) override;

 private:
  void Write(const std::string& line);

  std::unique_ptr<RollingLinesFile> file_;
  bool initialized_ = false;
};

}  // namespace game::sim
