// OrvellPromotionIOS: the Apple platforms' side of the bridge. Their plug-in
// answers through OrvellIOSCallbackReceiver's messages, so the calls here do
// nothing, and no player counts as being in a consent country.
#pragma once

#include "game/services/orvell_promotion_interface.h"

namespace game::orvell {

class OrvellPromotionIOS : public OrvellPromotionInterface {
 public:
  void Initialize() override {}
  void ShowOrvellPromo(std::function<void()>, std::function<void(int)>) override {}
  void ShowSquare(engine::Vector2) override {}
  void FetchSquare(std::function<void()>) override {}
  void RemoveSquare() override {}
  bool IsInGDPRCountry() override { return false; }
  void ShowGDPR(std::function<void(bool)>) override {}
};

}  // namespace game::orvell
