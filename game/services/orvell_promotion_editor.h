// OrvellPromotionEditor: the promotion bridge without any native plug-in. It
// answers every request at once, on the calling thread: the promotion loads
// and closes, consent is accepted, the player is in a consent country. Unit
// tests use it, and so does any platform without a native plug-in.
#pragma once

#include <functional>
#include <string>

#include "game/services/orvell_promo_args.h"
#include "game/services/orvell_promotion_interface.h"

namespace game::orvell {

class OrvellPromotionEditor : public OrvellPromotionInterface {
 public:
  static constexpr const char* SQUARE_TEST_URL = "https://crosspromo.example.com/square/test";

  void Initialize() override {}
  void ShowOrvellPromo(std::function<void()> closedCallback, std::function<void(int)> promotionResultCallback) override;
  void ShowSquare(engine::Vector2 screenSpaceCoordinates) override;
  void FetchSquare(std::function<void()> squareReadyCallback) override;
  void RemoveSquare() override;
  bool IsInGDPRCountry() override;
  void ShowGDPR(std::function<void(bool)> callback) override;

  void ShowGDPR();
  void RegisterErrorCallback(std::function<void(std::string)> message);
  GDPROptInStatus IsGDPROptIn();
  void RequestOrvellPromo(std::function<void(int)> callback, std::function<void()> closedCallback);
  std::string GetSquareURL() const { return SQUARE_TEST_URL; }
};

}  // namespace game::orvell
