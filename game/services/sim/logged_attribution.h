// LoggedAttribution: the attribution service on the desktop. Connecting
// writes one "connect" line to the game's log, saying whether the user opted
// in; the API key is taken and kept nowhere.
#pragma once

#include <string>

#include "game/services/sdk/attribution_sdk.h"

namespace game::sim {

class LoggedAttribution : public AttributionSdk {
 public:
  AttributionSdk& GetInstance(const std::string& apiKey) override;
  void OptIn() override { optedIn_ = true; }
  void Connect() override;

 private:
  bool optedIn_ = false;
};

}  // namespace game::sim
