// OrvellCallbackBehaviour: a component that hears OrvellPromo's five events
// for as long as it exists, through the operations a subclass overrides.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/events/subscriber_list.h"
#include "game/services/orvell_promo_args.h"

namespace game::orvell {

class OrvellCallbackBehaviour : public engine::Behaviour {
 public:
  ~OrvellCallbackBehaviour() override;

  virtual void OnGDPRResult(const OnGDPRResultArgs&) {}
  virtual void OnPromotionLoadResult(const OnPromotionResultArgs&) {}
  virtual void OnPromotionClosed() {}
  virtual void OnSDKErrorRaised(const OnErrorRaisedArgs&) {}
  virtual void OnSquareReady() {}

 protected:
  OrvellCallbackBehaviour() { SubscribeToEvents(); }
  // A copy hears the events under subscriptions of its own.
  OrvellCallbackBehaviour(const OrvellCallbackBehaviour& other) : Behaviour(other) { SubscribeToEvents(); }

 private:
  void SubscribeToEvents();

  engine::Subscription gdprResult_;
  engine::Subscription promotionResult_;
  engine::Subscription promotionClosed_;
  engine::Subscription errorRaised_;
  engine::Subscription squareReady_;
};

}  // namespace game::orvell
