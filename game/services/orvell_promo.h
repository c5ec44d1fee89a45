// OrvellPromo: the game's one way to the publisher's plug-in. It picks the
// platform's implementation once per run, then requests the promotion, opens
// the consent window and asks for the consent country, and raises its events
// with the answers, on the main thread.
//
// The platform: with a native plug-in installed (UseNativePlugin, before the
// first call) the plug-in is reached through its Java bridge; without one the
// desktop simulation answers, with a warning saying so.
#pragma once

#include <memory>

#include "engine/core/static_reset.h"
#include "engine/events/event.h"
#include "engine/math/vector.h"
#include "game/services/orvell_promo_args.h"
#include "game/services/orvell_promotion_interface.h"
#include "game/services/sdk/java_bridge.h"

namespace engine {
class Camera;
}

namespace game::orvell {

class OrvellPromo {
 public:
  static constexpr const char* VERSION = "1.0.0";

  static inline engine::Event<OnGDPRResultArgs> onGDPRResult;
  static inline engine::Event<OnPromotionResultArgs> onPromotionResult;
  static inline engine::Event<> onPromotionClosed;
  static inline engine::Event<OnErrorRaisedArgs> onErrorRaised;
  static inline engine::Event<> onSquareReady;

  // The plug-in this run talks to; `bridge` outlives the run's use of it.
  static void UseNativePlugin(JavaBridge* bridge);

  static OrvellPromotionInterface& OrvellPromotion();

  static void Initialize();
  static void RequestOrvellPromo();
  static void ShowGDPR();
  static bool IsInGDPRCountry();
  static void ShowSquare(engine::Vector2 screenPoint);
  static void ShowSquare(engine::Vector3 worldPoint, const engine::Camera& camera);
  static void FetchSquare();
  static void RemoveSquare();
  static std::unique_ptr<OrvellPromotionInterface> GetOrvellPromotionInstance();

 private:
  static void ResetStatics();

  static inline JavaBridge* nativePlugin_ = nullptr;
  static inline std::unique_ptr<OrvellPromotionInterface> orvellPromotion_;
  // From the start: a listener may subscribe before anything reaches the plug-in.
  static inline const bool registered_ = (engine::StaticReset::Register(&ResetStatics), true);
};

}  // namespace game::orvell
