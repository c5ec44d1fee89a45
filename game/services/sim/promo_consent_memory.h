// PromoConsentMemory: the desktop plug-in's memory of the player's answer to
// the consent window, kept with the player's stored settings under a key of
// its own, so that the window asks on the first launch only. The answer is
// written as "accepted" or "refused"; anything else found under the key is
// reported (the store's file, the key, what was expected) and forgotten, so
// the window asks again: consent is never assumed.
#pragma once

#include "game/services/sim/threaded_promo_plugin.h"

namespace game::sim {

class PromoConsentMemory {
 public:
  static constexpr const char* KEY = "PromoPluginConsent";
  static constexpr const char* ACCEPTED = "accepted";
  static constexpr const char* REFUSED = "refused";

  // `settings` with the remembered answer in consentAnswered and consentAccepted.
  static PromoPluginSettings Recall(PromoPluginSettings settings);
  static void Remember(bool accepted);
};

}  // namespace game::sim
