// RecordingAnalyticsSdk: an analytics service that keeps what it was sent, in
// order, as one line per call, so a case can compare the calls at a glance;
// its remote configs are what the case sets.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/services/sdk/analytics_sdk.h"

namespace game::testing {

class RecordingAnalyticsSdk : public AnalyticsSdk {
 public:
  void Initialize() override { calls.push_back("initialize"); }
  void NewDesignEvent(const std::string& eventId, float value) override {
    calls.push_back(fmt::format("design {0} {1}", eventId, value));
  }
  void NewProgressionEvent(ProgressionStatus status, const std::optional<std::string>& progression01,
                           const std::optional<std::string>& progression02,
                           const std::optional<std::string>& progression03, std::int32_t score) override {
    const auto text = [](const std::optional<std::string>& part) { return part ? *part : std::string("null"); };
    calls.push_back(fmt::format("progression {0} {1} {2} {3} {4}", static_cast<int>(status), text(progression01),
                                text(progression02), text(progression03), score));
  }

  bool IsRemoteConfigsReady() const override { return remoteConfigsReady; }
  std::string GetRemoteConfigsContentAsString() const override { return remoteConfigs; }

  std::vector<std::string> calls;
  bool remoteConfigsReady = false;
  std::string remoteConfigs;
};

}  // namespace game::testing
