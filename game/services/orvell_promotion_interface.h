// OrvellPromotionInterface: one platform's way to the publisher's native
// plug-in (cross-promotion at launch, the consent window, whether the player
// lives in a consent country). OrvellPromo picks one per run.
#pragma once

#include <functional>

#include "engine/math/vector.h"

namespace game::orvell {

class OrvellPromotionInterface {
 public:
  virtual ~OrvellPromotionInterface() = default;

  virtual void Initialize() = 0;
  // `promotionResultCallback` hears a PromotionResultEnum value, `closedCallback`
  // that the promotion was closed.
  virtual void ShowOrvellPromo(std::function<void()> closedCallback,
                               std::function<void(int)> promotionResultCallback) = 0;
  virtual void ShowSquare(engine::Vector2 screenSpaceCoordinates) = 0;
  virtual void FetchSquare(std::function<void()> squareReadyCallback) = 0;
  virtual void RemoveSquare() = 0;
  virtual bool IsInGDPRCountry() = 0;
  virtual void ShowGDPR(std::function<void(bool)> callback) = 0;
};

}  // namespace game::orvell
