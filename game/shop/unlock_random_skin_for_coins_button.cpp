/*
 * Charges coins for the unlock, at a price that follows a stored purchase count. PayForUnlock
 * takes the coins, raises the count and refreshes the price that CanPay compares.
 */
#include "game/shop/unlock_random_skin_for_coins_button.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/settings/stored_settings.h"
#include "engine/ui/text.h"
#include "game/persistence/stats_manager.h"

namespace game {

int UnlockRandomSkinForCoinsButton::clickCount() { return engine::StoredSettings::GetInt(CLICK_COUNT_KEY, 0); }

void UnlockRandomSkinForCoinsButton::clickCount(int value) { engine::StoredSettings::SetInt(CLICK_COUNT_KEY, value); }

void UnlockRandomSkinForCoinsButton::UpdateCurrentPrice() {
  if (useMultiPrices && !prices.empty()) {
    // A damaged store's negative count reads as no purchase yet.
    const auto purchases = static_cast<std::size_t>(std::max(clickCount(), 0));
    // With prices 100, 250, 500, a count of 0 gives 100, and a count of 7 is held to index 2,
    // giving 500.
    _currentPrice = prices[std::min(purchases, prices.size() - 1)];
  } else {
    _currentPrice = price;
  }
  if (priceLbl != nullptr) priceLbl->text = std::to_string(_currentPrice);
}

bool UnlockRandomSkinForCoinsButton::CanPay() const {
  const StatsManager* stats = StatsManager::instance();
  return stats != nullptr && stats->currency() >= _currentPrice;
}

engine::Routine UnlockRandomSkinForCoinsButton::PayForUnlock(PaymentResult& result) {
  StatsManager* stats = StatsManager::instance();
  // Checked again here, as the balance may have changed since the button was enabled.
  if (stats == nullptr || stats->currency() < _currentPrice) {
    result.success = false;
  } else {
    // Must precede UpdateCurrentPrice, which replaces the price being charged.
    stats->AddCurrency(-_currentPrice, true);
    result.success = true;
    clickCount(clickCount() + 1);
    UpdateCurrentPrice();
  }
  co_await engine::NextFrame{};
}

}  // namespace game
