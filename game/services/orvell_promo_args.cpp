/*
 * Parses the plug-in's textual booleans and gives its numeric results readable names. ParseBoolean
 * reports unknown text as nullopt, leaving each caller to choose a fallback; ParseConsentAnswer
 * chooses refusal.
 */
#include "game/services/orvell_promo_args.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/log/log.h"

namespace game::orvell {

namespace {

bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
  // The four-iterator form also compares lengths, so "tru" and "true " both fail to match "true".
  return std::equal(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
    // std::tolower is undefined for negative values other than EOF, hence the casts: a plain char
    // may be signed.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

}  // namespace

std::optional<bool> ParseBoolean(std::string_view text) {
  if (EqualsIgnoringCase(text, "true")) return true;
  if (EqualsIgnoringCase(text, "false")) return false;
  return std::nullopt;
}

bool ParseConsentAnswer(std::string_view text) {
  // The condition tests whether there is an answer, not what it is, so "false" returns here
  // without the warning.
  if (const std::optional<bool> answer = ParseBoolean(text)) return *answer;
  engine::log::Warning("OrvellSDK > Consent answer '{0}' is not true or false; taken as refused", text);
  return false;
}

std::string PromotionResultName(int promotionResult) {
  static constexpr std::array<std::string_view, 6> kNames = {
      "PROMOTION_LOADED",          "PROMOTION_LOADED_WITH_VIDEO", "PROMOTION_FAILED_UNDEFINED_ERROR",
      "__PROMOTION_GDPR_ACCEPTED", "__PROMOTION_GDRP_REFUSED",    "PROMOTION_FAILED_ALREADY_IN_PROGRESS"};
  // Names are indexed by value, so their order must follow PromotionResultEnum. 1 gives
  // "PROMOTION_LOADED_WITH_VIDEO", while -1 and 6 come back as "-1" and "6".
  if (promotionResult < 0 || promotionResult >= static_cast<int>(kNames.size()))
    return std::to_string(promotionResult);
  return std::string(kNames[static_cast<std::size_t>(promotionResult)]);
}

std::string GDPROptInStatusName(GDPROptInStatus status) {
  switch (status) {
    case GDPROptInStatus::GDPR_ACCEPTED:
      return "GDPR_ACCEPTED";
    case GDPROptInStatus::GDPR_REFUSED:
      return "GDPR_REFUSED";
    case GDPROptInStatus::GDPR_FIRST_LAUNCH:
      return "GDPR_FIRST_LAUNCH";
  }
  // Reached by numbers cast to the enum without a match, for example 7, which gives "7".
  return std::to_string(static_cast<int>(status));
}

}  // namespace game::orvell
