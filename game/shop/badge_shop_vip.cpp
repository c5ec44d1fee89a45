/*
 * Turns two events into one flag, set by a VIP unlock and cleared by a tap, and refreshes the icon
 * after each.
 */
#include "game/shop/badge_shop_vip.h"

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "game/skins/skin_hand_vip.h"
#include "game/skins/skin_manager.h"

namespace game {

void BadgeShopVIP::OnAwake() {
  const engine::Ref<BadgeShopVIP> self(this);
  if (SkinManager* manager = SkinManager::instance()) {
    manager->OnSkinUnlocked.Subscribe([self](const Skin* skin) {
      if (self) self->OnSkinUnlocked(skin);
    });
  }
  if (button != nullptr) {
    button->onClick.Subscribe([self] {
      if (self) self->OnClick();
    });
  }
}

void BadgeShopVIP::OnSkinUnlocked(const Skin* skin) {
  const SkinManager* manager = SkinManager::instance();
  // The cast gives null for a skin of another kind and for a null skin, so both are ignored here.
  if ((manager != nullptr && manager->isInitializing()) || dynamic_cast<const SkinHandVIP*>(skin) == nullptr) return;
  isNew = true;
  Refresh();
}

void BadgeShopVIP::OnClick() {
  isNew = false;
  Refresh();
}

}  // namespace game
