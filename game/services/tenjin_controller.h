// TenjinController: tells the attribution service of this install as the game
// scene comes up — the instance for the game's API key, opted in, connected.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "game/services/sdk/attribution_sdk.h"

namespace game {

class TenjinController : public engine::Behaviour {
 public:
  static constexpr std::size_t API_KEY_LENGTH = 32;

  AttributionSdk* sdk = nullptr;
  // A secret: never written to the log, whole or in part.
  std::string apiKey;

  // API_KEY_LENGTH capital letters and digits, the form the service issues.
  static bool IsApiKey(std::string_view key);

 protected:
  void Awake() override;
};

}  // namespace game
