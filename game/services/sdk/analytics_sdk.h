// AnalyticsSdk: what the game asks of its analytics service — events, and the
// remote configs the same service serves. A phone build puts the vendor's SDK
// behind it; the desktop has JsonLinesAnalytics (game/services/sim/).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/events/event.h"

namespace game {

class AnalyticsSdk {
 public:
  // The service's own progression statuses, with its values.
  enum class ProgressionStatus : int { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

  virtual ~AnalyticsSdk() = default;

  // Asked again by every user of the service; a repeat does nothing.
  virtual void Initialize() = 0;
  virtual void NewDesignEvent(const std::string& eventId, float value) = 0;
  // An empty optional is a progression string the caller did not give.
  virtual void NewProgressionEvent(ProgressionStatus status, const std::optional<std::string>& progression01,
                                   const std::optional<std::string>& progression02,
                                   const std::optional<std::string>& progression03, std::int32_t score) = 0;

  // ---- Remote configs ------------------------------------------------------
  // Raised on the main thread, in a frame, each time the configs changed
  // after they were first ready.
  engine::Event<> OnRemoteConfigsUpdated;
  virtual bool IsRemoteConfigsReady() const = 0;
  // Raises OnRemoteConfigsUpdated now, with the configs as they are.
  void RaiseRemoteConfigsUpdated() { OnRemoteConfigsUpdated.Raise(); }
  // The configs as one content string: "{key=value; key=value;}".
  virtual std::string GetRemoteConfigsContentAsString() const = 0;
};

}  // namespace game
