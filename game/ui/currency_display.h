// CurrencyDisplay: the coin counter, a label showing the player's balance.
// It shows the balance at once when it starts; after that, whenever the
// balance changes, the count glides toward it (a smoothing of `speed` per
// second), so a payout is seen counting up rather than jumping.
#pragma once

#include <limits>

#include "engine/core/behaviour.h"

namespace engine {
class Text;
}

namespace game {

class CurrencyDisplay : public engine::Behaviour {
 public:
  // How fast the count closes in on the balance: the share of the gap it
  // covers in a frame is the frame's seconds times this.
  static constexpr float speed = 5.0f;

  // The label on the same object, taken on creation.
  engine::Text* currencyLbl = nullptr;
  // The count being shown, and its rounded value; the lowest values until
  // the display starts and takes the balance.
  float currencyAmountFloat = std::numeric_limits<float>::lowest();
  int currencyAmount = std::numeric_limits<int>::min();

  // Forced: shows `amount` at once. Otherwise moves the count one frame's
  // step toward it.
  void SetCurrency(int amount, bool force);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace game
