/*
 * Answers promotion and consent requests within the call itself: each method writes to the log,
 * then runs the caller's callback, if it takes one and uses it, before returning. Nothing is
 * stored between calls, so no order among them is needed.
 */
#include "game/services/orvell_promotion_editor.h"

#include <utility>

#include "game/services/orvell_log.h"

namespace game::orvell {

void OrvellPromotionEditor::ShowOrvellPromo(std::function<void()> closedCallback,
                                            std::function<void(int)> promotionResultCallback) {
  RequestOrvellPromo(std::move(promotionResultCallback), std::move(closedCallback));
}

void OrvellPromotionEditor::RequestOrvellPromo(std::function<void(int)> callback,
                                               std::function<void()> closedCallback) {
  Log::Debug("Promotion shown.");
  // The result goes out before the close, the order OrvellSDKManager builds on: a loaded promotion
  // starts nothing there, and the close that follows starts the switch. An empty std::function
  // would throw when called, hence the tests.
  if (callback) callback(OnPromotionResultArgs::PROMOTION_LOADED);
  if (closedCallback) closedCallback();
}

void OrvellPromotionEditor::ShowGDPR() { Log::Debug("GDPR Shown"); }

void OrvellPromotionEditor::ShowGDPR(std::function<void(bool)> callback) {
  Log::Debug("GDPR Shown and accepted. GDPR Optin will always return true in the editor.");
  if (callback) callback(true);
}

// The callback is dropped, so it never hears an error.
void OrvellPromotionEditor::RegisterErrorCallback(std::function<void(std::string)>) {
  Log::Warning("No native SDK to debug.");
}

GDPROptInStatus OrvellPromotionEditor::IsGDPROptIn() {
  Log::Debug("GDPR OptIn will always return GDPR_ACCEPTED in the editor.");
  return GDPROptInStatus::GDPR_ACCEPTED;
}

bool OrvellPromotionEditor::IsInGDPRCountry() {
  Log::Debug("GDPR Country is true. Will always return true in the editor.");
  return true;
}

void OrvellPromotionEditor::FetchSquare(std::function<void()> squareReadyCallback) {
  Log::Debug("Square fetched.");
  if (squareReadyCallback) squareReadyCallback();
}

void OrvellPromotionEditor::ShowSquare(engine::Vector2) { Log::Debug("Square shown."); }

void OrvellPromotionEditor::RemoveSquare() { Log::Debug("Square Removed"); }

}  // namespace game::orvell
