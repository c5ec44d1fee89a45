/*
 * Turns the stored word into the plug-in settings' two consent flags, and writes the word that
 * matches the player's answer.
 */
#include "game/services/sim/promo_consent_memory.h"

#include <string>

#include "engine/log/log.h"
#include "engine/settings/stored_settings.h"

namespace game::sim {

PromoPluginSettings PromoConsentMemory::Recall(PromoPluginSettings settings) {
  // With no key, the caller's own consent flags pass through unchanged.
  if (!engine::StoredSettings::HasKey(KEY)) return settings;
  const std::string answer = engine::StoredSettings::GetString(KEY);
  if (answer == ACCEPTED || answer == REFUSED) {
    settings.consentAnswered = true;
    settings.consentAccepted = answer == ACCEPTED;
    return settings;
  }
  const std::string file = engine::StoredSettings::file().empty() ? "the stored settings (in memory)"
                                                                  : engine::StoredSettings::file().string();
  engine::log::Warning("{0}: {1}: expected \"{2}\" or \"{3}\", found \"{4}\"; the consent window asks again", file,
                       KEY, ACCEPTED, REFUSED, answer);
  // Both flags are cleared, so an answer already present in the caller's settings does not stand
  // in for the unreadable one.
  settings.consentAnswered = false;
  settings.consentAccepted = false;
  return settings;
}

void PromoConsentMemory::Remember(bool accepted) {
  engine::StoredSettings::SetString(KEY, accepted ? ACCEPTED : REFUSED);
}

}  // namespace game::sim
