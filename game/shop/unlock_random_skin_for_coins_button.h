// UnlockRandomSkinForCoinsButton: the random unlock bought with coins. The
// price rises with each purchase: with `useMultiPrices` the n-th purchase
// costs prices[n - 1], and every purchase past the end of the list costs its
// last price; otherwise, or with an empty list, every purchase costs `price`.
// The count of purchases is stored under "UnlockRandomCoinClickCount", one
// count for every coin button of the game.
#pragma once

#include <vector>

#include "game/shop/unlock_random_skin_button.h"

namespace engine {
class Text;
}

namespace game {

class UnlockRandomSkinForCoinsButton : public UnlockRandomSkinButton {
 public:
  static constexpr const char* CLICK_COUNT_KEY = "UnlockRandomCoinClickCount";

  // ---- Set by the scene -------------------------------------------------------
  engine::Text* priceLbl = nullptr;  // shows the current price
  bool useMultiPrices = false;
  int price = 0;
  std::vector<int> prices;  // of the 1st, 2nd, 3rd … purchase

  // The price of the next purchase.
  int currentPrice() const { return _currentPrice; }
  // The coin purchases made so far (stored).
  static int clickCount();
  static void clickCount(int value);

  // Works the price out from the purchases made and shows it.
  void UpdateCurrentPrice();

 protected:
  void OnAwake() override { UpdateCurrentPrice(); }
  // Charges the current price, when the player has it.
  engine::Routine PayForUnlock(PaymentResult& result) override;
  // The player has the coins.
  bool CanPay() const override;

 private:
  int _currentPrice = 0;
};

}  // namespace game
