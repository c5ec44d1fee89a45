/*
 * Refreshes on balance changes and skin unlocks, and displays when the balance covers the button's
 * price and its list still has a locked item.
 */
#include "game/shop/gacha_badge.h"

#include "engine/core/ref.h"
#include "game/persistence/stats_manager.h"
#include "game/shop/skin_item_list.h"
#include "game/shop/unlock_random_skin_for_coins_button.h"
#include "game/skins/skin_manager.h"

namespace game {

void GachaBadge::OnAwake() {
  const engine::Ref<GachaBadge> self(this);
  currencyChanged_ = StatsManager::onDisplayedCurrencyChanged.Subscribe([self](int) {
    if (self) self->Refresh();
  });
  // The lottery's last unlock may leave nothing to buy.
  if (SkinManager* manager = SkinManager::instance()) {
    manager->OnSkinUnlocked.Subscribe([self](const Skin*) {
      if (self) self->Refresh();
    });
  }
}

// The event is static and can outlive this badge, so the subscription kept in OnAwake is dropped
// here.
void GachaBadge::OnDestroy() { StatsManager::onDisplayedCurrencyChanged.Unsubscribe(currencyChanged_); }

bool GachaBadge::ShouldDisplay() const {
  const StatsManager* stats = StatsManager::instance();
  if (stats == nullptr || unlockButton == nullptr) return false;
  const SkinItemList* list = unlockButton->skinContainer;
  // A balance equal to the price is enough: at a price of 100, 100 coins display the badge and 99
  // do not.
  return stats->currency() >= unlockButton->currentPrice() && list != nullptr && list->HasLockedItem();
}

}  // namespace game
