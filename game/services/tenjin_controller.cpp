/*
 * Fetches the attribution instance for the scene's key as the object wakes, then opts in and
 * connects, in that order; with no service set it logs a warning and does nothing more.
 */
#include "game/services/tenjin_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace game {

bool TenjinController::IsApiKey(std::string_view key) {
  return key.size() == API_KEY_LENGTH &&
         std::all_of(key.begin(), key.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

void TenjinController::Awake() {
  if (sdk == nullptr) {
    engine::log::Warning("TenjinController '{0}': no attribution service; this install is not attributed",
                         gameObject().name());
    return;
  }
  AttributionSdk& instance = sdk->GetInstance(apiKey);
  instance.OptIn();
  instance.Connect();
}

}  // namespace game
