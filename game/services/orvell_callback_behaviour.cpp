/*
 * Ties five OrvellPromo subscriptions to a component's lifetime: both constructors call
 * SubscribeToEvents, and the destructor hands the stored subscriptions back.
 */
#include "game/services/orvell_callback_behaviour.h"

#include "game/services/orvell_promo.h"

namespace game::orvell {

void OrvellCallbackBehaviour::SubscribeToEvents() {
  // The lambdas call virtual methods when an event is raised, so a subclass's overrides are
  // reached although the base constructor subscribes. They capture this, which is why the
  // destructor must unsubscribe all five.
  gdprResult_ = OrvellPromo::onGDPRResult.Subscribe([this](OnGDPRResultArgs args) { OnGDPRResult(args); });
  promotionResult_ =
      OrvellPromo::onPromotionResult.Subscribe([this](OnPromotionResultArgs args) { OnPromotionLoadResult(args); });
  promotionClosed_ = OrvellPromo::onPromotionClosed.Subscribe([this] { OnPromotionClosed(); });
  errorRaised_ = OrvellPromo::onErrorRaised.Subscribe([this](OnErrorRaisedArgs args) { OnSDKErrorRaised(args); });
  squareReady_ = OrvellPromo::onSquareReady.Subscribe([this] { OnSquareReady(); });
}

OrvellCallbackBehaviour::~OrvellCallbackBehaviour() {
  OrvellPromo::onGDPRResult.Unsubscribe(gdprResult_);
  OrvellPromo::onPromotionResult.Unsubscribe(promotionResult_);
  OrvellPromo::onPromotionClosed.Unsubscribe(promotionClosed_);
  OrvellPromo::onErrorRaised.Unsubscribe(errorRaised_);
  OrvellPromo::onSquareReady.Unsubscribe(squareReady_);
}

}  // namespace game::orvell
