// The promotion bridge's result records and status values, as the native
// plug-in numbers them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game::orvell {

struct OnGDPRResultArgs {
  explicit OnGDPRResultArgs(bool hasBeenAccepted) : HasBeenAccepted(hasBeenAccepted) {}
  bool HasBeenAccepted;
};

struct OnPromotionResultArgs {
  enum PromotionResultEnum {
    PROMOTION_LOADED = 0,
    PROMOTION_LOADED_WITH_VIDEO = 1,
    PROMOTION_FAILED_UNDEFINED_ERROR = 2,
    __PROMOTION_GDPR_ACCEPTED = 3,
    __PROMOTION_GDRP_REFUSED = 4,
    PROMOTION_FAILED_ALREADY_IN_PROGRESS = 5,
  };

  explicit OnPromotionResultArgs(int promotionResult) : PromotionResult(promotionResult) {}
  int PromotionResult;
};

struct OnErrorRaisedArgs {
  explicit OnErrorRaisedArgs(std::string message) : Message(std::move(message)) {}
  std::string Message;
};

enum class GDPROptInStatus { GDPR_ACCEPTED = 0, GDPR_REFUSED = 1, GDPR_FIRST_LAUNCH = 2 };

// "true" or "false" in any case, as the plug-in writes booleans; nullopt for
// anything else.
std::optional<bool> ParseBoolean(std::string_view text);
// A consent answer sent as text: "true" or "false" in any case. Anything else
// is a refusal, with a warning: consent is never assumed.
bool ParseConsentAnswer(std::string_view text);

// The enumeration's name of a promotion result; a number outside it as digits.
std::string PromotionResultName(int promotionResult);
// "GDPR_ACCEPTED", "GDPR_REFUSED", "GDPR_FIRST_LAUNCH", or the number.
std::string GDPROptInStatusName(GDPROptInStatus status);

}  // namespace game::orvell
