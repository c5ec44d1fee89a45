/*
 * Translates the plug-in's text messages into typed events raised on this component, parsing the
 * text where it carries an answer and ignoring it elsewhere.
 */
#include "game/services/orvell_ios_callback_receiver.h"

namespace game::orvell {

void OrvellIOSCallbackReceiver::InterstitielDidLoad(std::string_view value) {
  // Unreadable text counts as false without a warning: "TRUE" raises result 1, "yes" raises result
  // 0. IsGdpr parses through ParseConsentAnswer instead, which logs such text.
  const bool withVideo = ParseBoolean(value).value_or(false);
  onPromotionResult.Raise(OnPromotionResultArgs(withVideo ? OnPromotionResultArgs::PROMOTION_LOADED_WITH_VIDEO
                                                          : OnPromotionResultArgs::PROMOTION_LOADED));
}

void OrvellIOSCallbackReceiver::InterstitielDidFailToLoad(std::string_view) {
  onPromotionResult.Raise(OnPromotionResultArgs(OnPromotionResultArgs::PROMOTION_FAILED_UNDEFINED_ERROR));
}

void OrvellIOSCallbackReceiver::InterstitielDidClose(std::string_view) { onPromotionClosed.Raise(); }

void OrvellIOSCallbackReceiver::IsGdpr(std::string_view value) {
  onGDPRResult.Raise(OnGDPRResultArgs(ParseConsentAnswer(value)));
}

void OrvellIOSCallbackReceiver::SquareIsReady(std::string_view) { onSquareReady.Raise(); }

}  // namespace game::orvell
