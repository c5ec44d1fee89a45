// OrvellIOSCallbackReceiver: where the Apple platforms' plug-in sends its
// answers, one message with one text argument each, raised as the same five
// events OrvellPromo has:
//   InterstitielDidLoad(value)        a promotion result, 1 (with video) when
//                                     value reads true, 0 otherwise;
//   InterstitielDidFailToLoad(value)  result 2;
//   InterstitielDidClose(value)       the promotion closed;
//   IsGdpr(value)                     the consent answer; anything but a clear
//                                     "true" is a refusal;
//   SquareIsReady(value)              a promotion square is ready.
#pragma once

#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/events/event.h"
#include "game/services/orvell_promo_args.h"

namespace game::orvell {

class OrvellIOSCallbackReceiver : public engine::Behaviour {
 public:
  engine::Event<OnGDPRResultArgs> onGDPRResult;
  engine::Event<OnPromotionResultArgs> onPromotionResult;
  engine::Event<> onPromotionClosed;
  engine::Event<OnErrorRaisedArgs> onErrorRaised;
  engine::Event<> onSquareReady;

  void InterstitielDidLoad(std::string_view value);
  void InterstitielDidFailToLoad(std::string_view value);
  void InterstitielDidClose(std::string_view value);
  void IsGdpr(std::string_view value);
  void SquareIsReady(std::string_view value);
};

}  // namespace game::orvell
