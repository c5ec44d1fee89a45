/*
 * Turns analytics events into single lines of JSON and appends them to a file. Both event methods
 * format their line and pass it to Write, which drops it until Initialize has been called and
 * otherwise appends it if there is a file. Remote configs take a separate path: PollRemoteConfigs
 * drives their reader and raises the update notice.
 */
#include "game/services/sim/json_lines_analytics.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/log/log.h"
#include "game/services/sim/json_text.h"

namespace game::sim {
namespace {

// Undefined leaves the switch and shares the final return with values outside the enum.
std::string StatusName(AnalyticsSdk::ProgressionStatus status) {
  switch (status) {
    case AnalyticsSdk::ProgressionStatus::Start: return "start";
    case AnalyticsSdk::ProgressionStatus::Complete: return "complete";
    case AnalyticsSdk::ProgressionStatus::Fail: return "fail";
    case AnalyticsSdk::ProgressionStatus::Undefined: break;
  }
  return "undefined";
}

// A missing text becomes a bare null, while an empty one becomes a pair of quotes, so the two stay
// distinct.
std::string JsonOptional(const std::optional<std::string>& text) { return text ? JsonText(*text) : "null"; }

// JSON has no NaN or infinity: such a value is written as null.
std::string JsonNumber(float value) { return std::isfinite(value) ? fmt::format("{0}", value) : "null"; }

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::optional<std::filesystem::path> folder, double remoteConfigsDelay,
                                       std::uintmax_t sizeLimit)
    : remoteConfigs_(folder, remoteConfigsDelay) {
  // Without a folder file_ stays null, which Write checks before appending.
  if (folder) file_ = std::make_unique<RollingLinesFile>(*folder / FILE_NAME, sizeLimit);
}

void JsonLinesAnalytics::Initialize() { initialized_ = true; }

void JsonLinesAnalytics::NewDesignEvent(const std::string& eventId, float value) {
  // Doubled braces are fmt's escape for literal ones. The id has no quotes in the pattern because
  // JsonText brings its own.
  Write(fmt::format(R"({{"event":"design","id":{0},"value":{1}}})", JsonText(eventId), JsonNumber(value)));
}

void JsonLinesAnalytics::NewProgressionEvent(ProgressionStatus status,
                                             const std::optional<std::string>& progression01,
                                             const std::optional<std::string>& progression02,
                                             const std::optional<std::string>& progression03, std::int32_t score) {
  // The status is quoted here since its fixed names need no escaping; the progression fields are
  // not, so that null can stand unquoted.
  Write(fmt::format(
      R"({{"event":"progression","status":"{0}","progression01":{1},"progression02":{2},"progression03":{3},"score":{4}}})",
      StatusName(status), JsonOptional(progression01), JsonOptional(progression02), JsonOptional(progression03),
      score));
}

void JsonLinesAnalytics::PollRemoteConfigs(double now) {
  // Read before Poll, which may itself make the configs ready; that first arrival must not be
  // raised as an update.
  const bool wasReady = remoteConfigs_.ready();
  if (remoteConfigs_.Poll(now) && wasReady) RaiseRemoteConfigsUpdated();
}

void JsonLinesAnalytics::Write(const std::string& line) {
  if (!initialized_) {
    engine::log::Warning("Analytics: an event was sent before the service was initialised; dropped: {0}", line);
    return;
  }
  if (file_) file_->Append(line);
}

}  // namespace game::sim
